// Whole processes, started and waited for: `diathlasi --export fig.png` (a
// lesson with the default settings, rendered at 1344x1080 and written as
// PNG) beside a Qt program that only starts and writes a blank PNG of the
// same size. Then the peak memory of an export of a lesson with 1,000 rays
// in each format, as the system counted it for the child process: plain,
// with every overlay on, and at the largest size.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_report.h"

extern char** environ;

namespace diathlasi {
namespace {

std::string work_dir;

// Runs the program to its end; `usage`, when given, receives what the system
// counted for it.
bool run(const std::vector<std::string>& args, rusage* usage = nullptr) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    rusage counted{};
    if (wait4(pid, &status, 0, &counted) != pid) return false;
    if (usage) *usage = counted;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void process(benchmark::State& state, std::vector<std::string> args) {
    for (auto _ : state)
        if (!run(args)) state.SkipWithError(("failed: " + args[0]).c_str());
}

// A lesson of 1,000 new angles, spread over both sides, written to `file`,
// with the further options `more` (overlays, a size, a zoom).
void export_memory(benchmark::State& state, std::string file, std::vector<std::string> more) {
    std::vector<std::string> args{DIATHLASI_PROGRAM};
    for (int k = 0; k < 1000; ++k) {
        args.push_back("--angle");
        args.push_back(std::to_string((k % 2 ? -1 : 1) * (5 + (k * 7) % 80)));
    }
    args.insert(args.end(), more.begin(), more.end());
    args.push_back("--export");
    args.push_back(file);
    for (auto _ : state) {
        rusage usage{};
        if (!run(args, &usage)) state.SkipWithError(("failed: export to " + file).c_str());
        struct stat st {};
        stat(file.c_str(), &st);
        // ru_maxrss is in kilobytes.
        state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
        state.counters["file_MiB"] = static_cast<double>(st.st_size) / (1024.0 * 1024.0);
    }
}

// Every export, in every format and with every overlay, stays under this;
// an image may need its own pixels besides (4 bytes each).
constexpr double kPeakGoalMiB = 256;

void print_memory(const std::vector<bench::MedianReporter::Row>& rows) {
    std::printf("\n== peak memory of an export with 1,000 rays ==\n");
    std::printf("%-52s %10s %10s %10s\n", "benchmark", "peak MiB", "file MiB", "goal MiB");
    for (const auto& row : rows) {
        const auto peak = row.counters.find("peak_MiB");
        const auto size = row.counters.find("file_MiB");
        if (peak == row.counters.end() || size == row.counters.end()) continue;
        const bool largest_png = row.name.find("16384_png") != std::string::npos;
        const double goal = kPeakGoalMiB + (largest_png ? 16384.0 * 16384.0 * 4 / (1024.0 * 1024.0) : 0);
        std::printf("%-52s %10.1f %10.1f %10.0f  %s\n", row.name.c_str(), static_cast<double>(peak->second),
                    static_cast<double>(size->second), goal, peak->second < goal ? "met" : "NOT MET");
    }
}

}  // namespace
}  // namespace diathlasi

int main(int argc, char** argv) {
    char dir_template[] = "/tmp/diathlasi-bench-XXXXXX";
    if (!mkdtemp(dir_template)) return 1;
    diathlasi::work_dir = dir_template;
    const std::string fig = diathlasi::work_dir + "/fig.png";
    const std::string blank = diathlasi::work_dir + "/blank.png";

    for (auto* b : {benchmark::RegisterBenchmark("process/diathlasi_export", diathlasi::process,
                                                 std::vector<std::string>{DIATHLASI_PROGRAM, "--export", fig}),
                    benchmark::RegisterBenchmark("process/minimal_qt", diathlasi::process,
                                                 std::vector<std::string>{MINIMAL_QT_PROGRAM, blank})})
        b->Unit(benchmark::kMillisecond)->Repetitions(10)->DisplayAggregatesOnly(true)->MinTime(0.5)->UseRealTime();
    // One run each: the peak of a process is the same every time. Each
    // format plain, with every overlay on, and with every overlay at the
    // largest size; SVG also at the deepest zoom and the smallest size.
    const std::vector<std::string> overlays{"--layers", "2", "--exact-fronts", "--previous-gradient", "5"};
    std::vector<std::string> largest = overlays;
    largest.insert(largest.end(), {"--size", "16384x16384"});
    struct Case {
        std::string name, extension;
        std::vector<std::string> options;
    };
    std::vector<Case> cases;
    for (const char* extension : {"json", "svg", "pdf", "png"}) {
        cases.push_back({"export_1000_rays", extension, {}});
        cases.push_back({"export_1000_rays_overlays", extension, overlays});
        cases.push_back({"export_1000_rays_overlays_16384", extension, largest});
    }
    std::vector<std::string> deepest = overlays, smallest = overlays;
    deepest.insert(deepest.end(), {"--zoom", "100"});
    smallest.insert(smallest.end(), {"--size", "1x1"});
    cases.push_back({"export_1000_rays_overlays_zoom100", "svg", deepest});
    cases.push_back({"export_1000_rays_overlays_1x1", "svg", smallest});
    std::vector<std::string> memory_files;
    for (const Case& c : cases) {
        memory_files.push_back(diathlasi::work_dir + "/" + c.name + "." + c.extension);
        benchmark::RegisterBenchmark(("memory/" + c.name + "_" + c.extension).c_str(), diathlasi::export_memory,
                                     memory_files.back(), c.options)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    }

    const auto rows = diathlasi::bench::run_and_summarise(argc, argv, "whole processes", {});
    const auto* exported = diathlasi::bench::find_row(rows, "process/diathlasi_export");
    const auto* minimal = diathlasi::bench::find_row(rows, "process/minimal_qt");
    if (exported && minimal && minimal->ms > 0) {
        const double ratio = exported->ms / minimal->ms;
        std::printf("%-36s %10.2f %10s %10.2f  %s\n", "export / minimal Qt program", ratio, "", 1.5,
                    ratio <= 1.5 ? "met" : "NOT MET");
    }
    diathlasi::print_memory(rows);
    for (const std::string& file : memory_files) std::remove(file.c_str());
    std::remove(fig.c_str());
    std::remove(blank.c_str());
    rmdir(dir_template);
    return 0;
}
