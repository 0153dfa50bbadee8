/* SPDX-License-Identifier: MIT */
/*
 * fullname named where the expression must have a single type, as
 * __builtin_choose_expr wants.  Clang's fortified form is an overload, whose
 * name has no single type, so under clang this unit opts out of it, as the
 * man page says; the opt-out draws no warning of its own.
 */
#if defined(__clang__) && !defined(LIBCURSES_NO_FORTIFY)
#define LIBCURSES_NO_FORTIFY
#endif
#include <curses.h>

extern char *(*chosen)(const char *, char *);
char *(*chosen)(const char *, char *) = __builtin_choose_expr(1, fullname, 0);
