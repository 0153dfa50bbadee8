// SPDX-License-Identifier: MIT
#include "model.h"

#include <algorithm>

namespace {

std::size_t field_end(const std::string &entry)
{
	std::size_t end = entry.find_first_of(std::string(":\0", 2));
	return end == std::string::npos ? entry.size() : end;
}

}

// Written from the shape of the answer rather than from the walk: cut the
// name field, forget one trailing "|", keep what follows the last "|".
std::string model(const std::string &entry)
{
	std::string field = entry.substr(0, field_end(entry));
	if (!field.empty() && field.back() == '|')
		field.pop_back();
	std::size_t bar = field.rfind('|');
	return bar == std::string::npos ? field : field.substr(bar + 1);
}

std::string written(const std::string &entry, char fill)
{
	std::string field = entry.substr(0, field_end(entry));
	std::string def(longest(entry) + 1, fill);
	def[0] = '\0';
	// A name opens at the field's first byte and after each "|" but one
	// that ends the field.
	for (std::size_t start = 0; !field.empty();) {
		std::size_t bar = std::min(field.find('|', start), field.size());
		def.replace(0, bar - start + 1, field.substr(start, bar - start) + '\0');
		if (bar + 1 >= field.size())
			break;
		start = bar + 1;
	}
	return def;
}

std::string readable(const std::string &entry)
{
	std::size_t end = field_end(entry);
	return end < entry.size() ? entry.substr(0, end + 1) : entry + '\0';
}

std::size_t longest(const std::string &entry)
{
	std::string field = entry.substr(0, field_end(entry));
	std::size_t most = 0, start = 0;
	for (;;) {
		std::size_t bar = field.find('|', start);
		std::size_t stop = bar == std::string::npos ? field.size() : bar;
		most = std::max(most, stop - start);
		if (bar == std::string::npos)
			return most;
		start = bar + 1;
	}
}
