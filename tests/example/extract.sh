#!/bin/sh
# SPDX-License-Identifier: MIT
# The example programs people copy, as their documents print them: from
# README.md the C block that holds main, from the man page the program of
# its EXAMPLES section (the source's fullname.3 or an installed one, whose
# escapes are undone).  Fails where the document holds none.
#   extract.sh readme|man DOCUMENT OUTPUT
set -eu
kind=$1 doc=$2 out=$3
case $kind in
readme)
	awk '/^```c$/ { block = ""; inside = 1; next }
		inside && /^```$/ { inside = 0; if (block ~ /main\(/) { printf "%s", block; exit } next }
		inside { block = block $0 "\n" }' "$doc" >"$out"
	;;
man)
	sed -n '/^\.Sh EXAMPLES/,/^\.Sh /p' "$doc" | sed -n '/^\.Bd -literal/,/^\.Ed/p' | sed '1d;$d' |
		sed 's/\\e/\\/g' >"$out"
	;;
*)
	echo "extract.sh: readme or man, not $kind" >&2
	exit 2
	;;
esac
grep -q 'main(' "$out" || {
	echo "FAIL: no example program in $doc" >&2
	exit 1
}
