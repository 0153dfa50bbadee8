// SPDX-License-Identifier: MIT
// The header's fortified wrapper is for callers, not for the definition.
#undef _FORTIFY_SOURCE
#include "curses.h"

asm(".ident \"$Id$\"");

// Each name is copied to def as it is read, its "|" stored as the NUL that
// ends it, so the last is left there with no lookahead and nothing past the
// field is read; a NUL after the loop ends it, unless the field ended just
// after a "|", which opens no name.  Only where the name started is carried,
// by a select made a conditional move (GCC needs the build's options for
// it), not a branch on "|", whose place no predictor learns; unoptimised,
// where every select is a branch, by masks.  The body stands twice to halve
// the loop's own work; the empty asm loads a whole register, which clang at
// -Os would merge with the byte before; a line's alignment lays it out
// alike anywhere.
static __attribute__((__always_inline__)) inline int load(const char *p) noexcept
{
	int c = static_cast<unsigned char>(*p);
	__asm__("" : "+r"(c));
	return c;
}

static __attribute__((__always_inline__)) inline const char *put(
    char *def, const char *name, const char *at, int c) noexcept
{
	bool bar = c == '|';
#ifdef __OPTIMIZE__
	def[at - name] = static_cast<char>(bar ? 0 : c);
	return bar ? at + 1 : name;
#else
	def[at - name] = static_cast<char>(c & (static_cast<int>(bar) - 1));
	return name + ((at + 1 - name) & -static_cast<decltype(at - name)>(bar));
#endif
}

enum { cache_line = 64 };
extern "C" __attribute__((__aligned__(cache_line))) char *fullname(const char *bp, char *def) noexcept
{
	const char *name = bp;

	*def = '\0';
	int c = load(bp);
	if (c == '\0' || c == ':')
		return def;
	for (;;) {
		name = put(def, name, bp, c);
		c = load(++bp);
		if (c == '\0' || c == ':')
			break;
		name = put(def, name, bp, c);
		c = load(++bp);
		if (c == '\0' || c == ':')
			break;
	}
	if (bp != name)
		def[bp - name] = '\0';
	return def;
}
