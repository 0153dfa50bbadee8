// SPDX-License-Identifier: MIT
#ifndef BENCH_INPUTS_H
#define BENCH_INPUTS_H

#include <cstddef>
#include <string>
#include <vector>

// Entries made up by a seeded generator, the same in every run.

// A few hundred entries shaped like real ones: 1 to 6 names, the last a
// descriptive name of 10 to 80 bytes, then 300 to 2000 bytes of capabilities.
std::vector<std::string> realistic_corpus();

// A name field of about size bytes, of names of 1 to 24 bytes, then ":am:".
std::string long_field(std::size_t size);

// A short name field followed by size bytes of capabilities.
std::string with_capabilities(std::size_t size);

#endif
