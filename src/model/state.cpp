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

double SimulationState::wave_speed(double y) const {
    double c = kSurfaceSpeed - static_cast<double>(gradient) * y;
    // Exactly 0 above the surface: callers take it as "outside the medium".
    if (y > surface_level) c = 0;
    return c;
}

bool SimulationState::no_speed_at(double y) const {
    return gradient < 0 && kSurfaceSpeed - static_cast<double>(gradient) * y <= 0;
}

void WaveModel::init_state(const Settings& settings) {
    use_gradient_of(settings);
    SimulationState& s = state_;
    s.step_x = 1.0f / 5.0f;
    s.pi_value = kPi;
    s.front_x.fill(0.0);
    s.front_y.fill(0.0);
    s.last_front = kLastJoinedFront;
    s.source_x = -50;
    // The double product of the single-precision step: -50.100000746548176.
    s.source_y = static_cast<double>(s.step_x) * -250.5;
    s.surface_level = 0;
}

ViewBounds WaveModel::scale_plot(const Settings& settings) {
    const std::int16_t s = settings.zoom;
    // The products are 16-bit, as the scroll value is; the division single.
    ViewBounds b;
    b.left = static_cast<float>(static_cast<std::int16_t>(-100 * s)) / 20.0f;
    b.top = static_cast<float>(static_cast<std::int16_t>(50 * s)) / 20.0f;
    b.right = static_cast<float>(static_cast<std::int16_t>(100 * s)) / 20.0f;
    b.bottom = static_cast<float>(static_cast<std::int16_t>(-150 * s)) / 20.0f;
    surface().set_scale(b.left, b.top, b.right, b.bottom);
    return b;
}

void WaveModel::paint_medium(const Settings& settings) {
    const std::int16_t s = settings.zoom;
    // Twenty times the view on purpose: whatever the zoom, everything below
    // the surface line is covered and the band above it is left alone.
    const auto left = static_cast<float>(static_cast<std::int16_t>(-100 * s));
    const auto right = static_cast<float>(static_cast<std::int16_t>(100 * s));
    const auto bottom = static_cast<float>(static_cast<std::int16_t>(-150 * s));
    surface().set_layer(Layer::Medium);
    surface().fill_box(left, 0, right, bottom, kMediumColor);
}

void WaveModel::paint_no_speed(const Settings& settings) {
    if (settings.gradient >= 0) return;
    const double edge = kSurfaceSpeed / static_cast<double>(settings.gradient_value());
    const std::int16_t s = settings.zoom;
    // As far across and down as the medium itself.
    const auto left = static_cast<float>(static_cast<std::int16_t>(-100 * s));
    const auto right = static_cast<float>(static_cast<std::int16_t>(100 * s));
    const auto bottom = static_cast<float>(static_cast<std::int16_t>(-150 * s));
    if (!(bottom < edge)) return;
    PlotSurface& plot = surface();
    const KeepDrawingState keep(plot);
    plot.set_layer(Layer::NoSpeed);
    plot.fill_box(left, edge, right, bottom, kNoSpeedColor);
    // Just inside the region, from the view's left edge.
    plot.set_current_x(plot.scale_left() + plot.scale_width() / 50);
    plot.set_current_y(edge - std::fabs(plot.scale_height()) / 100);
    plot.set_font_size(0);
    plot.write_text(texts_.no_speed);
}

void WaveModel::run_simulation(const Settings& settings) {
    const ViewBounds bounds = scale_plot(settings);
    paint_medium(settings);
    paint_no_speed(settings);
    init_state(settings);
    march_fronts(settings, bounds);
    state_.step_label_font = surface().font_size();
    join_fronts(true);
    state_.rays_degrees.assign(1, kDefaultLaunchDegrees);
    trace_any_ray(settings, kDefaultLaunchDegrees);
}

}  // namespace diathlasi
