/* SPDX-License-Identifier: MIT */
#include <curses.h>

#ifndef LIBCURSES_CURSES_H
#error "another library's curses.h was found before this library's"
#endif

#if defined(LIBCURSES_API) || defined(LIBCURSES_NONNULL) || defined(LIBCURSES_NOTHROW) || \
    defined(LIBCURSES_BOS) || defined(LIBCURSES_BOS_TYPE) || defined(LIBCURSES_CHECK) || \
    defined(LIBCURSES_PASS_SIZE)
#error "curses.h leaks its helper macros"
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
