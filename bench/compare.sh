#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the library with each compiler and optimised build type a user would
# pick, and times them all in one run of the benchmark's comparing mode.
# REVS names commits whose library is built so too, from git archive, and
# loaded as REV-CC-TYPE beside CC-TYPE, for --ratio=gcc-Release/REV-gcc-Release.
#   [REVS="rev..."] bench/compare.sh [benchmark options]     (trees under out/compare)
set -eu
cd "$(dirname "$0")/.."
root=out/compare
libs=
for rev in . ${REVS-}; do
	src=. prefix=
	if [ "$rev" != . ]; then
		src=$root/src-$rev prefix=$rev-
		rm -rf "$src"
		mkdir -p "$src"
		git archive "$rev" | tar -x -C "$src"
	fi
	for cc in gcc clang; do
		cxx=${cc%cc}++
		for type in Release RelWithDebInfo MinSizeRel; do
			dir=$root/$prefix$cc-$type
			cmake -S "$src" -B "$dir" -DCMAKE_C_COMPILER=$cc -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=$type \
				-DBUILD_TESTING=OFF -DLIBCURSES_BUILD_EXAMPLES=OFF >/dev/null
			cmake --build "$dir" --target libcurses_shared >/dev/null
			libs="$libs $prefix$cc-$type=$dir/lib/libcurses/libcurses.so"
		done
	done
done
cmake -S . -B $root/bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLIBCURSES_BUILD_TESTS=OFF >/dev/null
cmake --build $root/bench --target libcurses_bench >/dev/null
# shellcheck disable=SC2086
exec $root/bench/bench/fullname_bench $libs "$@"
