# SPDX-License-Identifier: MIT
# Warnings for this project's own targets only: they are private, so nothing
# reaches consumers, and they are errors only where CMAKE_COMPILE_WARNING_AS_ERROR
# asks for it (the ci preset).
function(libcurses_warnings target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANG_AND_ID:C,GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow -Wcast-qual -Wconversion>
    $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow -Wcast-qual -Wconversion>)
endfunction()
