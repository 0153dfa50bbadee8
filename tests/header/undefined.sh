#!/bin/sh
# SPDX-License-Identifier: MIT
# Where the header does without #pragma push_macro (pcc defines __GNUC__
# but ignores it; tcc, defining neither __GNUC__ nor __clang__, is not given
# it), its closing #undefs alone keep its macros from the caller's program:
# after it, no macro that the headers define is defined but the include
# guards, whether the caller had defined one of that name before it or not.
# pcc's -dM lists only its own macros and tcc's #undef lines too, so each
# name is tested by an #ifdef of its own.
#   undefined.sh COMPILER HEADER_DIR FLAGS...
set -eu
cc=$1 dir=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sed -n 's/^[[:space:]]*#[[:space:]]*define[[:space:]]\{1,\}\(LIBCURSES_[A-Za-z0-9_]*\).*/\1/p' "$dir"/curses*.h |
	grep -vxE 'LIBCURSES_CURSES(_FORTIFY)?_H' | sort -u >"$work/own"
[ -s "$work/own" ] || { echo "FAIL: no macro of the headers' own read from $dir/curses*.h"; exit 1; }

for callers in without with; do
	{
		if [ "$callers" = with ]; then
			sed 's/.*/#define & "the caller'"'"'s"/' "$work/own"
		fi
		echo '#include <curses.h>'
		for guard in LIBCURSES_CURSES_H LIBCURSES_CURSES_FORTIFY_H; do
			printf '#ifndef %s\n#error %s is not defined\n#endif\n' "$guard" "$guard"
		done
		while read -r name; do
			printf '#ifdef %s\n#error %s is still defined\n#endif\n' "$name" "$name"
		done <"$work/own"
		echo 'char *call(const char *entry);'
		echo 'char *call(const char *entry) { static char name[16]; return fullname(entry, name); }'
	} >"$work/caller_$callers.c"
	"$cc" "$@" -I"$dir" -c -o "$work/caller_$callers.o" "$work/caller_$callers.c" || {
		echo "FAIL: with the caller's macros $callers:"
		cat "$work/caller_$callers.c"
		exit 1
	}
done
echo "after curses.h none of its $(wc -l <"$work/own") macros is defined, with the caller's macros or without"
