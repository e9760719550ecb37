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

void WaveModel::trace_ray(double x0, double y0, double angle) {
    PlotSurface& plot = surface();
    const bool uniform = controls().gradient_setting() == 0;

    plot.set_layer(Layer::Rays);
    ray_start_x = x0;
    launch_angle = angle;
    // Single precision: its rounding places every step's abscissa.
    const float dx = step_x * 1;
    ray_depth[0] = y0;
    double y_prev = y0;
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
            if (y > surface_level) return;
            plot.set_line_width(4);
            plot.draw_point(x_i, y, kStraightRayColor);
            plot.set_line_width(1);
            continue;
        }

        const double theta = launch_angle > 0 ? pi_value / 2 - launch_angle : launch_angle - pi_value / 2;
        // Straight up or down the circle degenerates: one vertical line.
        if (launch_angle == pi_value / 2) {
            plot.draw_line(x_i, source_y, x_i, surface_level, kPlusHalfColor);
            return;
        }
        if (launch_angle == (-pi_value) / 2) {
            plot.draw_line(x_i, source_y, x_i, -200, kPlusHalfColor);
            return;
        }

        y_prev = i > 1 ? ray_depth[i - 1] : y0;
        if (wave_speed(y_prev) == 0) return;  // the previous point left the medium

        const double plus = arc_depth_plus(x_i, theta, y_prev);
        const double plus_next = arc_depth_plus(x_next, theta, y_prev);
        const double minus = arc_depth_minus(x_i, theta, y_prev);
        const double minus_next = arc_depth_minus(x_next, theta, y_prev);

        ray_depth[i] = plus;
        // The plus half drops to 0 where its circle ends; a jump also stops a
        // ray too steep to follow in these steps.
        if (i > 1 && std::fabs(ray_depth[i] - ray_depth[i - 1]) > 1) return;
        plot.set_line_width(1);
        if (wave_speed(plus) == 0) return;

        // Nothing below the deepest drawn front.
        if (deepest_y <= plus && plus < 0) plot.draw_line(x_i, plus, x_next, plus_next, kPlusHalfColor);

        // Back at the surface: the arc functions report the surface as exactly 0.
        if (launch_angle > 0 && i > kUpwardExitFrom && minus >= 0) {
            draw_exit_line(x_i, i, minus, minus_track);
            return;
        }
        if (launch_angle < 0 && i > kDownwardExitFrom && plus >= 0 && gradient > 0) {
            draw_exit_line(x_i, i, plus, plus_track);
            return;
        }

        if (minus >= deepest_y) {
            plus_track[i] = plus;
            minus_track[i] = minus;
            plot.draw_line(x_i, minus, x_next, minus_next, kMinusHalfColor);
        }
    }
}

}  // namespace diathlasi
