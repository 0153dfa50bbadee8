# SPDX-License-Identifier: MIT
# Shared by the shell-driven tests, which source it.
# shellcheck shell=sh

# fail MESSAGE: ends the test, saying why.
fail() {
	printf 'FAIL: %s\n' "$*" >&2
	exit 1
}

# expect NAME STATUS OUTPUT COMMAND...: the command must exit with STATUS
# ("signal": be stopped by one) and print OUTPUT on stdout.  Failures are
# counted in $failures; the command's stderr goes to the file $expect_err
# names, where the caller sets one.  The command's own exit status is left
# in $expect_got, for a caller that checks more of it (which signal).
failures=0
expect_err=${expect_err:-/dev/null}
expect() {
	expect_name=$1 expect_status=$2 expect_out=$3
	shift 3
	expect_printed=$("$@" 2>"$expect_err")
	expect_got=$?
	case $expect_status in
	signal) [ "$expect_got" -gt 128 ] ;;
	*) [ "$expect_got" = "$expect_status" ] ;;
	esac && [ "$expect_printed" = "$expect_out" ] && {
		echo "ok   $expect_name"
		return 0
	}
	echo "FAIL $expect_name: status $expect_got (want $expect_status), output:"
	echo "$expect_printed"
	echo "stderr:"
	cat "$expect_err"
	failures=$((failures + 1))
	return 1
}

# The builds that a test makes of its own take the outer build's generator,
# configuration, compilers, flags and toolchain (libcurses_nested_test in
# tests/CMakeLists.txt): OUTER_GENERATOR, OUTER_CONFIG and the initial
# cache OUTER_CACHE.
# nested_configure SOURCE BUILD [CMAKE_ARGUMENT...]
nested_configure() {
	nested_src=$1 nested_dir=$2
	shift 2
	cmake -S "$nested_src" -B "$nested_dir" -G "$OUTER_GENERATOR" -C "$OUTER_CACHE" "$@"
}

# nested_build BUILD [ARGUMENT...], nested_install BUILD [ARGUMENT...]: build
# or install the configuration under test.
nested_build() {
	nested_dir=$1
	shift
	cmake --build "$nested_dir" ${OUTER_CONFIG:+--config "$OUTER_CONFIG"} "$@"
}
nested_install() {
	nested_dir=$1
	shift
	cmake --install "$nested_dir" ${OUTER_CONFIG:+--config "$OUTER_CONFIG"} "$@"
}
