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
    const double k = gradient;
    const double s = std::sin(theta);
    // The speed at the source straight from the law, divided by the sine.
    const double ratio = (14.5 - k * source_y) / s;
    const double u = arc_parameter(x, ratio, k, source_x, s);
    double h;
    if (u * u < 1) {
        if (k == 0) return y_prev;
        const double offset = ratio * std::sqrt(1 - u * u);
        h = (half > 0 ? 14.5 + offset : 14.5 - offset) / k;
    } else {
        // Beyond the circle's horizontal extent: report the surface.
        h = 0;
    }
    // Heights above the surface come back as exactly the surface; the
    // tracer's exit tests rely on that exact 0.
    if (h > surface_level) h = 0;
    return h;
}

double WaveModel::arc_depth_plus(double x, double theta, double y_prev) const {
    // A vertical launch has no circle. The tracer draws those itself, but the
    // stored angle is still looked at first, before anything else.
    if (launch_angle == pi_value / 2) return surface_level;
    if (wave_speed(y_prev) == 0) return y_prev;
    if (launch_angle == (-pi_value) / 2) return -2 * surface_level;
    if (controls().gradient_setting() == 0) return y_prev;
    return arc_height(x, theta, y_prev, +1);
}

double WaveModel::arc_depth_minus(double x, double theta, double y_prev) const {
    // Same circle, other half; note the guards come in a different order.
    if (launch_angle == pi_value / 2) return surface_level;
    if (controls().gradient_setting() == 0) return y_prev;
    if (wave_speed(y_prev) == 0) return y_prev;
    if (launch_angle == (-pi_value) / 2) return -2 * surface_level;
    return arc_height(x, theta, y_prev, -1);
}

}  // namespace diathlasi
