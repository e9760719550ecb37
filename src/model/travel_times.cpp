/*
 * Computes, serialises and draws the travel-time curve. The exact curve samples
 * physics::first_arrival across the distance range. The march's surface times are read off the
 * front table, and both lists can go to and from a small CSV table. draw_travel_times first calls
 * travel_time_axes, which finds the latest time of every list in range and sizes the ticks and
 * pixel margins from it. It then sets the plot's scale from those margins and draws the axes, the
 * exact curve, the march points and the ray exits on the layer TravelTimes.
 */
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
    // Fewer than two samples become two, so the divisor samples - 1 is never zero and both ends
    // are sampled. For example, samples 3 over 0..10 gives x = 0, 5 and 10.
    if (samples < 2) samples = 2;
    out.reserve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        const double x = x_from + (x_to - x_from) * i / (samples - 1);
        // A distance with no first arrival is skipped, which leaves a gap in x that
        // draw_travel_times reads as a shadow.
        if (const auto t = physics::first_arrival(k, xs, ys, x)) out.push_back({x, *t});
    }
    return out;
}

std::vector<TimePoint> march_surface_arrivals(const FrontPoint& front, int rays, int steps) {
    std::vector<TimePoint> out;
    // The step number itself is the time. Step 0 is not searched.
    for (int t = 1; t < steps; ++t) {
        for (int i = 0; i + 1 < rays; ++i) {
            const auto [x1, y1] = front(i, t);
            const auto [x2, y2] = front(i + 1, t);
            // A point the march did not compute is no crossing.
            if ((x1 == 0 && y1 == 0) || (x2 == 0 && y2 == 0)) continue;
            // Only a pair with one point at or below the surface and the other above it crosses.
            // For example, (10, -2) and (14, 2) give a crossing at x = 12.
            if ((y1 <= 0) == (y2 <= 0)) continue;
            out.push_back({x1 + (x2 - x1) * (0 - y1) / (y2 - y1), static_cast<double>(t)});
        }
    }
    // Crossings from every step are merged and ordered by distance alone, so steps interleave in
    // the result.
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
    // The header must open the text exactly; its four characters are skipped next.
    if (text.rfind("x,T\n", 0) != 0) return std::nullopt;
    std::vector<TimePoint> out;
    const char* p = text.data() + 4;
    const char* end = text.data() + text.size();
    while (p < end) {
        TimePoint tp;
        auto r = read_double(p, end, tp.x);
        // Every line, the last included, must end in '\n', or the whole text is rejected. A header
        // with nothing after it gives an empty list.
        if (r.ec != std::errc() || r.ptr == end || *r.ptr != ',') return std::nullopt;
        r = read_double(r.ptr + 1, end, tp.t);
        if (r.ec != std::errc() || r.ptr == end || *r.ptr != '\n') return std::nullopt;
        p = r.ptr + 1;
        out.push_back(tp);
    }
    return out;
}

namespace {

constexpr double kTimesFontPoints = 9;
// A generous width of a character at that size: a number's box is
// reserved before anything can measure it.
constexpr double kTimesCharPx = 0.62 * kTimesFontPoints * 96.0 / 72.0;
constexpr double kTickPx = 5;
constexpr double kLabelGapPx = 3;

double label_px(const std::string& s, double size) { return static_cast<double>(s.size()) * kTimesCharPx * size; }

// The round step of the distances, from the finest the room allows (a tick
// at most every 45 pixels of the `px` across), coarser until the numbers
// fit between the ticks.
double x_tick_step(double x_from, double x_to, double px, double size) {
    const double span = x_to - x_from;
    // For example, 450 pixels at size 1 start at 10 ticks. Each try lowers the count until the
    // widest number, plus a gap each side, fits in one step's width in pixels.
    for (int ticks = std::max(2, static_cast<int>(px / (45 * size))); ticks >= 1; --ticks) {
        const double step = round_tick_step(span, ticks);
        double widest = 0;
        // The 1e-9 margins keep a multiple that falls on x_from or x_to despite rounding.
        for (double k = std::ceil(x_from / step - 1e-9); k * step <= x_to + 1e-9 * step; ++k)
            widest = std::max(widest, label_px(tick_text(k * step, step), size));
        if (widest + 2 * kLabelGapPx * size <= step / span * px) return step;
    }
    return round_tick_step(span, 1);
}

}  // namespace

TravelTimeAxes travel_time_axes(const std::vector<TimePoint>& exact, const std::vector<TimePoint>& march,
                                const std::vector<TimePoint>& ray_exits, double x_from, double x_to, double width,
                                double height, double size, const std::vector<TimePoint>& covered) {
    // A zero, negative, NaN or infinite size falls back to 1.
    if (!(size > 0) || !std::isfinite(size)) size = 1;
    const double top_px = 26 * size, bottom_px = 30 * size;
    TravelTimeAxes a;
    a.x_from = x_from;
    a.x_to = x_to;
    double t_max = 0;
    // Only times within x_from..x_to count. With none, or none above 0, the axis runs to 1.
    for (const auto* list : {&exact, &march, &ray_exits, &covered})
        for (const TimePoint& p : *list)
            if (p.x >= x_from && p.x <= x_to) t_max = std::max(t_max, p.t);
    if (!(t_max > 0)) t_max = 1;
    // Up to the round tick at or above the latest time, one every 40 pixels at most.
    const double plot_px_high = std::max(height - top_px - bottom_px, 1.0);
    a.t_step = round_tick_step(t_max, std::max(2, static_cast<int>(plot_px_high / (40 * size))));
    // For example, t_max 7.3 with step 2 gives ceil(3.65) = 4, so t_top is 8.
    a.t_top = std::ceil(t_max / a.t_step - 1e-9) * a.t_step;
    double widest_t = 0;
    for (double k = 0; k * a.t_step <= a.t_top + 1e-9 * a.t_step; ++k)
        widest_t = std::max(widest_t, label_px(tick_text(k * a.t_step, a.t_step), size));
    // The left margin holds the widest time number beside its tick, and is never under 40 pixels
    // at that size.
    a.left_px = std::max(40.0 * size, widest_t + (kTickPx + 2 * kLabelGapPx + 4) * size);
    // Room on the right for half the number of a tick at the axis's end.
    const double first_guess_px = std::max(width - a.left_px - 12 * size, 1.0);
    a.x_step = x_tick_step(x_from, x_to, first_guess_px, size);
    const std::string last = tick_text(std::floor(x_to / a.x_step + 1e-9) * a.x_step, a.x_step);
    a.right_px = std::max(12.0 * size, label_px(last, size) / 2 + kLabelGapPx * size);
    a.top_px = top_px;
    a.bottom_px = bottom_px;
    return a;
}

std::vector<double> TravelTimeAxes::x_ticks() const {
    std::vector<double> out;
    for (double k = std::ceil(x_from / x_step - 1e-9); k * x_step <= x_to + 1e-9 * x_step; ++k)
        out.push_back(k * x_step);
    return out;
}

std::vector<double> TravelTimeAxes::t_ticks() const {
    std::vector<double> out;
    for (double k = 0; k * t_step <= t_top + 1e-9 * t_step; ++k) out.push_back(k * t_step);
    return out;
}

void draw_travel_times(PlotSurface& plot, const std::vector<TimePoint>& exact, const std::vector<TimePoint>& march,
                       const std::vector<TimePoint>& ray_exits, double x_from, double x_to, double width, double height,
                       const TravelTimeTexts& texts, const std::vector<TimePoint>& covered) {
    const double size = texts.size > 0 && std::isfinite(texts.size) ? texts.size : 1;
    const TravelTimeAxes a = travel_time_axes(exact, march, ray_exits, x_from, x_to, width, height, size, covered);
    const double tick_px = kTickPx * size, gap_px = kLabelGapPx * size;
    const double t_max = a.t_top;
    // ux and ut are user units per pixel. Stretching the scale by the margins times them turns the
    // pixel margins into room around the data.
    const double ux = (x_to - x_from) / std::max(width - a.left_px - a.right_px, 1.0);
    const double ut = t_max / std::max(height - a.top_px - a.bottom_px, 1.0);
    const double left = x_from - a.left_px * ux, right = x_to + a.right_px * ux;
    // The bottom edge lies below t = 0, so the distance numbers have room under the axis.
    const double top = t_max + a.top_px * ut, bottom = -a.bottom_px * ut;
    plot.set_equal_units(false);
    plot.set_scale(left, top, right, bottom);
    plot.set_layer(Layer::TravelTimes);
    plot.fill_box(left, top, right, bottom, Rgb{255, 255, 255});
    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Solid);
    plot.set_font_size(kTimesFontPoints * size);
    const auto text_at = [&](double x, double t, const std::string& s) {
        plot.set_current_x(x);
        plot.set_current_y(t);
        plot.write_text(s);
    };

    // Axes over the whole range, with round ticks and their numbers: the
    // distances centred under their ticks, the times to the left of theirs.
    plot.draw_line(x_from, 0, x_to, 0, kAxesColor);
    plot.draw_line(x_from, 0, x_from, t_max, kAxesColor);
    for (const double x : a.x_ticks()) {
        plot.draw_line(x, 0, x, -tick_px * ut, kAxesColor);
        const std::string number = tick_text(x, a.x_step);
        // Each number is shifted left by half its estimated width, so it centres on its tick.
        text_at(x - label_px(number, size) / 2 * ux, -(tick_px + gap_px) * ut, number);
    }
    for (const double t : a.t_ticks()) {
        plot.draw_line(x_from, t, x_from - tick_px * ux, t, kAxesColor);
        const std::string number = tick_text(t, a.t_step);
        text_at(x_from - (tick_px + gap_px + label_px(number, size)) * ux, t + 6 * size * ut, number);
    }
    text_at(x_to - 14 * size * ux, 16 * size * ut, texts.x_axis);
    text_at(x_from + 6 * size * ux, t_max + 4 * size * ut, texts.t_axis);
    text_at(left + 4 * size * ux, t_max + 22 * size * ut, texts.title);

    // The exact curve, broken where a shadow leaves a gap.
    const double gap = 3 * (x_to - x_from) / std::max<std::size_t>(exact.size(), 1);
    for (std::size_t i = 1; i < exact.size(); ++i)
        if (exact[i].x - exact[i - 1].x <= gap)
            plot.draw_line(exact[i - 1].x, exact[i - 1].t, exact[i].x, exact[i].t, Rgb{30, 30, 160});
    // The line width sets the size of the points: 3 for the march and 7 for the ray exits, scaled
    // by size. It is reset to 1 afterwards.
    plot.set_line_width(static_cast<int>(std::lround(3 * size)));
    for (const TimePoint& p : march)
        if (p.x >= x_from && p.x <= x_to) plot.draw_point(p.x, p.t, kFrontColor);
    plot.set_line_width(static_cast<int>(std::lround(7 * size)));
    for (const TimePoint& p : ray_exits)
        if (p.x >= x_from && p.x <= x_to) plot.draw_point(p.x, p.t, kMinusHalfColor);
    plot.set_line_width(1);
}

}  // namespace diathlasi
