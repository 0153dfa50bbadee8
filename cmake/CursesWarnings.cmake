# SPDX-License-Identifier: MIT
# Warnings for this project's own targets only: they are private, so nothing
# reaches consumers, and they are errors only where CMAKE_COMPILE_WARNING_AS_ERROR
# asks for it (the ci and clang presets, .ci/matrix, scripts/cross.sh).  One
# list serves C and C++.
set(LIBCURSES_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wcast-qual -Wconversion)
function(libcurses_warnings target)
  target_compile_options(${target} PRIVATE
    "$<$<OR:$<COMPILE_LANG_AND_ID:C,GNU,Clang>,$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>>:${LIBCURSES_WARNINGS}>")
endfunction()
