#!/bin/sh
# SPDX-License-Identifier: MIT
# Preprocesses a caller against the library's headers in HEADER_DIR and,
# for WANT "plain", fails where they put any of their fortified form into
# it, or anything but the one declaration of fullname, showing only the
# lines that do; for WANT "fortified", fails unless they put the form in,
# so that the check is seen to find it.  Only
# the lines that the preprocessor's line markers place in the library's own
# headers are read: the C library's fortified routines, which a caller at
# _FORTIFY_SOURCE gets from its own headers, are not this library's.
#   unfortified.sh plain|fortified HEADER_DIR COMPILER ARGUMENT...
set -eu
. "$(dirname "$0")/../support/common.sh"
want=$1 dir=$2 cc=$3
shift 3
case $want in
plain | fortified) ;;
*) fail "WANT is plain or fortified, not $want" ;;
esac
out=$(LC_ALL=C "$cc" "-I$dir" "$@" -E) || fail "the caller did not preprocess"
# A line marker is '# LINE "FILE" FLAG...' (GCC, clang, tcc, pcc) or
# '#line LINE "FILE"'; FILE's backslashes and double quotes are escaped.
# Each line after a marker naming curses.h or curses_fortify.h in HEADER_DIR
# is printed, numbered as in the preprocessed unit.
ours=$(printf '%s\n' "$out" | LC_ALL=C awk -v dir="$dir" '
	/^#(line)? *[0-9]+ +"/ {
		file = $0
		sub(/^#(line)? *[0-9]+ +"/, "", file)
		sub(/"[^"]*$/, "", file)
		gsub(/\\"/, "\"", file)
		gsub(/\\\\/, "\\", file)
		in_library = file == dir "/curses.h" || file == dir "/curses_fortify.h"
		if (in_library)
			entered = 1
		next
	}
	in_library { print NR ": " $0 }
	END { if (!entered) exit 1 }
') || fail "no line marker of the preprocessed caller names $dir/curses.h or $dir/curses_fortify.h"
found=$(printf '%s\n' "$ours" | LC_ALL=C grep -a -E 'libcurses_real_fullname|object_size|__builtin_trap' || true)
if [ "$want" = fortified ]; then
	[ -n "$found" ] || fail "the fortified caller holds none of the header's fortified form"
	printf '%s\n%s\n' "the fortified caller holds the header's fortified form:" "$found"
	exit 0
fi
[ -z "$found" ] || fail "the unfortified header holds its fortified form:
$found"
# The identifier fullname, once: the declaration.
count=$(printf '%s\n' "$ours" | LC_ALL=C grep -o -a -E '[A-Za-z_][A-Za-z0-9_]*' | LC_ALL=C grep -c -x fullname || true)
named=$(printf '%s\n' "$ours" | LC_ALL=C grep -a -E '(^|[^A-Za-z0-9_])fullname([^A-Za-z0-9_]|$)' || true)
[ "$count" = 1 ] || fail "the unfortified header names fullname $count times, not once (the declaration):
$named"
printf '%s\n%s\n' "the preprocessed caller holds the library's declaration alone:" "$named"
