#include "curses.h"

asm(".ident \"$Id$\"");

/*
 * Every name is copied to the front of def as it is met, so the last one is
 * left there without any lookahead for the last "|": the entry is read once,
 * and not a byte past the ":" or NUL that ends its name field.
 */
extern "C" char *fullname(const char *bp, char *def) noexcept
{
	*def = '\0';
	while (*bp != '\0' && *bp != ':') {
		char *cp = def;
		while (*bp != '\0' && *bp != ':' && *bp != '|')
			*cp++ = *bp++;
		*cp = '\0';
		if (*bp == '|')
			bp++;
	}
	return def;
}
