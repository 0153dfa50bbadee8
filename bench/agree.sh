#!/bin/sh
# SPDX-License-Identifier: MIT
# Merges the tables of two runs of bench/figures.sh into the one the README
# publishes: a figure whose two medians agree within 5 % as both medians and
# a range that covers both runs, any other as "-"; the lines around the
# table come from the first run.
#   bench/agree.sh FIRST SECOND
set -eu
[ $# = 2 ] || {
	echo "usage: $0 FIRST SECOND" >&2
	exit 2
}
awk '
	# The cells of a table row "| a | b | c |".
	function cells(row, c) {
		sub(/^[|] /, "", row)
		sub(/ [|]$/, "", row)
		return split(row, c, / [|] /)
	}
	# A figure: "median (low-high)", " at +N" perhaps after it, or a time.
	function parse(cell, f) {
		f["at"] = ""
		if (match(cell, / at [+][0-9]+$/))
			f["at"] = substr(cell, RSTART + 4)
		if (match(cell, /^[0-9.]+ [(][0-9.]+-[0-9.]+[)]/)) {
			split(substr(cell, 1, RLENGTH), p, /[ ()-]+/)
			f["m"] = p[1]; f["lo"] = p[2]; f["hi"] = p[3]; f["range"] = 1
			return 1
		}
		if (match(cell, /^[0-9.]+$/)) {
			f["m"] = cell; f["range"] = 0
			return 1
		}
		return 0
	}
	function merge(a, b,   fa, fb, d, out) {
		if (!parse(a, fa) || !parse(b, fb))
			return a == b ? a : "-"
		d = fa["m"] > fb["m"] ? fa["m"] / fb["m"] : fb["m"] / fa["m"]
		if (d > 1.05)
			return "-"
		if (!fa["range"] || !fb["range"])
			return fa["m"] ", " fb["m"]
		out = sprintf("%.2f, %.2f (%.2f-%.2f)", fa["m"], fb["m"], fa["lo"] < fb["lo"] ? fa["lo"] : fb["lo"],
			fa["hi"] > fb["hi"] ? fa["hi"] : fb["hi"])
		if (fa["at"] != "")
			out = out " at " fa["at"] (fb["at"] == fa["at"] ? "" : ", " fb["at"])
		return out
	}
	FNR == NR { first[FNR] = $0; next }
	!/^[|] / { print first[FNR]; next }
	/^[|]---/ { print; next }
	{
		n = cells(first[FNR], a)
		if (n != cells($0, b) || a[1] != b[1]) {
			print "the runs differ in their rows: " first[FNR] " / " $0 > "/dev/stderr"
			exit 1
		}
		line = "| " a[1]
		for (i = 2; i <= n; i++)
			line = line " | " merge(a[i], b[i])
		print line " |"
	}' "$1" "$2"
