#!/bin/sh
# SPDX-License-Identifier: MIT
# A compile that must give a diagnostic: COMMAND, in the C locale, exits
# with STATUS (0 where the diagnostic is a warning, 1 where it is an error)
# and a line of its output matches the extended regular expression
# DIAGNOSTIC.  Its output is printed for what else the test checks of it.
#   diagnosed.sh STATUS DIAGNOSTIC COMMAND...
set -u
want=$1 diagnostic=$2
shift 2
out=$(LC_ALL=C "$@" 2>&1)
got=$?
printf '%s\n' "$out"
if [ "$got" != "$want" ]; then
	echo "FAIL: exit status $got, not $want"
	exit 1
fi
printf '%s\n' "$out" | LC_ALL=C grep -Eq -e "$diagnostic" || {
	echo "FAIL: no line of the output matches the expected diagnostic"
	exit 1
}
