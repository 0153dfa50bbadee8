// SPDX-License-Identifier: MIT
// both.c in C++, with the headers the other way round.
#include <libcurses/curses.h>
#include <curses.h>

#include <iostream>
#include <string>
#include <vector>

int main()
{
	const std::string entry = "xterm|xterm-debian|X11 terminal emulator:am:km:";
	std::vector<char> name(entry.size() + 1);
	std::cout << initscr() << '\n' << fullname(entry.c_str(), name.data()) << '\n';
	return 0;
}
