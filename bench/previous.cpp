// SPDX-License-Identifier: MIT
// fullname's loop before its carried value became where the name started:
// an offset into def, reset through a mask at each "|", a NUL stored after
// every byte.
#include "alternatives.h"

#include <cstddef>

namespace {

inline std::size_t put(char *def, std::size_t n, int c)
{
	auto keep = static_cast<std::size_t>(c != '|');
	def[n] = static_cast<char>(c);
	def[n + keep] = '\0';
	return (n + keep) & (0 - keep);
}

inline int load(const char *p)
{
	int c = static_cast<unsigned char>(*p);
	__asm__("" : "+r"(c));
	return c;
}

}

char *fullname_previous(const char *bp, char *def)
{
	std::size_t n = 0;

	*def = '\0';
	int c = load(bp);
	if (c == '\0' || c == ':')
		return def;
	do {
		n = put(def, n, c);
		c = load(bp + 1);
		if (c == '\0' || c == ':')
			break;
		n = put(def, n, c);
		bp += 2;
		c = load(bp);
	} while (c != '\0' && c != ':');
	return def;
}
