/* SPDX-License-Identifier: MIT */
/*
 * A unit that marks fullname with an attribute of its own, to ban it or to
 * retire it, LIBCURSES_ATTRIBUTE, in a declaration before the header or,
 * with LIBCURSES_AFTER, after it.  Every call must then be diagnosed.  A
 * fortified form may not carry such an attribute to the call, so the unit
 * opts out of it, as the man page says.
 */
#define LIBCURSES_NO_FORTIFY
#ifndef LIBCURSES_AFTER
extern char *fullname(const char *, char *) __attribute__((LIBCURSES_ATTRIBUTE));
#endif
#include <curses.h>
#ifdef LIBCURSES_AFTER
extern char *fullname(const char *, char *) __attribute__((LIBCURSES_ATTRIBUTE));
#endif

char *name_of(const char *entry);

char *name_of(const char *entry)
{
	static char name[16];

	return fullname(entry, name);
}
