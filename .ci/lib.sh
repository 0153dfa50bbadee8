# SPDX-License-Identifier: MIT
# Shared by .ci/run and .ci/matrix: each runs configurations in turn, each
# logged to a file of its own, and ends with one line for each.
# shellcheck shell=bash

status=0
summary=()

# tally LOG...: one phrase for the CTest runs in the logs, summed over all of
# them: "T tests, F failed, S skipped", then the skipped and the failed
# tests by name (with the number of runs where a test did so in more than
# one).  It reads CTest's own closing lines, which start at the line's
# beginning; a log's quoted tail (run_logged's, indented) is not counted
# again.
tally() {
	if [ $# = 0 ]; then
		printf 'no tests ran'
		return
	fi
	awk '
	/^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+$/ { runs++; failed += $4; total += $NF; list = "" }
	/^The following tests did not run:$/ { list = "skipped"; next }
	/^The following tests FAILED:$/ { list = "failed"; next }
	list != "" && /^\t *[0-9]+ - [^ ]+ \([^)]*\)$/ {
		name = $3; why = $4
		if (list == "failed") { if (!(name in f)) fo[++nf] = name; f[name]++ }
		else if (why == "(Skipped)") { skipped++; if (!(name in s)) so[++ns] = name; s[name]++ }
		next
	}
	{ list = "" }
	function names(order, n, count,   i, out) {
		for (i = 1; i <= n; i++)
			out = out (i > 1 ? ", " : "") order[i] (count[order[i]] > 1 ? " x" count[order[i]] : "")
		return out
	}
	END {
		if (!runs) { printf "no tests ran"; exit }
		printf "%d tests, %d failed, %d skipped", total, failed, skipped
		if (ns) printf " (%s)", names(so, ns, s)
		if (nf) printf "; failed: %s", names(fo, nf, f)
	}' "$@"
}

# run_logged NAME LOG COMMAND...: runs the command with its output in LOG,
# shows the log's tail if it fails, and records NAME's line, counting the
# tests in LOG.
# run_logged -c 'LOG...' NAME LOG COMMAND...: the same, counting the tests
# in the logs named (a glob, expanded once the command has run) instead:
# those of the runs that the command made itself.
run_logged() {
	local counted='' name log start=$SECONDS result=passed line logs
	if [ "$1" = -c ]; then
		counted=$2
		shift 2
	fi
	name=$1 log=$2
	shift 2
	mkdir -p "$(dirname "$log")"
	if ! "$@" >"$log" 2>&1; then
		result=FAILED
		# shellcheck disable=SC2034 # read by the scripts that source this one
		status=1
		tail -n 40 "$log" | sed 's/^/    /'
	fi
	logs=("$log")
	if [ -n "$counted" ]; then
		# shellcheck disable=SC2206 # the glob is expanded here, by design
		logs=($counted)
		[ -e "${logs[0]}" ] || logs=()
	fi
	line=$(printf '%-32s %-7s %s, %ds' "$name" "$result" "$(tally "${logs[@]}")" $((SECONDS - start)))
	echo "$line"
	summary+=("$line")
}

# print_summary TITLE
print_summary() {
	echo "=== $1"
	printf '%s\n' "${summary[@]}"
}
