// SPDX-License-Identifier: MIT
#ifndef BENCH_ALTERNATIVES_H
#define BENCH_ALTERNATIVES_H

// What fullname is measured against, each out of line like fullname itself.

// The least any routine keeping fullname's contract must do: the same walk
// with the same three-way test on every byte, copying nothing.  Returns the
// start of the last name so that the walk cannot be optimised away.
const char *scan_floor(const char *bp);

// The other bound: the two-test search for the end of the name field alone,
// with nothing to tell apart inside it.
const char *scan_end(const char *bp);

// fullname as it was before its loop lost the branch on "|": a copy loop
// for each name, ended at "|", ":" or NUL.
char *fullname_by_name(const char *bp, char *def);

// What a C++ user would write: a std::string_view, find ":" and the last "|",
// copy.
char *fullname_string_view(const char *bp, char *def);

// What a C user would write: strcspn, memrchr, memcpy.
char *fullname_libc(const char *bp, char *def);

#endif
