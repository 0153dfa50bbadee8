// SPDX-License-Identifier: MIT
#ifndef BENCH_ALTERNATIVES_H
#define BENCH_ALTERNATIVES_H

#include <cstddef>

// What fullname is measured against, each out of line like fullname itself,
// and each starting a cache line as fullname does, so that no routine's
// figure owes anything to where the link put it.  Each has fullname's type,
// so that all are called alike.
inline constexpr std::size_t cache_line = 64;

// A byte-at-a-time walk of the name field with the same three-way test on
// every byte, copying nothing: what a routine that reads a byte at a time
// cannot do without.  Returns the start of the last name, not def, so that
// the walk cannot be optimised away.
[[gnu::aligned(cache_line)]] char *three_way_walk(const char *bp, char *def);

// The two-test search for the end of the name field alone, a byte at a time,
// with nothing to tell apart inside it; returns the end.
[[gnu::aligned(cache_line)]] char *end_search(const char *bp, char *def);

// fullname as it was before its loop carried where the name started
// (previous.cpp), which the table gives each build's time over.
[[gnu::aligned(cache_line)]] char *fullname_previous(const char *bp, char *def);

// fullname as it was before its loop lost the branch on "|": a copy loop
// for each name, ended at "|", ":" or NUL.
[[gnu::aligned(cache_line)]] char *fullname_by_name(const char *bp, char *def);

// What a C++ user would write: a std::string_view, find ":" and the last "|",
// copy.
[[gnu::aligned(cache_line)]] char *fullname_string_view(const char *bp, char *def);

// What a C user would write: strcspn, memrchr, memcpy.
[[gnu::aligned(cache_line)]] char *fullname_libc(const char *bp, char *def);

#endif
