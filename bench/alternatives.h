// SPDX-License-Identifier: MIT
#ifndef BENCH_ALTERNATIVES_H
#define BENCH_ALTERNATIVES_H

#include <cstddef>

// What fullname is measured against, out of line, of fullname's type and
// starting a cache line as fullname does, so that all are called alike and
// no figure owes anything to where the link put a routine.
inline constexpr std::size_t cache_line = 64;

// The search for the name field's end alone, a byte at a time, returned: the
// floor of a routine that may read nothing past that end.
[[gnu::aligned(cache_line)]] char *end_search(const char *bp, char *def);

// fullname's loop before the one it has now.
[[gnu::aligned(cache_line)]] char *fullname_previous(const char *bp, char *def);

// What a C++ user would write: a std::string_view, find ":" and the last "|".
[[gnu::aligned(cache_line)]] char *fullname_string_view(const char *bp, char *def);

// What a C user would write: strcspn, memrchr, memcpy.
[[gnu::aligned(cache_line)]] char *fullname_libc(const char *bp, char *def);

#endif
