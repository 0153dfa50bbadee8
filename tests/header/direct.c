/* SPDX-License-Identifier: MIT */
/* curses_fortify.h included itself, before and after <curses.h>. */
#include <curses_fortify.h>
#include <curses.h>
#include <curses_fortify.h>

char *call(const char *entry);
char *call(const char *entry)
{
	static char name[16];

	return fullname(entry, name);
}
