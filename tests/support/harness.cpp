// SPDX-License-Identifier: MIT
#include "harness.h"
#include "model.h"

#include <curses.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

std::size_t page()
{
	return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

outcome call(const char *bp, char *def, std::size_t room)
{
	char *ret = fullname(bp, def);
	std::size_t len = strnlen(def, room);
	return {std::string(def, len), std::string(def, room), len < room, ret == def, true};
}

bool same(const outcome &a, const outcome &b)
{
	return a.buffer == b.buffer && a.returned_def == b.returned_def;
}

}

guarded::guarded(std::size_t n) : room(n)
{
	std::size_t p = page();
	std::size_t usable = (n + p - 1) / p * p;
	void *m = mmap(nullptr, usable + 2 * p, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	if (m == MAP_FAILED)
		throw std::bad_alloc();
	lo = static_cast<char *>(m) + p;
	hi = lo + usable;
	if (mprotect(lo, usable, PROT_READ | PROT_WRITE) != 0) {
		munmap(m, usable + 2 * p);
		throw std::runtime_error("mprotect");
	}
}

guarded::~guarded()
{
	std::size_t p = page();
	munmap(lo - p, static_cast<std::size_t>(hi - lo) + 2 * p);
}

char *guarded::back(std::size_t n, char fill)
{
	if (n > room)
		throw std::length_error("guarded::back");
	std::memset(hi - n, fill, n);
	return hi - n;
}

char *guarded::front(std::size_t n, char fill)
{
	if (n > room)
		throw std::length_error("guarded::front");
	std::memset(lo, fill, n);
	return lo;
}

char *guarded::place_back(const std::string &bytes)
{
	char *p = back(bytes.size(), 0);
	std::memcpy(p, bytes.data(), bytes.size());
	return p;
}

char *guarded::place_front(const std::string &bytes)
{
	char *p = front(bytes.size(), 0);
	std::memcpy(p, bytes.data(), bytes.size());
	return p;
}

outcome probe(
    guarded &entries, guarded &names, const std::string &entry, std::size_t first, std::size_t count, char fill)
{
	const std::string bytes = readable(entry);
	const std::size_t room = longest(entry) + 1;

	outcome got = call(entries.place_back(bytes), names.back(room, fill), room);
	bool agreed = same(got, call(entries.place_front(bytes), names.front(room, fill), room));

	for (std::size_t i = 0; i < count; i++) {
		std::size_t offset = (first + i) % 16;
		std::unique_ptr<char[]> block(new char[offset + bytes.size()]);
		std::unique_ptr<char[]> def(new char[room]);
		std::memcpy(block.get() + offset, bytes.data(), bytes.size());
		std::memset(def.get(), fill, room);
		agreed = agreed && same(got, call(block.get() + offset, def.get(), room));
	}
	got.agreed = agreed;
	return got;
}
