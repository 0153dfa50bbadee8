// SPDX-License-Identifier: MIT
#ifndef BENCH_INPUTS_H
#define BENCH_INPUTS_H

#include <cstddef>
#include <string>
#include <vector>

// Made up by a seeded generator, the same in every run, and many, so that
// no branch predictor learns them.  count entries shaped like real ones: 1
// to 6 names, the last a descriptive name of 10 to 80 bytes, then 300 to
// 2000 bytes of capabilities; the first are the same whatever the count.
std::vector<std::string> realistic_entries(std::size_t count);

// count different name fields of size bytes, of names of 1 to 24 bytes,
// each followed by ":am:".
std::vector<std::string> long_fields(std::size_t size, std::size_t count);

#endif
