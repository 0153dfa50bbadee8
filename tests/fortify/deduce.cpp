// SPDX-License-Identifier: MIT
// Valid C++ that names fullname without calling it: whatever form the
// header gives fortified callers, its type is deduced from its name.
#include <curses.h>

#include <cstring>
#include <functional>

template <class R, class... A> static R call(R (*f)(A...), A... a)
{
	return f(a...);
}

int main()
{
	char name[16];
	std::function<char *(const char *, char *)> f{fullname};
	if (std::strcmp(f("vt|by function:", name), "by function") != 0)
		return 1;
	const char *entry = "vt|by template:";
	char *def = name;
	if (std::strcmp(call(&fullname, entry, def), "by template") != 0)
		return 1;
#if __cplusplus >= 201703L
	std::function deduced{fullname};
	if (std::strcmp(deduced("vt|deduced:", name), "deduced") != 0)
		return 1;
#endif
	return 0;
}
