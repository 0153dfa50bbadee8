#!/bin/sh
# SPDX-License-Identifier: MIT
# A plain configure, one that names no build type, builds Release: the
# source configured into a scratch tree with the outer build's generator,
# make program and compilers (and toolchain, if any) but no build type,
# neither on the command line nor from the environment, has Release in its
# cache.
#   buildtype.sh SOURCE_DIR GENERATOR MAKE_PROGRAM C_COMPILER CXX_COMPILER [TOOLCHAIN_FILE]
set -eu
src=$1 generator=$2 make=$3 cc=$4 cxx=$5 toolchain=${6:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset CMAKE_BUILD_TYPE CMAKE_CONFIGURATION_TYPES CMAKE_GENERATOR CMAKE_TOOLCHAIN_FILE

cmake -S "$src" -B "$work/build" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make" -DCMAKE_C_COMPILER="$cc" \
	-DCMAKE_CXX_COMPILER="$cxx" ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$toolchain"} \
	-DBUILD_TESTING=OFF -DLIBCURSES_BUILD_EXAMPLES=OFF >"$work/configure.log" 2>&1 ||
	{ cat "$work/configure.log"; exit 1; }
got=$(LC_ALL=C sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$work/build/CMakeCache.txt")
if [ "$got" != Release ]; then
	echo "FAIL: a configure without a build type gives \"$got\", not Release"
	exit 1
fi
echo "a configure without a build type gives Release"
