/* SPDX-License-Identifier: MIT */
/*
 * Optional use of the library through a weak reference: built without
 * -lcurses it links and finds fullname absent; linked with the library it
 * calls it.  Compiled as C and, through weak.cpp, as C++, where the
 * declaration repeats the header's noexcept.  The reference is made weak
 * by a declaration after the header, or with LIBCURSES_WEAK_ATTRIBUTE_BEFORE
 * by the same declaration before it, or with LIBCURSES_WEAKREF by a static
 * alias of the library's symbol, the weakref attribute's form; in C, with
 * LIBCURSES_WEAK_PRAGMA, by #pragma weak after the header, and with
 * LIBCURSES_WEAK_PRAGMA_BEFORE by the same pragma before it.  The unit opts
 * out of the checked form where fullname(3) says a weak reference needs it,
 * unless LIBCURSES_WEAK_CHECKED asks to see what happens without, and
 * tests the address as !fullname, a form that GCC's checked form compiles
 * away in C.
 */
#if !defined(LIBCURSES_NO_FORTIFY) && !defined(LIBCURSES_WEAK_CHECKED) && \
    ((defined(__GNUC__) && !defined(__clang__)) || (defined(__clang__) && defined(LIBCURSES_WEAK_PRAGMA)))
#define LIBCURSES_NO_FORTIFY
#endif
#ifdef __cplusplus
#define WEAK_DECLARATION extern "C" char *fullname(const char *, char *) noexcept __attribute__((__weak__));
#else
#define WEAK_DECLARATION extern char *fullname(const char *, char *) __attribute__((__weak__));
#endif
#if defined(LIBCURSES_WEAK_PRAGMA_BEFORE)
#pragma weak fullname
#elif defined(LIBCURSES_WEAK_ATTRIBUTE_BEFORE)
WEAK_DECLARATION
#endif
#include <curses.h>

#include <stdio.h>

#if defined(LIBCURSES_WEAKREF)
#ifdef __cplusplus
static char *optional_fullname(const char *, char *) noexcept __attribute__((__weakref__("fullname")));
#else
static char *optional_fullname(const char *, char *) __attribute__((__weakref__("fullname")));
#endif
#define fullname optional_fullname
#elif defined(LIBCURSES_WEAK_PRAGMA)
#pragma weak fullname
#elif !defined(LIBCURSES_WEAK_PRAGMA_BEFORE) && !defined(LIBCURSES_WEAK_ATTRIBUTE_BEFORE)
WEAK_DECLARATION
#endif

int main(void)
{
	char name[16];

	if (!fullname) {
		puts("absent");
		return 0;
	}
	puts(fullname("vt|present:", name));
	return 0;
}
