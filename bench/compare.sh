#!/bin/sh
# SPDX-License-Identifier: MIT
# Times the library built with each compiler and optimised build type a user
# would pick, and so from each commit in REVS (as REV-CC-TYPE), side by side;
# given "placements", the benchmark's placement libraries, built with CC, CXX
# and BUILD_TYPE (default gcc, g++, Release).  Trees under out/compare.
#   [REVS="rev..."] bench/compare.sh [placements] [benchmark options]
set -eu
cd "$(dirname "$0")/.."
root=out/compare

build() { # SRC DIR CC CXX TYPE TARGET [OPTION...]
	src=$1 dir=$2 cc=$3 cxx=$4 type=$5 target=$6
	shift 6
	cmake -S "$src" -B "$dir" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE="$type" \
		-DLIBCURSES_BUILD_EXAMPLES=OFF "$@" >/dev/null
	cmake --build "$dir" --target "$target" >/dev/null
}

if [ "${1-}" = placements ]; then
	shift
	cc=${CC:-gcc} type=${BUILD_TYPE:-Release}
	dir=$root/placements-$cc-$type
	build . "$dir" "$cc" "${CXX:-g++}" "$type" libcurses_bench -DLIBCURSES_BUILD_TESTS=OFF
	# shellcheck disable=SC2046 # one LABEL=LIBRARY a line, without blanks
	exec "$dir/bench/fullname_bench" $(cat "$dir/bench/placements-$type.txt") "$@"
fi
libs=
for rev in . ${REVS-}; do
	src=. prefix=
	if [ "$rev" != . ]; then
		src=$root/src-$rev prefix=$rev-
		rm -rf "$src"
		mkdir -p "$src"
		git archive "$rev" | tar -x -m -C "$src"
	fi
	for cc in gcc clang; do
		for type in Release RelWithDebInfo MinSizeRel; do
			build "$src" $root/$prefix$cc-$type $cc "${cc%cc}++" $type libcurses_shared -DBUILD_TESTING=OFF
			libs="$libs $prefix$cc-$type=$root/$prefix$cc-$type/lib/libcurses/libcurses.so"
		done
	done
done
build . $root/bench gcc g++ RelWithDebInfo libcurses_bench -DLIBCURSES_BUILD_TESTS=OFF
# shellcheck disable=SC2086
exec $root/bench/bench/fullname_bench $libs "$@"
