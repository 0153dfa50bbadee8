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

# "## VERSION" or "## VERSION (unreleased)".
section=$(sed -n 's/^## \([^ ]*\).*/\1/p' "$changes" | head -n 1)
[ -n "$section" ] || fail "$changes has no section"
[ "$section" = "$version" ] || fail "$changes opens with $section, the project is at $version"

# "libcurses (VERSION-REVISION) DISTRIBUTION; urgency=URGENCY"
entry=$(sed -n '1s/^libcurses (\([^ ()]*\)) [^;]*; urgency=[a-z]*$/\1/p' "$debian")
[ -n "$entry" ] || fail "$debian does not open with a libcurses entry: $(head -n 1 "$debian")"
[ "${entry%-*}" = "$version" ] || fail "$debian is at $entry, the project at $version"
echo "$version in CMakeLists.txt, CHANGELOG.md and packaging/debian/changelog ($entry)"
