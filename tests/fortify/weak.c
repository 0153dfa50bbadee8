/* SPDX-License-Identifier: MIT */
/*
 * Optional use of the library through a weak reference: built without
 * -lcurses it links and finds fullname absent; linked with the library it
 * calls it.  Compiled as C and, through weak.cpp, as C++, where the
 * declaration repeats the header's noexcept.  Two fortified forms cannot
 * keep the reference weak, and this unit opts out of them, as the man page
 * says: clang's in C, an overload, which a weak declaration cannot name,
 * and GCC's in C++, whose front end drops weak from a function with an
 * inline definition.
 */
#if !defined(LIBCURSES_NO_FORTIFY) &&                 \
    ((defined(__clang__) && !defined(__cplusplus)) || \
	(defined(__GNUC__) && !defined(__clang__) && defined(__cplusplus)))
#define LIBCURSES_NO_FORTIFY
#endif
#include <curses.h>

#include <stdio.h>

#if defined(__cplusplus)
extern "C" char *fullname(const char *, char *) noexcept __attribute__((__weak__));
#elif defined(__clang__)
#pragma weak fullname
#else
extern char *fullname(const char *, char *) __attribute__((__weak__));
#endif

int main(void)
{
	char name[16];

	if (&fullname == NULL) {
		puts("absent");
		return 0;
	}
	puts(fullname("vt|present:", name));
	return 0;
}
