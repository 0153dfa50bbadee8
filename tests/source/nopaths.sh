#!/bin/sh
# SPDX-License-Identifier: MIT
# Committed files record no directory of the machine they were made on.
#   nopaths.sh FILE...
set -eu
. "$(dirname "$0")/../support/common.sh"
for f in "$@"; do
	if grep -n "path='/" "$f"; then
		fail "$f records an absolute path"
	fi
done
echo "no absolute path in $# files"
