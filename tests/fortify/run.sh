#!/bin/sh
# SPDX-License-Identifier: MIT
# A fortified caller is stopped, with no message and by one of the signals
# that SIGNALS lists ("FPE,ILL"; "any" where they are not known), before
# fullname writes past a buffer whose size the compiler knows at the level
# in force: the rest of the object at level 1, the rest of the member from
# level 2, and from level 3 also a size known only at run time.  An
# unfortified caller (level 0) is not checked at all.  COMPILER (GNU,
# Clang or another) decides what the man page says of it: which call forms
# are checked, and how a row of an array of arrays is measured; LANGUAGE
# (C11, C99 or CXX) whether the caller has the _Generic form.
#   run.sh LEVEL SIGNALS COMPILER LANGUAGE PROGRAM   (EMULATOR, when set, runs it)
set -u
level=$1 signals=$2 compiler=$3 language=$4 prog=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
expect_err=$tmp/err
. "$(dirname "$0")/../support/common.sh"
run() { ${EMULATOR:-} "$prog" "$@"; }

# stopped NAME ARGUMENT...: the caller dies of one of SIGNALS before it
# prints, and says nothing (an emulator says something of its own).
stopped() {
	name=$1
	shift
	expect "$name" signal "" run "$@" || return 0
	got=$(kill -l $((expect_got - 128)))
	case ",$signals," in
	,any, | *",$got,"*) ;;
	*)
		echo "FAIL $name: stopped by SIG$got, not by SIG$signals"
		failures=$((failures + 1))
		return 0
		;;
	esac
	# The program's own stderr, apart from what the shell says of its death.
	if [ -z "${EMULATOR:-}" ]; then
		("$prog" "$@" >/dev/null 2>"$tmp/own") 2>/dev/null
		if [ -s "$tmp/own" ]; then
			echo "FAIL $name: a message on stderr: $(cat "$tmp/own")"
			failures=$((failures + 1))
		fi
	fi
}

# from LEVEL NAME OUTPUT ARGUMENT...: stopped from LEVEL on, below it runs
# and prints OUTPUT.
from() {
	from=$1 name=$2 output=$3
	shift 3
	if [ "$level" -ge "$from" ]; then
		stopped "$name" "$@"
	else
		expect "$name" 0 "$output" run "$@"
	fi
}

name15=abcdefghijklmno
name16=abcdefghijklmnop
expect "15-byte name into char[16]" 0 "$name15" run array "vt|$name15:am:"
expect "&fullname is the library's" 0 library run address
expect "def == bp, a long name in the entry" 0 "[]" run overlap "verylongname:am:"
expect "3-byte name into a member char[4]" 0 abc run member "vt|abc:am:"
expect "15-byte name into 16 bytes from malloc" 0 "$name15" run dynamic 16 "vt|$name15:am:"
expect "7-byte name into a row char[8]" 0 next run row "vt|abcdefg:am:"
if [ "$level" -ge 1 ]; then
	stopped "13-byte name into a struct's char[4]" struct "vt|abcdefghijklm:am:"
	stopped "16-byte name into char[16]" array "vt|$name16:am:"
	stopped "16-byte first name, short last, into char[16]" array "$name16|vt:am:"
	# Unfortified, this would write past the array.
	stopped "an empty name into no room at all" end ":am:"
	stopped "30-byte name into row 1 of a char[4][8], past the array" row "vt|abcdefghijklmnopqrstuvwxyzABCD:am:"
fi
# Level 1 measures the rest of the object, which holds the name; from level
# 2 the member is measured, which does not.  Where def has no room at all,
# the check writes nothing either: the byte after the member is
# inaccessible, and a write there would stop the caller by SIGSEGV.
if [ "$level" -ge 2 ]; then
	stopped "an empty name into no room at all, before an inaccessible page" guarded ":am:"
fi
from 2 "10-byte name into a member char[4], in a 64-byte object" abcdefghij member "vt|abcdefghij:am:"
from 2 "10-byte name into row 1 of four structures of a char[8]" ij struct_row "vt|abcdefghij:am:"
# GCC measures a row of an array of arrays as the rest of the array.
if [ "$compiler" = Clang ]; then
	from 2 "10-byte name into row 1 of a char[4][8]" ij row "vt|abcdefghij:am:"
else
	expect "10-byte name into row 1 of a char[4][8], within the array" 0 ij run row "vt|abcdefghij:am:"
fi
# Each way of writing the call, into a char[4] member that a char[12]
# follows.  Clang checks only those that name fullname in the call itself.
for form in name paren deref address generic; do
	[ "$form" != generic ] || [ "$language" = C11 ] || continue
	case $compiler-$form in
	Clang-deref | Clang-address) expect "10-byte name into a member char[4], called as $form" 0 efghij \
		run form $form "vt|abcdefghij:am:" ;;
	*) from 2 "10-byte name into a member char[4], called as $form" efghij form $form "vt|abcdefghij:am:" ;;
	esac
done
# Below level 3 the size of the allocation is unknown, and the overrun
# would not be stopped: only level 3 runs it.
if [ "$level" -ge 3 ]; then
	stopped "16-byte name into 16 bytes from malloc" dynamic 16 "vt|$name16:am:"
fi
[ $failures = 0 ]
