// SPDX-License-Identifier: MIT
#ifndef BENCH_INPUTS_H
#define BENCH_INPUTS_H

#include <cstddef>
#include <string>
#include <vector>

// Entries made up by a seeded generator, the same in every run.  A real
// caller calls fullname once on an entry it has just read, so the figures
// come from inputs that no branch predictor can learn: many different
// entries, each met once a round.

// count entries shaped like real ones: 1 to 6 names, the last a descriptive
// name of 10 to 80 bytes, then 300 to 2000 bytes of capabilities.  The first
// entries are the same whatever the count.
std::vector<std::string> realistic_entries(std::size_t count);

// count different name fields of size bytes, of names of 1 to 24 bytes,
// each followed by ":am:".
std::vector<std::string> long_fields(std::size_t size, std::size_t count);

// A short name field followed by size bytes of capabilities.
std::string with_capabilities(std::size_t size);

#endif
