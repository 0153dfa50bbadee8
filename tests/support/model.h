// SPDX-License-Identifier: MIT
#ifndef TESTS_MODEL_H
#define TESTS_MODEL_H

#include <cstddef>
#include <string>

// What fullname must give for an entry, worked out independently of it.
std::string model(const std::string &entry);

// The whole of def after the call, def being room for the longest name and
// its NUL, filled with fill: each name of the name field written in turn
// from def[0], each followed by a NUL, over what the names before it left.
std::string written(const std::string &entry, char fill);

// The part of an entry that fullname may read: its name field and the ":"
// or NUL that ends it.  An entry without either gets its NUL appended.
std::string readable(const std::string &entry);

// The longest name of the entry's name field: the room, less one, that def
// must have.
std::size_t longest(const std::string &entry);

#endif
