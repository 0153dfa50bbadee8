/* SPDX-License-Identifier: MIT */
/*
 * Loads the shared object that its argument names, binding every symbol at
 * once, and runs the main that it defines: the weak caller, built as a
 * plugin, in a program that has not the library.
 */
#include <dlfcn.h>
#include <stdio.h>

int main(int argc, char **argv)
{
	void *plugin;
	int (*run)(void);

	if (argc != 2)
		return 2;
	if ((plugin = dlopen(argv[1], RTLD_NOW)) == NULL) {
		fprintf(stderr, "%s\n", dlerror());
		return 1;
	}
	*(void **)&run = dlsym(plugin, "main");
	return run == NULL ? 1 : run();
}
