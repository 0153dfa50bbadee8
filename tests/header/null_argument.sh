#!/bin/sh
# SPDX-License-Identifier: MIT
# A literal null argument is diagnosed as a warning that lets the compile
# succeed, and the checked form draws no more -Wnonnull lines than the plain
# declaration does under the same compiler: COMMAND is compiled as given
# and, for the count to compare with, again with -U_FORTIFY_SOURCE added at
# its end.  GCC 14 and later warn twice of the plain declaration, once
# where the call is read and again once the optimiser has seen the null;
# the checked form, which the call reaches inlined, only the first time.
#   null_argument.sh COMMAND...
set -u
. "$(dirname "$0")/../support/common.sh"
# count COMMAND...: the -Wnonnull lines of the unit's call, the compile
# failing the test unless it succeeds.
count() {
	count_out=$(LC_ALL=C "$@" 2>&1) || {
		printf '%s\n' "$count_out"
		fail "the compile failed"
	}
	printf '%s\n' "$count_out" >&2
	printf '%s\n' "$count_out" | grep -c 'null_call[.]c:[0-9:]* warning: .*\[-Wnonnull\]'
}
got=$(count "$@") || exit 1
plain=$(count "$@" -U_FORTIFY_SOURCE) || exit 1
echo "-Wnonnull: $got as compiled, $plain with the plain declaration"
[ "$got" -ge 1 ] || fail "the null argument is not diagnosed"
[ "$got" -le "$plain" ] || fail "diagnosed more often than with the plain declaration"
