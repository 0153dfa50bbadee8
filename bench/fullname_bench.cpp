// SPDX-License-Identifier: MIT
// Times fullname, with Google Benchmark, in one of two modes:
//
//   fullname_bench [--busy] [benchmark options]
//       the library as linked here, against the routine's previous form and
//       what C and C++ users would write, on realistic entries, on name
//       fields of 16 bytes to 1 MiB and on a short field before up to 1 MiB
//       of capabilities;
//   fullname_bench [--busy] LABEL=LIBRARY... [benchmark options]
//       builds of the library side by side, each libcurses.so loaded on its
//       own and called through a pointer, beside the previous form, on
//       realistic entries and 64 KiB fields; with the spread of the
//       builds, slowest over fastest.  bench/compare.sh loads each
//       optimised build so, bench/placements.sh the routine's object as
//       shipped and without its alignment, each at four placements.
//
// Both time each routine on 16,384 different entries, and on at least 64
// different fields of each size up to 64 KiB (16 of the larger ones), one
// after another, which no branch predictor learns; "best-case" is 400 of
// the entries over and over, which it learns.  Both add two byte-at-a-time
// scans, check first that every routine agrees with the first one on every
// input, and run each benchmark 5 times, interleaved, unless told
// otherwise.  They print one table: each routine's offset in its cache
// line and its time over the first routine's, as the median of the runs
// and their range.
// The thread that measures stays on the first processor the program may
// use; --busy keeps every other one busy meanwhile.  --ratio=A/B adds a
// row for each input, A's time over B's.
#include <curses.h>

#include "alternatives.h"
#include "inputs.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using routine = char *(*)(const char *, char *);

struct candidate {
	std::string label;
	routine fn;
	bool scan; // stores nothing: a bound, not a result to check
};

struct input {
	std::string name;
	std::vector<std::string> entries;
};

// Where a routine starts in its cache line, printed beside its figures.
std::size_t line_offset(routine fn)
{
	return reinterpret_cast<std::uintptr_t>(fn) % cache_line;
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

// A caller has the entry it has just read in its cache, but these inputs
// are larger than a core's own caches: the first lines of the entry some calls ahead
// are fetched meanwhile, which covers the name fields of the realistic
// entries.  Behind a long field the processor's own prefetch keeps up.
constexpr std::size_t fetch_ahead = 16, fetch_lines = 4;

void run(benchmark::State &state, const input *in, routine r)
{
	std::size_t room = 1;
	std::vector<const char *> bps;
	for (const std::string &e : in->entries) {
		room = std::max(room, e.size() + 1);
		bps.push_back(e.c_str());
	}
	std::size_t n = bps.size();
	for (std::size_t k = 0; k < fetch_ahead; k++)
		bps.push_back(bps[k % n]);
	std::vector<char> def(room);
	std::size_t i = 0;
	for (auto _ : state) {
		for (std::size_t line = 0; line < fetch_lines; line++)
			__builtin_prefetch(bps[i + fetch_ahead] + line * cache_line);
		benchmark::DoNotOptimize(r(bps[i], def.data()));
		benchmark::ClobberMemory();
		if (++i == n)
			i = 0;
	}
}

// What the command line asks of this program rather than of Google
// Benchmark: --busy, and --ratio=A/B for a row of A's time over B's.
struct options {
	bool busy = false;
	std::vector<std::pair<std::string, std::string>> ratios;
};

// A median and the range around it.
struct figure {
	double median, low, high;
};

figure summarise(std::vector<double> v)
{
	std::sort(v.begin(), v.end());
	std::size_t n = v.size();
	double median = n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
	return {median, v.front(), v.back()};
}

// Collects each run's time per call, then prints one row for each input
// and routine: its time over the first routine's in the same repetition,
// as the median over the repetitions and their range.  Where builds are
// compared, a row for each input gives their spread, slowest over fastest.
class table : public benchmark::BenchmarkReporter {
public:
	table(const std::vector<candidate> &routines, const std::vector<input> &rows, std::size_t builds,
	    const options &opts)
	    : all(routines), inputs(rows), compared(builds), ratios(opts.ratios)
	{
	}

	bool ReportContext(const Context &context) override
	{
		PrintBasicContext(&std::cerr, context);
		return true;
	}

	void ReportRuns(const std::vector<Run> &runs) override
	{
		for (const Run &run : runs) {
			if (run.run_type != Run::RT_Iteration || run.error_occurred)
				continue;
			std::string name = run.run_name.str();
			std::size_t slash = name.rfind('/');
			std::size_t rep =
			    run.repetition_index < 0 ? 0 : static_cast<std::size_t>(run.repetition_index);
			auto &reps = times[name.substr(0, slash)][name.substr(slash + 1)];
			reps.resize(std::max(reps.size(), rep + 1));
			reps[rep] = run.GetAdjustedRealTime();
		}
	}

	void Finalize() override
	{
		std::printf(
		    "time over %s's: median [range] of %s\n", all[0].label.c_str(), runs_description().c_str());
		std::printf("%-14s %-24s %4s %8s  %s\n", "input", "routine", "line", "median", "range");
		for (const input &in : inputs) {
			auto &row = times[in.name];
			const std::vector<double> &base = row[all[0].label];
			if (base.empty())
				continue; // left out by --benchmark_filter
			figure f = summarise(base);
			std::printf("%-14s %-24s %4s %8.1f  %.1f-%.1f ns a call\n", in.name.c_str(),
			    all[0].label.c_str(), at(all[0]).c_str(), f.median, f.low, f.high);
			for (std::size_t i = 1; i < all.size(); i++)
				print_row(all[i].label, at(all[i]), over(row[all[i].label], base));
			for (const auto &[a, b] : ratios)
				print_row(a + "/" + b, "", over(row[a], row[b]));
			if (compared > 1)
				print_row("spread of the builds", "", spread(row));
		}
	}

private:
	static void print_row(const std::string &label, const std::string &line, const std::vector<double> &v)
	{
		if (v.empty())
			return;
		figure f = summarise(v);
		std::printf("%-14s %-24s %4s %8.3f  %.3f-%.3f\n", "", label.c_str(), line.c_str(), f.median,
		    f.low, f.high);
	}

	// Per repetition, one routine's time over another's.
	static std::vector<double> over(const std::vector<double> &t, const std::vector<double> &base)
	{
		std::vector<double> v;
		for (std::size_t r = 0; r < t.size() && r < base.size(); r++)
			v.push_back(t[r] / base[r]);
		return v;
	}

	// The routine's offset in its cache line, as "+N".
	static std::string at(const candidate &c)
	{
		return "+" + std::to_string(line_offset(c.fn));
	}

	// Per repetition, the slowest build's time over the fastest's.
	std::vector<double> spread(std::map<std::string, std::vector<double>> &row) const
	{
		std::vector<double> v;
		for (std::size_t r = 0;; r++) {
			double lo = 0, hi = 0;
			for (std::size_t i = 0; i < compared; i++) {
				const std::vector<double> &t = row[all[i].label];
				if (r >= t.size())
					return v;
				lo = i == 0 ? t[r] : std::min(lo, t[r]);
				hi = std::max(hi, t[r]);
			}
			v.push_back(hi / lo);
		}
	}

	std::string runs_description() const
	{
		std::size_t n = 0;
		for (const auto &row : times)
			for (const auto &cell : row.second)
				n = std::max(n, cell.second.size());
		return std::to_string(n) + (n == 1 ? " run" : " runs");
	}

	const std::vector<candidate> &all;
	const std::vector<input> &inputs;
	std::size_t compared;
	const std::vector<std::pair<std::string, std::string>> &ratios;
	std::map<std::string, std::map<std::string, std::vector<double>>> times;
};

// How many different fields of a size: 4 MiB of them, at least 16 (64 up
// to 64 KiB) and at most 16,384.
std::size_t fields_of(std::size_t size)
{
	return std::clamp<std::size_t>((4UL << 20) / size, 16, 16384);
}

// LABEL=LIBRARY arguments are builds to load, --busy and --ratio=A/B are
// this program's; the rest is Google Benchmark's.
bool parse(int argc, char **argv, std::vector<candidate> &builds, std::vector<char *> &rest, options &opts)
{
	static const char ratio[] = "--ratio=";
	rest.push_back(argv[0]);
	for (int i = 1; i < argc; i++) {
		if (std::strcmp(argv[i], "--busy") == 0) {
			opts.busy = true;
			continue;
		}
		if (std::strncmp(argv[i], ratio, sizeof ratio - 1) == 0) {
			std::string pair = argv[i] + sizeof ratio - 1;
			std::size_t slash = pair.find('/');
			if (slash == std::string::npos) {
				std::fprintf(stderr, "%s: not A/B\n", argv[i]);
				return false;
			}
			opts.ratios.emplace_back(pair.substr(0, slash), pair.substr(slash + 1));
			continue;
		}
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

// Repeats and interleaves unless the command line says otherwise.
void add_default(std::vector<char *> &rest, const char *flag, char *setting)
{
	for (const char *arg : rest)
		if (std::strncmp(arg, flag, std::strlen(flag)) == 0)
			return;
	rest.push_back(setting);
}

// Keeps the calling thread on one processor.
void pin(int cpu)
{
	cpu_set_t one;
	CPU_ZERO(&one);
	CPU_SET(cpu, &one);
	pthread_setaffinity_np(pthread_self(), sizeof one, &one);
}

// The processors the program may use.  The first measures: the thread that
// times is kept there, so that a scheduler cannot move it mid-run.
std::vector<int> processors()
{
	std::vector<int> cpus;
	cpu_set_t mine;
	CPU_ZERO(&mine);
	if (sched_getaffinity(0, sizeof mine, &mine) != 0)
		return cpus;
	for (int cpu = 0; cpu < CPU_SETSIZE; cpu++)
		if (CPU_ISSET(cpu, &mine))
			cpus.push_back(cpu);
	return cpus;
}

// Spins on each of the other processors.
class busy_cores {
public:
	explicit busy_cores(const std::vector<int> &others)
	{
		for (int cpu : others)
			spinners.emplace_back([this, cpu] {
				pin(cpu);
				while (!stop.load(std::memory_order_relaxed))
					;
			});
		std::fprintf(stderr, "busy: %zu other processors spinning\n", spinners.size());
	}
	~busy_cores()
	{
		stop = true;
		for (std::thread &t : spinners)
			t.join();
	}
	busy_cores(const busy_cores &) = delete;
	busy_cores &operator=(const busy_cores &) = delete;

private:
	std::atomic<bool> stop{false};
	std::vector<std::thread> spinners;
};

} // namespace

int main(int argc, char **argv)
{
	std::vector<candidate> all;
	std::vector<char *> rest;
	options opts;
	if (!parse(argc, argv, all, rest, opts))
		return 1;
	std::size_t builds = all.size();

	// The default inputs are more entries, and more fields of each size,
	// than a branch predictor can learn, one after another; "best-case" is
	// a few hundred entries over and over, which it learns.
	std::vector<std::string> entries = realistic_entries(16384);
	static std::vector<input> inputs = {
	    {"entries", entries}, {"best-case", {entries.begin(), entries.begin() + 400}}};
	if (all.empty()) {
		all = {{"fullname", fullname, false}, {"string_view", fullname_string_view, false},
		    {"libc", fullname_libc, false}};
		for (std::size_t size = 16; size <= (1UL << 20); size *= 4)
			inputs.push_back({"field/" + std::to_string(size), long_fields(size, fields_of(size))});
		for (std::size_t size : {0UL, 1UL << 10, 1UL << 14, 1UL << 17, 1UL << 20})
			inputs.push_back({"caps/" + std::to_string(size), {with_capabilities(size)}});
	} else {
		inputs.push_back({"field/65536", long_fields(65536, fields_of(65536))});
	}
	// The loop that fullname's replaced, and each build's time over it.
	all.push_back({"previous", fullname_previous, false});
	for (std::size_t i = 0; i < std::max<std::size_t>(builds, 1); i++)
		opts.ratios.emplace_back(all[i].label, "previous");
	// An older form, a copy loop per name with a branch at each "|".
	all.push_back({"by-name", fullname_by_name, false});
	all.push_back({"three-way-walk", three_way_walk, true});
	all.push_back({"end-search", end_search, true});
	for (const auto &[a, b] : opts.ratios)
		for (const std::string &label : {a, b})
			if (std::none_of(
				all.begin(), all.end(), [&](const candidate &c) { return c.label == label; })) {
				std::fprintf(stderr, "--ratio: no routine %s\n", label.c_str());
				return 1;
			}
	if (!agree(all, inputs))
		return 1;

	for (const input &in : inputs)
		for (const candidate &c : all)
			benchmark::RegisterBenchmark((in.name + "/" + c.label).c_str(), run, &in, c.fn)
			    ->Unit(benchmark::kNanosecond);
	static char repetitions[] = "--benchmark_repetitions=5";
	static char interleaving[] = "--benchmark_enable_random_interleaving=true";
	add_default(rest, "--benchmark_repetitions", repetitions);
	add_default(rest, "--benchmark_enable_random_interleaving", interleaving);
	table reporter(all, inputs, builds, opts);
	int n = static_cast<int>(rest.size());
	benchmark::Initialize(&n, rest.data());
	if (benchmark::ReportUnrecognizedArguments(n, rest.data()))
		return 1;
	std::vector<int> cpus = processors();
	if (!cpus.empty())
		pin(cpus[0]);
	{
		std::optional<busy_cores> load;
		if (opts.busy && !cpus.empty())
			load.emplace(std::vector<int>(cpus.begin() + 1, cpus.end()));
		benchmark::RunSpecifiedBenchmarks(&reporter);
	}
	benchmark::Shutdown();
	return 0;
}
