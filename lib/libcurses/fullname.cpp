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
 * The loop has no branch on "|": where a name ends is as unpredictable as
 * the names are, and a mispredicted branch there cost more than the copy of
 * a short name.  Each byte, "|" included, is stored at cp and a NUL after
 * it, or over it when it is a "|" (that NUL ends the name before it); the
 * next byte overwrites a NUL that turns out not to be an end, so the buffer
 * ends up as a name-by-name copy would leave it.  cp goes back to def
 * through one select a byte; the NUL's place is arithmetic, not a second
 * select on the same test, which GCC turns back into a branch.  The select
 * comes before the NUL's store and reads the cursor kept in at, so that GCC
 * keeps both, forms at + 1 without touching the flags and selects on the
 * test it has already made.  The statements stand in the order that ran
 * fastest, which GCC keeps on x86-64 (CMakeLists.txt says why).  The test
 * for the field's end stands at the bottom of the loop, so that every
 * compiler and level lays the loop out alike: written at the top, clang -O2
 * kept it there with a jump back, and took 1.08 times as long as -O3 on a
 * long field.  Each byte is loaded once: a store through cp could alias bp.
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
