/* SPDX-License-Identifier: MIT */
/* The header alone, as -Wtraditional sees it. */
#include <curses.h>

extern char *(*check)();
char *(*check)() = fullname;
