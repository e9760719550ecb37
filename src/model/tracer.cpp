#include <algorithm>
#include <array>
#include <cmath>

#include "model/wave_model.h"

namespace diathlasi {

namespace {

// How far back the exit line looks to find the ray's last direction.
constexpr int kExitLookBack = 4;
// Length of the exit line, to the left of the exit point, in user units.
constexpr double kExitLength = 80;
// Steps before which an upward or downward exit is not looked for: close to
// the source both halves can still touch the surface line.
constexpr int kUpwardExitFrom = 10;
constexpr int kDownwardExitFrom = 100;

}  // namespace

void WaveModel::trace_ray(const Settings& settings, double x0, double y0, double angle) {
    use_gradient_of(settings);
    PlotSurface& plot = surface();
    SimulationState& st = state_;
    // A uniform medium is told by the setting, exactly 0, not by k.
    const bool uniform = settings.gradient == 0;

    plot.set_layer(Layer::Rays);
    st.ray_start_x = x0;
    st.launch_angle = angle;
    // Single precision: its rounding places every step's abscissa.
    const float dx = st.step_x * 1;
    st.ray_depth[0] = y0;
    double y_prev = y0;
    // What of the ray's own path this trace draws, for the completion that
    // draws the rest (complete_ray).
    drawn_spans_.clear();
    drawn_down_to_ = y0;
    // Steps meet only to within the rounding of their abscissae: spans
    // closer than half a step are one.
    const auto drawn = [&](double from, double to) {
        if (!drawn_spans_.empty() && from <= drawn_spans_.back().second + st.step_x / 2)
            drawn_spans_.back().second = std::max(drawn_spans_.back().second, to);
        else
            drawn_spans_.emplace_back(from, to);
    };
    // The heights of both halves at each step whose blue segment was drawn;
    // the exit line takes the ray's last direction from them.
    std::array<double, kRaySteps> plus_track{};
    std::array<double, kRaySteps> minus_track{};

    // The exit line continues the chord of the last few steps back into the
    // medium, dotted, and ends the trace. It leaves the style dashed (1):
    // later lines drawn without setting a style come out dashed.
    const auto draw_exit_line = [&](double x_i, int i, double h, const std::array<double, kRaySteps>& track) {
        const double rise = h - track[i - kExitLookBack];
        plot.set_line_style(2);
        plot.draw_line(x_i, h, x_i - kExitLength, h - ((kExitLength / kExitLookBack) * rise) / dx);
        plot.set_line_style(1);
    };

    for (int i = 0; i <= kLastRayStep; ++i) {
        // The product in single precision, the sum in double.
        const double x_i = x0 + static_cast<float>(i * dx);
        const double x_next = x_i + dx;

        if (i > 0 && uniform) {
            // A uniform medium bends nothing: a straight line of points.
            const double y = y0 + (std::tan(angle) * dx) * i;
            if (y > st.surface_level) return;
            plot.set_line_width(4);
            plot.draw_point(x_i, y, kStraightRayColor);
            plot.set_line_width(1);
            // Points further apart in depth than the tracer follows show no line.
            if (std::fabs(std::tan(angle) * dx) <= 1) drawn(x0, x_i);
            continue;
        }

        const double theta = st.launch_angle > 0 ? st.pi_value / 2 - st.launch_angle
                                                 : st.launch_angle - st.pi_value / 2;
        // Straight up or down the circle degenerates: one vertical line.
        if (st.launch_angle == st.pi_value / 2) {
            plot.draw_line(x_i, st.source_y, x_i, st.surface_level, kPlusHalfColor);
            drawn_down_to_ = st.surface_level;
            return;
        }
        if (st.launch_angle == (-st.pi_value) / 2) {
            // Down to -200, or only to where the speed law stops giving a speed.
            double end = -200;
            if (st.no_speed_at(end)) end = kSurfaceSpeed / static_cast<double>(st.gradient);
            plot.draw_line(x_i, st.source_y, x_i, end, kPlusHalfColor);
            drawn_down_to_ = end;
            return;
        }

        y_prev = i > 1 ? st.ray_depth[i - 1] : y0;
        if (wave_speed(y_prev) == 0) return;  // the previous point left the medium

        const double plus = arc_depth_plus(settings, x_i, theta, y_prev);
        const double plus_next = arc_depth_plus(settings, x_next, theta, y_prev);
        const double minus = arc_depth_minus(settings, x_i, theta, y_prev);
        const double minus_next = arc_depth_minus(settings, x_next, theta, y_prev);

        st.ray_depth[i] = plus;
        // The plus half drops to 0 where its circle ends; a jump also stops a
        // ray too steep to follow in these steps.
        if (i > 1 && std::fabs(st.ray_depth[i] - st.ray_depth[i - 1]) > 1) return;
        plot.set_line_width(1);
        if (wave_speed(plus) == 0) return;

        // Nothing below the deepest drawn front.
        if (st.deepest_y <= plus && plus < 0) {
            if (!st.no_speed_at(plus) && !st.no_speed_at(plus_next))
                plot.draw_line(x_i, plus, x_next, plus_next, kPlusHalfColor);
            // The lower half is the ray itself for a launch downward or level.
            if (st.launch_angle <= 0) drawn(x_i, x_next);
        }

        // Back at the surface: the arc functions report the surface as exactly 0.
        if (st.launch_angle > 0 && i > kUpwardExitFrom && minus >= 0) {
            draw_exit_line(x_i, i, minus, minus_track);
            return;
        }
        if (st.launch_angle < 0 && i > kDownwardExitFrom && plus >= 0 && st.gradient > 0) {
            draw_exit_line(x_i, i, plus, plus_track);
            return;
        }

        if (minus >= st.deepest_y) {
            plus_track[i] = plus;
            minus_track[i] = minus;
            // Where both ends sit exactly on the surface line, the circle lies
            // above the surface there or does not reach so far: no ray.
            const bool flat = minus == st.surface_level && minus_next == st.surface_level;
            // Nor where the speed law gives no speed.
            const bool no_speed = st.no_speed_at(minus) || st.no_speed_at(minus_next);
            if (!flat) {
                if (!no_speed) plot.draw_line(x_i, minus, x_next, minus_next, kMinusHalfColor);
                if (st.launch_angle > 0) drawn(x_i, x_next);
            }
        }
    }
}

}  // namespace diathlasi
