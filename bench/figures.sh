#!/bin/sh
# SPDX-License-Identifier: MIT
# Prints bench/README.md's two tables of figures; given an
# earlier run's output, each cell as both runs', leaving out each row where
# two differ by more than 3 % (named on stderr, and the exit fails).
set -eu
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
[ $# = 0 ] || cp "$1" "$tmp/earlier"
cd "$(dirname "$0")/.."
rounds=${ROUNDS:-401}

# measure FILE COMMAND...: COMMAND's table into FILE, at the same addresses in
# each run, as where a library is loaded may change how the predictors see it.
measure() {
	file=$1
	shift
	setarch "$(uname -m)" -R "$@" --rounds="$rounds" >"$tmp/$file" 2>"$tmp/stderr" || { cat "$tmp/stderr" >&2; exit 1; }
}
measure builds bench/compare.sh --ratio=gcc-Release/end-search --ratio=clang-MinSizeRel/clang-Release
measure gcc env CC=gcc CXX=g++ bench/compare.sh placements
measure clang env CC=clang CXX=clang++ bench/compare.sh placements

# row LABEL FILE ROUTINE [DIVISOR] INPUT...: the routine's median on each input
# over a number given before it; "fastest", the first routine's time over the
# unaligned copy's fastest placement; "slowest", that one's slowest over it.
row() {
	label=$1 file=$2 routine=$3 divisor=1
	shift 3
	line="| $label |"
	for input; do
		case $input in [0-9]*) divisor=$input && continue ;; esac
		line="$line $(awk -v input="$input" -v routine="$routine" -v divisor="$divisor" '
			/^[^ ]/ { current = $1; if (current == input && $2 == routine) m = $5; next }
			current != input { next }
			$1 == routine { m = $(NF - 1) }
			$1 ~ /^unaligned[0-9]+$/ && (fast == "" || $(NF - 1) < fast) { fast = $(NF - 1) }
			$1 ~ /^unaligned[0-9]+$/ && $(NF - 1) > slow { slow = $(NF - 1) }
			END {
				m = routine == "fastest" ? (fast ? 1 / fast : 0) : routine == "slowest" ? slow : m / divisor
				print (m == 0 ? "?" : m >= 100 ? sprintf("%.0f", m) : sprintf("%#.3g", m))
			}' "$tmp/$file") |"
	done
	echo "$line"
}

builds="gcc-Release gcc-RelWithDebInfo gcc-MinSizeRel clang-Release clang-RelWithDebInfo clang-MinSizeRel"
short="entries field/65536"
whole="entries best-case field/65536"
# shellcheck disable=SC2086 # the lists are split into words
{
	# The name alone may hide which processor it is ("AMD EPYC" under some
	# hypervisors): its family, model and stepping say.
	echo "processor: $(LC_ALL=C awk -F '[[:space:]]*: ' '
		$1 == "model name" && !n { n = $2 } $1 == "cpu family" && !f { f = $2 }
		$1 == "model" && !m { m = $2 } $1 == "stepping" && !s { s = $2 }
		END { printf "%s (family %s, model %s, stepping %s)", n, f, m, s }' /proc/cpuinfo)"
	echo "compilers: $(gcc --version | head -n 1); $(clang --version | head -n 1)"
	echo "$rounds rounds: a time is the median of the fastest tenth, a ratio the median of those paired in a round"
	echo
	echo "| | a realistic entry | a byte of a 64 KiB name field |"
	echo "|---|---|---|"
	row "\`fullname\`, ns" builds gcc-Release entries 65536 field/65536
	row "\`string_view\` (C++) over \`fullname\`" builds string_view $short
	row "\`libc\` (C: \`strcspn\`, \`memrchr\`, \`memcpy\`) over \`fullname\`" builds libc $short
	row "\`fullname\` over \`end-search\` (the floor)" builds gcc-Release/end-search $short
	row "\`fullname\` over the loop it replaced" builds gcc-Release/previous $short
	row "GCC \`MinSizeRel\` over \`Release\`" builds gcc-MinSizeRel $short
	row "clang \`MinSizeRel\` over \`Release\`" builds clang-MinSizeRel/clang-Release $short
	echo
	echo "| time over \`gcc-Release\`'s | realistic entries | best case (400 entries repeated) | 64 KiB name fields |"
	echo "|---|---|---|---|"
	row "\`gcc-Release\`, ns a call" builds gcc-Release $whole
	for r in string_view libc end-search ${builds#gcc-Release } clang-MinSizeRel/clang-Release \
		$(printf '%s/previous ' $builds); do
		row "\`$r\`" builds $r $whole
	done
	for cc in gcc clang; do
		row "$cc: shipped over the unaligned copy's fastest placement" $cc fastest $whole
		row "$cc: the unaligned copy's slowest placement over shipped" $cc slowest $whole
	done
} >"$tmp/now"
[ -f "$tmp/earlier" ] || {
	cat "$tmp/now"
	exit
}
awk '
	FNR == NR { earlier[FNR] = $0; next }
	/^[0-9]+ rounds/ { print $0 "; each cell: the earlier run, then this one"; next }
	!/^[|] / || /^[|]---/ { print; next }
	{
		n = split(substr($0, 3, length($0) - 4), now, / [|] /)
		split(substr(earlier[FNR], 3, length(earlier[FNR]) - 4), then, / [|] /)
		line = "| " now[1]
		off = then[1] != now[1]
		for (i = 2; i <= n; i++) {
			cell = then[i] ", " now[i]
			if (then[i] == now[i] && now[i] !~ /^[0-9.]+$/)
				cell = now[i]
			else if (then[i] + 0 == 0 || now[i] + 0 == 0 || then[i] / now[i] > 1.03 || now[i] / then[i] > 1.03)
				off = 1
			line = line " | " cell
		}
		if (off) {
			print "left out, not within 3 %: " line " |" >"/dev/stderr"
			status = 1
		} else
			print line " |"
	}
	END { exit status }' "$tmp/earlier" "$tmp/now"
