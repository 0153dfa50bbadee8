// SPDX-License-Identifier: MIT
#ifndef TESTS_MODEL_H
#define TESTS_MODEL_H

#include <cstddef>
#include <string>

// What fullname must give for an entry, worked out independently of it.
std::string model(const std::string &entry);

// The part of an entry that fullname may read: its name field and the ":"
// or NUL that ends it.  An entry without either gets its NUL appended.
std::string readable(const std::string &entry);

// The longest name of the entry's name field: the room, less one, that def
// must have.
std::size_t longest(const std::string &entry);

#endif
