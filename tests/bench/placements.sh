#!/bin/sh
# SPDX-License-Identifier: MIT
# The placement libraries of the benchmark, as LABEL=LIBRARY: fullname
# starts a cache line behind every pad where its object is the shipped one,
# and four different offsets in a line where it is the same object without
# its alignment, so that the placement mode times four placements.
set -eu
nm=${NM:-nm}

. "$(dirname "$0")/../support/common.sh"

unaligned=
for arg in "$@"; do
	label=${arg%%=*} lib=${arg#*=}
	at=$("$nm" -D --defined-only "$lib" | awk '$NF ~ /^fullname(@.*)?$/ { print $1; exit }')
	[ -n "$at" ] || fail "no fullname in $lib"
	offset=$((0x$at % 64))
	echo "$label: fullname at 0x$at, +$offset in its line"
	case $label in
	shipped*) [ "$offset" = 0 ] || fail "$label: the shipped object at +$offset, off a line start" ;;
	unaligned*) unaligned="$unaligned $offset" ;;
	*) fail "$label: neither shipped nor unaligned" ;;
	esac
done
distinct=$(printf '%s\n' $unaligned | sort -u | wc -l)
[ "$distinct" -eq 4 ] || fail "the unaligned object at offsets$unaligned: not four different ones"
