// SPDX-License-Identifier: MIT
// fullname's loop before it carried how far a byte's place in def lies from
// the byte: it carried where the name started, which each store subtracts,
// two steps a pass; built with the options that kept it branch-free
// (CMakeLists.txt).
#include "alternatives.h"

namespace {

inline int load(const char *p)
{
	int c = static_cast<unsigned char>(*p);
	__asm__("" : "+r"(c));
	return c;
}

inline const char *put(char *def, const char *name, const char *at, int c)
{
	bool bar = c == '|';
	def[at - name] = static_cast<char>(bar ? 0 : c);
	return bar ? at + 1 : name;
}

}

char *fullname_previous(const char *bp, char *def)
{
	const char *name = bp;

	*def = '\0';
	int c = load(bp);
	if (c == '\0' || c == ':')
		return def;
	for (;;) {
		name = put(def, name, bp, c);
		c = load(++bp);
		if (c == '\0' || c == ':')
			break;
		name = put(def, name, bp, c);
		c = load(++bp);
		if (c == '\0' || c == ':')
			break;
	}
	if (bp != name)
		def[bp - name] = '\0';
	return def;
}
