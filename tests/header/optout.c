/* SPDX-License-Identifier: MIT */
/* The opt-out, defined where a caller defines it. */
#define LIBCURSES_NO_FORTIFY
#include <curses.h>
