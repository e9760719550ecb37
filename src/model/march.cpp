#include <cmath>

#include "model/wave_model.h"

namespace diathlasi {

namespace {

// Two rays advanced side by side: one SSE2 register of doubles on x86-64,
// plain scalar code where there is none. Each lane sees exactly the
// additions, products and comparisons a lone ray would, in the same order,
// so the results are the same to the last bit (no contraction: the build
// forbids fused multiply-adds).
using Pair = double __attribute__((vector_size(2 * sizeof(double))));
constexpr int kLanes = 2;
constexpr int kPairs = (kRays + kLanes - 1) / kLanes;  // the last pair has one empty lane

}  // namespace

// The wavefront march. Every rounding here is part of the figures
// the teaching material quotes:
//  - ds and the sub-step clock are floats, the clock rounded after every
//    addition (steps 1..8 run 51 sub-steps, steps 9..50 run 50);
//  - the stored height is the one of the last sub-step, computed before that
//    sub-step's growth, and each step's radius is measured afresh from the
//    stored point of the step before;
//  - degrees to radians with the product first, squares as d * d;
//  - the limits are eight times the view bounds, compared strictly.
//
// The clock depends only on the step, so every ray of a step runs the same
// number of sub-steps and all of them can advance together; the drawing and
// the limit test then go through the rays one by one, in order.
void WaveModel::march_fronts(const Settings& settings, const ViewBounds& bounds) {
    use_gradient_of(settings);
    PlotSurface& plot = surface();
    SimulationState& st = state_;

    // 1. Mark the source; a replay shows it with step 0.
    plot.set_layer(Layer::Fronts, 0);
    plot.set_line_width(5);
    plot.draw_point(st.source_x, st.source_y, kSourceColor);
    plot.set_line_width(1);

    // 2. The sub-step length, single precision: 0.019999999552965164.
    const float ds = 1.0f / 50.0f;

    // 3. Step 0 is the source, for every ray.
    for (int i = 0; i < kRays; ++i) {
        st.front_y(i, 0) = st.source_y;
        st.front_x(i, 0) = st.source_x;
    }

    // The march limits: single products, exact.
    const float limit_top = 8 * bounds.top;
    const float limit_bottom = 8 * bounds.bottom;
    const float limit_right = 8 * bounds.right;
    const float limit_left = 8 * bounds.left;
    st.march_top = limit_top;
    st.march_bottom = limit_bottom;
    st.march_right = limit_right;
    st.march_left = limit_left;

    // The directions are the same in every step: taken once per march.
    Pair sin_a[kPairs] = {}, cos_a[kPairs] = {};
    for (int i = 0; i < kRays; ++i) {
        const double a = ((-5 * i) * st.pi_value) / 180;
        sin_a[i / kLanes][i % kLanes] = std::sin(a);
        cos_a[i / kLanes][i % kLanes] = std::cos(a);
    }

    // The speed law of wave_speed, inlined so that it runs on both lanes:
    // 14.5 - k * y in the medium, exactly 0 above the surface.
    const double k = static_cast<double>(st.gradient);
    const double substep = static_cast<double>(ds);
    const Pair none = {};

    // 4. Steps outward.
    for (int t = 1; t < kSteps; ++t) {
        int sub_steps = 0;
        for (float clock = static_cast<float>(t - 1); clock <= static_cast<float>(t); clock += ds) ++sub_steps;

        // Each radius measured afresh from the stored point of the step before.
        const double* prev_x = st.front_x.step(t - 1);
        const double* prev_y = st.front_y.step(t - 1);
        Pair r[kPairs] = {}, y[kPairs] = {};
        for (int i = 0; i < kRays; ++i) {
            const double dx = prev_x[i] - st.source_x;
            const double dy = prev_y[i] - st.source_y;
            r[i / kLanes][i % kLanes] = std::sqrt(dx * dx + dy * dy);
        }

        for (int n = 0; n < sub_steps; ++n) {
            for (int p = 0; p < kPairs; ++p) {
                const Pair h = st.source_y + r[p] * sin_a[p];
                const Pair law = kSurfaceSpeed - k * h;
                const Pair c = h > st.surface_level ? none : law;
                const Pair dr = c * substep;
                y[p] = h;
                r[p] = r[p] + dr;
            }
        }

        plot.set_layer(Layer::Fronts, static_cast<std::uint8_t>(t));
        for (int i = 0; i < kRays; ++i) {
            // 5. The height lags the abscissa by one sub-step.
            st.front_y(i, t) = y[i / kLanes][i % kLanes];
            st.front_x(i, t) = st.source_x + r[i / kLanes][i % kLanes] * cos_a[i / kLanes][i % kLanes];

            // 6. Beyond the limits: stored, not drawn, the rest of the step
            // abandoned; the rays after it keep their 0.
            const double fy = st.front_y(i, t);
            const double fx = st.front_x(i, t);
            if (fy > limit_top || fy < limit_bottom || fx > limit_right || fx < limit_left) break;

            // 7. Draw the point, unless the speed law gives no speed there.
            if (st.no_speed_at(fy)) continue;
            plot.set_line_width(2);
            plot.draw_point(fx, fy, kFrontColor);
            plot.set_line_width(1);
        }
    }

    // 5. The deepest-point rule: steps 0..last_front, rays 0..71, stored
    // points beyond the limits included, uncomputed zeros harmless.
    st.deepest_y = 0;
    for (int t = 0; t <= st.last_front; ++t)
        for (int i = 0; i < kRays - 1; ++i)
            if (st.front_y(i, t) < st.deepest_y) st.deepest_y = st.front_y(i, t);
}

}  // namespace diathlasi
