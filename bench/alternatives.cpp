// SPDX-License-Identifier: MIT
#include "alternatives.h"

#include <string.h>

#include <string_view>

char *end_search(const char *bp, char * /* def */)
{
	while (*bp != '\0' && *bp != ':')
		bp++;
	return const_cast<char *>(bp);
}

char *fullname_string_view(const char *bp, char *def)
{
	std::string_view field(bp);
	// With no ":" find returns npos, and substr then keeps the whole entry.
	field = field.substr(0, field.find(':'));
	if (!field.empty() && field.back() == '|')
		field.remove_suffix(1);
	// Without a "|" rfind returns npos, which plus one wraps to 0, so the whole field is the name.
	// "a|bc|:am" was cut to "a|bc" above and gives "bc".
	std::string_view name = field.substr(field.rfind('|') + 1);
	name.copy(def, name.size());
	def[name.size()] = '\0';
	return def;
}

char *fullname_libc(const char *bp, char *def)
{
	size_t len = strcspn(bp, ":");
	if (len > 0 && bp[len - 1] == '|')
		len--;
	const char *bar = static_cast<const char *>(memrchr(bp, '|', len));
	const char *name = bar != nullptr ? bar + 1 : bp;
	// For "a|bc" this is 4 - 2 = 2.
	len -= static_cast<size_t>(name - bp);
	memcpy(def, name, len);
	def[len] = '\0';
	return def;
}
