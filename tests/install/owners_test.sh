#!/bin/sh
# SPDX-License-Identifier: MIT
# foreign_owners (owners.sh), which decides whether run.sh may install on a
# file that dpkg knows, on each form of line that `dpkg -S` prints.
set -u
. "$(dirname "$0")/owners.sh"
. "$(dirname "$0")/../support/common.sh"

# check NAME DPKG_LINES WANT: foreign_owners reads the lines that dpkg -S
# printed for $p and prints WANT (the owners, one a line, or "error" where
# it must refuse the input).
check() {
	if got=$(printf '%s\n' "$2" | foreign_owners "$p" 2>/dev/null); then :; else got=error; fi
	if [ "$got" = "$3" ]; then
		echo "ok   $1"
	else
		echo "FAIL $1: got '$got', want '$3'"
		failures=$((failures + 1))
	fi
}
p=/usr/include/libcurses/curses.h
check "this library's package" "libcurses-dev: $p" ""
check "this library's package, with its architecture" "libcurses-dev:amd64: $p" ""
check "this library's package for two architectures" "libcurses-dev:arm64, libcurses-dev:amd64: $p" ""
check "both of this library's packages" "libcurses1:i386, libcurses-dev:amd64: $p" ""
check "another package" "libncurses-dev:amd64: $p" "libncurses-dev:amd64"
check "another package without architecture" "ncurses-base: $p" "ncurses-base"
check "another package after this library's" "libcurses-dev:amd64, libncurses-dev:amd64: $p" "libncurses-dev:amd64"
check "another package before this library's" "libncurses-dev, libcurses-dev: $p" "libncurses-dev"
check "a name that only begins like this library's" "libcurses-dev-extra:amd64: $p" "libcurses-dev-extra:amd64"
check "a name that only ends like this library's" "xlibcurses1: $p" "xlibcurses1"
check "a path holding ': ' and ', '" "libcurses1:amd64: /usr/lib/a: b, c:d" ""
check "a diversion, then the owner" "diversion by dash from: $p
diversion by dash to: $p.distrib
libcurses-dev: $p" ""
check "a diversion, then another owner" "diversion by dash from: $p
dash: $p" "dash"
check "a local diversion" "local diversion from: $p
local diversion to: $p.orig" ""
check "another package's file diverted to the path" "diversion by postgresql-common from: /usr/bin/pg_config
diversion by postgresql-common to: $p" "the package of /usr/bin/pg_config (diverted here by postgresql-common)"
check "a file diverted to the path by this library's package" "diversion by libcurses-dev from: /usr/include/curses.h
diversion by libcurses-dev to: $p" ""
check "a file diverted locally to the path" "local diversion from: /usr/include/curses.h
local diversion to: $p" "the package of /usr/include/curses.h (diverted here locally)"
check "a line of no known form" "no owner here" error
check "an owner of no known form" "Libcurses1 (amd64): $p" error
[ $failures = 0 ]
