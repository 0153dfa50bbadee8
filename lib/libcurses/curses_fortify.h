/* SPDX-License-Identifier: MIT */
/*
 * The fortified forms of this library's routines; <curses.h> includes this
 * header where they apply, with its portability macros defined.
 *
 * Compiled with optimisation and _FORTIFY_SOURCE, a call whose def has a
 * size the compiler knows first does what fullname does first, clearing
 * def[0] (so that def == bp reads as fullname reads it), then measures the
 * entry's longest name, reading only what fullname reads, and stops the
 * program if that name and its NUL would not fit.
 *
 * GCC, C and C++: a gnu_inline wrapper.  It reaches the library through
 * fullname's address, hidden from the optimiser, which would otherwise
 * inline the wrapper into itself; a weak declaration of fullname still
 * governs that reference.  Clang, C: an overload whose def carries its size
 * from the caller.  Clang, C++: none (see <curses.h>).
 */
#ifndef LIBCURSES_CURSES_H
#error "include <curses.h>, not <curses_fortify.h>"
#endif
#if _FORTIFY_SOURCE > 1
#define LIBCURSES_BOS_TYPE 1
#else
#define LIBCURSES_BOS_TYPE 0
#endif

#if defined(__has_builtin)
#if _FORTIFY_SOURCE > 2 && __has_builtin(__builtin_dynamic_object_size)
#define LIBCURSES_BOS(libcurses_o) __builtin_dynamic_object_size(libcurses_o, LIBCURSES_BOS_TYPE)
#endif
#endif
#ifndef LIBCURSES_BOS
#define LIBCURSES_BOS(libcurses_o) __builtin_object_size(libcurses_o, LIBCURSES_BOS_TYPE)
#endif

/* Stops the program unless bp's longest name and its NUL fit in def. */
#define LIBCURSES_CHECK(libcurses_e, libcurses_d)                                          \
	do {                                                                               \
		__SIZE_TYPE__ libcurses_size = LIBCURSES_BOS(libcurses_d);                 \
		__SIZE_TYPE__ libcurses_run = 0, libcurses_most = 0;                       \
		const char *libcurses_p = (libcurses_e);                                   \
		if (libcurses_size != __SIZE_MAX__) {                                      \
			if (libcurses_size == 0)                                           \
				__builtin_trap();                                          \
			*(libcurses_d) = '\0';                                             \
			for (; *libcurses_p != '\0' && *libcurses_p != ':'; libcurses_p++) \
				if (*libcurses_p == '|')                                   \
					libcurses_run = 0;                                 \
				else if (++libcurses_run > libcurses_most)                 \
					libcurses_most = libcurses_run;                    \
			if (libcurses_most >= libcurses_size)                              \
				__builtin_trap();                                          \
		}                                                                          \
	} while (0)

#if defined(__clang__)
#if _FORTIFY_SOURCE > 2 && defined(__has_attribute)
#if __has_attribute(__pass_dynamic_object_size__)
#define LIBCURSES_PASS_SIZE __attribute__((__pass_dynamic_object_size__(LIBCURSES_BOS_TYPE)))
#endif
#endif
#ifndef LIBCURSES_PASS_SIZE
#define LIBCURSES_PASS_SIZE __attribute__((__pass_object_size__(LIBCURSES_BOS_TYPE)))
#endif

/* External linkage, so that C99 inline functions may call it. */
__extension__ extern __inline
    __attribute__((__always_inline__, __gnu_inline__, __artificial__, __overloadable__)) char *
    fullname(const char *libcurses_bp, char *const libcurses_def LIBCURSES_PASS_SIZE)
{
	LIBCURSES_CHECK(libcurses_bp, libcurses_def);
	/* The address is that of the library's routine, not this overload. */
	return (&fullname)(libcurses_bp, libcurses_def);
}
#undef LIBCURSES_PASS_SIZE
#else
#ifdef __cplusplus
extern "C" {
#endif
__extension__ extern __inline __attribute__((__always_inline__, __gnu_inline__, __artificial__)) char *fullname(
    const char *libcurses_bp, char *libcurses_def) LIBCURSES_NOTHROW
{
	char *(*libcurses_routine)(const char *, char *) = &fullname;

	LIBCURSES_CHECK(libcurses_bp, libcurses_def);
	__asm__("" : "+r"(libcurses_routine));
	return libcurses_routine(libcurses_bp, libcurses_def);
}
#ifdef __cplusplus
}
#endif
#endif

#undef LIBCURSES_BOS_TYPE
#undef LIBCURSES_BOS
#undef LIBCURSES_CHECK
