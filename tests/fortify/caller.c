/* SPDX-License-Identifier: MIT */
/*
 * A caller whose buffers have sizes the compiler knows:
 *   caller struct ENTRY     into a char[4] that an int follows
 *   caller member ENTRY     into a char[4] that a char[60] follows: the
 *                           whole object has room where the member has not
 *   caller array ENTRY      into a char[16]
 *   caller row ENTRY        into row 1 of a char[4][8]
 *   caller struct_row ENTRY into row 1 of four structures of a char[8]
 *   caller end ENTRY        into the end of a char[4]: no room at all
 *   caller guarded ENTRY    into the end of a char[4] member whose next
 *                           byte is the first of an inaccessible page: a
 *                           byte written there stops the caller by SIGSEGV
 *   caller form FORM ENTRY  into a char[4] member that a char[12] follows,
 *                           the call written as FORM: name, paren, deref,
 *                           address or (C only) generic
 *   caller dynamic N ENTRY  into N bytes from malloc, N known at run time
 *   caller address          whether &fullname is the library's routine
 *   caller overlap ENTRY    def == bp: into a char[4] that holds the entry's
 *                           start, which fullname clears before reading it
 * Each prints what it got; a fortified build stops before an overrun.
 * Compiled as C and, through caller.cpp, as C++.
 */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <curses.h>

#include <dlfcn.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

struct record {
	char name[4];
	int after;
};

struct wide {
	char name[4];
	char rest[60];
};

struct overlap {
	char name[4];
	char rest[60];
};

struct row {
	char name[8];
};

struct guarded {
	char name[4];
	char after[4];
};

struct short_member {
	char name[4];
	char after[12];
};

int main(int argc, char **argv)
{
	if (argc == 3 && strcmp(argv[1], "struct") == 0) {
		struct record r = {"", 12345};

		fullname(argv[2], r.name);
		printf("after=%d\n", r.after);
		return 0;
	}
	if (argc == 3 && strcmp(argv[1], "member") == 0) {
		struct wide w;

		printf("%s\n", fullname(argv[2], w.name));
		return 0;
	}
	if (argc == 4 && strcmp(argv[1], "dynamic") == 0) {
		char *name = (char *)malloc((size_t)atoi(argv[2]));

		if (name == NULL)
			return 3;
		printf("%s\n", fullname(argv[3], name));
		free(name);
		return 0;
	}
	if (argc == 3 && strcmp(argv[1], "array") == 0) {
		char name[16];

		printf("%s\n", fullname(argv[2], name));
		return 0;
	}
	if (argc == 3 && strcmp(argv[1], "row") == 0) {
		char names[4][8] = {"", "", "next", ""};

		fullname(argv[2], names[1]);
		printf("%s\n", names[2]);
		return 0;
	}
	if (argc == 3 && strcmp(argv[1], "struct_row") == 0) {
		struct row rows[4] = {{""}, {""}, {"next"}, {""}};

		fullname(argv[2], rows[1].name);
		printf("%s\n", rows[2].name);
		return 0;
	}
	if (argc == 3 && strcmp(argv[1], "end") == 0) {
		char name[4];

		printf("[%s]\n", fullname(argv[2], name + sizeof name) == name + sizeof name ? "end" : "other");
		return 0;
	}
	if (argc == 3 && strcmp(argv[1], "guarded") == 0) {
		size_t page = (size_t)sysconf(_SC_PAGESIZE);
		char *base =
		    (char *)mmap(NULL, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
		struct guarded *g;

		if (base == MAP_FAILED || mprotect(base + page, page, PROT_NONE) != 0)
			return 3;
		g = (struct guarded *)(void *)(base + page - offsetof(struct guarded, after));
		printf("[%s]\n", fullname(argv[2], g->name + sizeof g->name) == g->after ? "end" : "other");
		return 0;
	}
	if (argc == 4 && strcmp(argv[1], "form") == 0) {
		struct short_member m = {"", "after"};
		const char *form = argv[2], *entry = argv[3];

		if (strcmp(form, "name") == 0)
			fullname(entry, m.name);
		else if (strcmp(form, "paren") == 0)
			(fullname)(entry, m.name);
		else if (strcmp(form, "deref") == 0)
			(*fullname)(entry, m.name);
		else if (strcmp(form, "address") == 0)
			(&fullname)(entry, m.name);
#if !defined(__cplusplus) && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
		else if (strcmp(form, "generic") == 0)
			_Generic(entry, const char * : fullname)(entry, m.name);
#endif
		else
			return 2;
		printf("%s\n", m.after);
		return 0;
	}
	if (argc == 3 && strcmp(argv[1], "overlap") == 0 && strlen(argv[2]) < sizeof(struct overlap)) {
		struct overlap s;

		memcpy(&s, argv[2], strlen(argv[2]) + 1);
		printf("[%s]\n", fullname((const char *)&s, s.name));
		return 0;
	}
	if (argc == 2 && strcmp(argv[1], "address") == 0) {
		char *(*mine)(const char *, char *) = fullname;
		void *lib = dlsym(RTLD_DEFAULT, "fullname");

		printf("%s\n", lib != NULL && memcmp(&mine, &lib, sizeof mine) == 0 ? "library" : "other");
		return 0;
	}
	fputs("usage: caller struct|member|array|row|struct_row|end|guarded|overlap ENTRY |\n"
	      "       caller dynamic N ENTRY | caller form FORM ENTRY | caller address\n",
	    stderr);
	return 2;
}
