/* SPDX-License-Identifier: MIT */
/*
 * A unit that makes fullname a macro before the header, object-like or,
 * with LIBCURSES_FUNCTION_LIKE, function-like, to put a routine of its own
 * in the library's place (a test double, a wrapper): every call must reach
 * that routine, which renamed_double.c defines, and never the library's,
 * linked in as well.
 */
#ifdef LIBCURSES_FUNCTION_LIKE
#define fullname(bp, def) libcurses_test_double(bp, def)
#else
#define fullname libcurses_test_double
#endif
#include <curses.h>

#include <stdio.h>

char *name_of(const char *entry, char *name);

char *name_of(const char *entry, char *name)
{
	return fullname(entry, name);
}

int main(void)
{
	char name[16], other[16];

	printf("%s %s\n", fullname("vt|library:", name), name_of("vt|library:", other));
	return 0;
}
