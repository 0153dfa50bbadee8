/* SPDX-License-Identifier: MIT */
/*
 * Declarations without prototype, as C89 to C17 allow, whatever form the
 * header gives fortified callers: after the header and, with
 * LIBCURSES_BEFORE, at file scope before it too.  With LIBCURSES_IN_BLOCK a
 * function declares fullname itself, with its prototype, before the header;
 * without one there clang's fortified form cannot be declared, as the man
 * page says.
 */
#ifdef LIBCURSES_BEFORE
extern char *fullname();
#endif
#ifdef LIBCURSES_IN_BLOCK
char *early(const char *entry, char *name);

char *early(const char *entry, char *name)
{
	extern char *fullname(const char *, char *);

	return fullname(entry, name);
}
#endif
#include <curses.h>

extern char *fullname();

char *name_of(const char *entry, char *name);

char *name_of(const char *entry, char *name)
{
	return fullname(entry, name);
}
