#!/bin/sh
# SPDX-License-Identifier: MIT
# The header adds no macro to the caller's program but the include guards
# of its two files: the macros defined after it are those defined without
# it, and those.
#   macros.sh COMPILER HEADER_DIR FLAGS...
set -eu
cc=$1 dir=$2
shift 2
without=$(echo '' | "$cc" "$@" -dM -E - | sort)
with=$(echo '#include <curses.h>' | "$cc" "$@" -I"$dir" -dM -E - | sort)
added=$(printf '%s\n' "$with" | grep -vxF "$without" || true)
if [ "$added" != "#define LIBCURSES_CURSES_FORTIFY_H 
#define LIBCURSES_CURSES_H " ]; then
	echo "FAIL: curses.h adds:"
	echo "$added"
	exit 1
fi
echo "curses.h adds its include guards alone"
