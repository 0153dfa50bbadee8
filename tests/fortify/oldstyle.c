/* SPDX-License-Identifier: MIT */
/*
 * Declarations without prototype, as C89 to C17 allow, whatever form the
 * header gives fortified callers: after the header and, with
 * LIBCURSES_BEFORE, at file scope before it too.  With LIBCURSES_IN_BLOCK a
 * function declares fullname itself, with its prototype, before the header;
 * without one there clang's fortified form cannot be declared, as the man
 * page says.  Clang 15 and later warn of every such declaration, which is
 * what this unit is made of.
 */
#ifdef __clang__
#pragma clang diagnostic ignored "-Wstrict-prototypes"
#if __has_warning("-Wdeprecated-non-prototype")
#pragma clang diagnostic ignored "-Wdeprecated-non-prototype"
#endif
#endif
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
