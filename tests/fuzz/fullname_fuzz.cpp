// SPDX-License-Identifier: MIT
#include "harness.h"
#include "model.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Each input, up to its first NUL, is an entry; fullname is called on it
// through the harness and must agree with the model, name and buffer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	static const std::size_t most = 1 << 20;
	static guarded entries(most + 1);
	static guarded names(most + 1);

	if (size > most)
		return 0;
	std::string entry(reinterpret_cast<const char *>(data), size);
	// One heap placement an input, its offset taken from the input itself.
	outcome got = exercise(entries, names, entry, size % 16, 1);
	if (!got.disagreed.empty()) {
		std::fprintf(stderr, "the call %s gave otherwise than the first\n", got.disagreed.c_str());
		std::abort();
	}
	if (!got.terminated || !got.returned_def || got.name != model(entry) ||
	    got.buffer != written(entry, unwritten))
		std::abort();
	return 0;
}
