#pragma once
// Small helpers shared by the model tests: a scripted stand-in for the modal
// dialogs, filters and counters over the operations of a Picture, and a
// model wired to fixed controls and a recording plot surface (ModelRig).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/wave_model.h"
#include "surface/core/interaction.h"
#include "surface/core/picture.h"
#include "surface/core/plot_surface.h"

namespace diathlasi::testing {

// Records every notice and every prompt; answers ask_text from a queue, and
// with the prompt's default text once the queue is empty.
class ScriptedDialogs : public Dialogs {
public:
    struct Prompt {
        std::string prompt, default_text;
    };

    void show_notice(const std::string& text) override {
        notices.push_back(text);
        if (on_notice) on_notice(text);
    }
    std::string ask_text(const std::string& prompt, const std::string& default_text) override {
        prompts.push_back({prompt, default_text});
        if (answers.empty()) return default_text;
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
    void answer(std::string text) { answers.push_back(std::move(text)); }

    std::vector<std::string> notices;
    std::vector<Prompt> prompts;
    std::deque<std::string> answers;
    // Runs while a notice is "open", e.g. to see what was drawn before it.
    std::function<void(const std::string&)> on_notice;
};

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

// A model wired as the program wires it, without windows: fixed scroll
// values, a plot surface recording the picture and scripted dialogs.
struct ModelRig {
    explicit ModelRig(std::int16_t gradient_setting = 25, std::int16_t zoom = 20) : controls(gradient_setting, zoom) {
        model.attach(&plot, &controls, &dialogs);
        model.set_gradient_from_setting(gradient_setting);
    }
    ModelRig(const ModelRig&) = delete;
    ModelRig& operator=(const ModelRig&) = delete;

    // As the gradient scroll bar does.
    void set_gradient(std::int16_t setting) {
        controls.set_gradient_setting(setting);
        model.set_gradient_from_setting(setting);
    }
    // The steps of start_simulation before the march: scale the plot, paint
    // the medium, reset the state. Keeps and returns the view bounds.
    ViewBounds start() {
        bounds = model.scale_plot();
        model.paint_medium();
        model.init_state();
        return bounds;
    }
    // start(), then the march with the kept bounds.
    void march() {
        start();
        model.march_fronts(bounds);
    }
    const Picture& picture() const { return plot.picture(); }

    FixedControls controls;
    PlotSurface plot;
    ScriptedDialogs dialogs;
    WaveModel model;
    ViewBounds bounds;
};

}  // namespace diathlasi::testing
