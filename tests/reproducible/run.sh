#!/bin/sh
# SPDX-License-Identifier: MIT
# The library names no directory of the machine that built it: copies of
# the source in two differently named places, each built in a tree of its
# own, give the same shared library and archive, byte for byte.
#   run.sh SOURCE_DIR LIBRARIES
# LIBRARIES are the file names of the shared library and the archive, as
# the outer build names them; the builds take its settings (nested_configure).
set -eu
src=$1 libraries=$2
work=$(mktemp -d)
# A failure keeps the trees and their logs, and says where.
trap 'if [ $? = 0 ]; then rm -rf "$work"; else echo "the trees and their logs are kept in $work"; fi' EXIT

. "$(dirname "$0")/../support/common.sh"

# build SOURCE_COPY BUILD_SUBDIR, each tree's logs beside it.
build() {
	copy=$1 tree=$1/$2
	mkdir -p "$copy"
	cp -R "$src/CMakeLists.txt" "$src/cmake" "$src/lib" "$copy/"
	nested_configure "$copy" "$tree" -DBUILD_TESTING=OFF -DLIBCURSES_BUILD_EXAMPLES=OFF >"$copy.configure.log" 2>&1 ||
		{ cat "$copy.configure.log"; exit 1; }
	nested_build "$tree" -v >"$copy.build.log" 2>&1 || { cat "$copy.build.log"; exit 1; }
}
one=$work/first-source
two=$work/another/source-tree
build "$one" out
build "$two" build-elsewhere

status=0
for lib in $libraries; do
	a=$(find "$one/out" -name "$lib" -type f | head -n 1)
	b=$(find "$two/build-elsewhere" -name "$lib" -type f | head -n 1)
	[ -n "$a" ] && [ -n "$b" ] || { echo "FAIL: no $lib built"; exit 1; }
	if cmp -s "$a" "$b"; then
		echo "ok   $lib is the same from both trees"
	else
		echo "FAIL $lib differs between $one and $two"
		# What each configure found of the compiler's flags, and how each
		# compiled the routine.
		for copy in "$one" "$two"; do
			echo "$copy:"
			grep -h '^LIBCURSES_[A-Z_]*:INTERNAL=' "$copy"/*/CMakeCache.txt | sed 's/^/  /'
			grep -h 'fullname\.cpp' "$copy.build.log" | sed 's/^/  /'
		done
		status=1
	fi
	for dir in "$one" "$two" "$src"; do
		if grep -q -a -F "$dir" "$a" "$b"; then
			echo "FAIL $lib names $dir"
			status=1
		fi
	done
done
exit "$status"
