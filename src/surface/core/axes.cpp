#include "surface/core/axes.h"

#include <cmath>

#include "surface/core/format.h"

namespace diathlasi {

namespace {

constexpr double kTickPx = 7;       // length of a tick
constexpr double kLabelGapPx = 3;   // between a tick and its number
constexpr double kFontPoints = 10;  // the numbers and words of the scales
constexpr double kPxPerPoint = 96.0 / 72.0;

}  // namespace

// Numbers without a trailing ".0": steps are whole or have few decimals.
std::string tick_text(double v, double step) {
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    std::string pattern = "0";
    if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return format_number(v, pattern);
}

double round_tick_step(double span, int max_ticks) {
    span = std::fabs(span);
    if (!(span > 0) || !std::isfinite(span) || max_ticks < 1) return 1;
    const double raw = span / max_ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw * (1 - 1e-12)) return m * power;
    return 10 * power;
}

void draw_axes(PlotSurface& plot, const ViewMapping& view, const AxesTexts& texts) {
    plot.set_layer(Layer::Axes);
    const KeepDrawingState keep(plot);
    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Solid);
    const double size = texts.size > 0 && std::isfinite(texts.size) ? texts.size : 1;
    plot.set_font_size(kFontPoints * size);
    const double line_height_px = kFontPoints * size * kPxPerPoint * 1.25;

    const double unit = 1 / view.px_per_unit();  // user units in a pixel
    const double tick = kTickPx * unit;
    const auto text_at = [&](double x, double y, const std::string& text) {
        plot.set_current_x(x);
        plot.set_current_y(y);
        plot.write_text(text);
    };

    // Distance along the surface: ticks down from the surface line, their
    // numbers below them, in the medium. About one tick per 110 pixels.
    const double x_span = view.width();
    const double px_across = x_span * view.px_per_unit();
    const double x_step = round_tick_step(x_span, std::max(2, static_cast<int>(px_across / (110 * size))));
    plot.draw_line(view.left(), 0, view.right(), 0, kAxesColor);
    for (double x = std::ceil(view.left() / x_step) * x_step; x <= view.right(); x += x_step) {
        const double xr = std::round(x / x_step) * x_step;  // no drift from the additions
        plot.draw_line(xr, 0, xr, -tick, kAxesColor);
        // A number at the left edge would sit on the depth scale; one at the
        // right edge would be cut off.
        if (xr - view.left() < 40 * size * unit || view.right() - xr < 30 * size * unit) continue;
        text_at(xr + kLabelGapPx * unit, -(tick + kLabelGapPx * unit), tick_text(xr, x_step));
    }
    text_at(view.right() - 60 * size * unit, -(tick + kLabelGapPx * unit + line_height_px * unit),
            texts.distance + " →");

    // The word for the surface, just above its line at the left.
    text_at(view.left() + 2 * kLabelGapPx * unit, (line_height_px + kLabelGapPx) * unit, texts.surface);

    // Depth along the left edge: ticks right from it, below the surface only.
    const double depth_span = -view.bottom();
    const double px_down = depth_span * view.px_per_unit();
    const double d_step = round_tick_step(depth_span, std::max(2, static_cast<int>(px_down / (90 * size))));
    const double edge = view.left() + unit;  // the first pixel column inside
    plot.draw_line(edge, 0, edge, view.bottom(), kAxesColor);
    for (double d = d_step; - d >= view.bottom(); d += d_step) {
        const double dr = std::round(d / d_step) * d_step;
        plot.draw_line(edge, -dr, edge + tick, -dr, kAxesColor);
        // A number down by the bottom edge would run into the word for the
        // depth, or be cut off.
        if (-dr < view.bottom() + 2.5 * line_height_px * unit) continue;
        text_at(edge + tick + kLabelGapPx * unit, -dr + 0.5 * line_height_px * unit, tick_text(dr, d_step));
    }
    text_at(edge + tick + kLabelGapPx * unit, view.bottom() + 2 * line_height_px * unit, texts.depth + " ↓");
}

Picture axes_for_picture(const PictureView& lesson, double width, double height, const AxesTexts& texts) {
    if (lesson.empty() || !lesson.equal_units() || !(width > 0) || !(height > 0)) return overlay_for(lesson);
    return overlay_for(lesson,
                       [&](PlotSurface& plot) { draw_axes(plot, ViewMapping::of(lesson, width, height), texts); });
}

}  // namespace diathlasi
