// SPDX-License-Identifier: MIT
// The header's fortified wrapper is for callers, not for the definition.
#undef _FORTIFY_SOURCE
#include "curses.h"

#include <cstddef>

asm(".ident \"$Id$\"");

// What the loop keeps true: def holds a terminated name, the one being
// read or, just after a "|", the one it ended, and def[n] is where the
// next byte of the name goes.  So the last name is left in def without any
// lookahead for the last "|", and nothing past the field's end is read.
// No branch on "|", whose place is as unpredictable as the names: a "|"
// is stored as the NUL that ends its name, and n returns to 0 through a
// mask, since a select (n = bar ? 0 : n + 1) is one that compilers may
// turn into a branch when optimising for size.  Each byte is loaded once,
// since def may be bp.
static __attribute__((__always_inline__)) inline std::size_t put(char *def, std::size_t n, int c) noexcept
{
	auto keep = static_cast<std::size_t>(c != '|');
	def[n] = static_cast<char>(c);
	def[n + keep] = '\0';
	return (n + keep) & (0 - keep);
}

// A byte of the entry, in the whole of a register: clang optimising for
// size would otherwise load it into the register's low byte alone, which
// merges it with what the register held, the byte before, and so ties
// each load to the last.  The empty asm needs the whole register.
static __attribute__((__always_inline__)) inline int load(const char *p) noexcept
{
	int c = static_cast<unsigned char>(*p);
	__asm__("" : "+r"(c));
	return c;
}

// Aligned to a cache line, so that every link lays the loop out alike in
// the lines.
enum { cache_line = 64 };
extern "C" __attribute__((__aligned__(cache_line))) char *fullname(const char *bp, char *def) noexcept
{
	std::size_t n = 0;

	*def = '\0';
	int c = load(bp);
	if (c == '\0' || c == ':')
		return def;
	do {
		n = put(def, n, c);
		c = load(bp + 1);
		if (c == '\0' || c == ':')
			break;
		n = put(def, n, c);
		bp += 2;
		c = load(bp);
	} while (c != '\0' && c != ':');
	return def;
}
