#!/bin/sh
# SPDX-License-Identifier: MIT
# The man page's table of the signals that stop a fortified caller names,
# for each architecture, the signals of cmake/CursesArch.cmake's
# trap_signals, which the fortify tests expect: the first in the row that
# names the architecture, any other in that row's text.
#   traps.sh CURSESARCH.CMAKE MAN-PAGE
set -eu
export LC_ALL=C
cmake_table=$(awk '
	/set\(trap_signals / { on = 1; sub(/.*set\(trap_signals /, "") }
	on { line = line " " $0 }
	on && /\)/ { sub(/\).*/, "", line); print line; exit }' "$1" | tr -s ' ' '\n' | sed '/^$/d' | sort)
[ -n "$cmake_table" ] || { echo "FAIL: no trap_signals table in $1" >&2; exit 1; }
man_table=$(awk '
	# collect(TEXT): each signal TEXT names beside the row'"'"'s first, into others.
	function collect(text, s) {
		while (match(text, /Dv SIG[A-Z]+/)) {
			s = substr(text, RSTART + 6, RLENGTH - 6)
			if (s != first) others = others "," s
			text = substr(text, RSTART + RLENGTH)
		}
	}
	function flush(a, i, n) {
		n = split(archs, a, /, */)
		for (i = 1; i <= n && row; i++) print a[i] "=" first others
		row = 0
	}
	/^\.It Dv SIG[A-Z]+ Ta / {
		flush()
		row = 1; first = $3; sub(/^SIG/, "", first); others = ""
		archs = $0; sub(/^\.It Dv SIG[A-Z]+ Ta /, "", archs); sub(/;.*/, "", archs)
		if (index($0, ";")) collect(substr($0, index($0, ";")))
		next
	}
	row && /^\.(It|El)/ { flush(); next }
	row { collect($0) }
	END { flush() }' "$2" | sort)
[ -n "$man_table" ] || { echo "FAIL: no table of trap signals in $2" >&2; exit 1; }
if [ "$cmake_table" != "$man_table" ]; then
	echo "FAIL: the man page's trap signals differ from $1's (< CMake, > man page):" >&2
	expected=$(mktemp)
	printf '%s\n' "$cmake_table" >"$expected"
	printf '%s\n' "$man_table" | diff "$expected" - >&2 || true
	rm -f "$expected"
	exit 1
fi
echo "the man page names each architecture's trap signals:" $cmake_table
