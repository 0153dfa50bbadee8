/* SPDX-License-Identifier: MIT */
/*
 * A caller's own macro named like one the header writes its declarations
 * with: the header still compiles, with LIBCURSES_DIRECT also where
 * curses_fortify.h is included first and by itself, and leaves the macro
 * defined.
 */
#define LIBCURSES_API
#ifdef LIBCURSES_DIRECT
#include <curses_fortify.h>
#endif
#include <curses.h>
#ifndef LIBCURSES_API
#error "the header took the caller's LIBCURSES_API away"
#endif

char *call(const char *entry);

char *call(const char *entry)
{
	static char name[16];

	return fullname(entry, name);
}
