#pragma once

// A main() helper for benchmarks that compare the game's code with a minimal floor for the same work:
// runs every benchmark as usual, then prints each named one's time as a ratio to the floor's.

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace Quorlan::Tapstride::Bench {

/// Prints the runs as usual and remembers each benchmark's time: the median when it was repeated, else its
/// one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> times;
};

/// The whole main() of such a benchmark: `floorName` is the floor, `measuredNames` what is compared with it.
inline int RunWithRatiosToFloor(int argc, char** argv, const char* floorName,
                                std::initializer_list<const char*> measuredNames) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto floor = reporter.times.find(floorName);
    if (floor != reporter.times.end() && floor->second > 0) {
        for (const char* name : measuredNames) {
            const auto measured = reporter.times.find(name);
            if (measured == reporter.times.end()) continue;
            std::cout << name << " / " << floorName << " = " << measured->second / floor->second << "\n";
        }
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace Quorlan::Tapstride::Bench
