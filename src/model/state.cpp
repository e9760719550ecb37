#include <cmath>
#include <stdexcept>

#include "model/wave_model.h"

namespace diathlasi {

std::size_t FrontTable::index(int i, int t) {
    if (static_cast<unsigned>(i) >= static_cast<unsigned>(kRays) ||
        static_cast<unsigned>(t) >= static_cast<unsigned>(kSteps))
        throw std::out_of_range("front table index outside rays 0..72, steps 0..50");
    return static_cast<std::size_t>(t) * kRays + static_cast<std::size_t>(i);
}

void WaveModel::init_state() {
    step_x = 1.0f / 5.0f;
    pi_value = 4.0 * std::atan(1.0);
    front_x.fill(0.0);
    front_y.fill(0.0);
    last_front = 28;
    source_x = -50;
    // The double product of the single-precision step: -50.100000746548176.
    source_y = static_cast<double>(step_x) * -250.5;
    surface_level = 0;
}

double WaveModel::wave_speed(double y) const {
    double c = 14.5 - static_cast<double>(gradient) * y;
    // Exactly 0 above the surface: callers take it as "outside the medium".
    if (y > surface_level) c = 0;
    return c;
}

void WaveModel::set_gradient_from_setting(std::int16_t setting) {
    gradient = static_cast<float>(setting) / 100.0f;
}

ViewBounds WaveModel::scale_plot() {
    const std::int16_t s = controls().zoom_setting();
    // The products are 16-bit, as the scroll value is; the division single.
    ViewBounds b;
    b.left = static_cast<float>(static_cast<std::int16_t>(-100 * s)) / 20.0f;
    b.top = static_cast<float>(static_cast<std::int16_t>(50 * s)) / 20.0f;
    b.right = static_cast<float>(static_cast<std::int16_t>(100 * s)) / 20.0f;
    b.bottom = static_cast<float>(static_cast<std::int16_t>(-150 * s)) / 20.0f;
    surface().set_scale(b.left, b.top, b.right, b.bottom);
    return b;
}

void WaveModel::paint_medium() {
    const std::int16_t s = controls().zoom_setting();
    // Twenty times the view on purpose: whatever the zoom, everything below
    // the surface line is covered and the band above it is left alone.
    const auto left = static_cast<float>(static_cast<std::int16_t>(-100 * s));
    const auto right = static_cast<float>(static_cast<std::int16_t>(100 * s));
    const auto bottom = static_cast<float>(static_cast<std::int16_t>(-150 * s));
    surface().set_layer(Layer::Medium);
    surface().fill_box(left, 0, right, bottom, kMediumColor);
}

void WaveModel::run_simulation() {
    const ViewBounds bounds = scale_plot();
    paint_medium();
    init_state();
    march_fronts(bounds);
    join_fronts(true);
    const double a = (-30 * pi_value) / 180;
    trace_ray(source_x, source_y, a);
    show_launch_direction(-30, a);
}

}  // namespace diathlasi
