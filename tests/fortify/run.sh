#!/bin/sh
# SPDX-License-Identifier: MIT
# A fortified caller is stopped before fullname writes past a buffer whose
# size the compiler knows; an unfortified one is not checked at all.
#   run.sh fortified|unfortified PROGRAM      (EMULATOR, when set, runs it)
set -u
kind=$1 prog=$2
. "$(dirname "$0")/../support/common.sh"
run() { ${EMULATOR:-} "$prog" "$@"; }

name15=abcdefghijklmno
name16=abcdefghijklmnop
expect "15-byte name into char[16]" 0 "$name15" run array "vt|$name15:am:"
expect "&fullname is the library's" 0 library run address
expect "def == bp, a long name in the entry" 0 "[]" run overlap "verylongname:am:"
if [ "$kind" = fortified ]; then
	expect "13-byte name into a struct's char[4]" signal "" run struct "vt|abcdefghijklm:am:"
	expect "16-byte name into char[16]" signal "" run array "vt|$name16:am:"
	expect "16-byte first name, short last, into char[16]" signal "" run array "$name16|vt:am:"
fi
[ $failures = 0 ]
