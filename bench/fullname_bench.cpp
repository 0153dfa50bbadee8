// SPDX-License-Identifier: MIT
// Times fullname, with Google Benchmark, in one of two modes:
//
//   fullname_bench [benchmark options]
//       the library as linked here, against the routine's previous form and
//       what C and C++ users would write, on the corpus, on name fields of
//       16 bytes to 1 MiB and on a short field before up to 1 MiB of
//       capabilities;
//   fullname_bench LABEL=LIBRARY... [benchmark options]
//       builds of the library side by side, each libcurses.so loaded on its
//       own and called through a pointer, beside the previous form, on the
//       corpus and a 64 KiB field.
//
// Both add the two scans that bound any routine that reads a byte at a
// time, check first that every routine agrees with the first one on every
// input, and print one table: each routine's time over the fastest's on
// that input.
#include <curses.h>

#include "alternatives.h"
#include "inputs.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using routine = char *(*)(const char *, char *);

struct candidate {
	std::string label;
	routine fn;
	bool scan; // stores nothing: a bound, not a result to check or to rank
};

struct input {
	std::string name;
	std::vector<std::string> entries;
};

char *floor_as_routine(const char *bp, char *def)
{
	benchmark::DoNotOptimize(scan_floor(bp));
	return def;
}

char *end_as_routine(const char *bp, char *def)
{
	benchmark::DoNotOptimize(scan_end(bp));
	return def;
}

// The times must not be compared before the results are.
bool agree(const std::vector<candidate> &all, const std::vector<input> &inputs)
{
	for (const input &in : inputs)
		for (const std::string &e : in.entries) {
			std::vector<char> want(e.size() + 1), got(e.size() + 1);
			all[0].fn(e.c_str(), want.data());
			for (const candidate &c : all) {
				if (c.scan)
					continue;
				c.fn(e.c_str(), got.data());
				if (std::strcmp(want.data(), got.data()) != 0) {
					std::fprintf(stderr, "%s disagrees with %s on %s\n", c.label.c_str(),
					    all[0].label.c_str(), in.name.c_str());
					return false;
				}
			}
		}
	return true;
}

void run(benchmark::State &state, const input *in, routine r)
{
	std::size_t room = 1;
	std::vector<const char *> bps;
	for (const std::string &e : in->entries) {
		room = std::max(room, e.size() + 1);
		bps.push_back(e.c_str());
	}
	std::vector<char> def(room);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(r(bps[i], def.data()));
		benchmark::ClobberMemory();
		if (++i == bps.size())
			i = 0;
	}
}

// The usual console table, then one row an input: the fastest routine's time
// per call and each routine's over it.  With repetitions, the median stands
// for the run.
class table : public benchmark::ConsoleReporter {
public:
	table(const std::vector<candidate> &routines, const std::vector<input> &rows)
	    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), all(routines), inputs(rows)
	{
	}

	void ReportRuns(const std::vector<Run> &runs) override
	{
		ConsoleReporter::ReportRuns(runs);
		for (const Run &run : runs) {
			bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
			if (run.run_type != Run::RT_Iteration && !median)
				continue;
			std::string name = run.run_name.str();
			std::size_t slash = name.rfind('/');
			times[name.substr(0, slash)][name.substr(slash + 1)] = run.GetAdjustedRealTime();
		}
	}

	// One row an input and a column a routine, or the other way round where
	// there are more routines than inputs, so that the table stays narrow.
	void Finalize() override
	{
		ConsoleReporter::Finalize();
		std::map<std::string, double> fastest;
		for (const input &in : inputs)
			for (const candidate &c : all) {
				auto &row = times[in.name];
				if (!c.scan && row.count(c.label) &&
				    (fastest[in.name] == 0 || row[c.label] < fastest[in.name]))
					fastest[in.name] = row[c.label];
			}
		auto ratio = [&](const input &in, const candidate &c) {
			auto &row = times[in.name];
			return row.count(c.label) && fastest[in.name] > 0 ? row[c.label] / fastest[in.name]
									  : 0.0;
		};
		std::printf("\ntime over the fastest's\n");
		if (inputs.size() >= all.size()) {
			std::printf("%-14s %12s", "input", "fastest ns");
			for (const candidate &c : all)
				std::printf(" %11s", c.label.c_str());
			std::printf("\n");
			for (const input &in : inputs) {
				if (fastest[in.name] == 0)
					continue; // left out by --benchmark_filter
				std::printf("%-14s %12.1f", in.name.c_str(), fastest[in.name]);
				for (const candidate &c : all)
					std::printf(" %11.3f", ratio(in, c));
				std::printf("\n");
			}
			return;
		}
		std::printf("%-22s", "");
		for (const input &in : inputs)
			std::printf(" %14s", in.name.c_str());
		std::printf("\n%-22s", "fastest ns");
		for (const input &in : inputs)
			std::printf(" %14.1f", fastest[in.name]);
		std::printf("\n");
		for (const candidate &c : all) {
			std::printf("%-22s", c.label.c_str());
			for (const input &in : inputs)
				std::printf(" %14.3f", ratio(in, c));
			std::printf("\n");
		}
	}

private:
	const std::vector<candidate> &all;
	const std::vector<input> &inputs;
	std::map<std::string, std::map<std::string, double>> times;
};

// LABEL=LIBRARY arguments are builds to load; the rest is Google Benchmark's.
bool load(int argc, char **argv, std::vector<candidate> &builds, std::vector<char *> &rest)
{
	rest.push_back(argv[0]);
	for (int i = 1; i < argc; i++) {
		const char *eq = std::strchr(argv[i], '=');
		if (eq == nullptr || argv[i][0] == '-') {
			rest.push_back(argv[i]);
			continue;
		}
		void *lib = dlopen(eq + 1, RTLD_NOW | RTLD_LOCAL);
		void *sym = lib != nullptr ? dlsym(lib, "fullname") : nullptr;
		if (sym == nullptr) {
			std::fprintf(stderr, "%s: %s\n", eq + 1, dlerror());
			return false;
		}
		routine fn;
		std::memcpy(&fn, &sym, sizeof fn);
		builds.push_back({std::string(argv[i], static_cast<std::size_t>(eq - argv[i])), fn, false});
	}
	return true;
}

} // namespace

int main(int argc, char **argv)
{
	std::vector<candidate> all;
	std::vector<char *> rest;
	if (!load(argc, argv, all, rest))
		return 1;

	static std::vector<input> inputs = {{"corpus", realistic_corpus()}};
	if (all.empty()) {
		all = {{"fullname", fullname, false}, {"string_view", fullname_string_view, false},
		    {"libc", fullname_libc, false}};
		for (std::size_t size = 16; size <= (1UL << 20); size *= 4)
			inputs.push_back({"field/" + std::to_string(size), {long_field(size)}});
		for (std::size_t size : {0UL, 1UL << 10, 1UL << 14, 1UL << 17, 1UL << 20})
			inputs.push_back({"caps/" + std::to_string(size), {with_capabilities(size)}});
	} else {
		inputs.push_back({"field/65536", {long_field(65536)}});
	}
	// The routine's previous form, a copy loop per name with a branch at each
	// "|", compiled with the benchmark.
	all.push_back({"by-name", fullname_by_name, false});
	all.push_back({"floor", floor_as_routine, true});
	all.push_back({"end", end_as_routine, true});
	if (!agree(all, inputs))
		return 1;

	for (const input &in : inputs)
		for (const candidate &c : all)
			benchmark::RegisterBenchmark((in.name + "/" + c.label).c_str(), run, &in, c.fn)
			    ->Unit(benchmark::kNanosecond);
	table reporter(all, inputs);
	int n = static_cast<int>(rest.size());
	benchmark::Initialize(&n, rest.data());
	if (benchmark::ReportUnrecognizedArguments(n, rest.data()))
		return 1;
	benchmark::RunSpecifiedBenchmarks(&reporter);
	benchmark::Shutdown();
	return 0;
}
