#!/bin/sh
# SPDX-License-Identifier: MIT
# Renews the ABI baseline of every architecture (lib/libcurses/abi/*.abi)
# from a build of each: the native one through the default preset, the
# others through their cross presets.
set -eu
cd "$(dirname "$0")/.."
for preset in default arm64 armhf i386 s390x ppc64el riscv64; do
	cmake --preset "$preset" >/dev/null
	cmake --build "out/$preset" --target libcurses_abi_baseline
done
