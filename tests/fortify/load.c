/* SPDX-License-Identifier: MIT */
/*
 * Loads the shared object that its second argument names, binding its
 * symbols at once (now, RTLD_NOW) or at their first use (lazy,
 * RTLD_LAZY), and runs the main that it defines: the weak caller, built as
 * a plugin, in a program that has not the library.
 */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv)
{
	void *plugin;
	int (*run)(void);
	int mode;

	if (argc != 3 || (strcmp(argv[1], "now") != 0 && strcmp(argv[1], "lazy") != 0))
		return 2;
	mode = strcmp(argv[1], "now") == 0 ? RTLD_NOW : RTLD_LAZY;
	if ((plugin = dlopen(argv[2], mode)) == NULL) {
		fprintf(stderr, "%s\n", dlerror());
		return 1;
	}
	*(void **)&run = dlsym(plugin, "main");
	return run == NULL ? 1 : run();
}
