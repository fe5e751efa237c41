#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Shows the runs as usual and keeps each benchmark's time per iteration, in nanoseconds, so
// that a program can print its ratios at the end: the median when the runs are repeated,
// else the one run. A run that failed gives no time.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if ((r.run_type == Run::RT_Iteration || median) && !r.error_occurred)
                nanoseconds[r.run_name.function_name] =
                    r.GetAdjustedRealTime() *
                    benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of one benchmark over another's, or 0 when either did not run.
    double ratio(const std::string& of, const std::string& to) const {
        const auto a = nanoseconds.find(of);
        const auto b = nanoseconds.find(to);
        return a == nanoseconds.end() || b == nanoseconds.end() || b->second <= 0
                   ? 0
                   : a->second / b->second;
    }

    std::map<std::string, double> nanoseconds;
};
