// SPDX-License-Identifier: MIT
// Times fullname, or builds of it given as LABEL=LIBRARY, against the
// routines of alternatives.h, in rounds; bench/README.md says how and why.
#include <curses.h>

#include "alternatives.h"
#include "inputs.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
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

// Why a run gave no time, or null if it gave one.  Google Benchmark 1.8
// renamed error_occurred and error_message to skipped and skip_message;
// overload resolution takes whichever pair the installed version has.
template <class R> auto failure(const R &run, int) -> decltype(run.skip_message, (const std::string *)nullptr)
{
	return run.skipped ? &run.skip_message : nullptr;
}

template <class R> auto failure(const R &run, long) -> decltype(run.error_message, (const std::string *)nullptr)
{
	return run.error_occurred ? &run.error_message : nullptr;
}

// The times must not be compared before the results are.
bool agree(const std::vector<candidate> &all, const std::vector<input> &inputs)
{
	for (const input &in : inputs)
		for (const std::string &e : in.entries) {
			std::vector<char> want(e.size() + 1), got(e.size() + 1);
			all[0].fn(e.c_str(), want.data());
			for (const candidate &c : all)
				if (!c.scan && std::strcmp(c.fn(e.c_str(), got.data()), want.data()) != 0) {
					std::fprintf(stderr, "%s disagrees with %s on %s\n", c.label.c_str(),
					    all[0].label.c_str(), in.name.c_str());
					return false;
				}
		}
	return true;
}

// A caller has the entry it has just read in its cache, but these inputs
// are larger than a core's own caches: the first lines of the entry some
// calls ahead are fetched meanwhile, which covers the name fields of the
// realistic entries.  Behind a long field the processor's own prefetch
// keeps up.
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

struct options { // what the command line asks of this program, not of Google Benchmark
	unsigned rounds = 31;
	std::vector<std::pair<std::string, std::string>> ratios;
};

// Collects each round's time a call, then prints for each input the first
// routine's time over its fastest tenth of rounds, which the host's other
// guests leave nearest its own speed, and each routine's time over it, and
// the rows --ratio asks for, round by round over the rounds that left the
// divisor alone (no slower than a tenth over its fastest tenth): the other
// guests slow whole seconds of rounds, each routine by its own measure.
class table : public benchmark::BenchmarkReporter {
public:
	table(const std::vector<candidate> &routines, const std::vector<input> &rows, const options &o)
	    : all(routines), inputs(rows), opts(o)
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
			std::string name = run.run_name.str();
			if (const std::string *why = failure(run, 0)) {
				std::fprintf(stderr, "%s: %s\n", name.c_str(), why->c_str());
				failed = true;
				continue;
			}
			std::size_t round = name.rfind('/'), label = name.rfind('/', round - 1);
			times[name.substr(0, label)][name.substr(label + 1, round - label - 1)].push_back(
			    run.GetAdjustedRealTime());
		}
	}

	void Finalize() override
	{
		std::printf("%s: ns a call, of its fastest tenth of %u rounds; the rest, time over it, of the "
			    "rounds that left the divisor alone\n",
		    all[0].label.c_str(), opts.rounds);
		std::printf(
		    "%-14s %-30s %4s %6s %8s  %s\n", "input", "routine", "line", "rounds", "median", "range");
		auto at = [](routine fn) { // where a routine starts in its cache line
			return "+" + std::to_string(reinterpret_cast<std::uintptr_t>(fn) % cache_line);
		};
		for (const input &in : inputs) {
			auto &row = times[in.name];
			const std::vector<double> &base = row[all[0].label];
			if (base.empty())
				continue; // left out by --benchmark_filter
			print_row(in.name, all[0].label, at(all[0].fn), fastest(base));
			for (std::size_t i = 1; i < all.size(); i++)
				print_row("", all[i].label, at(all[i].fn), over(row[all[i].label], base));
			for (const auto &[a, b] : opts.ratios)
				print_row("", a + "/" + b, "", over(row[a], row[b]));
		}
	}

	bool failed = false;

private:
	// A time a call to a tenth of a nanosecond, a ratio to a thousandth.
	static void print_row(
	    const std::string &input, const std::string &label, const std::string &line, std::vector<double> v)
	{
		if (v.empty())
			return;
		int places = input.empty() ? 3 : 1;
		std::size_t n = v.size();
		std::sort(v.begin(), v.end());
		std::printf("%-14s %-30s %4s %6zu %8.*f  %.*f-%.*f%s\n", input.c_str(), label.c_str(),
		    line.c_str(), n, places, (v[(n - 1) / 2] + v[n / 2]) / 2, places, v.front(), places,
		    v.back(), input.empty() ? "" : " ns a call");
	}

	static std::vector<double> fastest(std::vector<double> t)
	{
		std::sort(t.begin(), t.end());
		t.resize(std::max<std::size_t>(1, t.size() / 10));
		return t;
	}

	static std::vector<double> over(const std::vector<double> &t, const std::vector<double> &base)
	{
		std::vector<double> v;
		double alone = 1.1 * fastest(base).back();
		for (std::size_t r = 0; r < t.size() && r < base.size(); r++)
			if (base[r] <= alone)
				v.push_back(t[r] / base[r]);
		return v;
	}

	const std::vector<candidate> &all;
	const std::vector<input> &inputs;
	const options &opts;
	std::map<std::string, std::map<std::string, std::vector<double>>> times;
};

// LABEL=LIBRARY arguments are builds to load; --rounds=N and
// --ratio=A/B are this program's; the rest is Google Benchmark's.
bool parse(int argc, char **argv, std::vector<candidate> &builds, std::vector<char *> &rest, options &opts)
{
	static const char ratio[] = "--ratio=", rounds[] = "--rounds=";
	static char min_time[] = "--benchmark_min_time=0.005"; // before any given, which wins
	rest.push_back(argv[0]);
	rest.push_back(min_time);
	for (int i = 1; i < argc; i++) {
		std::string arg = argv[i];
		std::size_t eq = arg.find('=');
		if (arg.rfind(rounds, 0) == 0) {
			opts.rounds =
			    static_cast<unsigned>(std::strtoul(argv[i] + sizeof rounds - 1, nullptr, 10));
		} else if (arg.rfind(ratio, 0) == 0) {
			std::size_t slash = arg.find('/');
			if (slash == std::string::npos) {
				std::fprintf(stderr, "%s: not A/B\n", argv[i]);
				return false;
			}
			opts.ratios.emplace_back(arg.substr(eq + 1, slash - eq - 1), arg.substr(slash + 1));
		} else if (eq == std::string::npos || arg[0] == '-') {
			rest.push_back(argv[i]);
		} else {
			void *lib = dlopen(argv[i] + eq + 1, RTLD_NOW | RTLD_LOCAL);
			void *sym = lib != nullptr ? dlsym(lib, "fullname") : nullptr;
			if (sym == nullptr) {
				std::fprintf(stderr, "%s: %s\n", argv[i] + eq + 1, dlerror());
				return false;
			}
			routine fn;
			std::memcpy(&fn, &sym, sizeof fn);
			builds.push_back({arg.substr(0, eq), fn, false});
		}
	}
	return opts.rounds > 0;
}

} // namespace

int main(int argc, char **argv)
{
	std::vector<candidate> all;
	std::vector<char *> rest;
	options opts;
	if (!parse(argc, argv, all, rest, opts))
		return 1;

	std::vector<std::string> entries = realistic_entries(16384);
	static std::vector<input> inputs = {
	    {"entries", entries}, {"best-case", {entries.begin(), entries.begin() + 400}}};
	if (all.empty()) {
		all = {{"fullname", fullname, false}};
		// 4 MiB of fields of each size, at least 16 and at most 16,384 of them.
		for (std::size_t size = 16; size <= (1UL << 20); size *= 4)
			inputs.push_back({"field/" + std::to_string(size),
			    long_fields(size, std::clamp<std::size_t>((4UL << 20) / size, 16, 16384))});
	} else {
		inputs.push_back({"field/65536", long_fields(65536, 64)});
	}
	for (const candidate &c : all) // each build's time over the loop fullname replaced
		opts.ratios.emplace_back(c.label, "previous");
	all.insert(all.end(),
	    {{"previous", fullname_previous, false}, {"string_view", fullname_string_view, false},
		{"libc", fullname_libc, false}, {"end-search", end_search, true}});
	for (const auto &[a, b] : opts.ratios)
		for (const std::string &label : {a, b})
			if (std::none_of(
				all.begin(), all.end(), [&](const candidate &c) { return c.label == label; })) {
				std::fprintf(stderr, "--ratio=%s/%s: no routine %s\n", a.c_str(), b.c_str(),
				    label.c_str());
				return 1;
			}
	if (!agree(all, inputs))
		return 1;

	// Round after round, each input, each routine, in an order that turns
	// by one each round, so that no routine always follows another.
	for (unsigned r = 0; r < opts.rounds; r++)
		for (const input &in : inputs)
			for (std::size_t k = 0; k < all.size(); k++) {
				const candidate &c = all[(k + r) % all.size()];
				std::string name = in.name + "/" + c.label + "/" + std::to_string(r);
				benchmark::RegisterBenchmark(name.c_str(), run, &in, c.fn)
				    ->Unit(benchmark::kNanosecond);
			}
	table reporter(all, inputs, opts);
	int n = static_cast<int>(rest.size());
	benchmark::Initialize(&n, rest.data());
	if (benchmark::ReportUnrecognizedArguments(n, rest.data()))
		return 1;
	bool ran = benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
	benchmark::Shutdown();
	return ran && !reporter.failed ? 0 : 1;
}
