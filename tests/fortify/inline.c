/* SPDX-License-Identifier: MIT */
/*
 * A C99 inline definition with external linkage may refer to no identifier
 * of internal linkage: whatever the header gives fortified callers, calling
 * fullname from one is allowed.
 */
#include <curses.h>

char *name_of(const char *entry, char *name);

inline char *name_of(const char *entry, char *name)
{
	return fullname(entry, name);
}
