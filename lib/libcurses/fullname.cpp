// SPDX-License-Identifier: MIT
// The header's fortified wrapper is for callers, not for the definition.
#undef _FORTIFY_SOURCE
#include "curses.h"

#include <cstdint>

asm(".ident \"$Id$\"");

// Each name is copied to def as it is read, its "|" stored as the NUL that
// ends it, so the last name is left there with no lookahead.  Between bytes:
// at + d is where the byte at goes in def (d is def less where the name
// started) and e = def - at, so d - e is the name's length so far, d == e
// at a name's start, and a "|" makes d = e.  At the ":" or NUL, d == e only
// just after a "|", which opens no name; else the NUL goes at def[d - e].
// d and e are integers: def and bp are different objects, which no pointer
// subtraction may measure apart.  The selects (masks when unoptimised), the
// empty asm statements, the fourfold body and the alignment serve speed
// alone; bench/README.md and the history say why each is so.
// NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
using word = std::uintptr_t;

namespace {
__attribute__((__always_inline__)) inline int load(word at) noexcept
{
	// NOLINTNEXTLINE(misc-const-correctness): the empty asm writes c.
	int c = *reinterpret_cast<const unsigned char *>(at);
	__asm__("" : "+r"(c));
	return c;
}

__attribute__((__always_inline__)) inline void put(word &at, word &d, word &e, int c) noexcept
{
	const bool bar = c == '|';
	e -= 1;
	__asm__("" : "+r"(e));
#ifdef __OPTIMIZE__
	*reinterpret_cast<char *>(at + d) = static_cast<char>(bar ? 0 : c);
	d = bar ? e : d;
#else
	*reinterpret_cast<char *>(at + d) = static_cast<char>(c & (static_cast<int>(bar) - 1));
	d ^= (d ^ e) & (0 - static_cast<word>(bar));
#endif
	at += 1;
}
} // namespace

// An enumerator has no storage, which binary.object allows the object none;
// no object of its type exists, and a scoped one would need a cast here.
// NOLINTNEXTLINE(performance-enum-size,cppcoreguidelines-use-enum-class)
enum { cache_line = 64 };
extern "C" __attribute__((__aligned__(cache_line))) char *fullname(const char *bp, char *def) noexcept
{
	*def = '\0';
	auto at = reinterpret_cast<word>(bp);
	int c = load(at);
	if (c == '\0' || c == ':')
		return def;
	word d = reinterpret_cast<word>(def) - at;
	word e = d;
	for (;;) {
		put(at, d, e, c);
		c = load(at);
		if (c == '\0' || c == ':')
			break;
		put(at, d, e, c);
		c = load(at);
		if (c == '\0' || c == ':')
			break;
		put(at, d, e, c);
		c = load(at);
		if (c == '\0' || c == ':')
			break;
		put(at, d, e, c);
		c = load(at);
		if (c == '\0' || c == ':')
			break;
	}
	if (d != e)
		def[d - e] = '\0';
	return def;
}
// NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
