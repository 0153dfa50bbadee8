/*
 * Maps whole pages with an inaccessible one after them and lays buffers flush against it, while
 * two string helpers work out what of an entry may be read and how long its longest name is.
 * Buffers from one object share their end, so a new one overwrites the one before.
 */
#include "guarded.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

std::size_t page()
{
	return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t field_end(const std::string &entry)
{
	// The explicit length 2 keeps the NUL in the set; built from the literal alone, the string
	// would end before it.
	std::size_t end = entry.find_first_of(std::string(":\0", 2));
	return end == std::string::npos ? entry.size() : end;
}

}

guarded::guarded(std::size_t n) : room(n)
{
	std::size_t p = page();
	// Rounds n up to whole pages, then adds the guard: n = 5000 with 4096-byte pages gives 8192 +
	// 4096 = 12288.
	size = (n + p - 1) / p * p + p;
	void *m = mmap(nullptr, size, PROT_READ | PROT_WRITE,
	    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	if (m == MAP_FAILED)
		throw std::bad_alloc();
	base = static_cast<char *>(m);
	if (mprotect(base + size - p, p, PROT_NONE) != 0) {
		munmap(base, size);
		throw std::runtime_error("mprotect");
	}
}

guarded::~guarded()
{
	munmap(base, size);
}

char *guarded::tail(std::size_t n, char fill)
{
	if (n > room)
		throw std::length_error("guarded::tail");
	char *p = base + size - page() - n;
	std::memset(p, fill, n);
	return p;
}

char *guarded::place(const std::string &bytes)
{
	char *p = tail(bytes.size(), 0);
	std::memcpy(p, bytes.data(), bytes.size());
	return p;
}

std::string readable(const std::string &entry)
{
	std::size_t end = field_end(entry);
	return end < entry.size() ? entry.substr(0, end + 1) : entry + '\0';
}

std::size_t longest(const std::string &entry)
{
	std::string field = entry.substr(0, field_end(entry));
	std::size_t most = 0, start = 0;
	for (;;) {
		std::size_t bar = field.find('|', start);
		std::size_t stop = bar == std::string::npos ? field.size() : bar;
		most = std::max(most, stop - start);
		if (bar == std::string::npos)
			return most;
		start = bar + 1;
	}
}
