# SPDX-License-Identifier: MIT
# The target architecture under its Debian name, which names its ABI
# baseline; the code-size budget of fullname there; and the signals that
# __builtin_trap raises there, which stop a fortified caller.  Each budget
# is a little above the largest size that tests/README.md records there.
include(CheckCXXSourceCompiles)

function(libcurses_arch)
  string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" processor)
  if(processor MATCHES "^(x86_64|amd64)$" AND CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(arch amd64)
  elseif(processor MATCHES "^(x86_64|amd64|i[3-6]86|x86)$")
    set(arch i386)
  elseif(processor MATCHES "^(aarch64|arm64)$")
    set(arch arm64)
  elseif(processor MATCHES "^arm")
    # armhf and armel differ in the float ABI, not in the processor's name.
    check_cxx_source_compiles("#ifndef __ARM_PCS_VFP\n#error soft-float\n#endif\nint main() { return 0; }"
      LIBCURSES_ARM_HARD_FLOAT)
    if(LIBCURSES_ARM_HARD_FLOAT)
      set(arch armhf)
    else()
      set(arch armel)
    endif()
  elseif(processor STREQUAL "s390x")
    set(arch s390x)
  elseif(processor MATCHES "^(ppc64le|powerpc64le)$")
    set(arch ppc64el)
  elseif(processor STREQUAL "riscv64")
    set(arch riscv64)
  elseif(processor MATCHES "^mips64" AND CMAKE_CXX_BYTE_ORDER STREQUAL "LITTLE_ENDIAN" AND CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(arch mips64el)
  else()
    set(arch "${processor}")
  endif()

  # ARCH=VALUE tables; an architecture that none names gets "".
  set(budgets amd64=240 i386=208 arm64=248 armhf=224 armel=240 riscv64=232 mips64el=312
    ppc64el=352 s390x=264)
  # As measured with GCC and clang (amd64), natively and under qemu-user.
  # s390x traps by compare-and-trap (SIGFPE) where a condition guards the
  # trap, and by an invalid instruction (SIGILL) where none does or the
  # target has no compare-and-trap (-march=z900).
  set(trap_signals amd64=ILL i386=ILL armhf=ILL armel=ILL arm64=TRAP mips64el=TRAP ppc64el=TRAP
    riscv64=TRAP s390x=FPE,ILL)
  foreach(table budgets trap_signals)
    set(${table}_here "")
    foreach(entry ${${table}})
      if(entry MATCHES "^${arch}=(.+)$")
        set(${table}_here ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endforeach()
  set(LIBCURSES_ARCH ${arch} PARENT_SCOPE)
  set(LIBCURSES_SIZE_BUDGET "${budgets_here}" PARENT_SCOPE)
  set(LIBCURSES_TRAP_SIGNAL "${trap_signals_here}" PARENT_SCOPE)
endfunction()
libcurses_arch()
