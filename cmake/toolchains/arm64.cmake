# SPDX-License-Identifier: MIT
# Debian arm64: 64-bit ARM, little-endian.
set(LIBCURSES_TRIPLET aarch64-linux-gnu)
set(LIBCURSES_QEMU qemu-aarch64)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
