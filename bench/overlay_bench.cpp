// What the overlays cost. A ray traced through the finest layers, then the
// three interactions of the main window (gradient change, zoom change, new
// angle) end to end on Qt's offscreen platform at 2688x2160 device pixels
// (as bench_window: a 1920x1080 screen at device pixel ratio 2), with no
// overlay on and with each one on by itself. Each overlay is held to adding
// at most 1 ms to the median of every interaction.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench_report.h"
#include "model/lesson_overlays.h"
#include "model/overlays.h"
#include "model/physics.h"
#include "model/wave_model.h"
#include "surface/qt/plot_widget.h"
#include "ui/main_window.h"
#include "ui/overlay_panel.h"
#include "window_rig.h"

namespace diathlasi {
namespace {

constexpr double kXs = -50, kYs = -50.100000746548176;
// The finest layers the slider offers in that window at the usual zoom: one
// pixel of a plot 1080 pixels and 200 units tall.
constexpr double kFinestInView = 200.0 / 1080;

// --- tracing -----------------------------------------------------------------

// Ray after ray into the same memory, as the overlay draws a lesson's rays
// (range 1 = 1), or each into memory of its own (0): in a process that
// frees all of it at once the allocator hands the pages back to the system,
// and faulting them in again is measured too.
void trace_finest(benchmark::State& state) {
    const double angle = static_cast<double>(state.range(0));
    const bool reused = state.range(1) == 1;
    physics::LayeredRay ray;
    for (auto _ : state) {
        if (reused)
            physics::trace_layered_ray(ray, 0.25, kXs, kYs, angle, kFinestInView, 2000, 2000);
        else
            ray = physics::trace_layered_ray(0.25, kXs, kYs, angle, kFinestInView, 2000, 2000);
        benchmark::DoNotOptimize(ray.x.data());
        if (!reused) ray = physics::LayeredRay();
    }
    state.counters["corners"] = static_cast<double>(
        physics::trace_layered_ray(0.25, kXs, kYs, angle, kFinestInView, 2000, 2000).x.size());
}

void exit_finest(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(layered_exit_x(0.25, kXs, kYs, -30, kFinestInView));
}

// The worst cases: the thinnest layers and rays a hair from straight down,
// whose exits lie millions of units away. The exit is summed over the
// layers and the drawn trace is bounded by a box of the view (zoom 100,
// 1000 x 1000 units around the source), whatever the number of layers the
// ray crosses; "corners" counts what the trace keeps.
void exit_worst(benchmark::State& state) {
    const double angle = -90 + std::pow(10.0, -static_cast<double>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(physics::layered_exit_x(0.01, kXs, kYs, angle, kThinnestLayer));
}

void trace_worst(benchmark::State& state) {
    const double angle = -90 + std::pow(10.0, -static_cast<double>(state.range(0)));
    physics::LayeredRay ray;
    for (auto _ : state) {
        physics::trace_layered_ray(ray, 0.01, kXs, kYs, angle, kThinnestLayer, 1000, 1000);
        benchmark::DoNotOptimize(ray.x.data());
    }
    state.counters["corners"] = static_cast<double>(ray.x.size());
    state.counters["MB"] = static_cast<double>(ray.x.capacity() + ray.y.capacity()) * sizeof(double) / 1e6;
}

// --- the window ----------------------------------------------------------------

struct BenchLesson : bench::WindowRig {
    OverlayPanel* panel = bench::part<OverlayPanel>(*window, "overlays");
    QCheckBox* travel_times_box = bench::part<QCheckBox>(*window, "travel_times_shown");
    QCheckBox* survey_box = bench::part<QCheckBox>(*window, "survey_shown");
    QPushButton* auto_pick = bench::part<QPushButton>(*window, "auto_pick");
};

BenchLesson* lesson = nullptr;

// The overlays measured, one at a time. The layers at the thinnest the
// slider offers (a pixel thick; any thinner clamps to it): the most there is
// to draw.
// The survey: its twelve geophones, the record section and, over the
// travel-time curve, the picks read automatically and the fit (a change of
// the gradient takes the picks away, as it does in class).
struct Setup {
    const char* name;
    LessonOverlays on;
    bool travel_times;
    bool survey = false;
};
const Setup kSetups[] = {
    {"none", {std::nullopt, false, false}, false},        {"layers", {kThinnestLayer, false, false}, false},
    {"exact_fronts", {std::nullopt, true, false}, false}, {"previous", {std::nullopt, false, true}, false},
    {"travel_times", {std::nullopt, false, false}, true}, {"survey", {std::nullopt, false, false}, true, true},
};

void use(const Setup& s) {
    lesson->panel->set_overlays(s.on);
    lesson->travel_times_box->setChecked(s.travel_times);
    lesson->survey_box->setChecked(s.survey);
    if (s.survey) lesson->auto_pick->click();
    // Two gradient changes, so that there is a picture before to compare with.
    for (const int g : {24, 25}) {
        lesson->gradient_bar->setValue(g);
        lesson->repainted();
    }
}

void check(benchmark::State& state) {
    if (!lesson->repainted()) state.SkipWithError("the plot area was not repainted");
}

void gradient_change(benchmark::State& state) {
    use(kSetups[state.range(0)]);
    for (auto _ : state) {
        lesson->change_gradient();
        check(state);
    }
}

// One update of a drag of the gradient's thumb, to and fro over the bar:
// every value a whole run, and with the survey its record section and fit.
void gradient_drag(benchmark::State& state) {
    use(kSetups[state.range(0)]);
    lesson->drag_gradient(state, check);
    lesson->repainted();
}

void zoom_change(benchmark::State& state) {
    use(kSetups[state.range(0)]);
    for (auto _ : state) {
        lesson->change_zoom();
        check(state);
    }
}

void new_angle(benchmark::State& state) {
    use(kSetups[state.range(0)]);
    for (auto _ : state) {
        lesson->new_angle_in_short_lessons(state);
        check(state);
    }
}

const char* const kInteractions[] = {"gradient_change", "zoom_change", "new_angle"};

std::string row_name(const char* setup, const char* interaction) {
    return std::string("overlay/") + setup + "/" + interaction;
}

void register_all() {
    for (const int reused : {1, 0})
        for (const int angle : {-30, 10, -80})
            benchmark::RegisterBenchmark(
                ("trace/finest_layers_" + std::to_string(angle) + (reused ? "" : "_fresh_memory")).c_str(),
                trace_finest)
                ->Args({angle, reused})
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(10)
                ->DisplayAggregatesOnly(true)
                ->UseRealTime();
    for (const int nines : {2, 6})
        for (const bool exit : {true, false})
            benchmark::RegisterBenchmark((std::string(exit ? "trace/worst_exit_-89." : "trace/worst_in_view_-89.") +
                                          std::string(static_cast<std::size_t>(nines), '9'))
                                             .c_str(),
                                         exit ? exit_worst : trace_worst)
                ->Arg(nines)
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->DisplayAggregatesOnly(true)
                ->UseRealTime();
    benchmark::RegisterBenchmark("trace/layered_exit_x_finest_-30", exit_finest)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->DisplayAggregatesOnly(true)
        ->UseRealTime();
    for (std::size_t s = 0; s < std::size(kSetups); ++s) {
        const auto arg = static_cast<std::int64_t>(s);
        void (*fns[])(benchmark::State&) = {gradient_change, zoom_change, new_angle};
        for (int i = 0; i < 3; ++i) {
            benchmark::RegisterBenchmark(row_name(kSetups[s].name, kInteractions[i]).c_str(), fns[i])
                ->Arg(arg)
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(10)
                ->DisplayAggregatesOnly(true)
                ->MinTime(0.3)
                ->UseRealTime();
        }
    }
    // The drag with nothing on and with the survey.
    for (const std::int64_t s : {std::int64_t{0}, static_cast<std::int64_t>(std::size(kSetups) - 1)})
        benchmark::RegisterBenchmark(row_name(kSetups[s].name, "gradient_drag").c_str(), gradient_drag)
            ->Arg(s)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(10)
            ->DisplayAggregatesOnly(true)
            ->MinTime(0.3)
            ->UseRealTime();
}

const bench::MedianReporter::Row* row_of(const std::vector<bench::MedianReporter::Row>& rows, const std::string& name,
                                         std::size_t) {
    return bench::find_row(rows, name);
}

void print_added(const std::vector<bench::MedianReporter::Row>& rows) {
    std::printf("\n== what each overlay adds to an interaction (median, goal at most 1 ms) ==\n");
    for (std::size_t s = 1; s < std::size(kSetups); ++s) {
        for (const char* interaction : {kInteractions[0], kInteractions[1], kInteractions[2], "gradient_drag"}) {
            const auto* base = row_of(rows, row_name("none", interaction), 0);
            const auto* with = row_of(rows, row_name(kSetups[s].name, interaction), s);
            if (!base || !with) continue;
            const double added = with->ms - base->ms;
            std::printf("%-14s %-16s %8.3f -> %8.3f ms: %+7.3f ms  %s\n", kSetups[s].name, interaction, base->ms,
                        with->ms, added, added <= 1 ? "met" : "NOT MET");
        }
    }
    for (const int angle : {-30, 10, -80}) {
        const std::string name = "trace/finest_layers_" + std::to_string(angle);
        const auto* r = bench::find_row(rows, name);
        const auto* fresh = bench::find_row(rows, name + "_fresh_memory");
        if (r && fresh)
            std::printf(
                "ray at %d degrees through layers %g thick: %.4f ms (goal under 0.1 ms): %s; "
                "%.4f ms in fresh memory\n",
                angle, kFinestInView, r->ms, r->ms < 0.1 ? "met" : "NOT MET", fresh->ms);
    }
}

}  // namespace
}  // namespace diathlasi

int main(int argc, char** argv) {
    QTemporaryDir dir;
    diathlasi::bench::use_bench_screen(dir);
    QApplication app(argc, argv);
    auto lesson = std::make_unique<diathlasi::BenchLesson>();
    diathlasi::lesson = lesson.get();
    const QWidget* plot = lesson->plot;
    std::printf("plot area %gx%g device pixels\n", plot->width() * plot->devicePixelRatioF(),
                plot->height() * plot->devicePixelRatioF());
    diathlasi::register_all();
    const auto rows = diathlasi::bench::run_and_summarise(argc, argv, "overlays, offscreen, plot area 2688x2160", {});
    diathlasi::print_added(rows);
    diathlasi::lesson = nullptr;
    return 0;
}
