#!/bin/sh
# SPDX-License-Identifier: MIT
# The version is set once, by project() in the top-level CMakeLists.txt;
# the two files that cannot take it from there must name the same one: the
# first section of CHANGELOG.md and the newest entry of
# packaging/debian/changelog (whose version, less its Debian revision, is
# the project's; packaging/deb.sh holds the packages to the same rule).
# They agree on whether it is released: the entry's distribution is
# UNRELEASED while the section says "(unreleased)", and another once it
# does not (dch -r).
#   version.sh VERSION CHANGELOG.md DEBIAN_CHANGELOG
set -eu
. "$(dirname "$0")/../support/common.sh"
version=$1 changes=$2 debian=$3

# Every file that disagrees is named at once, with what it should say.
wrong=

# "## VERSION (YYYY-MM-DD)" or "## VERSION (unreleased)".
heading=$(sed -n '/^## /{p;q;}' "$changes")
section=$(printf '%s\n' "$heading" | sed -n 's/^## \([^ ]*\).*/\1/p')
if [ "$section" != "$version" ]; then
	echo "$changes opens with ${section:-no section}; the project is at $version: its first section is \"## $version\" (\"## $version (unreleased)\" before the release)" >&2
	wrong=1
fi
case $heading in
"") released= ;;
*" (unreleased)") released=no ;;
*) released=yes ;;
esac

# "libcurses (VERSION-REVISION) DISTRIBUTION; urgency=URGENCY"
first=$(head -n 1 "$debian")
entry=$(printf '%s\n' "$first" | sed -n 's/^libcurses (\([^ ()]*\)) [^;]*; urgency=[a-z]*$/\1/p')
distribution=$(printf '%s\n' "$first" | sed -n 's/^libcurses ([^ ()]*) \([^;]*\); urgency=[a-z]*$/\1/p')
if [ -z "$entry" ]; then
	echo "$debian does not open with a libcurses entry: $first" >&2
	wrong=1
else
	if [ "${entry%-*}" != "$version" ]; then
		echo "$debian is at $entry; the project is at $version: its newest entry is for $version-1 (dch -v $version-1)" >&2
		wrong=1
	fi
	if [ "$released" = no ] && [ "$distribution" != UNRELEASED ]; then
		echo "$debian has $entry for $distribution, but $changes calls $section unreleased: its distribution is UNRELEASED until the release" >&2
		wrong=1
	elif [ "$released" = yes ] && [ "$distribution" = UNRELEASED ]; then
		echo "$debian has $entry UNRELEASED, but $changes gives $section as released (\"$heading\"): its distribution and date are the release's (dch -r)" >&2
		wrong=1
	fi
fi
[ -z "$wrong" ] || fail "the version is set in CMakeLists.txt; the release steps at the top of CHANGELOG.md say what else names it"
echo "$version in CMakeLists.txt, CHANGELOG.md and packaging/debian/changelog ($entry $distribution)"
