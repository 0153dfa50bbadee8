#!/bin/sh
# SPDX-License-Identifier: MIT
# Times the routine's own object at four placements, behind pads of 0, 16,
# 32 and 48 bytes from a cache line, in one run of the comparing mode, and
# prints their spread.  CC and CXX choose the compiler (default gcc, g++),
# BUILD_TYPE the build type (default Release).
#   bench/placements.sh [--busy] [LABEL=LIBRARY...] [benchmark options]
#                                      (trees under out/placements)
set -eu
cd "$(dirname "$0")/.."
cc=${CC:-gcc} cxx=${CXX:-g++} type=${BUILD_TYPE:-Release}
dir=out/placements/$cc-$type
cmake -S . -B "$dir" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE="$type" \
	-DLIBCURSES_BUILD_TESTS=OFF -DLIBCURSES_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$dir" --target libcurses_bench >/dev/null
libs=
for pad in 0 16 32 48; do
	libs="$libs pad$pad=$dir/bench/liblibcurses_bench_pad$pad.so"
done
# shellcheck disable=SC2086
exec "$dir/bench/fullname_bench" $libs "$@"
