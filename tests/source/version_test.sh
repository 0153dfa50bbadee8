#!/bin/sh
# SPDX-License-Identifier: MIT
# version.sh on changelogs that agree and on each way they can disagree:
# the version in either file, and whether it is released, which the
# section's "(unreleased)" and the Debian entry's UNRELEASED both say.
#   version_test.sh
set -u
. "$(dirname "$0")/../support/common.sh"
version_sh=$(dirname "$0")/version.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check NAME HEADING ENTRY WANT: version.sh, for a project at 1.0.1, on a
# CHANGELOG.md whose first section is headed HEADING and a Debian changelog
# whose newest entry's line is ENTRY, passes (WANT "pass") or fails
# saying WANT.  Older sections and entries follow, each of the other kind,
# so that only the first one counts.
check() {
	printf '%s\n' '# Changelog' '' 'The version is set once; a section opens with ## and it.' '' \
		"$2" '' '- A fix.' '' '## 1.0.0 (unreleased)' '' '- The first release.' >"$work/CHANGELOG.md"
	printf '%s\n' "$3" '' '  * New upstream release.' '' \
		' -- The libcurses authors <libcurses@example.org>  Mon, 04 Jan 2027 14:36:53 +0000' '' \
		'libcurses (1.0.0-1) UNRELEASED; urgency=medium' '' '  * Initial release.' '' \
		' -- The libcurses authors <libcurses@example.org>  Thu, 24 Dec 2026 00:00:00 +0000' >"$work/changelog"
	if out=$(sh "$version_sh" 1.0.1 "$work/CHANGELOG.md" "$work/changelog" 2>"$work/err"); then
		got=pass
	else
		got=$(cat "$work/err")
	fi
	case $4 in
	pass) [ "$got" = pass ] && [ "$out" = "1.0.1 in CMakeLists.txt, CHANGELOG.md and packaging/debian/changelog ($(echo "$3" | sed 's/^libcurses (\([^)]*\)) \([^;]*\);.*/\1 \2/'))" ] ;;
	*) [ "$got" != pass ] && [ -z "$out" ] && case $got in *"$4"*"FAIL: the version is set in CMakeLists.txt"*) ;; *) false ;; esac ;;
	esac && {
		echo "ok   $1"
		return 0
	}
	echo "FAIL $1: want $4, got:"
	printf '%s\n' "$got" "$out"
	failures=$((failures + 1))
}
unreleased='## 1.0.1 (unreleased)'
released='## 1.0.1 (2027-01-11)'
draft='libcurses (1.0.1-1) UNRELEASED; urgency=medium'
upload='libcurses (1.0.1-1) unstable; urgency=medium'

# name                                     CHANGELOG.md heading      Debian entry   want
check "unreleased in both"                 "$unreleased"             "$draft"       pass
check "released in both"                   "$released"               "$upload"      pass
check "released, a second revision"        "$released"               "libcurses (1.0.1-2) unstable; urgency=low" pass
check "released with no date, uploaded"    "## 1.0.1"                "$upload"      pass
check "unreleased, the entry for unstable" "$unreleased"             "$upload"      "calls 1.0.1 unreleased: its distribution is UNRELEASED"
check "unreleased, the entry for experimental" "$unreleased"         "libcurses (1.0.1-1) experimental; urgency=medium" "has 1.0.1-1 for experimental"
check "released, the entry UNRELEASED"     "$released"               "$draft"       "gives 1.0.1 as released (\"$released\")"
check "\"unreleased\" elsewhere in a release's heading" "## 1.0.1 (2027-01-11, unreleased before)" "$draft" "as released"
check "another version in CHANGELOG.md"    "## 1.0.2 (unreleased)"   "$draft"       "opens with 1.0.2; the project is at 1.0.1"
check "another version in the Debian entry" "$unreleased"            "libcurses (1.0.2-1) UNRELEASED; urgency=medium" "is at 1.0.2-1; the project is at 1.0.1"
check "no libcurses entry"                 "$unreleased"             "ncurses (1.0.1-1) UNRELEASED; urgency=medium" "does not open with a libcurses entry"
[ "$failures" = 0 ]
