// Whole processes, started and waited for: `diathlasi --export fig.png` (a
// lesson with the default settings, rendered at 1344x1080 and written as
// PNG) beside a Qt program that only starts and writes a blank PNG of the
// same size.

#include <benchmark/benchmark.h>
#include <spawn.h>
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

bool run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void process(benchmark::State& state, std::vector<std::string> args) {
    for (auto _ : state)
        if (!run(args)) state.SkipWithError(("failed: " + args[0]).c_str());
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

    const auto rows = diathlasi::bench::run_and_summarise(argc, argv, "whole processes", {});
    const auto* exported = diathlasi::bench::find_row(rows, "process/diathlasi_export");
    const auto* minimal = diathlasi::bench::find_row(rows, "process/minimal_qt");
    if (exported && minimal && minimal->ms > 0) {
        const double ratio = exported->ms / minimal->ms;
        std::printf("%-36s %10.2f %10s %10.2f  %s\n", "export / minimal Qt program", ratio, "", 1.5,
                    ratio <= 1.5 ? "met" : "NOT MET");
    }
    std::remove(fig.c_str());
    std::remove(blank.c_str());
    rmdir(dir_template);
    return 0;
}
