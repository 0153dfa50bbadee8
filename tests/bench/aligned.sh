#!/bin/sh
# SPDX-License-Identifier: MIT
# The routines the benchmark times beside fullname, from objects built with
# a section for each function: each (each global function) starts a section
# that asks for a 64-byte line, so that it starts a line in any link,
# wherever the link puts it.  fullname's own object is binary.aligned's.
# On ARM the low bit of a function's value says Thumb, not where it starts;
# RISC-V's assembler leaves alignment to the linker and pads the section
# before the routine instead, so there the section's alignment says, with
# no other routine in the section.
set -eu
readelf=${READELF:-readelf}

for obj in "$@"; do
	# What readelf cannot read leaves no routine, which fails.
	LC_ALL=C "$readelf" -W -h -S -s "$obj" | LC_ALL=C awk -v obj="$obj" '
		# The last two hex digits of a value, as a number.
		function low_byte(value,   hex, i, byte) {
			hex = tolower(substr(value, length(value) - 1))
			for (i = 1; i <= 2; i++)
				byte = byte * 16 + index("0123456789abcdef", substr(hex, i, 1)) - 1
			return byte
		}
		$1 == "Machine:" { arm = $2 == "ARM" && NF == 2; riscv = $2 == "RISC-V" && NF == 2; next }
		# A section header, "[Nr] Name Type Address Off Size ES Flg Lk Inf Al".
		/^ *\[ *[0-9]+\] / { nr = $0; sub(/^ *\[ */, "", nr); sub(/\].*/, "", nr); align[nr + 0] = $NF; next }
		# A symbol, "Num: Value Size Type Bind Vis Ndx Name", where 64-bit
		# POWER follows Vis with "[<localentry>: 8]" for a function with a
		# local entry point: Ndx and Name are the last two fields.  A name
		# that opens with "__" belongs to the implementation, not a routine:
		# the thunk that i386 code built for a shared object calls to find
		# its own address, say (__x86.get_pc_thunk.bx).
		$4 == "FUNC" && $5 == "GLOBAL" && $(NF - 1) ~ /^[0-9]+$/ && $NF !~ /^__/ {
			routines++
			ndx = $(NF - 1) + 0
			start = low_byte($2)
			if (arm)
				start -= start % 2
			if (owner[ndx] != "") {
				print "FAIL: " obj ": " $NF " shares its section with " owner[ndx] > "/dev/stderr"
				bad = 1
				next
			}
			owner[ndx] = $NF
			if (align[ndx] < 64) {
				print "FAIL: " obj ": " $NF " in a section aligned to " align[ndx] " bytes, not 64" > "/dev/stderr"
				bad = 1
			} else if (!riscv && start % 64 != 0) {
				print "FAIL: " obj ": " $NF " at 0x" $2 ", not at the start of its 64-byte line" > "/dev/stderr"
				bad = 1
			} else
				print $NF " starts a section aligned to " align[ndx] " bytes"
		}
		END {
			if (routines == 0)
				print "FAIL: " obj " defines no global function" > "/dev/stderr"
			exit bad || routines == 0
		}' || exit 1
done
