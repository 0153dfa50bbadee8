#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the parent project beside this script, which takes the library in
# as a subproject, installs it and runs the installed program from there.
#   run.sh SOURCE_DIR GENERATOR CONFIG [CMAKE_ARGUMENT...]
# EMULATOR, when set, runs the target's program.
set -eu
src=$1 generator=$2 config=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/../support/common.sh"

cmake -S "$src/tests/subproject/parent" -B "$work/build" -G "$generator" -DLIBCURSES_SOURCE_DIR="$src" \
	${config:+-DCMAKE_BUILD_TYPE="$config"} "$@" >"$work/log" 2>&1 || { cat "$work/log"; fail "parent did not configure"; }
cmake --build "$work/build" ${config:+--config "$config"} >"$work/log" 2>&1 || { cat "$work/log"; fail "parent did not build"; }
cmake --install "$work/build" ${config:+--config "$config"} --prefix "$work/prefix" >"$work/log" 2>&1 ||
	{ cat "$work/log"; fail "parent did not install"; }
find "$work/prefix" -name 'libcurses.so.1' | grep -q . || fail "the parent's install lacks libcurses.so.1"
out=$(${EMULATOR:-} "$work/prefix/bin/parent_app") || fail "the installed program did not run: $out"
[ "$out" = "dec vt100 (w/advanced video)" ] || fail "the installed program printed: $out"
echo "installed with the parent and run from $work/prefix/bin"
