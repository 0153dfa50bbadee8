#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks on the built artefacts that no unit test can make: what they export,
# define, reference, record and carry.
set -eu
# Every tool's output is read as the C locale prints it.
LC_ALL=C
export LC_ALL
# The target's tools, when cross-building.
nm=${NM:-nm}
readelf=${READELF:-readelf}
objdump=${OBJDUMP:-objdump}
size=${SIZE:-size}

. "$(dirname "$0")/../support/common.sh"

check=$1
shift

case $check in
exports)
	# The shared object's dynamic symbol table: fullname and nothing else,
	# at version LIBCURSES_1.  The version node is an absolute symbol of
	# its own, not an export.
	syms=$("$nm" -D --defined-only "$1" | awk '!($2 == "A" && $3 ~ /^LIBCURSES_1(@@LIBCURSES_1)?$/) { print $NF }' | sort)
	[ "$syms" = fullname@@LIBCURSES_1 ] || fail "$1 exports: $syms"
	;;
object)
	# The routine's object: it defines fullname alone, with no static or
	# global data, and references no symbol at all (no string routine, no
	# stack check, no runtime support).
	# ARM and RISC-V mark where code and data start with mapping symbols
	# ($x, $d, $a, $t, and $x.<ISA>); they define nothing.
	defined=$("$nm" --defined-only "$1" | awk '$NF !~ /^\$[adtx](\.|$)/ { print $NF }')
	[ "$defined" = fullname ] || fail "$1 defines: $defined"
	undefined=$("$nm" --undefined-only "$1")
	[ -z "$undefined" ] || fail "$1 references: $undefined"
	data=$("$size" -A "$1" | awk '$1 ~ /^\.(data|bss|rodata|tbss|tdata)/ && $2 > 0 { print $1 }')
	[ -z "$data" ] || fail "$1 has data in: $data"
	;;
plain)
	# Plain machine code, which any link can use, whatever the flags: ELF
	# objects without the compiler's intermediate code for LTO.
	for f in "$@"; do
		sections=$("$readelf" -S -W "$f") || fail "$f is not ELF"
		if echo "$sections" | grep -Eq '\.gnu\.lto_|\.llvmbc|\.llvm\.lto'; then
			fail "$f holds intermediate code for link-time optimisation"
		fi
	done
	;;
aligned)
	# fullname starts a 64-byte line in every link: its section asks for
	# that alignment in the object and the archive, and it sits there in
	# the shared library.
	obj=$1 lib=$2 archive=$3
	for f in "$obj" "$archive"; do
		aligns=$("$readelf" -S -W "$f" | sed 's/^ *\[ *[0-9]*\]//' | awk '$1 == ".text" { print $NF }')
		[ -n "$aligns" ] || fail "$f has no .text"
		for al in $aligns; do
			[ "$al" -ge 64 ] || fail "$f: .text aligned to $al bytes, not 64"
		done
	done
	# Only the link fixes the address: RISC-V's assembler leaves alignment
	# to the linker, and pads the object's section instead.  The low bit of
	# an ARM address says Thumb.
	at=$("$nm" -D --defined-only "$lib" | awk '$NF ~ /^fullname(@.*)?$/ { print $1; exit }')
	[ -n "$at" ] || fail "no fullname in $lib"
	[ $(((0x$at & ~1) % 64)) = 0 ] || fail "fullname at 0x$at in $lib, not at the start of a 64-byte line"
	echo "fullname starts a 64-byte line"
	;;
ident)
	# The source's identification string is in .comment of every artefact.
	src=$1
	shift
	id=$(grep -o '\$Id[^$]*\$' "$src" | head -n 1)
	[ -n "$id" ] || fail "$src carries no \$Id\$ string"
	for f in "$@"; do
		"$readelf" -p .comment "$f" | grep -F -q "$id" || fail "$f lacks $id in .comment"
	done
	;;
abi)
	# The ABI is read from the library's debug information, so it can be
	# compared only where the build made some, whatever the build type.
	baseline=$1 lib=$2
	if ! "$readelf" -S -W "$lib" | grep -q ' \.debug_info '; then
		echo "skipped: $lib carries no debug information to read its ABI from"
		exit 77
	fi
	"${ABIDIFF:-abidiff}" --harmless "$baseline" "$lib" || fail "the ABI of $lib differs from $baseline"
	;;
needed)
	# The shared object needs no library, not even the C library: no
	# NEEDED entry, and no symbol left for another object to define (such
	# as the weak __cxa_finalize of the compiler's start files).
	dynamic=$(LC_ALL=C "$readelf" -d -W "$1") || fail "cannot read the dynamic section of $1"
	needed=$(printf '%s\n' "$dynamic" | awk '$2 == "(NEEDED)" { print $NF }')
	[ -z "$needed" ] || fail "$1 needs $(echo $needed)"
	undefined=$("$nm" -D --undefined-only "$1") || fail "cannot read the dynamic symbols of $1"
	[ -z "$undefined" ] || fail "$1 leaves undefined:$(printf '%s\n' "$undefined" | awk '{ printf " %s", $NF }')"
	echo "$1 needs no library and references no symbol"
	;;
size)
	# fullname is usually called once, cold: its machine code stays small.
	# Unoptimised code keeps every variable in memory; no budget fits it.
	obj=$1 probe=$2 budget=${3-} arch=${4-} compiler="${5-} ${6-}"
	if "$nm" --defined-only "$probe" | grep -q 'libcurses_probe_unoptimised$'; then
		echo "skipped: the size budget is for optimised code, and the routine's flags do not optimise"
		exit 77
	fi
	"$nm" --defined-only "$probe" | grep -q 'libcurses_probe_optimised$' || fail "$probe says nothing of optimisation"
	bytes=$("$nm" -S --defined-only "$obj" | awk '$NF == "fullname" { print $2 }')
	[ -n "$bytes" ] || fail "no fullname of known size in $obj"
	echo "fullname: $((0x$bytes)) bytes of machine code on $arch"
	if [ -z "$budget" ]; then
		echo "skipped: no size budget is set for $arch with $compiler"
		exit 77
	fi
	[ $((0x$bytes)) -le "$budget" ] || fail "fullname is $((0x$bytes)) bytes, more than $budget"
	echo "within the budget of $budget bytes"
	;;
branchfree)
	# fullname's loop never branches on "|", whose place in a name field
	# no predictor can learn: every compare with "|" is followed, up to the
	# next instruction that sets the flags (or, on arm64, the next compare
	# or branch), by no conditional branch; nor, on arm64, is a register
	# set from "|" by a subtract or exclusive or tested by cbz or cbnz.  A
	# compare with the immediate alone is seen.  Each object is one
	# compilation of fullname.cpp, at one optimisation level.
	arch=$1
	shift
	case $arch in
	amd64 | i386 | arm64) ;;
	*)
		echo "skipped: the branch check reads x86 and arm64 code, not $arch"
		exit 77
		;;
	esac
	case $(LC_ALL=C "$objdump" --version) in
	"GNU objdump"*) ;;
	*)
		echo "skipped: $objdump is not binutils' objdump, whose disassembly this reads"
		exit 77
		;;
	esac
	for obj in "$@"; do
		code=$(LC_ALL=C "$objdump" -d --no-show-raw-insn --disassemble=fullname "$obj") || fail "cannot disassemble $obj"
		printf '%s\n' "$code" | LC_ALL=C awk -F '\t' -v arch="$arch" -v obj="$obj" '
			# x86: "cmp    $0x7c,%eax" in one field; arm64: "cmp", "w2, #0x7c".
			$1 ~ /^ *[0-9a-f]+:$/ && NF >= 2 {
				insns++
				line = $2 " " $3
				sub(/ *\/\/.*$/, "", line)
				n = split(line, w, /[ \t]+/)
				i = 1
				while (i < n && w[i] ~ /^(bnd|notrack|cs|ds|data16|rex(\..*)?)$/)
					i++
				op = w[i]
				args = ""
				for (j = i + 1; j <= n; j++)
					args = args w[j]
				if (arch == "arm64")
					arm64()
				else
					x86()
			}
			function x86() {
				if (pending != "") {
					if (op ~ /^j/ && op !~ /^jmp/)
						branch()
					else if (op !~ /^(mov|lea|nop|set|cmov|push|pop|xchg|not)/)
						pending = ""
				}
				if (op ~ /^(cmp|sub)[bwlq]?$/ && args ~ /^\$0x7c,/)
					compare()
			}
			function arm64() {
				if (pending != "") {
					if (op ~ /^b\./)
						branch()
					else if (op ~ /^(cmp|cmn|tst|subs|adds|ands|bics|ccmp|ccmn|fcmp|b|bl|br|blr|ret|cbz|cbnz|tbz|tbnz)$/)
						pending = ""
				}
				if (op ~ /^(cbz|cbnz)$/ && reg != "" && args ~ ("^" reg ",")) {
					pending = set
					branch()
				}
				else if (reg != "" && split(args, d, ",") && d[1] == reg)
					reg = ""
				if (op ~ /^(cmp|subs|ccmp)$/ && args ~ /#0x7c(,|$)/)
					compare()
				else if (op ~ /^(sub|eor)$/ && args ~ /,#0x7c$/) {
					split(args, d, ",")
					reg = d[1]
					set = $1 " " line
					compares++
				}
			}
			function compare() {
				pending = $1 " " line
				compares++
			}
			function branch() {
				print obj ": branch on \"|\": " pending " then" $1 " " line
				bad = 1
				pending = ""
				reg = ""
			}
			END {
				if (insns == 0)
					print obj ": no fullname in the disassembly"
				else if (compares == 0)
					print obj ": no compare with \"|\" in fullname: the check sees no longer how it tests for one"
				else if (!bad)
					print obj ": " compares " compares with \"|\", none followed by a branch"
				exit bad || insns == 0 || compares == 0
			}' || failed=1
	done
	[ -z "${failed-}" ] || fail "fullname branches on \"|\" or cannot be read: see above"
	;;
stack)
	# The compiler's own report of fullname's stack use: fixed size.
	su=${1%.o}.su
	[ -r "$su" ] || fail "no stack-usage report $su"
	line=$(grep -E '(^|[:* ])fullname([(]|[[:space:]])' "$su") || fail "fullname not in $su"
	echo "$line"
	case $line in
	*[[:space:]]static) ;;
	*) fail "fullname's stack use is not static: $line" ;;
	esac
	;;
*)
	fail "unknown check $check"
	;;
esac
