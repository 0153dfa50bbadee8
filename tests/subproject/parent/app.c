/* SPDX-License-Identifier: MIT */
#include <stdio.h>

const char *termname_of(const char *entry, char *name);

int main(void)
{
	/* The longest name has 28 characters, so 29 bytes with its NUL. */
	char name[32];

	puts(termname_of("vt100|vt100-am|dec vt100 (w/advanced video):am:", name));
	return 0;
}
