/* SPDX-License-Identifier: MIT */
/*
 * Calls from functions compiled for another processor than the unit, by
 * the target attribute that LIBCURSES_TARGET spells, or with
 * LIBCURSES_TARGET_PRAGMA by #pragma GCC target after the header: one
 * whose def has a size the compiler knows, and one whose def has none.
 */
#include <curses.h>

#ifdef LIBCURSES_TARGET_PRAGMA
#define PRAGMA(p) _Pragma(#p)
#define TARGET_PRAGMA(t) PRAGMA(GCC target(t))
TARGET_PRAGMA(LIBCURSES_TARGET)
char *name_of(const char *entry, char *name);
char *short_name(const char *entry);
#else
char *name_of(const char *entry, char *name) __attribute__((__target__(LIBCURSES_TARGET)));
char *short_name(const char *entry) __attribute__((__target__(LIBCURSES_TARGET)));
#endif

char *name_of(const char *entry, char *name)
{
	return fullname(entry, name);
}

char *short_name(const char *entry)
{
	static char name[8];

	return fullname(entry, name);
}
