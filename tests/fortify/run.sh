#!/bin/sh
# SPDX-License-Identifier: MIT
# A fortified caller is stopped before fullname writes past a buffer whose
# size the compiler knows; an unfortified one is not checked at all.
#   run.sh fortified|unfortified PROGRAM      (EMULATOR, when set, runs it)
set -u
kind=$1 prog=$2
failures=0

# expect NAME stopped|OUTPUT ARGS...
expect() {
	name=$1 want=$2
	shift 2
	out=$(${EMULATOR:-} "$prog" "$@" 2>/dev/null)
	status=$?
	if [ "$want" = stopped ]; then
		if [ $status -gt 128 ] && [ -z "$out" ]; then
			echo "ok   $name: stopped (status $status)"
			return
		fi
	elif [ $status = 0 ] && [ "$out" = "$want" ]; then
		echo "ok   $name"
		return
	fi
	echo "FAIL $name: status $status, output '$out', want $want"
	failures=$((failures + 1))
}

name15=abcdefghijklmno
name16=abcdefghijklmnop
expect "15-byte name into char[16]" "$name15" array "vt|$name15:am:"
expect "&fullname is the library's" library address
expect "def == bp, a long name in the entry" "[]" overlap "verylongname:am:"
if [ "$kind" = fortified ]; then
	expect "13-byte name into a struct's char[4]" stopped struct "vt|abcdefghijklm:am:"
	expect "16-byte name into char[16]" stopped array "vt|$name16:am:"
	expect "16-byte first name, short last, into char[16]" stopped array "$name16|vt:am:"
fi
[ $failures = 0 ]
