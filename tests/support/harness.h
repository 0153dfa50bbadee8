#ifndef TESTS_HARNESS_H
#define TESTS_HARNESS_H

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

struct outcome {
	std::string name;     // def up to its first NUL
	std::string buffer;   // the whole of def
	bool terminated;      // def holds a NUL
	bool returned_def;    // the return value was def itself
};

// Calls fullname with the entry's readable part placed so that it ends at
// a guard page, and with def holding room for exactly the longest name and
// its NUL, prefilled with fill and also ending at a guard page: a read past
// the name field's terminator, or a write past the room the caller must
// give, faults.
outcome probe(guarded &entries, guarded &names, const std::string &entry, char fill = '\x7f');

#endif
