# SPDX-License-Identifier: MIT
# Debian ppc64el: 64-bit POWER, little-endian.
set(LIBCURSES_TRIPLET powerpc64le-linux-gnu)
set(LIBCURSES_QEMU qemu-ppc64le)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
