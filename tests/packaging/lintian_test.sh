#!/bin/sh
# SPDX-License-Identifier: MIT
# lintian_unknown and lintian_judge (packaging/lintian.sh), with which
# deb.sh lets through the hints that an older release's lintian gives only
# because it does not know yet what the packaging follows, and nothing
# else: lintians that know less and more, each with the hints it gives.
#   lintian_test.sh SOURCE_DIR
set -u
. "$1/packaging/lintian.sh"
. "$(dirname "$0")/../support/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The package: unstable's policy, debhelper compat 13.
printf '%s\n' 'Source: libcurses' 'Section: libs' 'Build-Depends: debhelper-compat (= 13),' \
	'               cmake (>= 3.25)' 'Standards-Version: 4.7.4' '' 'Package: libcurses1' >"$work/control"

# fake_lintian NAME RECOMMENDED POLICY [TAG...]: a lintian's data and tags,
# in $work/NAME: the policy releases POLICY names (in that order), the
# compat level it recommends and the tags it knows beside those of every
# release.
fake_lintian() {
	mkdir -p "$work/$1/data/debian-policy" "$work/$1/data/debhelper"
	echo "recommended=$2" >"$work/$1/data/debhelper/compat-level"
	for version in $3; do
		printf '{ "version" : "%s", "timestamp" : "2022-12-17T02:41:44Z" }\n' "$version"
	done | paste -s -d , - | sed 's/^/{ "preamble" : { "cargo" : "releases" }, "releases" : [ /; s/$/ ] }/' \
		>"$work/$1/data/debian-policy/releases.json"
	name=$1
	shift 3
	printf '%s\n' newer-standards-version recommended-field silent-on-rules-requiring-root unused-override "$@" \
		>"$work/$name/tags"
}
fake_lintian bookworm 13 '4.6.2.0 4.6.1.1 4.5.0.0'
fake_lintian trixie 13 '4.7.2.1 4.7.2.0 4.7.1.0'
# Its newest release neither first nor last.
fake_lintian sid 14 '4.7.3.0 4.7.4.1 4.7.2.0' redundant-priority-optional-field redundant-rules-requires-root-no-field

# check NAME LINTIAN STATUS LOG WANT: lintian_judge, given what
# lintian_unknown lets through for LINTIAN, passes (WANT "pass") or fails
# ("fail") a run of it that exited with STATUS and printed LOG.
check() {
	if ! allowed=$(lintian_unknown "$work/$2/data" "$work/$2/tags" "$work/control" 2>"$work/err"); then
		got="no judgement: $(cat "$work/err")"
	else
		printf '%s\n' "$4" >"$work/log"
		if lintian_judge "$3" "$work/log" "$(printf '%s\n' "$allowed" | cut -f 1)" >"$work/why"; then
			got=pass
		else
			got=fail
		fi
	fi
	if [ "$got" = "$5" ]; then
		echo "ok   $1"
	else
		echo "FAIL $1: $got, want $5"
		cat "$work/why" 2>/dev/null
		failures=$((failures + 1))
	fi
	rm -f "$work/why"
}
standards='W: libcurses source: newer-standards-version 4.7.4 (current is 4.6.2)'
priority='W: libcurses source: recommended-field (in section for source) Priority [debian/control:1]'
priority_deb='W: libcurses1: recommended-field libcurses1_1.0.1-1_amd64.deb Priority'
root='P: libcurses source: silent-on-rules-requiring-root [debian/control]'
unused='I: libcurses source: unused-override package-uses-old-debhelper-compat-version 13 [debian/source/lintian-overrides:13]'
summary='N: 0 hints overridden; 1 unused override'

check "a clean run" bookworm 0 "" pass
check "what Debian 12's lintian does not know" bookworm 2 "$standards
$priority
W: libcurses-dev: recommended-field libcurses-dev_1.0.1-1_amd64.deb Priority
$priority_deb
$unused
$root
$summary" pass
check "what Debian 13's lintian does not know" trixie 2 \
	"W: libcurses source: newer-standards-version 4.7.4 (current is 4.7.2)
$priority
$unused
$summary" pass
check "a hint beside those let through" bookworm 2 "$standards
E: libcurses1: shared-library-lacks-version usr/lib/x86_64-linux-gnu/libcurses.so.1.0.1 1.0.1" fail
check "recommended-field for Section" bookworm 2 \
	"W: libcurses source: recommended-field (in section for source) Section [debian/control:1]" fail
check "recommended-field for a binary package's Section" bookworm 2 "$priority
W: libcurses1: recommended-field libcurses1_1.0.1-1_amd64.deb Section" fail
check "another override unused" bookworm 2 \
	"I: libcurses source: unused-override no-homepage-field [debian/source/lintian-overrides:6]" fail
check "the compat override unused for another level" bookworm 2 \
	"I: libcurses source: unused-override package-uses-old-debhelper-compat-version 12 [debian/source/lintian-overrides:13]" fail
check "newer-standards-version for a longer version" bookworm 2 \
	"W: libcurses source: newer-standards-version 4.7.40 (current is 4.6.2)" fail
check "newer-standards-version with other characters for the dots" bookworm 2 \
	"W: libcurses source: newer-standards-version 4x7x4 (current is 4.6.2)" fail
check "a hint let through, with more after it" bookworm 2 "$root and more" fail
check "a failure with no hint printed" bookworm 2 "$summary" fail
check "a run-time error" bookworm 1 "$standards" fail
check "newer-standards-version where lintian knows a 4.7.4 release" sid 2 \
	"W: libcurses source: newer-standards-version 4.7.4 (current is 4.7.4)" fail
check "recommended-field for Priority where lintian knows it may go" sid 2 "$priority" fail
check "silent-on-rules-requiring-root where lintian knows it may be" sid 2 "$root" fail
check "the compat override unused where lintian recommends a newer level" sid 2 "$unused" fail
check "a clean run of unstable's lintian" sid 0 "" pass

# lintian_unknown refuses what it cannot read.
# refuse NAME CONTROL DATA TAGS
refuse() {
	if lintian_unknown "$3" "$4" "$2" >/dev/null 2>"$work/err"; then
		echo "FAIL $1: judged"
		failures=$((failures + 1))
	elif [ -s "$work/err" ]; then
		echo "ok   $1: $(cat "$work/err")"
	else
		echo "FAIL $1: refused without saying why"
		failures=$((failures + 1))
	fi
}
grep -v '^Standards-Version:' "$work/control" >"$work/no-standards"
grep -v 'debhelper-compat' "$work/control" >"$work/no-compat"
fake_lintian empty 13 ''
: >"$work/no-tags"
refuse "no Standards-Version" "$work/no-standards" "$work/bookworm/data" "$work/bookworm/tags"
refuse "no debhelper-compat" "$work/no-compat" "$work/bookworm/data" "$work/bookworm/tags"
refuse "a policy list without releases" "$work/control" "$work/empty/data" "$work/bookworm/tags"
rm "$work/empty/data/debian-policy/releases.json"
refuse "no policy list" "$work/control" "$work/empty/data" "$work/bookworm/tags"
cp "$work/bookworm/data/debian-policy/releases.json" "$work/empty/data/debian-policy/"
echo 'pedantic=10' >"$work/empty/data/debhelper/compat-level"
refuse "no recommended compat level" "$work/control" "$work/empty/data" "$work/bookworm/tags"
refuse "no tags" "$work/control" "$work/bookworm/data" "$work/no-tags"
[ $failures = 0 ]
