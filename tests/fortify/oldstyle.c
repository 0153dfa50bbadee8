/* SPDX-License-Identifier: MIT */
/*
 * A declaration without prototype after the header, as C89 to C17 allow,
 * whatever form the header gives fortified callers.
 */
#include <curses.h>

extern char *fullname();

char *name_of(const char *entry, char *name);

char *name_of(const char *entry, char *name)
{
	return fullname(entry, name);
}
