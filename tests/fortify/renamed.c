/* SPDX-License-Identifier: MIT */
/*
 * A unit that makes fullname a macro before the header, to put a routine of
 * its own in the library's place (a test double, a wrapper): every call,
 * checked or not, must reach that routine, which renamed_double.c defines,
 * and never the library's, linked in as well.
 */
#define fullname libcurses_test_double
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
