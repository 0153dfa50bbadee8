#!/bin/sh
# SPDX-License-Identifier: MIT
# The version is set once, by project() in the top-level CMakeLists.txt;
# the two files that cannot take it from there must name the same one: the
# first section of CHANGELOG.md and the newest entry of
# packaging/debian/changelog (whose version, less its Debian revision, is
# the project's; packaging/deb.sh holds the packages to the same rule).
#   version.sh VERSION CHANGELOG.md DEBIAN_CHANGELOG
set -eu
. "$(dirname "$0")/../support/common.sh"
version=$1 changes=$2 debian=$3

# Every file that disagrees is named at once, with what it should say.
wrong=

# "## VERSION" or "## VERSION (unreleased)".
section=$(sed -n 's/^## \([^ ]*\).*/\1/p' "$changes" | head -n 1)
if [ "$section" != "$version" ]; then
	echo "$changes opens with ${section:-no section}; the project is at $version: its first section is \"## $version\" (\"## $version (unreleased)\" before the release)" >&2
	wrong=1
fi

# "libcurses (VERSION-REVISION) DISTRIBUTION; urgency=URGENCY"
entry=$(sed -n '1s/^libcurses (\([^ ()]*\)) [^;]*; urgency=[a-z]*$/\1/p' "$debian")
if [ -z "$entry" ]; then
	echo "$debian does not open with a libcurses entry: $(head -n 1 "$debian")" >&2
	wrong=1
elif [ "${entry%-*}" != "$version" ]; then
	echo "$debian is at $entry; the project is at $version: its newest entry is for $version-1 (dch -v $version-1)" >&2
	wrong=1
fi
[ -z "$wrong" ] || fail "the version is set in CMakeLists.txt; the release steps at the top of CHANGELOG.md say what else names it"
echo "$version in CMakeLists.txt, CHANGELOG.md and packaging/debian/changelog ($entry)"
