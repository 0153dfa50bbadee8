/* SPDX-License-Identifier: MIT */
/* The routine that renamed.c puts in place of fullname. */
#include <string.h>

char *libcurses_test_double(const char *bp, char *def);

char *libcurses_test_double(const char *bp, char *def)
{
	(void)bp;
	return strcpy(def, "double");
}
