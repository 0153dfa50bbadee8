// SPDX-License-Identifier: MIT
#include "inputs.h"

#include <random>

namespace {

// A byte in rng() % length is slightly biased, which does not matter here
// and is much faster to draw than a uniform distribution's.
void append_word(std::string &to, std::mt19937 &rng, std::size_t len, const char *letters)
{
	std::size_t n = std::char_traits<char>::length(letters);
	for (std::size_t i = 0; i < len; i++)
		to += letters[rng() % n];
}

// Capabilities in termcap's shapes: flags, numbers and strings, "|" included
// now and then, as in real string capabilities.
std::string capabilities(std::mt19937 &rng, std::size_t size)
{
	static const char *const shapes[] = {":am", ":co#80", ":li#24", ":cl=\\E[H\\E[2J", ":cm=\\E[%i%d;%dH",
	    ":ks=\\E[?1h\\E=", ":bl=^G", ":is=\\E[r|\\E[m"};
	std::string caps;
	while (caps.size() < size)
		caps += shapes[rng() % (sizeof shapes / sizeof *shapes)];
	caps.resize(size);
	return caps;
}

const char lower[] = "abcdefghijklmnopqrstuvwxyz0123456789-";
const char prose[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ (),./-";

std::size_t between(std::mt19937 &rng, std::size_t low, std::size_t high)
{
	return low + rng() % (high - low + 1);
}

}

std::vector<std::string> realistic_entries(std::size_t count)
{
	std::mt19937 rng(1979);
	std::vector<std::string> entries;
	entries.reserve(count);
	for (std::size_t i = 0; i < count; i++) {
		std::string e;
		for (std::size_t n = between(rng, 1, 6); n > 1; n--) {
			append_word(e, rng, between(rng, 2, 14), lower);
			e += '|';
		}
		append_word(e, rng, between(rng, 10, 80), prose);
		e += capabilities(rng, between(rng, 300, 2000)) + ':';
		entries.push_back(std::move(e));
	}
	return entries;
}

std::vector<std::string> long_fields(std::size_t size, std::size_t count)
{
	std::mt19937 rng(static_cast<std::mt19937::result_type>(size));
	std::vector<std::string> fields;
	fields.reserve(count);
	for (std::size_t i = 0; i < count; i++) {
		std::string e;
		e.reserve(size + 28);
		while (e.size() < size) {
			append_word(e, rng, between(rng, 1, 24), lower);
			e += '|';
		}
		e.resize(size);
		if (e.back() == '|')
			e.back() = 'x';
		fields.push_back(e + ":am:");
	}
	return fields;
}
