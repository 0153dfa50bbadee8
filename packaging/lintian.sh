# SPDX-License-Identifier: MIT
# What a release's lintian does not know yet of what the packaging follows
# (unstable's policy, dpkg and debhelper), and the judgement of a lintian
# run that lets through the hints it gives for that alone; deb.sh sources
# it, tests/packaging/lintian_test.sh tests it.
# shellcheck shell=sh

# lintian_ere TEXT: TEXT as an ERE that matches it alone.
lintian_ere() {
	printf '%s\n' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'
}

# lintian_unknown DATA TAGS CONTROL: the hints that a lintian gives only
# because it does not know yet what the package of debian/control CONTROL
# follows, judged from the lintian's data directory DATA
# (/usr/share/lintian/data) and the file TAGS, which lists its tags one a
# line: a line for each kind, the ERE of its tag and context, a tab, and
# why.  Fails, saying why on stderr, where it cannot read what it needs.
lintian_unknown() {
	lu_data=$1 lu_tags=$2 lu_control=$3
	lu_standards=$(sed -n 's/^Standards-Version: *\([^ ]*\) *$/\1/p' "$lu_control")
	[ -n "$lu_standards" ] || {
		echo "$lu_control names no Standards-Version" >&2
		return 1
	}
	lu_compat=$(sed -n 's/.*debhelper-compat (= \([0-9][0-9]*\)).*/\1/p' "$lu_control")
	[ -n "$lu_compat" ] || {
		echo "$lu_control names no debhelper-compat level" >&2
		return 1
	}
	# The newest policy release in the data, whatever their order.
	lu_policy=
	for lu_known in $(perl -MJSON::PP -e 'local $/; print "$_->{version}\n" for @{decode_json(<STDIN>)->{releases}}' \
		<"$lu_data/debian-policy/releases.json"); do
		if [ -z "$lu_policy" ] || dpkg --compare-versions "$lu_known" gt "$lu_policy"; then
			lu_policy=$lu_known
		fi
	done
	[ -n "$lu_policy" ] || {
		echo "no policy release read from $lu_data/debian-policy/releases.json" >&2
		return 1
	}
	lu_recommended=$(sed -n 's/^recommended=\([0-9][0-9]*\)$/\1/p' "$lu_data/debhelper/compat-level")
	[ -n "$lu_recommended" ] || {
		echo "no recommended compat level read from $lu_data/debhelper/compat-level" >&2
		return 1
	}
	[ -s "$lu_tags" ] || {
		echo "no tags listed in $lu_tags" >&2
		return 1
	}

	if dpkg --compare-versions "$lu_standards" gt "$lu_policy"; then
		printf '%s\t%s\n' "newer-standards-version $(lintian_ere "$lu_standards") \\(current is [0-9.]+\\)" \
			"knows policy up to $lu_policy alone, older than the package's $lu_standards: newer-standards-version let through"
	fi
	# From dpkg 1.22.13 on, a missing Priority means optional and a missing
	# Rules-Requires-Root means no; a lintian that knows it flags those
	# values as redundant.
	if ! grep -qxF redundant-priority-optional-field "$lu_tags"; then
		printf '%s\t%s\n' 'recommended-field (\(in section for source\)|[^ ]+\.deb) Priority( \[debian/control:[0-9]+\])?' \
			"knows no redundant-priority-optional-field, so not that a missing Priority means optional: recommended-field for Priority let through"
	fi
	if ! grep -qxF redundant-rules-requires-root-no-field "$lu_tags"; then
		printf '%s\t%s\n' 'silent-on-rules-requiring-root( \[debian/control\])?' \
			"knows no redundant-rules-requires-root-no-field, so not that a missing Rules-Requires-Root means no: silent-on-rules-requiring-root let through"
	fi
	# The override for a lintian that recommends a newer level than the
	# package's goes unused in one that does not.
	if [ "$lu_recommended" -le "$lu_compat" ]; then
		printf '%s\t%s\n' "unused-override package-uses-old-debhelper-compat-version $lu_compat \\[debian/source/lintian-overrides:[0-9]+\\]" \
			"recommends debhelper compat $lu_recommended, not above the package's $lu_compat: the unused override of package-uses-old-debhelper-compat-version $lu_compat let through"
	fi
}

# lintian_judge STATUS LOG ALLOWED: whether the lintian run that exited with
# STATUS and printed the file LOG passes, the hints whose tag and context
# match one of the EREs that ALLOWED lists one a line let through.  Status
# 2 is a hint at a level that --fail-on names, each such hint a line
# opening with its level's letter and the package.  Prints why it fails.
lintian_judge() {
	case $1 in
	0) return 0 ;;
	2) ;;
	*)
		echo "lintian failed (exit status $1)"
		return 1
		;;
	esac
	lj_hints=$(LC_ALL=C grep -E '^[EWIPX]: ' "$2") || {
		echo "lintian failed on a hint it did not print"
		return 1
	}
	lj_others=$lj_hints
	if [ -n "$3" ]; then
		lj_ere=$(printf '%s\n' "$3" | paste -s -d '|' -)
		lj_others=$(printf '%s\n' "$lj_hints" | LC_ALL=C grep -Ev "^[EWIPX]: [^:]+: ($lj_ere)\$") || true
	fi
	[ -n "$lj_others" ] || return 0
	echo "lintian reports these, which nothing lets through:"
	printf '%s\n' "$lj_others"
	return 1
}
