#!/bin/sh
# SPDX-License-Identifier: MIT
# Renews the ABI baseline of every architecture (lib/libcurses/abi/*.abi)
# from a build of each: the native one through the default preset, the
# others cross-built, one for each architecture of scripts/archs.sh.
set -eu
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build out/default --target libcurses_abi_baseline
sh scripts/archs.sh | while read -r arch _; do
	sh scripts/cross.sh "$arch" libcurses_abi_baseline >/dev/null
done
