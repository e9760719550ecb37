// The wave model alone, drawing into a Picture with no window: the march,
// the tracer, the front lines and a whole simulation run as a gradient
// change makes it (the plot cleared, then everything recomputed and drawn).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench_report.h"
#include "model/lesson.h"
#include "model/survey.h"
#include "model/survey_picture.h"
#include "model/wave_model.h"
#include "surface/core/interaction.h"
#include "surface/core/plot_surface.h"

namespace diathlasi {
namespace {

class SilentDialogs : public Dialogs {
public:
    void show_notice(const std::string&) override {}
    std::string ask_text(const std::string&, const std::string&, const std::string&) override { return {}; }
};

// A model wired as a headless run wires it.
struct Rig {
    explicit Rig(std::int16_t gradient_setting) : settings{gradient_setting, 20} { model.attach(&plot, &dialogs); }
    Settings settings;
    PlotSurface plot;
    SilentDialogs dialogs;
    WaveModel model;
};

// The fit of the gradient to 100 noisy picks: the goal is under a millisecond.
void survey_fit(benchmark::State& state) {
    SimulationState st;
    st.gradient = 0.25f;
    st.source_x = -50;
    st.source_y = -50.1;
    SurveySettings settings;
    settings.count = 100;
    settings.noise = 0.02;
    const Survey survey = run_survey(st, settings, -150, 50);
    for (auto _ : state) {
        const SurveyFit fit = fit_gradient(st.source_x, st.source_y, survey.geophones, survey.picks);
        benchmark::DoNotOptimize(fit.k);
    }
}

// What a change of the gradient asks of a survey that is shown: the
// traces, the automatic picks, the fit, and the record section drawn.
void survey_run(benchmark::State& state, int geophones) {
    SimulationState st;
    st.gradient = 0.25f;
    st.source_x = -50;
    st.source_y = -50.1;
    SurveySettings settings;
    settings.count = geophones;
    settings.noise = 0.05;
    for (auto _ : state) {
        const Survey survey = run_survey(st, settings, -150, 50);
        const Picture record = record_section_picture(survey, 600, 500, SurveyTexts{});
        benchmark::DoNotOptimize(record.size());
    }
}

// One step of a drag of the gradient bar as the lesson composes it for a
// view of 1344x1080 (the window's plot, and what the page asks of the core):
// the simulation run afresh, then the travel-time curve of 480x298 and,
// with the survey on, its traces, automatic picks and fit, the record section
// of 480x384 and the picks and fitted curve over the travel times.
void drag_step(benchmark::State& state, bool survey_on) {
    Lesson lesson;
    lesson.start(Settings{25, 20});
    if (survey_on) {
        SurveySettings settings;
        settings.noise = 0.05;
        lesson.set_survey(settings);
    }
    std::int16_t g = 25;
    std::size_t ops = 0;
    for (auto _ : state) {
        g = g == 25 ? 24 : 25;
        lesson.start(Settings{g, 20});
        const auto survey = lesson.survey(1344, 1080);
        const Picture times = lesson.survey_travel_time_picture(survey, 480, 298, 1344, 1080);
        ops = times.size();
        if (survey) ops += record_section_picture(*survey, 480, 384, lesson.texts().survey).size();
        benchmark::DoNotOptimize(ops);
    }
    state.counters["ops"] = static_cast<double>(ops);
}

void march(benchmark::State& state, std::int16_t gradient_setting) {
    Rig rig(gradient_setting);
    std::size_t ops = 0;
    for (auto _ : state) {
        rig.plot.clear();
        const ViewBounds bounds = rig.model.scale_plot(rig.settings);
        rig.model.init_state(rig.settings);
        rig.model.march_fronts(rig.settings, bounds);
        ops = rig.plot.picture().size();
        benchmark::DoNotOptimize(rig.model.state().deepest_y);
    }
    state.counters["ops"] = static_cast<double>(ops);
}

void trace(benchmark::State& state, std::int16_t gradient_setting, double degrees) {
    Rig rig(gradient_setting);
    rig.model.run_simulation(rig.settings);  // the state a trace finds: deepest_y of a real march
    const SimulationState& found = rig.model.state();
    const double a = (degrees * found.pi_value) / 180;
    std::size_t ops = 0;
    for (auto _ : state) {
        rig.plot.clear();
        rig.model.trace_ray(rig.settings, found.source_x, found.source_y, a);
        ops = rig.plot.picture().size();
    }
    state.counters["ops"] = static_cast<double>(ops);
}

void join(benchmark::State& state) {
    Rig rig(25);
    rig.model.run_simulation(rig.settings);
    std::size_t ops = 0;
    for (auto _ : state) {
        rig.plot.clear();
        rig.model.join_fronts(true);
        ops = rig.plot.picture().size();
    }
    state.counters["ops"] = static_cast<double>(ops);
}

void simulation(benchmark::State& state, std::int16_t gradient_setting) {
    Rig rig(gradient_setting);
    std::size_t ops = 0;
    for (auto _ : state) {
        rig.plot.clear();
        rig.model.run_simulation(rig.settings);
        ops = rig.plot.picture().size();
    }
    state.counters["ops"] = static_cast<double>(ops);
}

void register_all() {
    const auto reg = [](const char* name, auto fn) { bench::register_timed(name, fn, benchmark::kMicrosecond, 0.2); };
    reg("march_fronts/defaults", [](benchmark::State& s) { march(s, 25); });
    reg("march_fronts/gradient_0", [](benchmark::State& s) { march(s, 0); });
    reg("trace_ray/-30deg", [](benchmark::State& s) { trace(s, 25, -30); });
    reg("trace_ray/0deg", [](benchmark::State& s) { trace(s, 25, 0); });
    reg("trace_ray/gradient_0", [](benchmark::State& s) { trace(s, 0, -30); });
    reg("join_fronts", join);
    reg("start_simulation/defaults", [](benchmark::State& s) { simulation(s, 25); });
    reg("start_simulation/gradient_0", [](benchmark::State& s) { simulation(s, 0); });
    reg("survey_fit/100_picks", survey_fit);
    reg("survey/12_geophones", [](benchmark::State& s) { survey_run(s, 12); });
    reg("survey/100_geophones", [](benchmark::State& s) { survey_run(s, 100); });
    reg("drag_step/survey_off", [](benchmark::State& s) { drag_step(s, false); });
    reg("drag_step/survey_12_geophones", [](benchmark::State& s) { drag_step(s, true); });
}

}  // namespace
}  // namespace diathlasi

int main(int argc, char** argv) {
    diathlasi::register_all();
    diathlasi::bench::run_and_summarise(argc, argv, "wave model into a Picture, no window",
                                        {{"start_simulation/defaults", 0.5},
                                         {"start_simulation/gradient_0", 1.0},
                                         {"survey_fit/100_picks", 1.0},
                                         // A drag at 60 pictures a second, the survey's part included.
                                         {"drag_step/survey_12_geophones", 1000.0 / 60}});
    return 0;
}
