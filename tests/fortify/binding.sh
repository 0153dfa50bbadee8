#!/bin/sh
# SPDX-License-Identifier: MIT
# The fortified program binds fullname as the unfortified one does: the
# relocations naming it are of the same types.
#   binding.sh READELF UNFORTIFIED FORTIFIED
set -eu
. "$(dirname "$0")/../support/common.sh"
readelf=$1
types() { "$readelf" -rW "$1" | awk '$5 ~ /^fullname(@|$)/ { print $3 }' | sort; }
plain=$(types "$2") fortified=$(types "$3")
[ -n "$plain" ] || fail "no relocation names fullname in $2"
[ "$plain" = "$fortified" ] || fail "fullname bound by $(echo $fortified), not by $(echo $plain) as unfortified"
echo "fullname bound by $(echo $plain) fortified and not"
