#pragma once
// Shared by the model tests: a model wired as the program wires it, without
// windows (ModelRig), and readers over the operations of a Picture.

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/wave_model.h"
#include "surface/core/picture.h"
#include "surface/core/plot_surface.h"
#include "surface/core/scripted_dialogs.h"

namespace diathlasi::testing {

// The lowest front point of the default march (gradient 25, zoom 20), to the
// digits the teaching material gives; far below every ray the tests trace.
inline constexpr double kFarBelow = -1378.81;

// The operations of a kind, optionally only those drawn in a colour (a colour
// given never matches an operation drawn in the foreground colour).
inline std::vector<DrawOp> ops_of(const Picture& picture, OpKind kind, std::optional<Rgb> color = std::nullopt) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : picture.ops()) {
        if (op.kind != kind) continue;
        if (color && (!op.has_color || !(op.color == *color))) continue;
        out.push_back(op);
    }
    return out;
}

inline std::size_t count_ops(const Picture& picture, OpKind kind, std::optional<Rgb> color = std::nullopt) {
    return ops_of(picture, kind, color).size();
}

// Operations of a kind drawn in the foreground colour (no colour given).
inline std::vector<DrawOp> foreground_ops(const Picture& picture, OpKind kind) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : picture.ops())
        if (op.kind == kind && !op.has_color) out.push_back(op);
    return out;
}

// A figure given to a number of decimals: equal when it rounds to them.
inline bool rounds_to(double actual, double given, int decimals) {
    return std::fabs(actual - given) <= 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

// A model wired as the program wires it, without windows: the settings the
// scroll bars would show, a plot surface recording the picture and scripted
// dialogs (a prompt with no reply queued takes its default).
struct ModelRig {
    explicit ModelRig(Settings settings = {}) : settings(settings) { wire(); }
    // A model started from a state the test built (see WaveModel's constructor).
    ModelRig(Settings settings, const SimulationState& state) : settings(settings), model(state) { wire(); }
    ModelRig(const ModelRig&) = delete;
    ModelRig& operator=(const ModelRig&) = delete;

    // The state a run leaves before its default ray is traced, without the
    // march: the tracer needs no fronts, only deepest_y, given here.
    static SimulationState ready_for_rays(Settings settings, double deepest_y = kFarBelow) {
        WaveModel fresh;
        fresh.init_state(settings);
        SimulationState state = fresh.state();
        state.deepest_y = deepest_y;
        return state;
    }

    // Starts the model afresh from `state`, keeping its words and wiring.
    void restart_from(const SimulationState& state) {
        ModelTexts texts = model.texts();
        model = WaveModel(state);
        model.set_texts(std::move(texts));
        wire();
    }

    // The steps of a simulation run before the march: scale the plot, paint
    // the medium, reset the state. Keeps and returns the view bounds.
    ViewBounds start() {
        bounds = model.scale_plot(settings);
        model.paint_medium(settings);
        model.init_state(settings);
        return bounds;
    }
    // start(), then the march with the kept bounds.
    void march() {
        start();
        model.march_fronts(settings, bounds);
    }

    // Degrees to radians as the program converts them: the product first.
    double radians(double degrees) const { return (degrees * state().pi_value) / 180; }
    // A ray from the source.
    void trace(double degrees) { model.trace_ray(settings, state().source_x, state().source_y, radians(degrees)); }

    const SimulationState& state() const { return model.state(); }
    const Picture& picture() const { return plot.picture(); }
    const std::vector<DrawOp>& ops() const { return plot.picture().ops(); }

    Settings settings;
    PlotSurface plot;
    ScriptedDialogs dialogs;
    WaveModel model;
    ViewBounds bounds;

private:
    void wire() { model.attach(&plot, &dialogs); }
};

}  // namespace diathlasi::testing
