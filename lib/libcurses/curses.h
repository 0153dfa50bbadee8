/* SPDX-License-Identifier: MIT */
#ifndef LIBCURSES_CURSES_H
#define LIBCURSES_CURSES_H

/*
 * The macros below, and those of curses_fortify.h, exist only to write the
 * declarations portably; they are removed again at the end so that this
 * header adds no names but its own routines to the caller's program.  GCC
 * and clang set a caller's own macros of these names aside meanwhile and
 * put them back; the pragmas are indented, as -Wtraditional asks.
 */
/* clang-format off */
#if defined(__GNUC__) || defined(__clang__)
 #pragma push_macro("LIBCURSES_API")
 #pragma push_macro("LIBCURSES_NONNULL")
 #pragma push_macro("LIBCURSES_NOTHROW")
 #pragma push_macro("LIBCURSES_BOS_TYPE")
 #pragma push_macro("LIBCURSES_BOS")
 #pragma push_macro("LIBCURSES_BUFFERS_UNCHECKED")
 #pragma push_macro("LIBCURSES_BUFFERS_CHECKED")
 #pragma push_macro("LIBCURSES_CHECK")
 #pragma push_macro("LIBCURSES_PASS_SIZE")
 #pragma push_macro("LIBCURSES_STRING")
 #pragma push_macro("LIBCURSES_EXPANDED")
 #pragma push_macro("LIBCURSES_SYMBOL")
#endif
/* clang-format on */
#undef LIBCURSES_API
#undef LIBCURSES_NONNULL
#undef LIBCURSES_NOTHROW
#undef LIBCURSES_BOS_TYPE
#undef LIBCURSES_BOS
#undef LIBCURSES_BUFFERS_UNCHECKED
#undef LIBCURSES_BUFFERS_CHECKED
#undef LIBCURSES_CHECK
#undef LIBCURSES_PASS_SIZE
#undef LIBCURSES_STRING
#undef LIBCURSES_EXPANDED
#undef LIBCURSES_SYMBOL

#if defined(__GNUC__) || defined(__clang__)
#define LIBCURSES_API __attribute__((__visibility__("default")))
#else
#define LIBCURSES_API
#endif
/*
 * GCC makes nonnull part of a C++ function's type, and then warns wherever
 * that type is a template argument; C++ under GCC goes without it.
 */
#if defined(__clang__) || (defined(__GNUC__) && !defined(__cplusplus))
#define LIBCURSES_NONNULL __attribute__((__nonnull__))
#else
#define LIBCURSES_NONNULL
#endif

/* Nested rather than #elif, of which -Wtraditional warns. */
#ifndef __cplusplus
#define LIBCURSES_NOTHROW
#else
#if __cplusplus >= 201103L
#define LIBCURSES_NOTHROW noexcept
#else
#define LIBCURSES_NOTHROW throw()
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Copy the last name of the termcap entry bp's name field (the "|"-separated
 * names before the first ":" or the end of the string) into def and return
 * def; fullname(3) says how much room def needs.  Every name this
 * header uses carries the library's prefix, so that no macro of the
 * caller's can clash with it.
 */
LIBCURSES_API char *fullname(const char *libcurses_bp, char *libcurses_def) LIBCURSES_NOTHROW LIBCURSES_NONNULL;

#ifdef __cplusplus
}
#endif

/*
 * The checked form, where fullname(3) says a unit gets it, is in a header
 * of its own.  Why a unit goes without: clang's form is an overload, which
 * would stop fullname's type being deduced from its name in C++; pcc
 * defines __GNUC__ without the builtins the check is made of; a macro of a
 * keyword the form is written with, as old portability headers make of
 * __attribute__ and __inline, would make it no longer what it says; and a
 * macro named fullname puts a routine of the caller's in the library's
 * place, which the form would bypass.  LIBCURSES_NO_FORTIFY is tested
 * first, so that it counts as used wherever it is defined.
 */
#if !defined(LIBCURSES_NO_FORTIFY) && defined(__OPTIMIZE__) && defined(_FORTIFY_SOURCE) &&                \
    defined(__has_builtin) && !defined(__attribute__) && !defined(__inline) && !defined(__extension__) && \
    !defined(__asm__) && !defined(fullname)
#if _FORTIFY_SOURCE > 0 && __has_builtin(__builtin_object_size) && __has_builtin(__builtin_trap) && \
    ((defined(__clang__) && !defined(__cplusplus)) || (defined(__GNUC__) && !defined(__clang__)))
#include "curses_fortify.h"
#endif
#endif

#undef LIBCURSES_API
#undef LIBCURSES_NONNULL
#undef LIBCURSES_NOTHROW
/* clang-format off */
#if defined(__GNUC__) || defined(__clang__)
 #pragma pop_macro("LIBCURSES_API")
 #pragma pop_macro("LIBCURSES_NONNULL")
 #pragma pop_macro("LIBCURSES_NOTHROW")
 #pragma pop_macro("LIBCURSES_BOS_TYPE")
 #pragma pop_macro("LIBCURSES_BOS")
 #pragma pop_macro("LIBCURSES_BUFFERS_UNCHECKED")
 #pragma pop_macro("LIBCURSES_BUFFERS_CHECKED")
 #pragma pop_macro("LIBCURSES_CHECK")
 #pragma pop_macro("LIBCURSES_PASS_SIZE")
 #pragma pop_macro("LIBCURSES_STRING")
 #pragma pop_macro("LIBCURSES_EXPANDED")
 #pragma pop_macro("LIBCURSES_SYMBOL")
#endif
/* clang-format on */

/* curses_fortify.h, read after this header, adds nothing. */
#define LIBCURSES_CURSES_FORTIFY_H
#endif
