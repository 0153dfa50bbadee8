/* SPDX-License-Identifier: MIT */
/*
 * The checked forms of this library's routines, which fullname(3)
 * describes; <curses.h> includes this header where they apply, with its
 * portability macros defined.  Included from anywhere else, this header is
 * <curses.h>.  The level picks __builtin_object_size's type: 0, the rest of
 * the object, at level 1; 1, the rest of the member, from level 2; and from
 * level 3 the dynamic forms where the compiler has them.
 *
 * GCC, C and C++: a gnu_inline wrapper that calls the library's routine
 * under a second name bound to the same symbol, as a plain call would (the
 * PLT, a tail call); calling fullname itself from its own body would be
 * inlined into itself.  Clang, C: an overload whose def carries its size
 * from the call, where the compiler still sees the member; it keeps
 * external linkage, so that C99 inline functions may call it, and its
 * address cannot be taken, so &fullname names the library's routine.
 * Clang, C++: none (see <curses.h>).
 */
#ifndef LIBCURSES_CURSES_H
#include "curses.h"
#else
#ifndef LIBCURSES_CURSES_FORTIFY_H
#define LIBCURSES_CURSES_FORTIFY_H
#if _FORTIFY_SOURCE > 1
#define LIBCURSES_BOS_TYPE 1
#else
#define LIBCURSES_BOS_TYPE 0
#endif

#ifdef __has_builtin
#if _FORTIFY_SOURCE > 2 && __has_builtin(__builtin_dynamic_object_size)
#define LIBCURSES_BOS(libcurses_o) __builtin_dynamic_object_size(libcurses_o, LIBCURSES_BOS_TYPE)
#endif
#endif
#ifndef LIBCURSES_BOS
#define LIBCURSES_BOS(libcurses_o) __builtin_object_size(libcurses_o, LIBCURSES_BOS_TYPE)
#endif

/*
 * The measuring loop is the checked form of the caller's own use of def:
 * clang's -Wunsafe-buffer-usage has nothing to say of it.
 */
#ifdef __has_warning
#if __has_warning("-Wunsafe-buffer-usage")
#define LIBCURSES_BUFFERS_UNCHECKED \
	_Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Wunsafe-buffer-usage\"")
#define LIBCURSES_BUFFERS_CHECKED _Pragma("clang diagnostic pop")
#endif
#endif
#ifndef LIBCURSES_BUFFERS_UNCHECKED
#define LIBCURSES_BUFFERS_UNCHECKED
#define LIBCURSES_BUFFERS_CHECKED
#endif

/*
 * Stops the program unless bp's longest name and its NUL fit in def.
 * def[0] is cleared first, as fullname clears it, so that def == bp is
 * measured as fullname reads it; where no size is known nothing is added.
 */
#define LIBCURSES_CHECK(libcurses_e, libcurses_d)                                          \
	do {                                                                               \
		LIBCURSES_BUFFERS_UNCHECKED                                                \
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
		LIBCURSES_BUFFERS_CHECKED                                                  \
	} while (0)

#ifdef __clang__
#if _FORTIFY_SOURCE > 2 && defined(__has_attribute)
#if __has_attribute(__pass_dynamic_object_size__)
#define LIBCURSES_PASS_SIZE __attribute__((__pass_dynamic_object_size__(LIBCURSES_BOS_TYPE)))
#endif
#endif
#ifndef LIBCURSES_PASS_SIZE
#define LIBCURSES_PASS_SIZE __attribute__((__pass_object_size__(LIBCURSES_BOS_TYPE)))
#endif

__extension__ extern __inline __attribute__((__always_inline__, __gnu_inline__, __artificial__,
    __overloadable__, __nonnull__, __no_instrument_function__)) char *
fullname(const char *libcurses_bp, char *const libcurses_def LIBCURSES_PASS_SIZE)
{
	LIBCURSES_CHECK(libcurses_bp, libcurses_def);
	return (&fullname)(libcurses_bp, libcurses_def);
}

/*
 * The routine declared again, last: a later declaration without prototype,
 * as C89 to C17 allow, then merges with it rather than with the overload.
 */
/* NOLINTNEXTLINE(readability-redundant-declaration) */
LIBCURSES_API char *fullname(const char *libcurses_bp, char *libcurses_def) LIBCURSES_NONNULL;
#undef LIBCURSES_PASS_SIZE
#else
/*
 * The routine's symbol: fullname behind the target's prefix for C names,
 * which ELF targets leave empty.  There it is one string, since
 * -Wtraditional warns of two joined.
 */
#define LIBCURSES_STRING(libcurses_s) #libcurses_s
#define LIBCURSES_EXPANDED(libcurses_s) LIBCURSES_STRING(libcurses_s)
#ifdef __ELF__
#define LIBCURSES_SYMBOL "fullname"
#else
#define LIBCURSES_SYMBOL LIBCURSES_EXPANDED(__USER_LABEL_PREFIX__) "fullname"
#endif
#ifdef __cplusplus
extern "C" {
#endif
LIBCURSES_API char *libcurses_real_fullname(const char *libcurses_bp, char *libcurses_def) LIBCURSES_NOTHROW
    __asm__(LIBCURSES_SYMBOL);

__extension__ extern __inline __attribute__((__always_inline__, __gnu_inline__, __artificial__)) char *fullname(
    const char *libcurses_bp, char *libcurses_def) LIBCURSES_NOTHROW
{
	LIBCURSES_CHECK(libcurses_bp, libcurses_def);
	return libcurses_real_fullname(libcurses_bp, libcurses_def);
}
#ifdef __cplusplus
}
#endif
#undef LIBCURSES_STRING
#undef LIBCURSES_EXPANDED
#undef LIBCURSES_SYMBOL
#endif

#undef LIBCURSES_BOS_TYPE
#undef LIBCURSES_BOS
#undef LIBCURSES_CHECK
#undef LIBCURSES_BUFFERS_UNCHECKED
#undef LIBCURSES_BUFFERS_CHECKED
#endif
#endif
