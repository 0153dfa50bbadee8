// SPDX-License-Identifier: MIT
// The header's fortified wrapper is for callers; here it would wrap the
// routine's own definition.
#undef _FORTIFY_SOURCE
#include "curses.h"

asm(".ident \"$Id$\"");

/*
 * Every name is copied to the front of def as it is met, so the last one is
 * left there without any lookahead for the last "|": the entry is read once,
 * and not a byte past the ":" or NUL that ends its name field.
 *
 * The loop has no branch on "|", whose place is as unpredictable as the
 * names are.  Each byte is stored at cp with a NUL after it; a "|" gets the
 * NUL over it instead, which ends the name before it, and cp goes back to
 * def through a select.  A NUL that turns out not to be an end is
 * overwritten by the next byte, so def ends up as a name-by-name copy would
 * leave it.  Each byte is loaded once, since a store through cp may alias bp,
 * and the body stands twice in the loop, which halves its overhead.
 */
extern "C" char *fullname(const char *bp, char *def) noexcept
{
	char *const home = def;
	char *cp = def;

	*def = '\0';
	char c = bp[0];
	if (c == '\0' || c == ':')
		return def;
	do {
		char *at = cp;
		bool bar = c == '|';
		*at = c;
		cp = bar ? home : at + 1;
		at[!bar] = '\0';
		c = bp[1];
		if (c == '\0' || c == ':')
			break;
		at = cp;
		bar = c == '|';
		*at = c;
		cp = bar ? home : at + 1;
		at[!bar] = '\0';
		bp += 2;
		c = bp[0];
	} while (c != '\0' && c != ':');
	return def;
}
