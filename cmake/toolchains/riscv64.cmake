# SPDX-License-Identifier: MIT
# Debian riscv64: 64-bit RISC-V.
set(LIBCURSES_TRIPLET riscv64-linux-gnu)
set(LIBCURSES_QEMU qemu-riscv64)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
