#!/bin/sh
# SPDX-License-Identifier: MIT
# The fortified program binds fullname as the unfortified one does: the
# relocations naming it are of the same types.  Where neither has one, as
# on MIPS, whose calls bind through the GOT's global entries without any
# relocation, there is nothing to compare and the test is skipped (77).
#   binding.sh READELF UNFORTIFIED FORTIFIED
set -eu
. "$(dirname "$0")/../support/common.sh"
readelf=$1
types() { "$readelf" -rW "$1" | awk '$5 ~ /^fullname(@|$)/ { print $3 }' | sort; }
plain=$(types "$2") fortified=$(types "$3")
if [ -z "$plain" ]; then
	[ -n "$fortified" ] || {
		echo "no relocation names fullname in either program"
		exit 77
	}
	fail "fullname bound by $(echo $fortified), and by no relocation unfortified"
fi
[ "$plain" = "$fortified" ] || fail "fullname bound by $(echo $fortified), not by $(echo $plain) as unfortified"
echo "fullname bound by $(echo $plain) fortified and not"
