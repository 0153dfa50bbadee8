/* SPDX-License-Identifier: MIT */
/*
 * Optional use of the library through a weak reference: built without
 * -lcurses it links and finds fullname absent; linked with the library it
 * calls it.  Compiled as C and, through weak.cpp, as C++, where the
 * declaration repeats the header's noexcept; with LIBCURSES_WEAK_PRAGMA,
 * the reference is made weak by #pragma weak, in C.  Where the man page
 * says so, the unit opts out of the fortified form: under GCC, whose C++
 * front end drops weak from a function with an inline definition and whose
 * C front end warns that the address of such a function is never null
 * (-Waddress), and under clang for #pragma weak, which cannot name clang's
 * overload.
 */
#if !defined(LIBCURSES_NO_FORTIFY) && \
    ((defined(__GNUC__) && !defined(__clang__)) || (defined(__clang__) && defined(LIBCURSES_WEAK_PRAGMA)))
#define LIBCURSES_NO_FORTIFY
#endif
#include <curses.h>

#include <stdio.h>

#if defined(__cplusplus)
extern "C" char *fullname(const char *, char *) noexcept __attribute__((__weak__));
#elif defined(LIBCURSES_WEAK_PRAGMA)
#pragma weak fullname
#else
extern char *fullname(const char *, char *) __attribute__((__weak__));
#endif

int main(void)
{
	char name[16];

	if (fullname == NULL) {
		puts("absent");
		return 0;
	}
	puts(fullname("vt|present:", name));
	return 0;
}
