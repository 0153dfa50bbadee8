/* SPDX-License-Identifier: MIT */
#include <curses.h>

char name[16];

char *call_with_null(void)
{
	/* The constant 0 converts to a null pointer without a cast. */
	return fullname(0, name);
}
