// SPDX-License-Identifier: MIT
#ifndef BENCH_TIMINGS_H
#define BENCH_TIMINGS_H

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <map>
#include <string>
#include <vector>

// The usual console table, and each benchmark's time per call kept by input
// and routine (benchmarks are named INPUT/ROUTINE) for a summary printed by
// Finalize.  With repetitions, the median stands for the run.
class timings : public benchmark::ConsoleReporter {
public:
	timings() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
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

protected:
	std::map<std::string, std::map<std::string, double>> times;
};

#endif
