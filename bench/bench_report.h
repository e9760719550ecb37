#pragma once
// Runs the registered benchmarks with Google Benchmark's console output, then
// prints one line per benchmark: its median wall time, and the goal it is
// held to where it has one. The counters of single-run benchmarks (memory
// figures) are printed as they are.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace diathlasi::bench {

// Registers a timed benchmark: ten repetitions of wall time, only the
// aggregates shown.
template <typename Fn>
void register_timed(const char* name, Fn fn, benchmark::TimeUnit unit, double min_seconds) {
    benchmark::RegisterBenchmark(name, fn)
        ->Unit(unit)
        ->Repetitions(10)
        ->DisplayAggregatesOnly(true)
        ->MinTime(min_seconds)
        ->UseRealTime();
}

// Goals in milliseconds, by benchmark name as registered.
using Goals = std::map<std::string, double>;

class MedianReporter : public benchmark::ConsoleReporter {
public:
    struct Row {
        std::string name;
        double ms = 0;      // wall time
        double cpu_ms = 0;  // this process's processor time
        benchmark::UserCounters counters;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single) continue;
            Row row;
            row.name = run.run_name.function_name;
            row.ms = run.GetAdjustedRealTime() * to_ms(run.time_unit);
            row.cpu_ms = run.GetAdjustedCPUTime() * to_ms(run.time_unit);
            row.counters = run.counters;
            rows.push_back(row);
        }
    }

    static double to_ms(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1e-6;
            case benchmark::kMicrosecond: return 1e-3;
            case benchmark::kMillisecond: return 1;
            case benchmark::kSecond: return 1e3;
        }
        return 1;
    }

    std::vector<Row> rows;
};

inline const MedianReporter::Row* find_row(const std::vector<MedianReporter::Row>& rows, const std::string& name) {
    for (const auto& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

// Prints the medians against the goals; returns the rows for further figures.
inline std::vector<MedianReporter::Row> run_and_summarise(int argc, char** argv, const char* title,
                                                          const Goals& goals) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n== %s: medians ==\n", title);
    std::printf("%-36s %10s %10s %10s\n", "benchmark", "wall ms", "cpu ms", "goal ms");
    for (const auto& row : reporter.rows) {
        const auto goal = goals.find(row.name);
        if (goal == goals.end()) {
            std::printf("%-36s %10.3f %10.3f %10s\n", row.name.c_str(), row.ms, row.cpu_ms, "-");
        } else {
            std::printf("%-36s %10.3f %10.3f %10.3f  %s\n", row.name.c_str(), row.ms, row.cpu_ms, goal->second,
                        row.ms <= goal->second ? "met" : "NOT MET");
        }
    }
    std::fflush(stdout);
    benchmark::Shutdown();
    return reporter.rows;
}

}  // namespace diathlasi::bench
