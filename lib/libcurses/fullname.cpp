#include "curses.h"

asm(".ident \"$Id$\"");

/*
 * Every name is copied to the front of def as it is met, so the last one is
 * left there without any lookahead for the last "|": the entry is read once,
 * and not a byte past the ":" or NUL that ends its name field.  Each byte is
 * loaded once, into c: a store through cp could alias bp, so reading *bp
 * again would cost a reload.
 */
extern "C" char *fullname(const char *bp, char *def) noexcept
{
	*def = '\0';
	char c = *bp;
	while (c != '\0' && c != ':') {
		char *cp = def;
		while (c != '|' && c != '\0' && c != ':') {
			*cp++ = c;
			c = *++bp;
		}
		*cp = '\0';
		if (c == '|')
			c = *++bp;
	}
	return def;
}
