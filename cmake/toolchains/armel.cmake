# SPDX-License-Identifier: MIT
# Debian armel: 32-bit ARM (ARMv5TE, ARM mode) with soft-float calls.
set(LIBCURSES_TRIPLET arm-linux-gnueabi)
set(LIBCURSES_QEMU qemu-arm)
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
