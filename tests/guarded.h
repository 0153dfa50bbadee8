#ifndef TESTS_GUARDED_H
#define TESTS_GUARDED_H

#include <cstddef>
#include <string>

// Memory whose usable bytes end right at an inaccessible page, so that the
// first byte read or written past them faults the test.
class guarded {
public:
	explicit guarded(std::size_t room);
	~guarded();
	guarded(const guarded &) = delete;
	guarded &operator=(const guarded &) = delete;

	// The last n bytes before the guard page, filled with fill.
	char *tail(std::size_t n, char fill);
	// A copy of bytes whose last byte is the last readable one.
	char *place(const std::string &bytes);

private:
	char *base;
	std::size_t size;
	std::size_t room;
};

// The part of an entry that fullname may read: its name field and the ":"
// or NUL that ends it.  An entry without either gets its NUL appended.
std::string readable(const std::string &entry);

// The longest name of the entry's name field.
std::size_t longest(const std::string &entry);

#endif
