/*
 * Prints the full name of each termcap entry given as an argument or, with
 * no arguments, of each entry read a line at a time from standard input.
 */
#define _POSIX_C_SOURCE 200809L

#include <curses.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int show(const char *entry)
{
	/* No name is longer than the entry that holds it. */
	char *name = malloc(strlen(entry) + 1);

	if (name == NULL) {
		perror("fullname");
		return 1;
	}
	puts(fullname(entry, name));
	free(name);
	return 0;
}

int main(int argc, char **argv)
{
	char *line = NULL;
	size_t cap = 0;
	ssize_t len;
	int i, status = 0;

	if (argc > 1) {
		for (i = 1; i < argc; i++)
			status |= show(argv[i]);
		return status;
	}
	while ((len = getline(&line, &cap, stdin)) != -1) {
		if (len > 0 && line[len - 1] == '\n')
			line[len - 1] = '\0';
		status |= show(line);
	}
	free(line);
	if (ferror(stdin)) {
		perror("fullname");
		status = 1;
	}
	return status;
}
