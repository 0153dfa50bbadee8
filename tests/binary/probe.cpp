// SPDX-License-Identifier: MIT
// Compiled with exactly the routine's flags, so that the artefact checks
// can tell what those flags made of it: optimised code or not.
#ifdef __OPTIMIZE__
extern "C" const int libcurses_probe_optimised = 1;
#else
extern "C" const int libcurses_probe_unoptimised = 1;
#endif
