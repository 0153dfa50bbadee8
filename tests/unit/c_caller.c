/* SPDX-License-Identifier: MIT */
#include <curses.h>

#ifndef LIBCURSES_CURSES_H
#error "another library's curses.h was found before this library's"
#endif

#include <stdio.h>
#include <string.h>

/* Calls fullname from C and exits with 1 if either the returned pointer or the name left in the
   buffer is wrong. */
int main(void)
{
	static const char entry[] = "vt100|vt100-am|dec vt100 (w/advanced video):am:co#80:";
	/* A name is never longer than its entry, so this has room for each one and its NUL. */
	char name[sizeof entry];

	if (fullname(entry, name) != name) {
		fputs("fullname did not return its buffer\n", stderr);
		return 1;
	}
	if (strcmp(name, "dec vt100 (w/advanced video)") != 0) {
		fprintf(stderr, "fullname gave \"%s\"\n", name);
		return 1;
	}
	return 0;
}
