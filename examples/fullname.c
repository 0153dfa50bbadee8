/* SPDX-License-Identifier: MIT */
/*
 * Prints the full name of each termcap entry given as an argument or, with
 * none, of each entry in the termcap files given with -f, or on standard
 * input.  In a file, as termcap(5) lays one out, an entry goes on over the
 * lines that end in a backslash, and the lines between entries that open
 * with "#" or hold only blanks are skipped.
 */
#define _POSIX_C_SOURCE 200809L

#include <curses.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char *prog = "fullname";
static const char usage[] = "usage: %s [-f file] ... [--] [entry ...]\n";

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

/*
 * Skips what is left of a line that could not be held, and the lines that
 * continue it.
 */
static int skip_entry(FILE *in)
{
	int c, last = EOF;

	while ((c = getc(in)) != EOF) {
		if (c == '\n' && last != '\\')
			break;
		last = c;
	}
	return c;
}

static int blank(const char *s)
{
	while (*s == ' ' || *s == '\t')
		s++;
	return *s == '\0';
}

/* One entry being put together from its lines. */
struct entry {
	char *text;
	size_t len, cap;
};

/* Appends the line, without the blanks that open a continuation. */
static int append(struct entry *e, const char *line, size_t len)
{
	if (e->len > 0)
		while (len > 0 && (*line == ' ' || *line == '\t'))
			line++, len--;
	if (e->len + len + 1 > e->cap) {
		size_t cap = e->len + len + 1 > 2 * e->cap ? e->len + len + 1 : 2 * e->cap;
		char *text = realloc(e->text, cap);

		if (text == NULL)
			return -1;
		e->text = text;
		e->cap = cap;
	}
	memcpy(e->text + e->len, line, len);
	e->len += len;
	e->text[e->len] = '\0';
	return 0;
}

/* What a run of entries came to, given what showing one more did. */
static int tally(int status, int got)
{
	return got == shown ? status : got == stuck ? stuck : lost;
}

/*
 * Shows each entry of the file.  Returns shown when all were shown, lost
 * when some were lost and reported, and stuck when nothing more can be
 * written.
 */
static int read_entries(FILE *in, const char *what)
{
	struct entry e = {NULL, 0, 0};
	char *line = NULL;
	size_t cap = 0;
	ssize_t len;
	int status = shown, more;

	while (status != stuck) {
		errno = 0;
		len = getline(&line, &cap, in);
		if (len == -1) {
			if (feof(in) && !ferror(in))
				break;
			complain(what);
			status = lost;
			if (ferror(in) && errno != ENOMEM)
				break;
			/* Too long to hold: lose that entry only. */
			clearerr(in);
			e.len = 0;
			if (skip_entry(in) == EOF)
				break;
			continue;
		}
		if (len > 0 && line[len - 1] == '\n')
			line[--len] = '\0';
		if (e.len == 0 && (line[0] == '#' || blank(line)))
			continue;
		more = len > 0 && line[len - 1] == '\\';
		if (more)
			line[--len] = '\0';
		if (e.len == 0 && !more) {
			/* An entry of one line, as most are, is shown where it was read. */
			status = tally(status, show(line));
		} else if (append(&e, line, (size_t)len) != 0) {
			errno = ENOMEM;
			complain("out of memory");
			status = lost;
			e.len = 0;
			if (more && skip_entry(in) == EOF)
				break;
		} else if (!more) {
			status = tally(status, show(e.text));
			e.len = 0;
		}
	}
	/* The last entry's last line ended in a backslash. */
	if (status != stuck && e.len > 0)
		status = tally(status, show(e.text));
	free(e.text);
	free(line);
	return status;
}

static int read_file(const char *path)
{
	FILE *in;
	int status;

	if (strcmp(path, "-") == 0)
		return read_entries(stdin, "standard input");
	if ((in = fopen(path, "r")) == NULL) {
		complain(path);
		return lost;
	}
	status = read_entries(in, path);
	fclose(in);
	return status;
}

int main(int argc, char **argv)
{
	int i, first, status = shown, files = 0;

	if (argc > 0 && argv[0] != NULL && argv[0][0] != '\0')
		prog = argv[0];
	if (argc > 1 && strcmp(argv[1], "--help") == 0) {
		if (printf(usage, prog) < 0 || fflush(stdout) == EOF) {
			complain("standard output");
			return 1;
		}
		return 0;
	}
	for (first = 1; first < argc && argv[first][0] == '-' && argv[first][1] != '\0'; first += 2) {
		if (strcmp(argv[first], "--") == 0) {
			first++;
			break;
		}
		if (strcmp(argv[first], "-f") != 0 || first + 1 == argc) {
			fprintf(stderr, "%s: %s %s\n", prog,
			    strcmp(argv[first], "-f") == 0 ? "no file after" : "unknown option", argv[first]);
			fprintf(stderr, usage, prog);
			return 2;
		}
		files++;
	}

	for (i = 1; status != stuck && i < first && strcmp(argv[i], "--") != 0; i += 2)
		status = tally(status, read_file(argv[i + 1]));
	if (files == 0 && first == argc)
		status = read_entries(stdin, "standard input");
	for (i = first; status != stuck && i < argc; i++)
		status = tally(status, show(argv[i]));

	/* Output still buffered is written, or lost, here. */
	if (fclose(stdout) == EOF && status == shown) {
		complain("standard output");
		status = lost;
	}
	return status != shown;
}
