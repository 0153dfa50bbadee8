// SPDX-License-Identifier: MIT
#include <curses.h>

#ifndef LIBCURSES_CURSES_H
#error "another library's curses.h was found before this library's"
#endif

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

int main()
{
	const std::string entry = "xterm|xterm-debian|X11 terminal emulator:am:km:";
	// No name is longer than its entry, so the entry's size and one byte for the NUL are room
	// enough for whichever is returned.
	std::vector<char> name(entry.size() + 1);
	std::string got = fullname(entry.c_str(), name.data());
	std::cout << got << '\n';
	return got == "X11 terminal emulator" ? 0 : 1;
}
