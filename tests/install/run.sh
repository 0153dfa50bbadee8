#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the build and uses it from there alone, the way a user of the
# installed library would:
#  - each install component on its own, staged under /usr (DESTDIR), checking
#    that each holds its files where the build's layout puts them;
#  - the whole, staged under /usr and under /usr/local: nothing names the
#    build, libcurses.pc names its prefix plainly and no module that a
#    generic probe for a whole curses asks for is there, and in the default layout
#    nothing lands where the compiler or linker looks unasked, nor on a file
#    that an installed Debian package owns;
#  - with a relative --prefix, libcurses.pc naming it as an absolute path;
#  - nothing written at the top of the build tree but CMake's own install
#    manifests, nor into the library's build directory;
#  - from each stage, the man page's example through pkg-config, a C++
#    program through find_package(libcurses) and a C program linked with the
#    static library, with another curses of the test's own (othercurses.sh)
#    on the compiler's and linker's default paths;
#  - in the default layout, from each stage, a C and a C++ program that use
#    that other curses as well, built as the man page's LIBRARY says, and
#    the same built otherwise failing (othercurses.sh).
#
#   run.sh BUILD_DIR SOURCE_DIR C_COMPILER CXX_COMPILER
# The consumer's build takes the outer build's settings (nested_configure),
# and the build under test is installed in its configuration.
# INCLUDEDIR and LIBDIR are the build's CMAKE_INSTALL_INCLUDEDIR and
# CMAKE_INSTALL_LIBDIR, LAYOUT "classic" or "separate".  EMULATOR, when set,
# runs the programs built for the target; READELF reads the target's files;
# CROSSCOMPILING, when set, keeps the consumer's find_package in the stage.
set -eu
# The compiler, the linker, dpkg and ldd are read here, and each translates
# what it says: GCC drops the lines that frame its include directories.
LC_ALL=C
export LC_ALL

build=$1 src=$2 cc=$3 cxx=$4
readelf=${READELF:-readelf}
# The work directory's name holds a blank, as a $TMPDIR may.
work=$(mktemp -d -t "install test.XXXXXX")
trap 'rm -rf "$work"' EXIT
touch "$work/start"

. "$(dirname "$0")/../support/common.sh"
. "$(dirname "$0")/owners.sh"
. "$(dirname "$0")/othercurses.sh"

# Where the development files go: in the classic layout the directories
# themselves, else a libcurses directory below each.
case $LAYOUT in
classic) sub= ;;
separate) sub=/libcurses ;;
*) fail "unknown LAYOUT '$LAYOUT'" ;;
esac

# install_tree CMAKE_INSTALL_ARGUMENT...: installs the build under test.
install_tree() {
	nested_install "$build" "$@" >/dev/null
}

# under PREFIX DIR: the directory DIR names under PREFIX.
under() {
	case $2 in
	/*) echo "$2" ;;
	*) echo "$1/$2" ;;
	esac
}

listing() {
	(cd "$1" && find . \( -type f -o -type l \) | sed 's|^\.||' | sort)
}

# --- The components, staged under /usr as a distribution package builds them.
for component in Runtime Development; do
	DESTDIR=$work/$component install_tree --prefix /usr --component "$component"
done
runtime=$(listing "$work/Runtime")
development=$(listing "$work/Development")
echo "Runtime:"
echo "$runtime" | sed 's/^/  /'
echo "Development:"
echo "$development" | sed 's/^/  /'
libdir=$(under /usr "$LIBDIR")
includedir=$(under /usr "$INCLUDEDIR")
[ "$(echo "$runtime" | grep -c .)" = 2 ] || fail "Runtime holds more than the library and its SONAME link"
echo "$runtime" | grep -Eqx "$libdir/libcurses\.so\.[0-9]+\.[0-9]+\.[0-9]+" || fail "Runtime lacks $libdir/libcurses.so.X.Y.Z"
echo "$runtime" | grep -Eqx "$libdir/libcurses\.so\.[0-9]+" || fail "Runtime lacks the SONAME link in $libdir"
for want in "$includedir$sub/curses.h" "$includedir$sub/curses_fortify.h" "$libdir$sub/libcurses.so" \
	"$libdir$sub/libcurses.a" "$libdir/pkgconfig/libcurses.pc" "$libdir/cmake/libcurses/libcurses-config.cmake" \
	/usr/share/man/man3/fullname.3; do
	echo "$development" | grep -Fqx "$want" || fail "Development lacks $want"
done
if echo "$development" | grep -Eq '\.so\.[0-9]'; then
	fail "Development holds the runtime library"
fi

# --- What the compiler and the linker find unasked, as they say themselves.
# Each of them names some directory, or it was not understood, and nothing
# installed there would be seen.
searched() {
	for language in c c++; do
		compiler=$cc
		[ $language = c ] || compiler=$cxx
		echo | "$compiler" -x $language -E -v - 2>&1 >/dev/null |
			sed -n '/^#include <\.\.\.> search starts here:/,/^End of search list\./p' | sed '1d;$d' >"$work/probe"
		named "$compiler -x $language -v: #include <...> search"
	done
	"$cc" -print-search-dirs | sed -n 's/^libraries: =\{0,1\}//p' | tr ':' '\n' >"$work/probe"
	named "$cc -print-search-dirs: libraries"
	"$("$cc" -print-prog-name=ld)" --verbose | grep -o 'SEARCH_DIR("=\{0,1\}[^"]*")' |
		sed 's/^SEARCH_DIR("=\{0,1\}//; s/")$//' >"$work/probe"
	named "the linker's SEARCH_DIR"
}
# named WHAT: writes the directories in $work/probe, one a line, failing
# where there is none.
named() {
	sed 's/^ *//' "$work/probe" | grep . || fail "$1 named no directory"
}
searched >"$work/probe-all"
while read -r d; do realpath -m "$d"; done <"$work/probe-all" | sort -u >"$work/searched"

# shadows STAGE: fails where a file installed into STAGE would be found by
# an #include or a -l that names no directory of this library's.
shadows() {
	listing "$1" | while read -r f; do
		d=$(realpath -m "$(dirname "$f")")
		grep -Fqx "$d" "$work/searched" || continue
		case ${f##*/} in
		*.h | lib*.so | lib*.a) fail "$f is installed where the compiler or linker looks unasked" ;;
		esac
	done
}

# owned STAGE: fails where a file installed into STAGE belongs to an
# installed package other than this library's own (of any architecture).
# On a merged /usr, /lib is /usr/lib, and dpkg knows a file by the name its
# package gave it: /usr/lib/X is asked about as /lib/X too.
owned() {
	listing "$1" | while read -r f; do
		owners_of "$f" "$f"
		case $f in
		/usr/*/*)
			alias=/${f#/usr/}
			if [ "$(realpath -m "$(dirname "$alias")")" = "$(realpath -m "$(dirname "$f")")" ]; then
				owners_of "$f" "$alias"
			fi
			;;
		esac
	done
}

# owners_of FILE NAME: fails where a package other than this library's own
# owns NAME, the staged FILE's name to dpkg.
owners_of() {
	# dpkg -S exits with 1 where no package owns the path.
	said=$(dpkg -S "$2" 2>"$work/dpkg.err") || [ $? = 1 ] || fail "dpkg -S $2: $(cat "$work/dpkg.err")"
	owners=$(printf '%s\n' "$said" | foreign_owners "$2") || fail "dpkg -S $2 printed: $said"
	[ -z "$owners" ] || fail "$1 is already installed by $(echo "$owners" | paste -s -d ' ')"
}

# --- Decoys: another curses on the default paths, made here.
decoys=$work/decoys
othercurses_make "$decoys" "$cc" || fail "cannot make the other curses"
with_decoys() {
	with_othercurses "$decoys" "$@"
}
# Its <curses.h> is what a compile finds unasked, or it proves nothing.
printf '#include <curses.h>\n#ifndef OTHERCURSES_CURSES_H\n#error "not the other curses.h"\n#endif\nint main(void) { return initscr() == 0; }\n' >"$work/unasked.c"
with_decoys "$cc" -fsyntax-only "$work/unasked.c" || fail "#include <curses.h> does not find the other curses's"
# So is its libcurses.so for -lcurses, where the compiler searches
# LIBRARY_PATH before its own directories, as a native GCC does.  Clang
# searches it after them, so that a system's own libcurses.so, where there
# is one, comes first, and a cross GCC not at all: the program is not linked
# then, lest it take the system's library.  The programs that use both
# curses name the other's directory with -L.
found=$(with_decoys "$cc" -print-file-name=libcurses.so)
if [ "$(realpath -m "$found")" = "$(realpath "$decoys/lib/libcurses.so")" ]; then
	with_decoys "$cc" -o "$work/unasked" "$work/unasked.c" -lcurses || fail "cannot link with the other curses's -lcurses"
	othercurses_needed "$work/unasked" | grep -Fqx "$othercurses_soname" ||
		fail "-lcurses is not the other curses's $othercurses_soname"
else
	case $found in
	/*) echo "$cc: -lcurses finds $found before the other curses's libcurses.so; not linked" ;;
	*) echo "$cc: -lcurses finds no libcurses.so, the compiler searching no LIBRARY_PATH; not linked" ;;
	esac
fi

# The man page's EXAMPLES program, as printed there, and the pkg-config
# module its SYNOPSIS names.
man_page=$work/Development/usr/share/man/man3/fullname.3
sh "$src/tests/example/extract.sh" man "$man_page" "$work/example.c" || fail "no program in the man page's EXAMPLES"
synopsis_module=$(sed -n '/^\.Sh SYNOPSIS/,/^\.Sh /s/.*pkg-config --cflags --libs \([^)]*\)).*/\1/p' "$man_page")
[ -n "$synopsis_module" ] || fail "the man page's SYNOPSIS names no pkg-config module"

# consume STAGE PREFIX: builds and runs the programs against the tree
# installed into STAGE under PREFIX, with the decoys in their way.
consume() {
	stage=$1 prefix=$2 out=$work/use$2
	lib=$stage$(under "$prefix" "$LIBDIR")
	mkdir -p "$out"

	# pkg-config quotes its flags for a shell, as make's recipes take them.
	# pkgconf 1.8 gives a sysroot that holds a blank (as $work does) twice,
	# quoted once, so the stage is named from $work, where the example is
	# built.
	flags=$(cd "$work" && PKG_CONFIG_SYSROOT_DIR=${stage#"$work"/} PKG_CONFIG_LIBDIR=$lib/pkgconfig \
		pkg-config --cflags --libs "$synopsis_module") || fail "pkg-config finds no module $synopsis_module, which the man page names"
	echo "$prefix: pkg-config --cflags --libs $synopsis_module: $flags"
	case $flags in
	*..*) fail "pkg-config gave a path with '..': $flags" ;;
	esac
	eval "set -- $flags"
	(cd "$work" && with_decoys "$cc" -std=c99 -pedantic -Wall -Wextra -Werror -o "$out/example" example.c \
		"$@" -Wl,-rpath,"$lib") || fail "the man page example did not build from $stage$prefix"
	got=$(${EMULATOR:-} "$out/example" 'vt100|vt100-am|dec vt100 (w/advanced video):am:' 'ansi|ansi/pc-term compatible:')
	[ "$got" = "dec vt100 (w/advanced video)
ansi/pc-term compatible" ] || fail "man page example printed: $got"
	"$readelf" -d "$out/example" | grep -q "R.*PATH.*$lib" || fail "the example has no run path to $lib"
	if [ -z "${EMULATOR:-}" ]; then
		resolved=$(ldd "$out/example" | sed -n 's/^[[:space:]]*libcurses\.so[^ ]* => \(.*\) (0x[0-9a-f]*)$/\1/p')
		case $resolved in
		"$lib"/*) ;;
		*) fail "the man page example ran with $resolved, not the installed library" ;;
		esac
	fi

	# A program that uses the other curses as well, in the default layout
	# (the classic one is for a system where this library is the curses).
	if [ "$LAYOUT" = separate ]; then
		libcurses_pkg_config() {
			PKG_CONFIG_SYSROOT_DIR=${stage#"$work"/} PKG_CONFIG_LIBDIR=$lib/pkgconfig pkg-config "$@"
		}
		(cd "$work" && beside_programs "$man_page" "$src/tests/install/consumer" "$decoys" "$out/both" "$cc" "$cxx" \
			"$lib/libcurses.so.1" -Wl,-rpath,"$lib" -Wl,-rpath,"$decoys/lib") ||
			fail "programs that use another curses as well, from $stage$prefix (above)"
	else
		echo "$prefix: no program that uses another curses as well: the classic layout has no <libcurses/curses.h>"
	fi

	# The CMake package, shared and static, found in the stage alone.
	# CMake looks for packages in lib/ and lib/<multiarch>/ of a prefix; a
	# library directory elsewhere is named to it, as its users name it.
	case $LIBDIR in
	lib | lib/*) hint= ;;
	*) hint=-Dlibcurses_DIR=$lib/cmake/libcurses ;;
	esac
	with_decoys nested_configure "$src/tests/install/consumer" "$out/consumer" ${hint:+"$hint"} \
		${CROSSCOMPILING:+-DCMAKE_FIND_ROOT_PATH="$stage$prefix"} -DCMAKE_PREFIX_PATH="$stage$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
		-DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF >"$out/configure.log" 2>&1 ||
		{ cat "$out/configure.log"; fail "consumer did not configure"; }
	grep -q "^libcurses_DIR:[A-Z]*=$stage/" "$out/consumer/CMakeCache.txt" ||
		fail "find_package found libcurses outside $stage: $(grep '^libcurses_DIR' "$out/consumer/CMakeCache.txt")"
	with_decoys nested_build "$out/consumer" -v >"$out/build.log" 2>&1 ||
		{ cat "$out/build.log"; fail "consumer did not build"; }
	# The archive needs no C++ runtime: a C program is linked by the C driver.
	link=$(grep -E -e '-o [^ ]*static_consumer( |$)' "$out/build.log" | tail -n 1)
	case $link in
	*"$cc "*) ;;
	*) fail "the C program linked with libcurses.a was linked as C++: $link" ;;
	esac
	cxx_consumer=$(find "$out/consumer" -type f -name cxx_consumer | head -n 1)
	static_consumer=$(find "$out/consumer" -type f -name static_consumer | head -n 1)
	[ -n "$cxx_consumer" ] && [ -n "$static_consumer" ] || fail "the consumers were not built"
	${EMULATOR:-} "$cxx_consumer" || fail "C++ consumer"
	${EMULATOR:-} "$static_consumer" || fail "static consumer"
	case $("$readelf" -d "$static_consumer" | grep NEEDED) in
	*libcurses*) fail "static consumer needs the shared library" ;;
	*libstdc++* | *libc++*) fail "static consumer was linked as C++ and needs its runtime" ;;
	esac
}

# pc_mode PCDIR: the .pc file there, which an install for a prefix other
# than the configured one writes itself, has the mode of every other file.
pc_mode() {
	mode=$(stat -c %a "$1/libcurses.pc") || fail "no libcurses.pc in $1"
	[ "$mode" = 644 ] || fail "$1/libcurses.pc has mode $mode, not 644"
}

# --- The whole, staged under each prefix.
for prefix in /usr /usr/local; do
	stage=$work/destdir-${prefix##*/}
	DESTDIR=$stage install_tree --prefix "$prefix"
	# Nothing installed names the tree it was built from.
	for d in "$src" "$build"; do
		named=$(grep -r -l -a -F "$d" "$stage" || true)
		[ -z "$named" ] || fail "installed files name $d: $named"
	done
	# The .pc file names its prefix plainly, so that pkg-config recognises
	# the system's directories.
	pcdir=$stage$(under "$prefix" "$LIBDIR")/pkgconfig
	said=$(PKG_CONFIG_LIBDIR=$pcdir pkg-config --variable=prefix libcurses)
	[ "$said" = "$prefix" ] || fail "libcurses.pc says prefix=$said, not $prefix"
	pc_mode "$pcdir"
	# A one-routine library is no whole curses: the modules that a generic
	# probe asks for (Meson's, in its order) are not found here.
	for module in pdcurses ncursesw ncurses curses; do
		! PKG_CONFIG_PATH='' PKG_CONFIG_LIBDIR=$pcdir pkg-config --exists "$module" || fail "pkg-config finds $module in the stage"
	done
	if [ "$LAYOUT" = separate ]; then
		shadows "$stage"
		if [ "$prefix" = /usr ] && command -v dpkg >/dev/null; then
			owned "$stage"
		fi
	fi
	consume "$stage" "$prefix"
	echo "staged under $prefix and used from there"
done

# A relative --prefix is taken from where cmake --install runs, and
# libcurses.pc names it as an absolute path there.
here=$(cd "$work" && pwd -P)
(cd "$here" && DESTDIR=$work/relative-stage install_tree --prefix relative)
said=$(PKG_CONFIG_LIBDIR=$work/relative-stage$(under "$here/relative" "$LIBDIR")/pkgconfig pkg-config --variable=prefix libcurses)
[ "$said" = "$here/relative" ] || fail "installed with --prefix relative from $here, libcurses.pc says prefix=$said"
pc_mode "$work/relative-stage$(under "$here/relative" "$LIBDIR")/pkgconfig"

# An install only installs: the top of the build tree, where the install
# starts, and the library's directory, from which it installs, are as they
# were but for the install manifests that CMake writes at the top whatever
# the project does (so an install from a build tree the installer cannot
# write still ends in an error, once every file is in place).  Elsewhere
# in the tree, tests running beside this one may write meanwhile.
written=$(
	find "$build" -maxdepth 1 -newer "$work/start" ! -type d ! -name 'install_manifest*.txt'
	find "$build/lib" -newer "$work/start" ! -type d
)
[ -z "$written" ] || fail "installing wrote into the build tree: $written"
