# SPDX-License-Identifier: MIT
# Debian mips64el: 64-bit MIPS (n64 ABI), little-endian.
set(LIBCURSES_TRIPLET mips64el-linux-gnuabi64)
set(LIBCURSES_QEMU qemu-mips64el)
set(CMAKE_SYSTEM_PROCESSOR mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
