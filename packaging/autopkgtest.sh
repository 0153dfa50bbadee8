#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the packages' installed tests (packaging/debian/tests) with
# autopkgtest on what deb.sh built in out/deb/NAME, each NAME in a fresh
# tree of this machine's Debian release that mmdebstrap makes from Debian's
# mirror: nothing is installed on the machine itself, and the trees are
# removed after.  The tree holds the tests' other dependencies already, so
# that a run installs only the packages under test.  Root is needed for the
# chroot, which runs each command in a mount and PID namespace of its own
# with /proc mounted there.
#   packaging/autopkgtest.sh NAME...
set -eu
cd "$(dirname "$0")/.."
fail() {
	echo "FAIL: $*" >&2
	exit 1
}
[ $# -gt 0 ] || fail "usage: packaging/autopkgtest.sh NAME..."
[ "$(id -u)" = 0 ] || fail "autopkgtest's chroot needs root"

release=$(. /etc/os-release && echo "$VERSION_CODENAME")
arch=$(dpkg --print-architecture)
root=$PWD/out/autopkgtest
base=$root/$release-$arch.tar
testbed=$root/testbed
# The backend splits its --gain-root command, which names the tree, at
# blanks.
case $testbed in
*[[:space:]]*) fail "the tree's path holds a blank, which autopkgtest's chroot cannot take: $testbed" ;;
esac
trap 'rm -rf "$base" "$testbed"' EXIT
# A signal ends the whole run, the trees removed: the shell runs no EXIT
# trap for a signal it does not trap, and autopkgtest, which turns an
# interrupt into a failed test, would otherwise let the next NAME begin.
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
mkdir -p "$root"
# The tests' dependencies, less the packages under test, and apt-utils,
# with which autopkgtest serves those packages to apt.
deps=apt-utils,$(sed -n 's/^Depends: //p' packaging/debian/tests/control | tr ',' '\n' | sed 's/^ *//; s/ *$//' |
	grep -Ev '^libcurses' | paste -sd, -)
mmdebstrap --quiet --variant=apt --include="$deps" --aptopt='Dpkg::Use-Pty "false"' "$release" "$base" || fail "mmdebstrap failed"

status=0
for name in "$@"; do
	results=$root/${name:?}
	changes=$(find "out/deb/$name" -maxdepth 1 -name "*_$arch.changes")
	[ -n "$changes" ] || fail "no packages for $arch in out/deb/$name"
	rm -rf "$testbed" "$results"
	mkdir -p "$testbed"
	tar -xf "$base" -C "$testbed"
	echo "=== autopkgtest $name"
	autopkgtest --output-dir "$results" "$changes" -- \
		chroot --gain-root "unshare --mount --pid --fork --mount-proc=$testbed/proc" "$testbed" || status=1
done
exit $status
