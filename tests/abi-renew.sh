#!/bin/sh
# SPDX-License-Identifier: MIT
# Renews the ABI baseline of every architecture (lib/libcurses/abi/*.abi)
# from a build of each: the native one through the default preset, the
# others through their cross presets, one for each toolchain file.
set -eu
cd "$(dirname "$0")/.."
for preset in default $(ls cmake/toolchains | sed -n 's/\.cmake$//p' | grep -vx debian-cross); do
	cmake --preset "$preset" >/dev/null
	cmake --build "out/$preset" --target libcurses_abi_baseline
done
