/* SPDX-License-Identifier: MIT */
#include <curses.h>
#include <string.h>

const char *termname_of(const char *entry, char *name);

const char *termname_of(const char *entry, char *name)
{
	/* fullname returns def, so the result points into the caller's buffer. */
	return fullname(entry, name);
}
