# SPDX-License-Identifier: MIT
# Debian armhf: 32-bit ARM with hardware floating point.
set(LIBCURSES_TRIPLET arm-linux-gnueabihf)
set(LIBCURSES_QEMU qemu-arm)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
