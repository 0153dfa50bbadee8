#!/bin/sh
# SPDX-License-Identifier: MIT
# Preprocesses a caller and fails where the header put any of its fortified
# form into it, showing only the lines that hold it.
#   unfortified.sh COMPILER ARGUMENT...
set -eu
. "$(dirname "$0")/../support/common.sh"
out=$("$@" -E) || fail "the caller did not preprocess"
found=$(echo "$out" | grep -a -n -E 'libcurses_real_fullname|pass_object_size|__builtin_trap' || true)
[ -z "$found" ] || fail "the unfortified header holds its fortified form:
$found"
echo "the preprocessed caller holds the declaration alone"
