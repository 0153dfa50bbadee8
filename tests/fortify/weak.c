/* SPDX-License-Identifier: MIT */
/*
 * Optional use of the library through a weak reference: built without
 * -lcurses it links and finds fullname absent; linked with the library it
 * calls it.  Compiled as C and, through weak.cpp, as C++, where the
 * declaration repeats the header's noexcept; with LIBCURSES_WEAK_PRAGMA,
 * the reference is made weak by #pragma weak after the header, in C, and
 * with LIBCURSES_WEAK_PRAGMA_BEFORE by the same pragma before it.  The unit
 * opts out of the checked form where fullname(3) says a weak reference
 * needs it, and tests the address as !fullname, a form that GCC's checked
 * form compiles away.
 */
#if !defined(LIBCURSES_NO_FORTIFY) && \
    ((defined(__GNUC__) && !defined(__clang__)) || (defined(__clang__) && defined(LIBCURSES_WEAK_PRAGMA)))
#define LIBCURSES_NO_FORTIFY
#endif
#ifdef LIBCURSES_WEAK_PRAGMA_BEFORE
#pragma weak fullname
#endif
#include <curses.h>

#include <stdio.h>

#if defined(__cplusplus)
extern "C" char *fullname(const char *, char *) noexcept __attribute__((__weak__));
#elif defined(LIBCURSES_WEAK_PRAGMA)
#pragma weak fullname
#elif !defined(LIBCURSES_WEAK_PRAGMA_BEFORE)
extern char *fullname(const char *, char *) __attribute__((__weak__));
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
