#include "model/travel_times.h"

#include <algorithm>
#include <cmath>

#include "model/physics.h"
#include "model/wave_model.h"
#include "surface/core/axes.h"
#include "surface/core/format.h"
#include "surface/core/number_text.h"
#include "surface/core/view_mapping.h"

namespace diathlasi {

std::vector<TimePoint> exact_travel_times(double k, double xs, double ys, double x_from, double x_to, int samples) {
    std::vector<TimePoint> out;
    if (samples < 2) samples = 2;
    out.reserve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        const double x = x_from + (x_to - x_from) * i / (samples - 1);
        if (const auto t = physics::first_arrival(k, xs, ys, x)) out.push_back({x, *t});
    }
    return out;
}

std::vector<TimePoint> march_surface_arrivals(const FrontPoint& front, int rays, int steps) {
    std::vector<TimePoint> out;
    for (int t = 1; t < steps; ++t) {
        for (int i = 0; i + 1 < rays; ++i) {
            const auto [x1, y1] = front(i, t);
            const auto [x2, y2] = front(i + 1, t);
            // A point the march did not compute is no crossing.
            if ((x1 == 0 && y1 == 0) || (x2 == 0 && y2 == 0)) continue;
            if ((y1 <= 0) == (y2 <= 0)) continue;
            out.push_back({x1 + (x2 - x1) * (0 - y1) / (y2 - y1), static_cast<double>(t)});
        }
    }
    std::sort(out.begin(), out.end(), [](const TimePoint& a, const TimePoint& b) { return a.x < b.x; });
    return out;
}

namespace {

void put_double(std::string& out, double v) { append_shortest(out, v); }

}  // namespace

std::string travel_times_csv(const std::vector<TimePoint>& points) {
    std::string out = "x,T\n";
    for (const TimePoint& p : points) {
        put_double(out, p.x);
        out += ',';
        put_double(out, p.t);
        out += '\n';
    }
    return out;
}

std::optional<std::vector<TimePoint>> parse_travel_times_csv(const std::string& text) {
    if (text.rfind("x,T\n", 0) != 0) return std::nullopt;
    std::vector<TimePoint> out;
    const char* p = text.data() + 4;
    const char* end = text.data() + text.size();
    while (p < end) {
        TimePoint tp;
        auto r = read_double(p, end, tp.x);
        if (r.ec != std::errc() || r.ptr == end || *r.ptr != ',') return std::nullopt;
        r = read_double(r.ptr + 1, end, tp.t);
        if (r.ec != std::errc() || r.ptr == end || *r.ptr != '\n') return std::nullopt;
        p = r.ptr + 1;
        out.push_back(tp);
    }
    return out;
}

void draw_travel_times(PlotSurface& plot, const std::vector<TimePoint>& exact, const std::vector<TimePoint>& march,
                       const std::vector<TimePoint>& ray_exits, double x_from, double x_to, double width, double height,
                       const TravelTimeTexts& texts) {
    constexpr double kLeftPx = 46, kRightPx = 12, kTopPx = 26, kBottomPx = 30;
    double t_max = 1;
    for (const auto* list : {&exact, &march, &ray_exits})
        for (const TimePoint& p : *list)
            if (p.x >= x_from && p.x <= x_to) t_max = std::max(t_max, p.t);
    t_max *= 1.05;
    const double ux = (x_to - x_from) / std::max(width - kLeftPx - kRightPx, 1.0);
    const double ut = t_max / std::max(height - kTopPx - kBottomPx, 1.0);
    plot.set_equal_units(false);
    plot.set_scale(x_from - kLeftPx * ux, t_max + kTopPx * ut, x_to + kRightPx * ux, -kBottomPx * ut);
    plot.set_layer(Layer::TravelTimes);
    plot.fill_box(x_from - kLeftPx * ux, t_max + kTopPx * ut, x_to + kRightPx * ux, -kBottomPx * ut,
                  Rgb{255, 255, 255});
    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Solid);
    plot.set_font_size(9);
    const auto text_at = [&](double x, double t, const std::string& s) {
        plot.set_current_x(x);
        plot.set_current_y(t);
        plot.write_text(s);
    };

    // Axes with round ticks.
    plot.draw_line(x_from, 0, x_to, 0, kAxesColor);
    plot.draw_line(x_from, 0, x_from, t_max, kAxesColor);
    const double x_step = round_tick_step(x_to - x_from, std::max(2, static_cast<int>(width / 90)));
    for (double x = std::ceil(x_from / x_step) * x_step; x <= x_to; x += x_step) {
        const double xr = std::round(x / x_step) * x_step;
        plot.draw_line(xr, 0, xr, -5 * ut, kAxesColor);
        text_at(xr - 8 * ux, -7 * ut, format_number(xr, "0"));
    }
    const double t_step = round_tick_step(t_max, std::max(2, static_cast<int>(height / 50)));
    for (double t = t_step; t <= t_max; t += t_step) {
        const double tr = std::round(t / t_step) * t_step;
        plot.draw_line(x_from, tr, x_from - 5 * ux, tr, kAxesColor);
        text_at(x_from - 40 * ux, tr + 7 * ut, format_number(tr, t_step >= 1 ? "0" : "0.0"));
    }
    text_at(x_to - 14 * ux, 16 * ut, texts.x_axis);
    text_at(x_from + 6 * ux, t_max + 4 * ut, texts.t_axis);
    text_at(x_from + 40 * ux, t_max + 22 * ut, texts.title);

    // The exact curve, broken where a shadow leaves a gap.
    const double gap = 3 * (x_to - x_from) / std::max<std::size_t>(exact.size(), 1);
    for (std::size_t i = 1; i < exact.size(); ++i)
        if (exact[i].x - exact[i - 1].x <= gap)
            plot.draw_line(exact[i - 1].x, exact[i - 1].t, exact[i].x, exact[i].t, Rgb{30, 30, 160});
    plot.set_line_width(3);
    for (const TimePoint& p : march)
        if (p.x >= x_from && p.x <= x_to) plot.draw_point(p.x, p.t, kFrontColor);
    plot.set_line_width(7);
    for (const TimePoint& p : ray_exits)
        if (p.x >= x_from && p.x <= x_to) plot.draw_point(p.x, p.t, kMinusHalfColor);
    plot.set_line_width(1);
}

}  // namespace diathlasi
