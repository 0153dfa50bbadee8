#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the parent project beside this script, which takes the library in
# as a subproject, installs it and runs the installed program from there.
#   run.sh SOURCE_DIR
# The build takes the outer build's settings (nested_configure); EMULATOR,
# when set, runs the target's program.
set -eu
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/../support/common.sh"

nested_configure "$src/tests/subproject/parent" "$work/build" -DLIBCURSES_SOURCE_DIR="$src" >"$work/log" 2>&1 ||
	{ cat "$work/log"; fail "parent did not configure"; }
nested_build "$work/build" >"$work/log" 2>&1 || { cat "$work/log"; fail "parent did not build"; }
# Inside a parent the library builds itself alone: no program of its own
# (test, example, benchmark) is made.
deps=$work/build/_deps/libcurses-build
[ -d "$deps" ] || fail "no build tree of the library at $deps"
built=$(find "$deps" -type f -perm -u+x ! -name 'libcurses.so.*')
[ -z "$built" ] || fail "built in the parent beside the library: $built"
nested_install "$work/build" --prefix "$work/prefix" >"$work/log" 2>&1 || { cat "$work/log"; fail "parent did not install"; }
find "$work/prefix" -name 'libcurses.so.1' | grep -q . || fail "the parent's install lacks libcurses.so.1"
out=$(${EMULATOR:-} "$work/prefix/bin/parent_app") || fail "the installed program did not run: $out"
[ "$out" = "dec vt100 (w/advanced video)" ] || fail "the installed program printed: $out"
echo "installed with the parent and run from $work/prefix/bin"
