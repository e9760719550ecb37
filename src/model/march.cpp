#include <cmath>

#include "model/wave_model.h"

namespace diathlasi {

// The wavefront march. Every rounding here is part of the figures
// the teaching material quotes:
//  - ds and the sub-step clock are floats, the clock rounded after every
//    addition (steps 1..8 run 51 sub-steps, steps 9..50 run 50);
//  - the stored height is the one of the last sub-step, computed before that
//    sub-step's growth, and each step's radius is measured afresh from the
//    stored point of the step before;
//  - degrees to radians with the product first, squares as d * d;
//  - the limits are eight times the view bounds, compared strictly.
void WaveModel::march_fronts(const ViewBounds& bounds) {
    PlotSurface& plot = surface();

    // 1. Mark the source.
    plot.set_line_width(5);
    plot.draw_point(source_x, source_y, kSourceColor);
    plot.set_line_width(1);

    // 2. The sub-step length, single precision: 0.019999999552965164.
    const float ds = 1.0f / 50.0f;

    // 3. Step 0 is the source, for every ray.
    for (int i = 0; i < kRays; ++i) {
        front_y(i, 0) = source_y;
        front_x(i, 0) = source_x;
    }

    // The march limits: single products, exact.
    const float limit_top = 8 * bounds.top;
    const float limit_bottom = 8 * bounds.bottom;
    const float limit_right = 8 * bounds.right;
    const float limit_left = 8 * bounds.left;

    // 4. Steps outward, each ray in turn.
    for (int t = 1; t < kSteps; ++t) {
        for (int i = 0; i < kRays; ++i) {
            const double a = ((-5 * i) * pi_value) / 180;
            const double dx = front_x(i, t - 1) - source_x;
            const double dy = front_y(i, t - 1) - source_y;
            double r = std::sqrt(dx * dx + dy * dy);
            // sin(a) is the same value at every sub-step; taken once.
            const double sin_a = std::sin(a);

            float clock = static_cast<float>(t - 1);
            double y = 0;
            while (clock <= static_cast<float>(t)) {
                y = source_y + r * sin_a;
                const double c = wave_speed(y);
                const double dr = c * static_cast<double>(ds);
                clock += ds;  // rounded to single after every addition
                r = r + dr;
            }

            // 5. The height lags the abscissa by one sub-step.
            front_y(i, t) = y;
            front_x(i, t) = source_x + r * std::cos(a);

            // 6. Beyond the limits: stored, not drawn, the rest of the step abandoned.
            const double fy = front_y(i, t);
            const double fx = front_x(i, t);
            if (fy > limit_top || fy < limit_bottom || fx > limit_right || fx < limit_left) break;

            // 7. Draw the point.
            plot.set_line_width(2);
            plot.draw_point(fx, fy, kFrontColor);
            plot.set_line_width(1);
        }
    }

    // 5. The deepest-point rule: steps 0..last_front, rays 0..71, stored
    // points beyond the limits included, uncomputed zeros harmless.
    deepest_y = 0;
    for (int t = 0; t <= last_front; ++t)
        for (int i = 0; i < kRays - 1; ++i)
            if (front_y(i, t) < deepest_y) deepest_y = front_y(i, t);
}

}  // namespace diathlasi
