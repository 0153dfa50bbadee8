#!/bin/sh
# SPDX-License-Identifier: MIT
# The header may use no name that a caller may have made a macro: every
# identifier in it is a keyword, a reserved name, fullname itself or carries
# the library's prefix.  Then it must compile after macros named like each
# prefixed name without its prefix, and like the names it once used; and
# after macros named like its own macros, which it must leave as they were.
#   names.sh COMPILER HEADER_DIR FLAGS...
set -eu
cc=$1 dir=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Comments, strings and character constants removed, one identifier a line.
perl -0777 -pe 's{/\*.*?\*/}{ }gs; s{//[^\n]*}{}g; s{\b[0-9][0-9A-Za-z_.]*}{}g; s{"(?:\\.|[^"\\])*"}{}g; s{'"'"'(?:\\.|[^'"'"'\\])*'"'"'}{}g' \
	"$dir"/curses*.h | grep -o '[A-Za-z_][A-Za-z0-9_]*' | sort -u >"$work/ids"
[ -s "$work/ids" ] || { echo "FAIL: no identifiers read from $dir/curses*.h"; exit 1; }

keywords='asm auto break case char const continue default define defined do double elif else
endif enum error extern float for goto if ifdef ifndef include inline int long noexcept
pop_macro pragma push_macro register restrict return short signed sizeof static struct switch
throw typedef undef union unsigned void volatile while'
printf '%s\n' $keywords >"$work/keywords"
grep -Ev '^(_|LIBCURSES_|libcurses_|fullname$)' "$work/ids" | grep -vxF -f "$work/keywords" >"$work/free" || true
if [ -s "$work/free" ]; then
	echo "FAIL: the headers use names of the caller's: $(tr '\n' ' ' <"$work/free")"
	exit 1
fi

{
	for name in bp def cp size p $(sed -n 's/^libcurses_//p' "$work/ids"); do
		echo "#define $name \"$name is the caller's macro\""
	done
	grep -E '^LIBCURSES_' "$work/ids" | grep -vxE 'LIBCURSES_NO_FORTIFY|LIBCURSES_CURSES(_FORTIFY)?_H' >"$work/own"
	[ -s "$work/own" ] || { echo "FAIL: no macro of the headers' own read"; exit 1; }
	while read -r name; do
		echo "#define $name \"$name is the caller's macro\""
	done <"$work/own"
	echo '#include <curses.h>'
	while read -r name; do
		echo "typedef char kept_${name}[sizeof $name == sizeof \"$name is the caller's macro\" ? 1 : -1];"
	done <"$work/own"
	echo 'char *call(const char *entry);'
	echo 'char *call(const char *entry) { static char name[16]; return fullname(entry, name); }'
} >"$work/caller.c"
"$cc" -fsyntax-only -Werror -I"$dir" "$@" "$work/caller.c" || {
	cat "$work/caller.c"
	exit 1
}
echo "$(wc -l <"$work/ids") identifiers, all the library's or reserved; compiles after $(grep -c define "$work/caller.c") macros"
