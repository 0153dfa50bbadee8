#!/bin/sh
# SPDX-License-Identifier: MIT
# The weak caller built as a plugin under GCC's checked form, without the
# opt-out, loaded by a program that has not the library: the checked form's
# own declaration of fullname is strong, so the plugin cannot run.  Bound
# at once it does not load ("undefined symbol: fullname"); bound lazily, a
# C plugin, whose address test GCC folds away, loads and stops its host at
# the first call (exit status 127, "symbol lookup error"), while a C++
# plugin, whose test is kept and needs the address at once, does not load.
# A plugin linked to bind at once (-z now, as hardened builds link) is
# bound at once whatever the mode.
#   plugin.sh MODE LANGUAGE LOAD PLUGIN   (READELF; EMULATOR, when set, runs LOAD)
set -u
. "$(dirname "$0")/../support/common.sh"
mode=$1 lang=$2 load=$3 plugin=$4
flags=$(LC_ALL=C "${READELF:-readelf}" -d "$plugin") || fail "cannot read the dynamic section of $plugin"
binding=$mode
if printf '%s\n' "$flags" | grep -Eq '\((FLAGS|FLAGS_1)\).* (BIND_NOW|NOW)( |$)'; then
	binding=now
	echo "$plugin is linked to bind at once"
fi
if [ "$binding" = lazy ] && [ "$lang" = C ]; then
	want=127 message='symbol lookup error: .*undefined symbol: fullname'
else
	want=1 message='undefined symbol: fullname'
fi
out=$(unset LD_BIND_NOW; LC_ALL=C ${EMULATOR:-} "$load" "$mode" "$plugin" 2>&1)
got=$?
printf '%s\n' "$out"
[ "$got" = "$want" ] || fail "exit status $got, not $want"
printf '%s\n' "$out" | grep -q 'absent' && fail "the plugin ran and found fullname absent"
printf '%s\n' "$out" | LC_ALL=C grep -Eq -e "$message" || fail "no line says: $message"
echo "as the man page says: exit status $want, $message"
