/* SPDX-License-Identifier: MIT */
/*
 * Prints the full name of each termcap entry given as an argument or, with
 * no arguments, of each entry read a line at a time from standard input.
 */
#define _POSIX_C_SOURCE 200809L

#include <curses.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char *prog = "fullname";

static void complain(const char *what)
{
	fprintf(stderr, "%s: %s: %s\n", prog, what, strerror(errno));
}

enum { shown, lost, stuck };

/*
 * Prints the entry's full name.  After saying what went wrong, returns lost
 * when there was no memory for the name, so that the next entry may still
 * be shown, or stuck when nothing more can be written.
 */
static int show(const char *entry)
{
	/* No name is longer than the entry that holds it. */
	char *name = malloc(strlen(entry) + 1);
	int status = shown;

	if (name == NULL) {
		complain("out of memory");
		return lost;
	}
	if (puts(fullname(entry, name)) == EOF) {
		complain("standard output");
		status = stuck;
	}
	free(name);
	return status;
}

/* Skips what is left of a line that could not be read. */
static int skip_line(void)
{
	int c;

	while ((c = getchar()) != EOF && c != '\n')
		;
	return c;
}

static int filter(void)
{
	char *line = NULL;
	size_t cap = 0;
	ssize_t len;
	int status = 0;

	for (;;) {
		errno = 0;
		len = getline(&line, &cap, stdin);
		if (len == -1) {
			if (feof(stdin) && !ferror(stdin))
				break;
			complain("standard input");
			status = 1;
			if (ferror(stdin) && errno != ENOMEM)
				break;
			/* Too long to hold: lose that line only. */
			clearerr(stdin);
			if (skip_line() == EOF)
				break;
			continue;
		}
		if (len > 0 && line[len - 1] == '\n')
			line[len - 1] = '\0';
		switch (show(line)) {
		case shown:
			break;
		case lost:
			status = 1;
			break;
		default:
			free(line);
			return 1;
		}
	}
	free(line);
	return status;
}

int main(int argc, char **argv)
{
	int i = 1, status = 0, shown_as;

	if (argc > 0 && argv[0] != NULL && argv[0][0] != '\0')
		prog = argv[0];
	if (i < argc && strcmp(argv[i], "--help") == 0) {
		if (printf("usage: %s [--] [entry ...]\n", prog) < 0 || fflush(stdout) == EOF) {
			complain("standard output");
			return 1;
		}
		return 0;
	}
	if (i < argc && strcmp(argv[i], "--") == 0)
		i++;
	else if (i < argc && argv[i][0] == '-' && argv[i][1] != '\0') {
		fprintf(stderr, "%s: unknown option %s\nusage: %s [--] [entry ...]\n", prog, argv[i], prog);
		return 2;
	}

	if (i == argc)
		status = filter();
	for (; i < argc; i++) {
		shown_as = show(argv[i]);
		if (shown_as != shown)
			status = 1;
		if (shown_as == stuck)
			break;
	}

	/* Output still buffered is written, or lost, here. */
	if (fclose(stdout) == EOF && status == 0) {
		complain("standard output");
		status = 1;
	}
	return status;
}
