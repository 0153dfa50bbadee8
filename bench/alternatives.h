// SPDX-License-Identifier: MIT
#ifndef BENCH_ALTERNATIVES_H
#define BENCH_ALTERNATIVES_H

// What fullname is measured against, each out of line like fullname itself.

// A byte-at-a-time walk of the name field with the same three-way test on
// every byte, copying nothing: what a routine that reads a byte at a time
// cannot do without.  Returns the start of the last name so that the walk
// cannot be optimised away.
const char *three_way_walk(const char *bp);

// The two-test search for the end of the name field alone, a byte at a time,
// with nothing to tell apart inside it.
const char *end_search(const char *bp);

// fullname as it was before its loop lost the branch on "|": a copy loop
// for each name, ended at "|", ":" or NUL.
char *fullname_by_name(const char *bp, char *def);

// What a C++ user would write: a std::string_view, find ":" and the last "|",
// copy.
char *fullname_string_view(const char *bp, char *def);

// What a C user would write: strcspn, memrchr, memcpy.
char *fullname_libc(const char *bp, char *def);

#endif
