#pragma once
// A wave model set up as a simulation run leaves it before the default ray
// is traced, without running the march: the tracer only needs the state the
// march would leave behind, and deepest_y is given directly.

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/wave_model.h"
#include "surface/core/interaction.h"
#include "surface/core/plot_surface.h"

namespace diathlasi::tracer_testing {

// The lowest front point of the default march (gradient 25, zoom 20), to the
// digits the teaching material gives; far below every ray the tests trace.
inline constexpr double kFarBelow = -1378.81;

struct RayBench {
    explicit RayBench(std::int16_t gradient_setting = 25, double deepest = kFarBelow)
        : controls(gradient_setting, 20) {
        model.attach(&plot, &controls, nullptr);
        model.set_gradient_from_setting(gradient_setting);
        model.init_state();
        model.deepest_y = deepest;
    }

    // Degrees to radians as the program converts them: the product first.
    double radians(double degrees) const { return (degrees * model.pi_value) / 180; }

    void trace(double degrees) { model.trace_ray(model.source_x, model.source_y, radians(degrees)); }

    const std::vector<DrawOp>& ops() const { return plot.picture().ops(); }

    std::vector<DrawOp> lines_in(Rgb color) const {
        std::vector<DrawOp> out;
        for (const DrawOp& op : ops())
            if (op.kind == OpKind::Line && op.has_color && op.color == color) out.push_back(op);
        return out;
    }
    std::vector<DrawOp> points_in(Rgb color) const {
        std::vector<DrawOp> out;
        for (const DrawOp& op : ops())
            if (op.kind == OpKind::Point && op.has_color && op.color == color) out.push_back(op);
        return out;
    }
    // Lines in the foreground colour: the tracer draws only the exit line so.
    std::vector<DrawOp> foreground_lines() const {
        std::vector<DrawOp> out;
        for (const DrawOp& op : ops())
            if (op.kind == OpKind::Line && !op.has_color) out.push_back(op);
        return out;
    }

    PlotSurface plot;
    FixedControls controls;
    WaveModel model;
};

// A figure given to a number of decimals: equal when it rounds to them.
inline bool rounds_to(double actual, double given, int decimals) {
    return std::fabs(actual - given) <= 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

}  // namespace diathlasi::tracer_testing
