// SPDX-License-Identifier: MIT
#include <curses.h>

#include "alternatives.h"
#include "inputs.h"
#include "timings.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using routine = char *(*)(const char *, char *);

char *floor_as_routine(const char *bp, char *def)
{
	benchmark::DoNotOptimize(scan_floor(bp));
	return def;
}

const std::vector<std::pair<std::string, routine>> routines = {
    {"fullname", fullname},
    {"floor", floor_as_routine},
    {"string_view", fullname_string_view},
    {"libc", fullname_libc},
};

struct input {
	std::string name;
	std::vector<std::string> entries;
};

std::vector<input> inputs()
{
	std::vector<input> all = {{"corpus", realistic_corpus()}};
	for (std::size_t size = 16; size <= (1UL << 20); size *= 4)
		all.push_back({"field/" + std::to_string(size), {long_field(size)}});
	for (std::size_t size : {0UL, 1UL << 10, 1UL << 14, 1UL << 17, 1UL << 20})
		all.push_back({"caps/" + std::to_string(size), {with_capabilities(size)}});
	return all;
}

// The alternatives must agree with fullname before their times mean anything.
bool agree(const std::vector<input> &all)
{
	for (const input &in : all) {
		for (const std::string &e : in.entries) {
			std::vector<char> want(e.size() + 1), got(e.size() + 1);
			fullname(e.c_str(), want.data());
			for (const auto &r : routines) {
				if (r.second == floor_as_routine)
					continue;
				r.second(e.c_str(), got.data());
				if (std::strcmp(want.data(), got.data()) != 0) {
					std::fprintf(stderr, "%s disagrees with fullname on %s\n",
					    r.first.c_str(), in.name.c_str());
					return false;
				}
			}
		}
	}
	return true;
}

void run(benchmark::State &state, const input &in, routine r)
{
	std::size_t room = 1, bytes = 0;
	for (const std::string &e : in.entries) {
		room = std::max(room, e.size() + 1);
		bytes += field_length(e);
	}
	std::vector<char> def(room);
	std::vector<const char *> bps;
	for (const std::string &e : in.entries)
		bps.push_back(e.c_str());
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(r(bps[i], def.data()));
		benchmark::ClobberMemory();
		if (++i == bps.size())
			i = 0;
	}
	state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
	    static_cast<std::int64_t>(bytes / in.entries.size()));
}

// Prints the usual table, then each routine's time per call as a ratio to
// fullname's on the same input, and the capability-length check.
class ratio_reporter : public timings {
public:
	void Finalize() override
	{
		ConsoleReporter::Finalize();
		std::printf("\n%-14s %12s", "input", "fullname ns");
		for (const auto &r : routines)
			if (r.first != "fullname")
				std::printf(" %12s", (r.first + "/fn").c_str());
		std::printf("\n");
		for (const auto &t : order) {
			auto &row = times[t];
			if (row.count("fullname") == 0)
				continue;
			std::printf("%-14s %12.1f", t.c_str(), row["fullname"]);
			for (const auto &r : routines)
				if (r.first != "fullname")
					std::printf(" %12.3f", row[r.first] / row["fullname"]);
			std::printf("\n");
		}
		auto &none = times["caps/0"], &most = times["caps/1048576"];
		if (none.count("fullname") && most.count("fullname"))
			std::printf("\nfullname with 1 MiB of capabilities / with none: %.3f\n",
			    most["fullname"] / none["fullname"]);
	}

	std::vector<std::string> order;
};

}

int main(int argc, char **argv)
{
	static const std::vector<input> all = inputs();
	if (!agree(all))
		return 1;

	ratio_reporter reporter;
	for (const input &in : all) {
		reporter.order.push_back(in.name);
		for (const auto &r : routines)
			benchmark::RegisterBenchmark((in.name + "/" + r.first).c_str(), run, in, r.second)
			    ->Unit(benchmark::kNanosecond);
	}
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	benchmark::RunSpecifiedBenchmarks(&reporter);
	benchmark::Shutdown();
	return 0;
}
