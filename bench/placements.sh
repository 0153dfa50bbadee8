#!/bin/sh
# SPDX-License-Identifier: MIT
# Times the routine's object as shipped and the same object without its
# alignment, each behind pads of 0, 16, 32 and 48 bytes from a cache line,
# in one run of the comparing mode, each over the first (shipped0): the
# shipped object starts a line behind every pad, the other at four offsets.
# CC and CXX choose the compiler (default gcc, g++), BUILD_TYPE the build
# type (default Release).
#   bench/placements.sh [LABEL=LIBRARY...] [benchmark options]
#                                      (trees under out/placements)
set -eu
cd "$(dirname "$0")/.."
cc=${CC:-gcc} cxx=${CXX:-g++} type=${BUILD_TYPE:-Release}
dir=out/placements/$cc-$type
cmake -S . -B "$dir" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE="$type" \
	-DLIBCURSES_BUILD_TESTS=OFF -DLIBCURSES_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$dir" --target libcurses_bench >/dev/null
# One LABEL=LIBRARY a line, without blanks.
# shellcheck disable=SC2046
exec "$dir/bench/fullname_bench" $(cat "$dir/bench/placements-$type.txt") "$@"
