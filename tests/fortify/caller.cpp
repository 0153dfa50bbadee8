// SPDX-License-Identifier: MIT
// The fortified caller, compiled as C++.
#include "caller.c"
