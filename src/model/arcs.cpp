#include <cmath>

#include "model/wave_model.h"

namespace diathlasi {

// A ray in a medium whose speed grows linearly with depth is an arc of a
// circle centred at the height where the speed law would reach zero. These
// give the height of either half of that circle in closed form.

double WaveModel::arc_parameter(double x, double ratio, double k, double x_s, double s) {
    // (x - x_c) / R with R = ratio / k; at the source this is |cos theta|.
    return (x - x_s) * (k / ratio) + std::sqrt(1 - s * s);
}

double WaveModel::arc_height(double x, double theta, double y_prev, int half) const {
    const SimulationState& st = state_;
    const double k = st.gradient;
    const double s = std::sin(theta);
    // The speed at the source straight from the law, divided by the sine.
    const double ratio = (kSurfaceSpeed - k * st.source_y) / s;
    const double u = arc_parameter(x, ratio, k, st.source_x, s);
    double h;
    if (u * u < 1) {
        if (k == 0) return y_prev;
        const double offset = ratio * std::sqrt(1 - u * u);
        h = (half > 0 ? kSurfaceSpeed + offset : kSurfaceSpeed - offset) / k;
    } else {
        // Beyond the circle's horizontal extent: report the surface.
        h = 0;
    }
    // Heights above the surface come back as exactly the surface; the
    // tracer's exit tests rely on that exact 0.
    if (h > st.surface_level) h = 0;
    return h;
}

double WaveModel::arc_depth_plus(const Settings& settings, double x, double theta, double y_prev) const {
    const SimulationState& st = state_;
    // A vertical launch has no circle. The tracer draws those itself, but the
    // stored angle is still looked at first, before anything else.
    if (st.launch_angle == st.pi_value / 2) return st.surface_level;
    if (wave_speed(y_prev) == 0) return y_prev;
    if (st.launch_angle == (-st.pi_value) / 2) return -2 * st.surface_level;
    if (settings.gradient == 0) return y_prev;
    return arc_height(x, theta, y_prev, +1);
}

double WaveModel::arc_depth_minus(const Settings& settings, double x, double theta, double y_prev) const {
    const SimulationState& st = state_;
    // Same circle, other half; note the guards come in a different order.
    if (st.launch_angle == st.pi_value / 2) return st.surface_level;
    if (settings.gradient == 0) return y_prev;
    if (wave_speed(y_prev) == 0) return y_prev;
    if (st.launch_angle == (-st.pi_value) / 2) return -2 * st.surface_level;
    return arc_height(x, theta, y_prev, -1);
}

}  // namespace diathlasi
