#include "model/overlays.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/physics.h"
#include "model/portable_math.h"
#include "surface/core/format.h"

namespace diathlasi {

void draw_exact_fronts(PlotSurface& plot, double k, double xs, double ys, int last_step, const std::string& step_label,
                       double px_per_unit, double left, double right, double bottom) {
    const KeepDrawingState keep(plot);
    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Solid);
    // Without a view, a fixed number; with one, as many as keep the chords
    // within a quarter pixel, however large the circle is on the screen
    // (those off the view are computed but not drawn).
    constexpr int kSegmentsWithoutView = 240;
    constexpr int kMostSegments = 200'000;
    for (int t = 1; t <= last_step; ++t) {
        plot.set_layer(Layer::ExactFronts, static_cast<std::uint8_t>(std::min(t, 254)));
        const physics::Circle c = physics::exact_front(k, xs, ys, t);
        if (!(c.r > 0) || !std::isfinite(c.r)) continue;
        // Where the circle meets the surface, if it does: segments are cut
        // there, on the circle rather than on a chord.
        const double half_chord_sq = c.r * c.r - c.y * c.y;
        const auto on_surface = [&](double ax, double bx) {
            const double h = std::sqrt(std::max(half_chord_sq, 0.0));
            const double mid = (ax + bx) / 2;
            return std::fabs(c.x + h - mid) < std::fabs(c.x - h - mid) ? c.x + h : c.x - h;
        };
        // A chord of angle a lies r (1 - cos(a/2)) from its arc.
        int segments = kSegmentsWithoutView;
        if (px_per_unit > 0) {
            const double r_px = c.r * px_per_unit;
            const double a = r_px > 0.25 ? 2 * portable::acos(1 - 0.25 / r_px) : 2 * std::numbers::pi;
            segments = std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi / a)), 16, kMostSegments);
        }
        double px = c.x + c.r, py = c.y;
        for (int s = 1; s <= segments; ++s) {
            const double phi = 2 * std::numbers::pi * s / segments;
            const double x = c.x + c.r * portable::cos(phi), y = c.y + c.r * portable::sin(phi);
            double ax = px, ay = py, bx = x, by = y;
            px = x, py = y;
            if (ay > 0 && by > 0) continue;
            if (std::max(ax, bx) < left || std::min(ax, bx) > right || std::max(ay, by) < bottom) continue;
            if (ay > 0) ax = on_surface(ax, bx), ay = 0;
            if (by > 0) bx = on_surface(ax, bx), by = 0;
            // No front where no ray from the source comes (a falling speed).
            if (!physics::reached_by_ray(k, xs, ys, ax, ay) || !physics::reached_by_ray(k, xs, ys, bx, by)) continue;
            plot.draw_line(ax, ay, bx, by, kExactFrontColor);
        }
        // The label at the front's lowest point, where the march has none:
        // the march labels its fronts on the level through the source, and
        // the two labels of a step would write over each other there.
        plot.set_current_x(c.x);
        plot.set_current_y(c.y - c.r);
        plot.write_text(step_label + format_number(t, "0"));
    }
}

void draw_medium_layers(PlotSurface& plot, double k, double thickness, double left, double right, double bottom) {
    if (!(thickness > 0) || !(bottom < 0)) return;
    const KeepDrawingState keep(plot);
    plot.set_layer(Layer::MediumLayers);
    thickness = std::max(thickness, kThinnestLayer);
    const long count = std::min<long>(static_cast<long>(std::ceil(-bottom / thickness)), kMostLayersDrawn);
    // Shades from the slowest to the fastest layer drawn.
    const double v_top = physics::speed(k, -0.5 * thickness);
    const double v_bottom = physics::speed(k, -(static_cast<double>(count) - 0.5) * thickness);
    const double lo = std::min(v_top, v_bottom), hi = std::max(v_top, v_bottom);
    const auto mix = [](int a, int b, double t) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * t)); };
    for (long j = 0; j < count; ++j) {
        const double top = -static_cast<double>(j) * thickness;
        const double low = j + 1 == count ? bottom : -static_cast<double>(j + 1) * thickness;
        const double v = physics::speed(k, (top + low) / 2);
        const double t = hi > lo ? (v - lo) / (hi - lo) : 0.5;
        plot.fill_box(left, top, right, low,
                      Rgb{mix(kSlowLayerColor.r, kFastLayerColor.r, t), mix(kSlowLayerColor.g, kFastLayerColor.g, t),
                          mix(kSlowLayerColor.b, kFastLayerColor.b, t)});
    }
}

void draw_layered_rays(PlotSurface& plot, double k, double xs, double ys, const std::vector<double>& angles_degrees,
                       double thickness, double reach, double depth, double min_step) {
    if (!(thickness > 0)) return;
    const KeepDrawingState keep(plot);
    plot.set_layer(Layer::LayeredRays);
    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Solid);
    thickness = std::max(thickness, kThinnestLayer);
    physics::LayeredRay ray;
    for (const double angle : angles_degrees) {
        physics::trace_layered_ray(ray, k, xs, ys, angle, thickness, reach, depth);
        std::size_t from = 0, next_break = 0;
        for (std::size_t i = 1; i < ray.x.size(); ++i) {
            if (next_break < ray.breaks.size() && ray.breaks[next_break] == i) {
                // Not joined across the part below the box.
                ++next_break;
                from = i;
                continue;
            }
            const bool last = i + 1 == ray.x.size() ||
                              (next_break < ray.breaks.size() && ray.breaks[next_break] == i + 1);
            if (!last && portable::hypot(ray.x[i] - ray.x[from], ray.y[i] - ray.y[from]) < min_step) continue;
            plot.draw_line(ray.x[from], ray.y[from], ray.x[i], ray.y[i], kLayeredRayColor);
            from = i;
        }
    }
}

}  // namespace diathlasi
