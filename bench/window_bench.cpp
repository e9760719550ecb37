// The three interactions end to end in the real main window on Qt's
// offscreen platform: a 1920x1080 screen at device pixel ratio 2, so that the
// plot area is 1344x1080 logical and 2688x2160 device pixels. Each one runs
// its handler (the model draws into the Picture) and then processes events
// until the plot area has been repainted. Then the memory a long lesson
// keeps: 10,000 gradient changes and 1,000 new angles.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_report.h"
#include "model/limits.h"
#include "model/wave_model.h"
#include "surface/qt/plot_widget.h"
#include "ui/main_window.h"
#include "window_rig.h"

namespace diathlasi {
namespace {

struct BenchLesson : bench::WindowRig {
    const Picture& picture() const { return plot->surface().picture(); }
};

BenchLesson* lesson = nullptr;

void check_repainted(benchmark::State& state) {
    if (!lesson->repainted()) state.SkipWithError("the plot area was not repainted");
}

void plot_size_counters(benchmark::State& state, long paints_before) {
    state.counters["paints_per_change"] = static_cast<double>(lesson->counter.paints - paints_before) /
                                          static_cast<double>(state.iterations());
    const QWidget* plot = lesson->plot;
    state.counters["plot_w"] = plot->width() * plot->devicePixelRatioF();
    state.counters["plot_h"] = plot->height() * plot->devicePixelRatioF();
}

void gradient_change(benchmark::State& state) {
    const long paints = lesson->counter.paints;
    for (auto _ : state) {
        lesson->change_gradient();
        check_repainted(state);
    }
    plot_size_counters(state, paints);
}

// A drag of the gradient thumb: the bar tracks the thumb, so every value it
// passes is a whole simulation run and a repaint. One update per iteration,
// the thumb going back and forth over the bar's range.
void gradient_drag(benchmark::State& state) {
    lesson->drag_gradient(state, check_repainted);
    state.counters["updates_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate);
}

void zoom_change(benchmark::State& state) {
    const long paints = lesson->counter.paints;
    for (auto _ : state) {
        lesson->change_zoom();
        check_repainted(state);
    }
    plot_size_counters(state, paints);
}

// New rays in short lessons (WindowRig::new_angle_in_short_lessons).
void new_angle(benchmark::State& state) {
    lesson->change_gradient();
    lesson->repainted();
    const long paints = lesson->counter.paints;
    lesson->rays_in_lesson = 0;
    for (auto _ : state) {
        lesson->new_angle_in_short_lessons(state);
        check_repainted(state);
    }
    plot_size_counters(state, paints);
}

// The first ray after a gradient change: added to an image that has just
// been rendered afresh.
void first_new_angle(benchmark::State& state) {
    const long paints = lesson->counter.paints;
    long untimed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long before = lesson->counter.paints;
        lesson->change_gradient();
        lesson->repainted();
        untimed += lesson->counter.paints - before;
        state.ResumeTiming();
        lesson->new_angle();
        check_repainted(state);
    }
    plot_size_counters(state, paints + untimed);
}

// A layer hidden or shown again: the plot's image rendered afresh from the
// picture, the model not involved.
void layer_toggle(benchmark::State& state) {
    // The picture of a gradient change with one ray, whichever ran before.
    lesson->change_gradient();
    lesson->repainted();
    lesson->new_angle();
    lesson->repainted();
    const long paints = lesson->counter.paints;
    bool hidden = false;
    for (auto _ : state) {
        hidden = !hidden;
        lesson->plot->set_layer_visible(Layer::Fronts, !hidden);
        check_repainted(state);
    }
    lesson->plot->set_layer_visible(Layer::Fronts, true);
    lesson->repainted();
    plot_size_counters(state, paints);
}

// The plot area uncovered: repainted in full, the picture unchanged. (Qt
// keeps the window's own image while it is covered, and uncovering it
// usually copies that without asking the plot to paint; this is the case
// where the plot is asked.)
void uncover(benchmark::State& state) {
    const long paints = lesson->counter.paints;
    for (auto _ : state) {
        lesson->plot->update();
        check_repainted(state);
    }
    plot_size_counters(state, paints);
}

// --- memory ------------------------------------------------------------------

double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the Picture holds on the heap: both vectors at their capacity and the
// texts that do not fit in a string itself.
double picture_mib(const Picture& p) {
    double bytes = static_cast<double>(
        p.ops().capacity() * sizeof(DrawOp) + p.texts().capacity() * sizeof(std::string));
    for (const std::string& s : p.texts())
        if (s.capacity() > 15) bytes += static_cast<double>(s.capacity() + 1);
    return bytes / (1024.0 * 1024.0);
}

// The size of the operations themselves, as drawn.
double ops_mib(std::size_t ops, std::size_t text_bytes) {
    return (static_cast<double>(ops * sizeof(DrawOp)) + static_cast<double>(text_bytes)) / (1024.0 * 1024.0);
}

// What the plot draws outside a replay: the lesson's operations and those of
// the overlays over it (the rays' labels among them), and the heap their
// texts take.
struct Drawn {
    std::size_t ops = 0, text_bytes = 0;
};
Drawn drawn_on(const PlotWidget& plot) {
    Drawn d;
    plot.shown_view().for_each([&d](const Picture& picture, const DrawOp& op) {
        ++d.ops;
        if (op.kind != OpKind::Text) return;
        const std::string& s = picture.text_of(op);
        d.text_bytes += sizeof(std::string) + (s.size() > 15 ? s.size() + 1 : 0);
    });
    return d;
}

void gradient_changes_memory(benchmark::State& state) {
    const int changes = 10000;
    for (auto _ : state) {
        lesson->change_gradient();
        lesson->repainted();
        const double rss_first = resident_mib(), picture_first = picture_mib(lesson->picture());
        for (int n = 1; n < changes; ++n) {
            lesson->change_gradient();
            lesson->repainted();
        }
        const double rss_last = resident_mib(), picture_last = picture_mib(lesson->picture());
        state.counters["rss_first_MiB"] = rss_first;
        state.counters["rss_last_MiB"] = rss_last;
        state.counters["rss_growth_pct"] = 100 * (rss_last - rss_first) / rss_first;
        state.counters["picture_first_MiB"] = picture_first;
        state.counters["picture_last_MiB"] = picture_last;
        state.counters["picture_growth_pct"] = 100 * (picture_last - picture_first) / picture_first;
    }
}

void new_angles_memory(benchmark::State& state) {
    // As many as a lesson takes, with the one given first below.
    const int angles = static_cast<int>(kMaxNewRays) - 1;
    for (auto _ : state) {
        lesson->change_gradient();
        lesson->repainted();
        // One ray first, so that the window and its caches are in use.
        lesson->new_angle();
        lesson->repainted();
        const Drawn first = drawn_on(*lesson->plot);
        const double rss_first = resident_mib();
        for (int n = 0; n < angles; ++n) {
            lesson->new_angle();
            lesson->repainted();
        }
        const double rss_last = resident_mib();
        const Drawn last = drawn_on(*lesson->plot);
        const double drawn = ops_mib(last.ops - first.ops, last.text_bytes - first.text_bytes);
        state.counters["ops_drawn"] = static_cast<double>(last.ops - first.ops);
        state.counters["ops_drawn_MiB"] = drawn;
        state.counters["rss_growth_MiB"] = rss_last - rss_first;
        state.counters["growth_per_drawn"] = (rss_last - rss_first) / drawn;
        // Back to a small picture for whatever runs next.
        lesson->change_gradient();
        lesson->repainted();
    }
}

// The memory figures against their goals.
void print_memory(const std::vector<bench::MedianReporter::Row>& rows) {
    const auto counter = [](const bench::MedianReporter::Row& row, const char* name) {
        const auto c = row.counters.find(name);
        return c == row.counters.end() ? 0.0 : static_cast<double>(c->second);
    };
    const auto verdict = [](bool met) { return met ? "met" : "NOT MET"; };
    std::printf("\n== memory ==\n");
    if (const auto* r = bench::find_row(rows, "memory/10000_gradient_changes")) {
        const double rss = counter(*r, "rss_growth_pct"), picture = counter(*r, "picture_growth_pct");
        std::printf(
            "10,000 gradient changes: resident %.1f -> %.1f MiB (%+.2f %%), picture %.3f -> %.3f MiB "
            "(%+.2f %%); goal within 10 %%: %s\n",
            counter(*r, "rss_first_MiB"), counter(*r, "rss_last_MiB"), rss, counter(*r, "picture_first_MiB"),
            counter(*r, "picture_last_MiB"), picture, verdict(rss <= 10 && rss >= -10 && picture <= 10));
    }
    if (const auto* r = bench::find_row(rows, "memory/1000_new_angles")) {
        const double growth = counter(*r, "rss_growth_MiB"), drawn = counter(*r, "ops_drawn_MiB");
        std::printf(
            "1,000 new angles: %.0f operations drawn, %.2f MiB; resident memory grew %.2f MiB (%.2f of "
            "the operations); goal at most 1: %s\n",
            counter(*r, "ops_drawn"), drawn, growth, counter(*r, "growth_per_drawn"), verdict(growth <= drawn));
    }
}

void register_all() {
    const auto reg = [](const char* name, auto fn) { bench::register_timed(name, fn, benchmark::kMillisecond, 0.3); };
    reg("window/gradient_change", gradient_change);
    reg("window/gradient_drag", gradient_drag);
    reg("window/zoom_change", zoom_change);
    reg("window/new_angle", new_angle);
    reg("window/first_new_angle", first_new_angle);
    reg("window/layer_toggle", layer_toggle);
    reg("window/uncover_repaint", uncover);
    for (auto* b : {benchmark::RegisterBenchmark("memory/10000_gradient_changes", gradient_changes_memory),
                    benchmark::RegisterBenchmark("memory/1000_new_angles", new_angles_memory)})
        b->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
}

}  // namespace
}  // namespace diathlasi

int main(int argc, char** argv) {
    QTemporaryDir dir;
    // DIATHLASI_BENCH_SCALE=1 measures the same window at 1920x1080 device pixels.
    diathlasi::bench::use_bench_screen(
        dir, qEnvironmentVariableIsSet("DIATHLASI_BENCH_SCALE") ? qgetenv("DIATHLASI_BENCH_SCALE") : QByteArray("2"));
    QApplication app(argc, argv);
    auto lesson = std::make_unique<diathlasi::BenchLesson>();
    diathlasi::lesson = lesson.get();
    const QWidget* plot = lesson->plot;
    std::printf("plot area %dx%d logical pixels at device pixel ratio %g: %gx%g device pixels\n", plot->width(),
                plot->height(), plot->devicePixelRatioF(), plot->width() * plot->devicePixelRatioF(),
                plot->height() * plot->devicePixelRatioF());
    diathlasi::register_all();
    const double goal = 8;
    const std::string title = "main window, offscreen, plot area " +
                              std::to_string(static_cast<int>(plot->width() * plot->devicePixelRatioF())) + "x" +
                              std::to_string(static_cast<int>(plot->height() * plot->devicePixelRatioF()));
    // A drag shows at least 30 pictures a second at 2688x2160, 60 at 1920x1080.
    const double drag_goal = plot->devicePixelRatioF() > 1 ? 1000.0 / 30 : 1000.0 / 60;
    const auto rows = diathlasi::bench::run_and_summarise(argc, argv, title.c_str(),
                                                          {{"window/gradient_change", goal},
                                                           {"window/gradient_drag", drag_goal},
                                                           {"window/zoom_change", goal},
                                                           {"window/new_angle", goal},
                                                           {"window/first_new_angle", goal},
                                                           {"window/uncover_repaint", 2}});
    diathlasi::print_memory(rows);
    diathlasi::lesson = nullptr;
    return 0;
}
