// SPDX-License-Identifier: MIT
// Times builds of libcurses side by side in one process: each shared library
// named on the command line is loaded and its fullname called through a
// pointer on the same inputs, beside the two scans that bound any routine
// that reads a byte at a time.
//
//   fullname_compare LABEL=LIBRARY... [benchmark options]

#include "alternatives.h"
#include "inputs.h"
#include "timings.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using routine = char *(*)(const char *, char *);

struct build {
	std::string label;
	routine fn;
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

// Cycles through the entries, one call an iteration. The pointers gathered here point into
// entries, which must stay unchanged while the benchmark runs.
void run(benchmark::State &state, const std::vector<std::string> *entries, routine r)
{
	std::size_t room = 1;
	std::vector<const char *> bps;
	for (const std::string &e : *entries) {
		// One buffer serves every entry, since no name is longer than its entry; the added byte is
		// for the NUL.
		room = std::max(room, e.size() + 1);
		bps.push_back(e.c_str());
	}
	std::vector<char> def(room);
	std::size_t i = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(r(bps[i], def.data()));
		// Makes the bytes written to def count as read, so that the stores cannot be dropped.
		benchmark::ClobberMemory();
		if (++i == bps.size())
			i = 0;
	}
}

class table : public timings {
public:
	void Finalize() override
	{
		ConsoleReporter::Finalize();
		for (auto &in : times) {
			auto &row = in.second;
			double fastest = 0;
			// Zero means no time found yet. Only builds compete here, so a scan is never the
			// fastest: times of 20 and 25 ns print as 1.000 and 1.250.
			for (const build &b : builds)
				if (row.count(b.label) && (fastest == 0 || row[b.label] < fastest))
					fastest = row[b.label];
			std::printf("\n%-24s %12s %10s %10s %10s\n", in.first.c_str(), "ns", "/fastest",
			    "/floor", "/end");
			for (const build &b : builds) {
				// A routine that did not run, as under a benchmark filter, has no time and gets no
				// row.
				if (!row.count(b.label))
					continue;
				double t = row[b.label];
				std::printf("%-24s %12.1f %10.3f %10.3f %10.3f\n", b.label.c_str(), t,
				    t / fastest, t / row["floor"], t / row["end"]);
			}
		}
	}

	std::vector<build> builds;
};

}

int main(int argc, char **argv)
{
	table reporter;
	std::vector<char *> rest = {argv[0]};
	for (int i = 1; i < argc; i++) {
		const char *eq = std::strchr(argv[i], '=');
		// The dash is tested too because benchmark options also contain "=".
		if (eq == nullptr || argv[i][0] == '-') {
			rest.push_back(argv[i]);
			continue;
		}
		// RTLD_LOCAL keeps each library's fullname apart from the others', and RTLD_NOW binds
		// symbols before anything is timed. The handle stays open because fn points into the
		// library.
		void *lib = dlopen(eq + 1, RTLD_NOW | RTLD_LOCAL);
		void *sym = lib != nullptr ? dlsym(lib, "fullname") : nullptr;
		if (sym == nullptr) {
			std::fprintf(stderr, "%s: %s\n", eq + 1, dlerror());
			return 1;
		}
		routine fn;
		// Copies the bytes because C++ does not guarantee a cast from an object pointer to a
		// function pointer.
		std::memcpy(&fn, &sym, sizeof fn);
		reporter.builds.push_back({std::string(argv[i], static_cast<std::size_t>(eq - argv[i])), fn});
	}
	// Must come before by-name is added below, after which builds is never empty.
	if (reporter.builds.empty()) {
		std::fprintf(stderr, "usage: %s LABEL=LIBRARY... [benchmark options]\n", argv[0]);
		return 2;
	}

	static const std::map<std::string, std::vector<std::string>> inputs = {
	    {"corpus", realistic_corpus()},
	    {"field-64KiB", {long_field(65536)}},
	};
	// The routine's previous form, which copied name by name with a branch
	// at each "|", compiled with the benchmark.
	reporter.builds.push_back({"by-name", fullname_by_name});
	// Copied before the scans are added, so that they are timed but appear in the summary only as
	// divisors.
	std::vector<build> all = reporter.builds;
	all.push_back({"floor", floor_as_routine});
	all.push_back({"end", end_as_routine});
	for (const auto &in : inputs) {
		for (const build &b : all) {
			std::vector<char> want(in.second[0].size() + 1), got(want.size());
			if (b.fn == floor_as_routine || b.fn == end_as_routine)
				continue;
			// The first library named is the reference, and each input's first entry is the one
			// compared.
			reporter.builds[0].fn(in.second[0].c_str(), want.data());
			b.fn(in.second[0].c_str(), got.data());
			if (std::strcmp(want.data(), got.data()) != 0) {
				std::fprintf(stderr, "%s disagrees with %s\n", b.label.c_str(),
				    reporter.builds[0].label.c_str());
				return 1;
			}
		}
		// The reporter splits these names at the last "/", so a label must not contain one. Each
		// benchmark keeps a pointer into inputs.
		for (const build &b : all)
			benchmark::RegisterBenchmark((in.first + "/" + b.label).c_str(), run, &in.second, b.fn)
			    ->Unit(benchmark::kNanosecond);
	}
	int n = static_cast<int>(rest.size());
	// Removes the options it recognises and lowers n, so that what remains can be reported as
	// unknown.
	benchmark::Initialize(&n, rest.data());
	if (benchmark::ReportUnrecognizedArguments(n, rest.data()))
		return 1;
	benchmark::RunSpecifiedBenchmarks(&reporter);
	benchmark::Shutdown();
	return 0;
}
