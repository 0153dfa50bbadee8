/* SPDX-License-Identifier: MIT */
/*
 * Calls whose def has no size the compiler knows: a fortified unit must
 * make them as an unfortified one does, through the same kind of
 * relocation (the PLT's, bound lazily where the link allows).
 */
#include <curses.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

char *name_of(const char *entry, char *name);

char *name_of(const char *entry, char *name)
{
	return fullname(entry, name);
}

int main(int argc, char **argv)
{
	char *name;

	if (argc != 2 || (name = (char *)malloc(strlen(argv[1]) + 1)) == NULL)
		return 2;
	puts(name_of(argv[1], name));
	free(name);
	return 0;
}
