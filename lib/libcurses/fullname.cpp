// SPDX-License-Identifier: MIT
// The header's fortified wrapper is for callers, not for the definition.
#undef _FORTIFY_SOURCE
#include "curses.h"

#include <cstdint>

asm(".ident \"$Id$\"");

// Each name is copied to def as it is read, its "|" stored as the NUL that
// ends it, so the last is left there with no lookahead and nothing past the
// field is read; a NUL after the loop ends it, unless the field ended just
// after a "|", which opens no name.  Of the name, only d is carried from
// byte to byte: how far the byte's place in def lies from the byte (def less
// where the name started), so that a store needs no arithmetic; at a "|" it
// becomes e, the distance that puts the next byte at def[0], by a select
// made a conditional move (GCC needs the build's options for it), not a
// branch on "|", whose place no predictor learns; unoptimised, where every
// select is a branch, by masks.  e = def - at, one less at each byte: the
// empty asm keeps it a register of its own, which the compilers would
// otherwise recompute from at each byte; the last name ends at def +
// (d - e), so no exit needs at.  The body stands four times to quarter the
// loop's own work; the empty asm in load() loads a whole register, which
// clang at -Os would merge with the byte before; a line's alignment lays it
// out alike anywhere.  d and e are integers, not pointers: def and bp are
// different objects, which no pointer subtraction may measure apart.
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

// An enumerator, not a constexpr variable, which GCC at -O0 stores as data
// (binary.object allows the object none); no object of its type exists,
// so its size is of no account, and a scoped one would need a cast where
// it is used.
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
