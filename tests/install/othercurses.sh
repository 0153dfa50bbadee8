# SPDX-License-Identifier: MIT
# Another curses, made here, and the programs that use it as well as this
# library (consumer/both.c and both.cpp), for the suite's install test on
# a staged install and for the packages' consumers test on the installed
# ones, which source this file.  The caller defines libcurses_pkg_config
# ARGUMENT..., pkg-config as it finds the libcurses module under test, and
# exports LC_ALL=C, in which the tools' output is read; EMULATOR, when set,
# runs the programs, and READELF reads them.
# shellcheck shell=sh

# The other curses's library, whose linker name is libcurses.so.
othercurses_soname=libothercurses.so.7

# othercurses_make DIR CC: another curses under DIR, as a system has one:
# include/curses.h, which declares initscr and no fullname; lib/libcurses.so,
# the linker name of its library, whose initscr returns "othercurses" so
# that a program shows which library it called; and
# lib/pkgconfig/othercurses.pc, whose flags name both directories.
othercurses_make() {
	mkdir -p "$1/include" "$1/lib/pkgconfig" || return 1
	cat >"$1/include/curses.h" <<'EOF'
#ifndef OTHERCURSES_CURSES_H
#define OTHERCURSES_CURSES_H
#ifdef __cplusplus
extern "C" {
#endif
const char *initscr(void);
#ifdef __cplusplus
}
#endif
#endif
EOF
	echo 'const char *initscr(void) { return "othercurses"; }' >"$1/othercurses.c"
	"$2" -shared -fPIC -Wl,-soname,"$othercurses_soname" -o "$1/lib/$othercurses_soname" "$1/othercurses.c" ||
		return 1
	ln -sf "$othercurses_soname" "$1/lib/libcurses.so"
	# pkg-config escapes the blanks of the directory it found the file in,
	# which a path written out here would keep bare.
	cat >"$1/lib/pkgconfig/othercurses.pc" <<'EOF'
prefix=${pcfiledir}/../..
Name: othercurses
Description: another curses
Version: 7
Cflags: -I${prefix}/include
Libs: -L${prefix}/lib -lcurses
EOF
}

# with_othercurses DIR COMMAND...: runs COMMAND with the other curses under
# DIR where a system's own is found unasked: its <curses.h> on the
# compiler's search path, its libcurses.so on the linker's and its module on
# pkg-config's.
with_othercurses() {
	othercurses_dir=$1
	shift
	C_INCLUDE_PATH=$othercurses_dir/include CPLUS_INCLUDE_PATH=$othercurses_dir/include \
		LIBRARY_PATH=$othercurses_dir/lib${LIBRARY_PATH:+:$LIBRARY_PATH} \
		PKG_CONFIG_PATH=$othercurses_dir/lib/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH} "$@"
}

# othercurses_needed PROGRAM: the libraries PROGRAM needs, one a line.
othercurses_needed() {
	"${READELF:-readelf}" -d "$1" | sed -n 's/^ *0x[0-9a-f]* (NEEDED) *Shared library: \[\(.*\)\]$/\1/p'
}

# beside_man_command MANPAGE: the command that MANPAGE (fullname.3) gives
# under LIBRARY for a program that uses another curses as well, on one line.
beside_man_command() {
	sed -n '/^\.Sh LIBRARY/,/^\.Sh /p' "$1" | sed -n '/^\.Bd -literal/,/^\.Ed/p' | sed '1d; $d; s/ *\\e$//; s/^ *//' |
		paste -s -d ' ' -
}

# beside_flags COMMAND: the flags that COMMAND, "cc prog.c" and then
# $(pkg-config ARGUMENT... MODULE) groups, gives, quoted for eval: the
# libcurses module's through libcurses_pkg_config and any other module's,
# which stands for the other curses, through the other curses's.
beside_flags() {
	beside_rest=${1#cc prog.c }
	[ "$beside_rest" != "$1" ] || return 1
	beside_words=
	while [ -n "$beside_rest" ]; do
		case $beside_rest in
		'$(pkg-config '*')'*) ;;
		*) return 1 ;;
		esac
		beside_group=${beside_rest%%)*}
		beside_rest=${beside_rest#"$beside_group)"}
		beside_rest=${beside_rest# }
		beside_group=${beside_group#'$(pkg-config '}
		beside_args=${beside_group% *}
		# shellcheck disable=SC2086
		case ${beside_group##* } in
		libcurses) beside_said=$(libcurses_pkg_config $beside_args libcurses) ;;
		*) beside_said=$(pkg-config $beside_args othercurses) ;;
		esac || return 1
		beside_words="$beside_words $beside_said"
	done
	echo "$beside_words"
}

# beside_recipe WORD...: the flags, quoted for eval, of each WORD in turn:
# "other", the other curses's module; "ours", this library's; "ours_libs",
# its Libs alone; "ours_include", -I and its includedir; and "documented",
# those of the man page's command, $beside_command.
beside_recipe() {
	beside_flagged=
	for beside_word; do
		case $beside_word in
		other) beside_said=$(pkg-config --cflags --libs othercurses) ;;
		ours) beside_said=$(libcurses_pkg_config --cflags --libs libcurses) ;;
		ours_libs) beside_said=$(libcurses_pkg_config --libs libcurses) ;;
		ours_include) beside_said=-I$(libcurses_pkg_config --variable=includedir libcurses) ;;
		documented) beside_said=$(beside_flags "$beside_command") ;;
		*) return 1 ;;
		esac || return 1
		beside_flagged="$beside_flagged $beside_said"
	done
	echo "$beside_flagged"
}

# beside_build PROGRAM SOURCE FLAGS [OPTION...]: compiles and links SOURCE
# (C or C++, by its name) into PROGRAM with the OPTIONs and FLAGS (quoted
# for eval), optimised and fortified, so that this library's header reads
# curses_fortify.h beside it.  PROGRAM.log gets the command on its first
# line, then what the compiler says.
beside_build() {
	beside_program=$1 beside_source=$2 beside_quoted=$3
	shift 3
	# The command's order: the source, then the flags.
	eval "set -- \"\$beside_source\" $beside_quoted \"\$@\""
	case $beside_source in
	*.c) set -- "$beside_cc" -std=c99 "$@" ;;
	*) set -- "$beside_cxx" -std=c++11 "$@" ;;
	esac
	set -- "$@" -pedantic -Wall -Wextra -Werror -O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -o "$beside_program"
	echo "$*" >"$beside_program.log"
	"$@" </dev/null >>"$beside_program.log" 2>&1
}

# beside_programs MANPAGE CONSUMER DIR OUT CC CXX LIBRARY [LINK_OPTION...]:
# with the other curses under DIR in the way, builds CONSUMER's both.c with
# CC and both.cpp with CXX, in OUT, by the command that the man page
# MANPAGE gives, and runs each: it must print what initscr and fullname
# return, need the SONAMEs of both libraries and of no other curses, and
# (where it runs here) take them from DIR and the file LIBRARY.  Then each
# program built otherwise must fail, naming the routine whose declaration
# or definition it did not find.  Prints a line a case; fails if any did.
beside_programs() {
	beside_man=$1 beside_src=$2 beside_dir=$3 beside_out=$4 beside_cc=$5 beside_cxx=$6 beside_lib=$7
	shift 7
	beside_failed=0
	beside_command=$(beside_man_command "$beside_man")
	echo "fullname(3), beside another curses: $beside_command"
	with_othercurses "$beside_dir" beside_flags "$beside_command" >/dev/null || {
		echo "FAIL: that is not 'cc prog.c' and \$(pkg-config ...) whose modules pkg-config finds"
		return 1
	}
	mkdir -p "$beside_out" || return 1
	for beside_ext in c cpp; do
		sed '/<libcurses\/curses\.h>/d' "$beside_src/both.$beside_ext" >"$beside_out/naive.$beside_ext" || return 1
	done
	# case | source | flags (beside_recipe) | the routine it must fail on
	while IFS='|' read -r beside_case beside_name beside_words beside_fails; do
		for beside_ext in c cpp; do
			beside_source=$beside_src/$beside_name.$beside_ext
			[ "$beside_name" = both ] || beside_source=$beside_out/$beside_name.$beside_ext
			beside_program=$beside_out/$beside_name-$beside_ext-$(echo "$beside_words" | tr ' ' -)
			beside_case_named="$beside_ext, $beside_case"
			# shellcheck disable=SC2086
			if ! beside_quoted=$(with_othercurses "$beside_dir" beside_recipe $beside_words); then
				echo "FAIL $beside_case_named: no flags from pkg-config"
				beside_failed=1
				continue
			fi
			if [ -n "$beside_fails" ]; then
				if with_othercurses "$beside_dir" beside_build "$beside_program" "$beside_source" "$beside_quoted" "$@"; then
					echo "FAIL $beside_case_named: built"
					beside_failed=1
				elif ! sed 1d "$beside_program.log" | grep -qw "$beside_fails"; then
					echo "FAIL $beside_case_named: did not build, but not for want of $beside_fails:"
					cat "$beside_program.log"
					beside_failed=1
				else
					echo "ok   $beside_case_named: no $beside_fails"
				fi
				continue
			fi
			beside_check "$beside_program" "$beside_source" "$beside_quoted" "$@" || beside_failed=1
		done
	done <<'TABLE'
the form fullname(3) gives|both|documented|
<curses.h> alone, pkg-config's flags, the other curses's first|naive|other ours|initscr
<curses.h> alone, pkg-config's flags, this library's first|naive|ours other|initscr
this library's -L and -lcurses before the other curses's|both|ours_libs other ours_include|initscr
this library's -L and -lcurses after the other curses's|both|other ours_include ours_libs|fullname
TABLE
	return $beside_failed
}

# beside_check PROGRAM SOURCE FLAGS [LINK_OPTION...]: builds and runs the
# program that must work (beside_programs).
beside_check() {
	with_othercurses "$beside_dir" beside_build "$@" || {
		echo "FAIL $beside_case_named: did not build:"
		cat "$1.log"
		return 1
	}
	case $2 in
	*.c) beside_want='DEC VT220' ;;
	*) beside_want='X11 terminal emulator' ;;
	esac
	beside_got=$(${EMULATOR:-} "$1" </dev/null) || {
		echo "FAIL $beside_case_named: exit status $?"
		return 1
	}
	[ "$beside_got" = "othercurses
$beside_want" ] || {
		echo "FAIL $beside_case_named printed: $beside_got"
		return 1
	}
	beside_needed=$(othercurses_needed "$1")
	for beside_soname in libcurses.so.1 "$othercurses_soname"; do
		echo "$beside_needed" | grep -Fqx "$beside_soname" || {
			echo "FAIL $beside_case_named does not need $beside_soname:" $beside_needed
			return 1
		}
	done
	beside_more=$(echo "$beside_needed" | grep curses | grep -Fvx -e libcurses.so.1 -e "$othercurses_soname")
	[ -z "$beside_more" ] || {
		echo "FAIL $beside_case_named needs another curses too:" $beside_more
		return 1
	}
	if [ -z "${EMULATOR:-}" ]; then
		for beside_soname in libcurses.so.1 "$othercurses_soname"; do
			beside_want=$beside_lib
			[ "$beside_soname" = libcurses.so.1 ] || beside_want=$beside_dir/lib/$othercurses_soname
			beside_pattern=$(echo "$beside_soname" | sed 's/\./\\./g')
			beside_took=$(ldd "$1" </dev/null | sed -n "s/^[[:space:]]*$beside_pattern => \\(.*\\) (0x[0-9a-f]*)\$/\\1/p")
			[ -n "$beside_took" ] && [ "$(realpath "$beside_took")" = "$(realpath "$beside_want")" ] || {
				echo "FAIL $beside_case_named runs with '$beside_took' for $beside_soname, not $beside_want"
				return 1
			}
		done
	fi
	echo "ok   $beside_case_named:" $beside_got
}
