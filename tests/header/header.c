/* SPDX-License-Identifier: MIT */
#include <curses.h>

#ifndef LIBCURSES_CURSES_H
#error "another library's curses.h was found before this library's"
#endif

extern char *(*check)(const char *, char *);
char *(*check)(const char *, char *) = fullname;

/* A call, so that a fortified form is expanded and diagnosed. */
char *call(const char *entry);
char *call(const char *entry)
{
	static char name[16];

	return fullname(entry, name);
}
