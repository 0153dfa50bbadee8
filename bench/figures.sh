#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the benchmark as the README's table of figures needs it and prints
# that table, with the processor, compilers and builds it comes from.  Each
# figure is the median of RUNS interleaved runs (default 7) and their
# range, from one process; the benchmark measures on the first processor
# it may use and, for the rows that say "busy", spins the others.
#   taskset -c 12-14 bench/figures.sh [benchmark options]
#                      (trees under out/figures, out/compare, out/placements)
set -eu
cd "$(dirname "$0")/.."
opts="--benchmark_repetitions=${RUNS:-7} --benchmark_min_time=0.1 $*"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# measure FILE COMMAND...: the table COMMAND prints, into FILE.  What it
# says on stderr (the benchmark's context, the busy processors) is shown
# only where it fails, such as why routines disagree or a build would not
# load, which set -e alone would not say.
measure() {
	file=$1
	shift
	"$@" >"$file" 2>"$tmp/stderr" || {
		cat "$tmp/stderr" >&2
		exit 1
	}
}

# The benchmark and the library built together, by GCC at -O3 and -O2.
for type in Release RelWithDebInfo; do
	dir=out/figures/gcc-$type
	cmake -S . -B "$dir" -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=$type \
		-DLIBCURSES_BUILD_TESTS=OFF -DLIBCURSES_BUILD_EXAMPLES=OFF >/dev/null
	cmake --build "$dir" --target libcurses_bench >/dev/null
	# shellcheck disable=SC2086
	measure "$tmp/$type" "$dir/bench/fullname_bench" \
		'--benchmark_filter=^(entries|best-case|field/65536|caps/1048576)/' $opts
done
# shellcheck disable=SC2086
measure "$tmp/builds" bench/compare.sh --ratio=clang-Release/gcc-Release --ratio=gcc-MinSizeRel/gcc-Release \
	--ratio=clang-MinSizeRel/clang-Release $opts
for cc in gcc clang; do
	case $cc in
	gcc) cxx=g++ ;;
	clang) cxx=clang++ ;;
	esac
	for load in quiet busy; do
		flag=
		[ $load = quiet ] || flag=--busy
		# shellcheck disable=SC2086
		measure "$tmp/$cc-$load" env CC=$cc CXX=$cxx bench/placements.sh $flag $opts
	done
done

# figure FILE INPUT ROUTINE: that row's median and range, as "m (low-high)",
# for the first routine its time.
figure() {
	awk -v input="$2" -v routine="$3" '
		/^[^ ]/ {
			current = $1
			if (current == input && $2 == routine) { print $4 " (" $5 ")"; found = 1 }
			next
		}
		current == input && $1 == routine { print $(NF - 1) " (" $NF ")"; found = 1 }
		END { if (!found) print "?" }' "$1"
}

# placement FILE INPUT fastest|slowest: the shipped object over the unaligned
# one's fastest placement, or that one's slowest placement over the shipped
# object, with the placement, from the ratios over shipped0.
placement() {
	awk -v input="$2" -v which="$3" '
		/^[^ ]/ { current = $1; next }
		current == input && $1 ~ /^unaligned/ {
			m = $(NF - 1)
			split($NF, r, "-")
			if (n == 0 || (which == "fastest" ? m < best : m > best)) {
				best = m; low = r[1]; high = r[2]; at = $2
			}
			n++
		}
		END {
			if (n == 0)
				print "?"
			else if (which == "fastest")
				printf "%.3f (%.3f-%.3f) at %s\n", 1 / best, 1 / high, 1 / low, at
			else
				printf "%.3f (%.3f-%.3f) at %s\n", best, low, high, at
		}' "$1"
}

# row LABEL COMMAND ARGS...: a line of the table, COMMAND FILE INPUT ARGS
# for each column.
row() {
	label=$1 command=$2 file=$3
	shift 3
	line="| $label |"
	for input in entries best-case field/65536; do
		line="$line $($command "$file" "$input" "$@") |"
	done
	echo "$line"
}

cpus=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
echo "processor: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), processors $cpus (measuring on the first)"
echo "compilers: $(gcc --version | head -n 1); $(clang --version | head -n 1)"
echo "builds: the benchmark with the library, GCC Release (-O3) and RelWithDebInfo (-O2);"
echo "  the library loaded by a RelWithDebInfo benchmark, GCC and clang, Release and MinSizeRel;"
echo "  the routine's object in each compiler's Release, shipped and unaligned, behind pads"
echo "median (range) of ${RUNS:-7} interleaved runs, time over fullname's unless the row says otherwise"
echo
echo "| | realistic entries | best case (400 entries repeated) | 64 KiB name fields |"
echo "|---|---|---|---|"
row "fullname, GCC -O3, ns a call" figure "$tmp/Release" fullname
row "previous form, a copy loop a name (-O3)" figure "$tmp/Release" by-name
row "the same, both at -O2" figure "$tmp/RelWithDebInfo" by-name
row "\`libc\` (\`strcspn\`, \`memrchr\`, \`memcpy\`)" figure "$tmp/Release" libc
row "three-way walk, storing nothing" figure "$tmp/Release" three-way-walk
row "end search alone" figure "$tmp/Release" end-search
row "clang's build over GCC's (Release)" figure "$tmp/builds" clang-Release/gcc-Release
row "GCC \`MinSizeRel\` over \`Release\`" figure "$tmp/builds" gcc-MinSizeRel/gcc-Release
row "clang \`MinSizeRel\` over \`Release\`" figure "$tmp/builds" clang-MinSizeRel/clang-Release
for cc in gcc clang; do
	name=GCC
	[ $cc = gcc ] || name=clang
	for load in quiet busy; do
		row "$name, $load: shipped over the unaligned object's fastest placement" placement "$tmp/$cc-$load" fastest
		row "$name, $load: the unaligned object's slowest placement over shipped" placement "$tmp/$cc-$load" slowest
	done
done
echo
echo "| | a short name field before 1 MiB of capabilities |"
echo "|---|---|"
echo "| \`string_view\`, which measures the whole entry | $(figure "$tmp/Release" caps/1048576 string_view) |"
