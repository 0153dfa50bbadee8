#!/bin/sh
# SPDX-License-Identifier: MIT
# Cross-builds the project for one architecture of cmake/toolchains/ in
# out/ARCH, with Debian's cross compiler, and runs the suite under qemu-user;
# with TARGET, builds that target alone.
#   scripts/cross.sh ARCH [TARGET]
set -eu
cd "$(dirname "$0")/.."
arch=$1 target=${2-}
[ -f "cmake/toolchains/$arch.cmake" ] || { echo "no toolchain file cmake/toolchains/$arch.cmake" >&2; exit 2; }
cmake -S . -B "out/$arch" -G Ninja --fresh --toolchain "$PWD/cmake/toolchains/$arch.cmake" \
	-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
if [ -n "$target" ]; then
	cmake --build "out/$arch" --target "$target"
else
	cmake --build "out/$arch"
	ctest --test-dir "out/$arch" --output-on-failure -j "$(nproc)"
fi
