#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the build and uses it from there alone, the way a user of the
# installed library would:
#  - each install component on its own, into a staged /usr tree (DESTDIR),
#    checking what each holds and that curses.pc names /usr plainly;
#  - the whole into a scratch prefix, then the man page's example through
#    pkg-config, a C++ program through find_package(libcurses), and a program
#    linked with the static library.
#
#   run.sh BUILD_DIR SOURCE_DIR C_COMPILER CXX_COMPILER GENERATOR CONFIG
# EMULATOR, when set, runs the programs built for the target; READELF reads
# the target's files.
set -eu

build=$1 src=$2 cc=$3 cxx=$4 generator=$5 config=${6:-}
readelf=${READELF:-readelf}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/../support/common.sh"

# A multi-config build tree holds each configuration; install the one
# under test.
install() {
	cmake --install "$build" ${config:+--config "$config"} "$@" >/dev/null
}

listing() {
	(cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
}

# --- The components, staged under /usr as a distribution package builds them.
for component in Runtime Development; do
	DESTDIR=$work/$component install --prefix /usr --component "$component"
done
runtime=$(listing "$work/Runtime")
development=$(listing "$work/Development")
echo "Runtime:"
echo "$runtime" | sed 's/^/  /'
echo "Development:"
echo "$development" | sed 's/^/  /'
[ "$(echo "$runtime" | grep -c .)" = 2 ] || fail "Runtime holds more than the library and its SONAME link"
echo "$runtime" | grep -Eq '/libcurses\.so\.[0-9]+\.[0-9]+\.[0-9]+$' || fail "Runtime lacks the versioned library"
echo "$runtime" | grep -Eq '/libcurses\.so\.[0-9]+$' || fail "Runtime lacks the SONAME link"
for want in include/curses.h include/curses_fortify.h '/libcurses\.so$' '/libcurses\.a$' '/pkgconfig/curses\.pc$' \
	'/cmake/libcurses/libcurses-config\.cmake$' man3/fullname.3; do
	echo "$development" | grep -Eq "$want" || fail "Development lacks $want"
done
if echo "$development" | grep -Eq '\.so\.[0-9]'; then
	fail "Development holds the runtime library"
fi

stage=$work/stage
DESTDIR=$stage install --prefix /usr
# Nothing installed names the tree it was built from.
for dir in "$src" "$build"; do
	named=$(grep -r -l -a -F "$dir" "$stage" || true)
	[ -z "$named" ] || fail "installed files name $dir: $named"
done
pcdir=$(dirname "$(find "$stage" -name curses.pc)")
[ "$(PKG_CONFIG_LIBDIR=$pcdir pkg-config --variable=prefix curses)" = /usr ] ||
	fail "curses.pc does not say prefix=/usr: $(grep '^prefix=' "$pcdir/curses.pc")"
flags=$(PKG_CONFIG_SYSROOT_DIR=$stage PKG_CONFIG_LIBDIR=$pcdir pkg-config --cflags --libs curses)
echo "staged flags: $flags"
case $flags in
*..*) fail "pkg-config gave a path with '..': $flags" ;;
esac
case $flags in
*"-I$stage/usr/include"*"-L$stage/usr/"*) ;;
*) fail "PKG_CONFIG_SYSROOT_DIR did not lead into the staged tree: $flags" ;;
esac

# --- The whole, into a scratch prefix.
prefix=$work/prefix
install --prefix "$prefix"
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
out=$(${EMULATOR:-} "$work/example" 'vt100|vt100-am|dec vt100 (w/advanced video):am:' 'ansi|ansi/pc-term compatible:')
[ "$out" = "dec vt100 (w/advanced video)
ansi/pc-term compatible" ] || fail "man page example printed: $out"
"$readelf" -d "$work/example" | grep -q "R.*PATH.*$libdir" || fail "the example has no run path to $libdir"
if [ -z "${EMULATOR:-}" ]; then
	resolved=$(ldd "$work/example" | awk '/libcurses/ { print $3 }')
	case $resolved in
	"$libdir"/*) ;;
	*) fail "the man page example ran with $resolved, not the installed library" ;;
	esac
fi

# The CMake package, shared and static, found in the prefix alone.
cmake -S "$src/tests/install/consumer" -B "$work/consumer" -G "$generator" \
	-DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
	${CMAKE_TOOLCHAIN_FILE:+-DCMAKE_TOOLCHAIN_FILE="$CMAKE_TOOLCHAIN_FILE" -DCMAKE_FIND_ROOT_PATH="$prefix"} \
	-DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
	-DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF >"$work/configure.log" 2>&1 ||
	{ cat "$work/configure.log"; fail "consumer did not configure"; }
grep -q "^libcurses_DIR:PATH=$prefix/" "$work/consumer/CMakeCache.txt" ||
	fail "find_package found libcurses outside the prefix: $(grep '^libcurses_DIR' "$work/consumer/CMakeCache.txt")"
cmake --build "$work/consumer" -v ${config:+--config "$config"} >"$work/build.log" 2>&1 ||
	{ cat "$work/build.log"; fail "consumer did not build"; }
# The archive needs no C++ runtime: a C program is linked by the C driver.
link=$(grep -E -e '-o [^ ]*static_consumer( |$)' "$work/build.log" | tail -n 1)
case $link in
*"$cc "*) ;;
*) fail "the C program linked with libcurses.a was linked as C++: $link" ;;
esac
program() {
	p=$(find "$work/consumer" -type f -name "$1" | head -n 1)
	[ -n "$p" ] || fail "no $1 was built"
	echo "$p"
}
${EMULATOR:-} "$(program cxx_consumer)" || fail "C++ consumer"
${EMULATOR:-} "$(program static_consumer)" || fail "static consumer"
case $("$readelf" -d "$(program static_consumer)" | grep NEEDED) in
*libcurses*) fail "static consumer needs the shared library" ;;
*libstdc++* | *libc++*) fail "static consumer was linked as C++ and needs its runtime" ;;
esac
echo "installed into $prefix and used from there"
