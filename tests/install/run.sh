#!/bin/sh
# Installs the build into a scratch prefix and uses it from there alone, the
# way a user of the installed library would: the man page's example through
# pkg-config, a C++ program through find_package(libcurses), and a program
# linked with the static library.
#
#   run.sh BUILD_DIR SOURCE_DIR C_COMPILER CXX_COMPILER GENERATOR CONFIG
set -eu

build=$1 src=$2 cc=$3 cxx=$4 generator=$5 config=${6:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
	echo "FAIL: $*" >&2
	exit 1
}

# A multi-config build tree holds each configuration; install the one
# under test.
cmake --install "$build" --prefix "$prefix" ${config:+--config "$config"} >/dev/null

# Where GNUInstallDirs put the library depends on the prefix it was given.
pc=$(find "$prefix" -name curses.pc)
[ -n "$pc" ] || fail "no curses.pc installed"
export PKG_CONFIG_PATH="${pc%/curses.pc}"
export PKG_CONFIG_LIBDIR="$PKG_CONFIG_PATH"
libdir=$(pkg-config --variable=libdir curses)

# The man page's EXAMPLES program, as printed there.
sed -n '/^\.Sh EXAMPLES/,/^\.Sh /p' "$prefix/share/man/man3/fullname.3" |
	sed -n '/^\.Bd -literal/,/^\.Ed/p' | sed '1d;$d' | sed 's/\\e/\\/g' >"$work/example.c"
[ -s "$work/example.c" ] || fail "no program in the man page's EXAMPLES"
# shellcheck disable=SC2046
"$cc" -std=c99 -pedantic -Wall -Wextra -Werror -o "$work/example" "$work/example.c" \
	$(pkg-config --cflags --libs curses) -Wl,-rpath,"$libdir"
out=$("$work/example" 'vt100|vt100-am|dec vt100 (w/advanced video):am:' 'ansi|ansi/pc-term compatible:')
[ "$out" = "dec vt100 (w/advanced video)
ansi/pc-term compatible" ] || fail "man page example printed: $out"
resolved=$(ldd "$work/example" | awk '/libcurses/ { print $3 }')
case $resolved in
"$libdir"/*) ;;
*) fail "the man page example ran with $resolved, not the installed library" ;;
esac

# The CMake package, shared and static, found in the prefix alone.
cmake -S "$src/tests/install/consumer" -B "$work/consumer" -G "$generator" \
	-DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
	-DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
	-DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF >"$work/configure.log" ||
	{ cat "$work/configure.log"; fail "consumer did not configure"; }
grep -q "libcurses found in $prefix/" "$work/configure.log" ||
	fail "find_package found libcurses outside the prefix: $(grep 'libcurses found' "$work/configure.log")"
cmake --build "$work/consumer" ${config:+--config "$config"} >"$work/build.log" ||
	{ cat "$work/build.log"; fail "consumer did not build"; }
program() {
	p=$(find "$work/consumer" -type f -name "$1" | head -n 1)
	[ -n "$p" ] || fail "no $1 was built"
	echo "$p"
}
"$(program cxx_consumer)" || fail "C++ consumer"
"$(program static_consumer)" || fail "static consumer"
if readelf -d "$(program static_consumer)" | grep -q 'NEEDED.*libcurses'; then
	fail "static consumer needs the shared library"
fi
echo "installed into $prefix and used from there"
