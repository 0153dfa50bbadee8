// SPDX-License-Identifier: MIT
// The weak caller, compiled as C++.
#include "weak.c"
