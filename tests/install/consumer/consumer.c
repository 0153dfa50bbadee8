/* SPDX-License-Identifier: MIT */
#include <curses.h>

#ifndef LIBCURSES_CURSES_H
#error "another library's curses.h was found before this library's"
#endif

#include <stdio.h>
#include <string.h>

int main(void)
{
	static const char entry[] = "vt220|DEC VT220:am:mir:";
	char name[sizeof entry];

	puts(fullname(entry, name));
	/* strcmp gives 0 on a match, so main returns 0 only when the last name came back. */
	return strcmp(name, "DEC VT220") != 0;
}
