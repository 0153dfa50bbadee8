# SPDX-License-Identifier: MIT
# Debian i386: 32-bit x86.
set(LIBCURSES_TRIPLET i686-linux-gnu)
set(LIBCURSES_QEMU qemu-i386)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
