#!/bin/sh
# SPDX-License-Identifier: MIT
# The routines the benchmark times beside fullname, from objects built with
# a section for each function: each (each global function) starts a section
# that asks for a 64-byte line, so that it starts a line in any link,
# wherever the link puts it.  fullname's own object is binary.aligned's.
set -eu
readelf=${READELF:-readelf}

for obj in "$@"; do
	# What readelf cannot read leaves no routine, which fails.
	LC_ALL=C "$readelf" -W -S -s "$obj" | LC_ALL=C awk -v obj="$obj" '
		# A section header, "[Nr] Name Type Address Off Size ES Flg Lk Inf Al".
		/^ *\[ *[0-9]+\] / { nr = $0; sub(/^ *\[ */, "", nr); sub(/\].*/, "", nr); align[nr + 0] = $NF; next }
		# A symbol, "Num: Value Size Type Bind Vis Ndx Name".
		$4 == "FUNC" && $5 == "GLOBAL" && $7 ~ /^[0-9]+$/ {
			routines++
			if (align[$7 + 0] < 64 || $2 !~ /[048cC]0$/) {
				print "FAIL: " obj ": " $8 " at 0x" $2 " in a section aligned to " align[$7 + 0] " bytes, not 64" > "/dev/stderr"
				bad = 1
			} else
				print $8 " starts a section aligned to " align[$7 + 0] " bytes"
		}
		END {
			if (routines == 0)
				print "FAIL: " obj " defines no global function" > "/dev/stderr"
			exit bad || routines == 0
		}' || exit 1
done
