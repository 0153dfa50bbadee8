#include "harness.h"
#include "model.h"

#include <curses.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <stdexcept>

namespace {

std::size_t page()
{
	return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}

guarded::guarded(std::size_t n) : room(n)
{
	std::size_t p = page();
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

outcome probe(guarded &entries, guarded &names, const std::string &entry, char fill)
{
	const char *bp = entries.place(readable(entry));
	std::size_t room = longest(entry) + 1;
	char *def = names.tail(room, fill);
	char *ret = fullname(bp, def);
	std::size_t len = strnlen(def, room);
	return {std::string(def, len), std::string(def, room), len < room, ret == def};
}
