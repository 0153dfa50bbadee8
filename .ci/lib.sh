# SPDX-License-Identifier: MIT
# Shared by .ci/run and .ci/matrix: each runs configurations in turn, each
# logged to a file of its own, and ends with one line for each.
# shellcheck shell=bash

status=0
summary=()

# run_logged NAME LOG COMMAND...: runs the command with its output in LOG,
# shows the log's tail if it fails, and records NAME's line.
run_logged() {
	local name=$1 log=$2 start=$SECONDS result=passed counts skipped line
	shift 2
	mkdir -p "$(dirname "$log")"
	if ! "$@" >"$log" 2>&1; then
		result=FAILED
		status=1
		tail -n 40 "$log"
	fi
	counts=$(grep -Eo '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
	skipped=$(grep -c '\*\*\*Skipped' "$log" || true)
	line=$(printf '%-32s %-7s %s, %s skipped, %ds' "$name" "$result" "${counts:-no tests ran}" "$skipped" \
		$((SECONDS - start)))
	echo "$line"
	summary+=("$line")
}

# print_summary TITLE
print_summary() {
	echo "=== $1"
	printf '%s\n' "${summary[@]}"
}
