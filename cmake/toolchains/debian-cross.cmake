# SPDX-License-Identifier: MIT
# Cross-building with Debian's cross compilers (g++-<triplet>), running the
# target's programs under qemu-user with the cross toolchain's libraries.
# Included by the per-architecture files beside it, which set
# LIBCURSES_TRIPLET, LIBCURSES_QEMU and CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${LIBCURSES_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${LIBCURSES_TRIPLET}-g++)

# A consumer of an installed tree adds that tree with -DCMAKE_FIND_ROOT_PATH.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${LIBCURSES_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${LIBCURSES_QEMU} -L /usr/${LIBCURSES_TRIPLET})
