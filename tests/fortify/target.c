/* SPDX-License-Identifier: MIT */
/*
 * Calls from functions compiled for another processor than the unit, by
 * the target attribute that LIBCURSES_TARGET spells, or with
 * LIBCURSES_TARGET_PRAGMA by #pragma GCC target after the header: one
 * whose def has a size the compiler knows, and one whose def has none.
 * With LIBCURSES_TARGET_REGION, the same calls from ordinary functions,
 * the header having been read inside a push_options and target region.
 */
#define PRAGMA(p) _Pragma(#p)
#define TARGET_PRAGMA(t) PRAGMA(GCC target(t))

#ifdef LIBCURSES_TARGET_REGION
#pragma GCC push_options
TARGET_PRAGMA(LIBCURSES_TARGET)
#include <curses.h>
#pragma GCC pop_options
#else
#include <curses.h>
#endif

#if defined(LIBCURSES_TARGET_PRAGMA)
TARGET_PRAGMA(LIBCURSES_TARGET)
#define TARGETED
#elif defined(LIBCURSES_TARGET_REGION)
#define TARGETED
#else
#define TARGETED __attribute__((__target__(LIBCURSES_TARGET)))
#endif
char *name_of(const char *entry, char *name) TARGETED;
char *short_name(const char *entry) TARGETED;

char *name_of(const char *entry, char *name)
{
	return fullname(entry, name);
}

char *short_name(const char *entry)
{
	static char name[8];

	return fullname(entry, name);
}
