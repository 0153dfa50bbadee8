/* SPDX-License-Identifier: MIT */
#ifndef LIBCURSES_CURSES_H
#define LIBCURSES_CURSES_H

/*
 * The macros below exist only to write the declarations portably; they are
 * removed again at the end so that this header adds no names but its own
 * routines to the caller's program.
 */
#if defined(__GNUC__) || defined(__clang__)
#define LIBCURSES_API __attribute__((__visibility__("default")))
#define LIBCURSES_NONNULL __attribute__((__nonnull__))
#else
#define LIBCURSES_API
#define LIBCURSES_NONNULL
#endif

#if defined(__cplusplus) && __cplusplus >= 201103L
#define LIBCURSES_NOTHROW noexcept
#elif defined(__cplusplus)
#define LIBCURSES_NOTHROW throw()
#else
#define LIBCURSES_NOTHROW
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Copy the last name of the termcap entry's name field (the "|"-separated
 * names before the first ":") into def and return def.  def must have room
 * for the longest name of the field plus its NUL; the length of the name
 * field plus one always suffices.
 */
LIBCURSES_API char *fullname(const char *bp, char *def) LIBCURSES_NOTHROW
    LIBCURSES_NONNULL;

#ifdef __cplusplus
}
#endif

/*
 * Fortified callers: compiled with optimisation and _FORTIFY_SOURCE, a call
 * whose def has a size the compiler knows first measures the entry's
 * longest name, reading only what fullname itself reads, and stops the
 * program if that name and its NUL would not fit.  GCC takes the
 * gnu_inline wrapper, which forwards to the library's symbol; clang takes
 * an overload that receives def's size from the caller.  Taking fullname's
 * address gives the library's routine in both.
 */
#if defined(__OPTIMIZE__) && defined(_FORTIFY_SOURCE) && _FORTIFY_SOURCE > 0 && \
    (defined(__GNUC__) || defined(__clang__))
#if _FORTIFY_SOURCE > 1
#define LIBCURSES_BOS_TYPE 1
#else
#define LIBCURSES_BOS_TYPE 0
#endif

#if defined(__has_builtin)
#if _FORTIFY_SOURCE > 2 && __has_builtin(__builtin_dynamic_object_size)
#define LIBCURSES_BOS(p) __builtin_dynamic_object_size(p, LIBCURSES_BOS_TYPE)
#endif
#endif
#ifndef LIBCURSES_BOS
#define LIBCURSES_BOS(p) __builtin_object_size(p, LIBCURSES_BOS_TYPE)
#endif

/* Whether the longest name of bp's name field, and its NUL, fit in size. */
#define LIBCURSES_CHECK(bp, size)                                           \
	do {                                                                \
		__SIZE_TYPE__ libcurses_run = 0, libcurses_most = 0;        \
		const char *libcurses_p = (bp);                             \
		for (; *libcurses_p != '\0' && *libcurses_p != ':'; libcurses_p++) \
			if (*libcurses_p == '|')                            \
				libcurses_run = 0;                          \
			else if (++libcurses_run > libcurses_most)          \
				libcurses_most = libcurses_run;             \
		if (libcurses_most >= (size))                               \
			__builtin_trap();                                   \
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

static __inline__ __attribute__((__always_inline__, __overloadable__, __unused__)) char *
fullname(const char *bp, char *const def LIBCURSES_PASS_SIZE) LIBCURSES_NOTHROW
{
	__SIZE_TYPE__ size = LIBCURSES_BOS(def);

	if (size != (__SIZE_TYPE__)-1)
		LIBCURSES_CHECK(bp, size);
	/* The address is that of the library's routine, not this overload. */
	return (&fullname)(bp, def);
}
#undef LIBCURSES_PASS_SIZE
#else
#ifdef __cplusplus
extern "C" {
#endif
LIBCURSES_API char *libcurses_fullname_unchecked(const char *bp, char *def) LIBCURSES_NOTHROW
    __asm__("fullname");
#ifdef __cplusplus
}
#endif

__extension__ extern __inline
    __attribute__((__always_inline__, __gnu_inline__, __artificial__)) char *
fullname(const char *bp, char *def) LIBCURSES_NOTHROW
{
	__SIZE_TYPE__ size = LIBCURSES_BOS(def);

	if (size != (__SIZE_TYPE__)-1)
		LIBCURSES_CHECK(bp, size);
	return libcurses_fullname_unchecked(bp, def);
}
#endif

#undef LIBCURSES_BOS_TYPE
#undef LIBCURSES_BOS
#undef LIBCURSES_CHECK
#endif

#undef LIBCURSES_API
#undef LIBCURSES_NONNULL
#undef LIBCURSES_NOTHROW

#endif
