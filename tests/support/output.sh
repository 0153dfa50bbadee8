#!/bin/sh
# SPDX-License-Identifier: MIT
# A program that must succeed and say one thing: COMMAND, run through
# EMULATOR where one is set, exits 0 and its standard output, taken whole
# (trailing newlines dropped), matches the extended regular expression
# PATTERN in the C locale; "^absent$", say, for exactly that line.  Its
# output is printed either way, its standard error as it comes.
#   output.sh PATTERN COMMAND...
set -u
pattern=$1
shift
out=$(LC_ALL=C ${EMULATOR:-} "$@")
got=$?
printf '%s\n' "$out"
[ "$got" = 0 ] || {
	echo "FAIL: exit status $got, not 0"
	exit 1
}
printf '%s' "$out" | LC_ALL=C grep -Ezq -e "$pattern" || {
	echo "FAIL: the output does not match $pattern"
	exit 1
}
