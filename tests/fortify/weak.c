/* SPDX-License-Identifier: MIT */
/*
 * Optional use of the library through a weak reference: built without
 * -lcurses it links and finds fullname absent; linked with the library it
 * calls it.  Clang's fortified form is an overload, which a weak
 * declaration cannot name, so under clang this unit opts out of it.
 */
#if defined(__clang__) && !defined(LIBCURSES_NO_FORTIFY)
#define LIBCURSES_NO_FORTIFY
#endif
#include <curses.h>

#include <stdio.h>

#ifdef __clang__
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
