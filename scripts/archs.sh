#!/bin/sh
# SPDX-License-Identifier: MIT
# Lists the architectures the library is cross-built for, one a line with
# the Debian triplet of its cross compiler: one toolchain file each in
# cmake/toolchains/, which names the triplet.
set -eu
cd "$(dirname "$0")/../cmake/toolchains"
for file in *.cmake; do
	triplet=$(sed -n 's/^set(LIBCURSES_TRIPLET \(.*\))$/\1/p' "$file")
	[ -z "$triplet" ] || echo "${file%.cmake} $triplet"
done
