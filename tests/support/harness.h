// SPDX-License-Identifier: MIT
#ifndef TESTS_HARNESS_H
#define TESTS_HARNESS_H

#include <cstddef>
#include <string>

// Memory whose usable bytes lie between two inaccessible pages, so that the
// first byte read or written before or past them faults the test.
class guarded {
public:
	explicit guarded(std::size_t room);
	~guarded();
	guarded(const guarded &) = delete;
	guarded &operator=(const guarded &) = delete;

	// n bytes filled with fill, flush against the page after them (back)
	// or the page before them (front).
	char *back(std::size_t n, char fill);
	char *front(std::size_t n, char fill);
	// A copy of bytes, its last byte the last readable one, or its first
	// byte the first.
	char *place_back(const std::string &bytes);
	char *place_front(const std::string &bytes);

private:
	char *lo; // the first usable byte, right after the lower guard
	char *hi; // the upper guard, right after the last usable byte
	std::size_t room;
};

struct outcome {
	std::string name;      // def up to its first NUL
	std::string buffer;    // the whole of def
	bool terminated;       // def holds a NUL
	bool returned_def;     // the return value was def itself
	std::string disagreed; // the first placement that gave otherwise, or ""
};

// The byte def is prefilled with unless a caller asks for another.
const char unwritten = '\x7f';

// Calls fullname on the entry's readable part with def holding room for
// exactly the longest name and its NUL, prefilled with fill, in several
// placements that must all give the same:
//  - entry and def flush against a guard page after them, then before them,
//    so that a read or write one byte outside either faults;
//  - heap copies of exactly that size, the entry starting at offsets
//    first to first + count - 1 (mod 16) from an aligned block, so that
//    AddressSanitizer and valgrind report a load of a word that reaches past
//    the terminator, whatever the terminator's place within a word.
// A fault in a call is reported on stderr with the entry and the placement
// before the process dies of it.
outcome exercise(guarded &entries, guarded &names, const std::string &entry, std::size_t first = 0,
    std::size_t count = 16, char fill = unwritten);

#endif
