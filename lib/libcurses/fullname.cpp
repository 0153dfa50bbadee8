// SPDX-License-Identifier: MIT
// The header's fortified wrapper is for callers, not for the definition.
#undef _FORTIFY_SOURCE
#include "curses.h"

asm(".ident \"$Id$\"");

// What the loop keeps true: def holds a terminated name, the one being
// read or, just after a "|", the one it ended, and cp is where the next
// byte of the name goes.  So the last name is left in def without any
// lookahead for the last "|", and nothing past the field's end is read.
// No branch on "|", whose place is as unpredictable as the names: a "|"
// is stored as the NUL that ends its name, and cp returns to def through a
// select.  Each byte is loaded once, since def may be bp.  Aligned to a
// cache line, so that every link lays the loop out alike in the lines.
enum { cache_line = 64 };
extern "C" __attribute__((__aligned__(cache_line))) char *fullname(const char *bp, char *def) noexcept
{
	char *cp = def;

	*def = '\0';
	char c = bp[0];
	if (c == '\0' || c == ':')
		return def;
	do {
		char *at = cp;
		bool bar = c == '|';
		*at = c;
		cp = bar ? def : at + 1;
		at[!bar] = '\0';
		c = bp[1];
		if (c == '\0' || c == ':')
			break;
		at = cp;
		bar = c == '|';
		*at = c;
		cp = bar ? def : at + 1;
		at[!bar] = '\0';
		bp += 2;
		c = bp[0];
	} while (c != '\0' && c != ':');
	return def;
}
