/* SPDX-License-Identifier: MIT */
/*
 * A program that uses another curses as well as this library, built as
 * fullname(3) says: <curses.h> is the other's, and this library's header is
 * named by its directory.
 */
#include <curses.h>
#include <libcurses/curses.h>

#include <stdio.h>

int main(void)
{
	static const char entry[] = "vt220|DEC VT220:am:mir:";
	char name[sizeof entry];

	puts(initscr());
	puts(fullname(entry, name));
	return 0;
}
