/* SPDX-License-Identifier: MIT */
/*
 * LIBCURSES_BENCH_PAD bytes of code from a 64-byte boundary, linked before
 * the routine's object, so that its .text starts that far into a cache line
 * (rounded up to the object's own alignment).
 */
#define LIBCURSES_STR(x) #x
#define LIBCURSES_XSTR(x) LIBCURSES_STR(x)
__asm__(".text\n\t.p2align 6\n\t.fill " LIBCURSES_XSTR(LIBCURSES_BENCH_PAD) ", 1, 0x90\n");
