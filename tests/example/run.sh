#!/bin/sh
# SPDX-License-Identifier: MIT
# The example program as a filter: its output and its exit status, on good
# input and on each way that reading or writing can fail.
#   run.sh PROGRAM        (EMULATOR, when set, runs it)
set -u
prog=$1
run() { ${EMULATOR:-} "$prog" "$@"; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
expect_err=$tmp/err
. "$(dirname "$0")/../support/common.sh"

# expect, and a failure is reported on stderr under the program's name.
expect_named() {
	expect "$@" || return 0
	if [ "$2" != 0 ] && ! grep -q "$(basename "$prog")" "$expect_err"; then
		echo "FAIL $1: no message on stderr naming the program"
		failures=$((failures + 1))
	fi
}

expect_named arguments 0 "dec vt100
X11 terminal emulator" run "vt100|dec vt100:co#80:" "xterm|xterm-debian|X11 terminal emulator:am:"
expect_named "-- ends the options" 0 "-x" run -- "-x"
expect_named "unknown option" 2 "" run -x
expect_named --help 0 "usage: $prog [-f file] ... [--] [entry ...]" run --help
expect_named "-f without a file" 2 "" run -f

printf 'vt100|dec vt100:co#80:\n\nansi|ansi/pc-term compatible' >"$tmp/in"
expect_named "stdin, an empty line, no final newline" 0 "dec vt100
ansi/pc-term compatible" sh -c '${EMULATOR:-} "$0" <"$1"' "$prog" "$tmp/in"

# A termcap file as termcap(5) lays one out: comments, blank lines, entries
# continued over several lines, one whose name field is itself continued,
# and a last line that ends in a backslash.
termcap=$(dirname "$0")/termcap
names="dec vt100 (w/advanced video)
ansi/pc-term compatible
continued name
80-column dumb tty"
expect_named "a termcap file on stdin" 0 "$names" sh -c '${EMULATOR:-} "$0" <"$1"' "$prog" "$termcap"
expect_named "a termcap file with -f" 0 "$names" run -f "$termcap"
expect_named "-f - and an entry after the files" 0 "$names
x" sh -c '${EMULATOR:-} "$0" -f - x <"$1"' "$prog" "$termcap"
expect_named "a file that cannot be opened, then one that can" 1 "$names" run -f "$tmp/missing" -f "$termcap"

if [ -w /dev/full ]; then
	expect_named "argument to /dev/full" 1 "" sh -c '${EMULATOR:-} "$0" "a|b:" >/dev/full' "$prog"
	expect_named "stdin to /dev/full" 1 "" sh -c 'echo "a|b:" | ${EMULATOR:-} "$0" >/dev/full' "$prog"
	expect_named "100000 lines to /dev/full" 1 "" sh -c 'seq 100000 | ${EMULATOR:-} "$0" >/dev/full' "$prog"
fi
expect_named "closed stdout" 1 "" sh -c '${EMULATOR:-} "$0" "a|b:" >&-' "$prog"

# A line too long to hold in the memory allowed is reported, and the lines
# after it are still read.  Sanitizers and emulators reserve more address
# space than that limit allows, so the case needs a program that starts in it.
limit=60000
# limited NAME BYTES: a line of BYTES between two short ones, read within the
# limit; the short ones' names are printed whatever became of the long one.
limited() {
	{
		echo 'a|b'
		head -c "$2" /dev/zero | tr '\0' x
		echo
		echo 'c|d'
	} >"$tmp/long"
	expect_named "$1" 1 "b
d" sh -c 'ulimit -v '$limit' && ${EMULATOR:-} "$0" <"$1"' "$prog" "$tmp/long"
}
# ulimit -v is dash's and bash's, not POSIX's: where sh lacks it, this
# probe fails and the case is skipped.
# shellcheck disable=SC3045
if [ "$(ulimit -v $limit 2>/dev/null && run x 2>/dev/null)" = x ]; then
	limited "a line that cannot be read" 100000000
	# One that can be read, but leaves no room for a copy of its name.
	limited "a line whose name cannot be held" 28000000
	grep -q "out of memory" "$expect_err" || { echo "FAIL: no 'out of memory' for the line held"; failures=$((failures + 1)); }
else
	echo "skip a line that cannot be read: the program does not start within ulimit -v $limit"
fi

[ $failures = 0 ]
