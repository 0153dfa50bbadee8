// SPDX-License-Identifier: MIT
#include "inputs.h"

#include <random>

namespace {

std::string word(std::mt19937 &rng, std::size_t len, const char *letters)
{
	std::string w;
	std::size_t n = std::char_traits<char>::length(letters);
	std::uniform_int_distribution<std::size_t> pick(0, n - 1);
	for (std::size_t i = 0; i < len; i++)
		w += letters[pick(rng)];
	return w;
}

// Capabilities in termcap's shapes: flags, numbers and strings, "|" included
// now and then, as in real string capabilities.
std::string capabilities(std::mt19937 &rng, std::size_t size)
{
	static const char *const shapes[] = {":am", ":co#80", ":li#24", ":cl=\\E[H\\E[2J", ":cm=\\E[%i%d;%dH",
	    ":ks=\\E[?1h\\E=", ":bl=^G", ":is=\\E[r|\\E[m"};
	std::uniform_int_distribution<std::size_t> pick(0, sizeof shapes / sizeof *shapes - 1);
	std::string caps;
	while (caps.size() < size)
		caps += shapes[pick(rng)];
	caps.resize(size);
	return caps;
}

const char lower[] = "abcdefghijklmnopqrstuvwxyz0123456789-";
const char prose[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ (),./-";

}

std::vector<std::string> realistic_corpus()
{
	std::mt19937 rng(1979);
	std::uniform_int_distribution<std::size_t> names(1, 6), shortlen(2, 14), longlen(10, 80),
	    capslen(300, 2000);
	std::vector<std::string> corpus;
	for (int i = 0; i < 400; i++) {
		std::string e;
		for (std::size_t n = names(rng); n > 1; n--)
			e += word(rng, shortlen(rng), lower) + '|';
		e += word(rng, longlen(rng), prose);
		e += capabilities(rng, capslen(rng)) + ':';
		corpus.push_back(e);
	}
	return corpus;
}

std::string long_field(std::size_t size)
{
	std::mt19937 rng(static_cast<std::mt19937::result_type>(size));
	std::uniform_int_distribution<std::size_t> len(1, 24);
	std::string e;
	while (e.size() < size)
		e += word(rng, len(rng), lower) + '|';
	e.resize(size);
	if (e.back() == '|')
		e.back() = 'x';
	return e + ":am:";
}

std::string with_capabilities(std::size_t size)
{
	std::mt19937 rng(7);
	return "xterm|xterm-debian|X11 terminal emulator" + capabilities(rng, size);
}
