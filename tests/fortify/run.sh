#!/bin/sh
# SPDX-License-Identifier: MIT
# A fortified caller is stopped, with no message and by the signal that
# SIGNAL names ("any" where it is not known), before fullname writes past a buffer whose size the
# compiler knows at the level in force: the whole object at level 1, the
# member itself from level 2, and from level 3 also a size known only at run
# time.  An unfortified caller (level 0) is not checked at all.
#   run.sh LEVEL SIGNAL PROGRAM      (EMULATOR, when set, runs it)
set -u
level=$1 signal=$2 prog=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
expect_err=$tmp/err
. "$(dirname "$0")/../support/common.sh"
run() { ${EMULATOR:-} "$prog" "$@"; }

# stopped NAME ARGUMENT...: the caller dies of SIGNAL before it prints, and
# says nothing (an emulator says something of its own).
stopped() {
	name=$1
	shift
	expect "$name" signal "" run "$@" || return 0
	got=$(kill -l $((expect_got - 128)))
	if [ "$signal" != any ] && [ "$got" != "$signal" ]; then
		echo "FAIL $name: stopped by SIG$got, not SIG$signal"
		failures=$((failures + 1))
		return 0
	fi
	# The program's own stderr, apart from what the shell says of its death.
	if [ -z "${EMULATOR:-}" ]; then
		("$prog" "$@" >/dev/null 2>"$tmp/own") 2>/dev/null
		if [ -s "$tmp/own" ]; then
			echo "FAIL $name: a message on stderr: $(cat "$tmp/own")"
			failures=$((failures + 1))
		fi
	fi
}

name15=abcdefghijklmno
name16=abcdefghijklmnop
expect "15-byte name into char[16]" 0 "$name15" run array "vt|$name15:am:"
expect "&fullname is the library's" 0 library run address
expect "def == bp, a long name in the entry" 0 "[]" run overlap "verylongname:am:"
expect "3-byte name into a member char[4]" 0 abc run member "vt|abc:am:"
expect "15-byte name into 16 bytes from malloc" 0 "$name15" run dynamic 16 "vt|$name15:am:"
if [ "$level" -ge 1 ]; then
	stopped "13-byte name into a struct's char[4]" struct "vt|abcdefghijklm:am:"
	stopped "16-byte name into char[16]" array "vt|$name16:am:"
	stopped "16-byte first name, short last, into char[16]" array "$name16|vt:am:"
fi
# Level 1 measures the whole object, which holds the name; from level 2 the
# member is measured, which does not.
if [ "$level" -le 1 ]; then
	expect "10-byte name into a member char[4], in a 64-byte object" 0 abcdefghij run member "vt|abcdefghij:am:"
else
	stopped "10-byte name into a member char[4], in a 64-byte object" member "vt|abcdefghij:am:"
fi
# Below level 3 the size of the allocation is unknown, and the overrun
# would not be stopped: only level 3 runs it.
if [ "$level" -ge 3 ]; then
	stopped "16-byte name into 16 bytes from malloc" dynamic 16 "vt|$name16:am:"
fi
[ $failures = 0 ]
