/*
 * Draws a survey on screen and turns presses on it back into picks. Geophone marks are laid over
 * the lesson's picture at the surface, y = 0. The record section is drawn in plain pixels from a
 * RecordLayout: axes, one trace a geophone with its positive half filled, and a bar at each pick.
 * The same layout, rebuilt from the same survey and size, maps a press back to a geophone and a
 * time, so a press lands on what was drawn. On the travel-time plot, the picks and the fitted
 * curve are added to the plot's data first and drawn over its finished scale after.
 */
#include "model/survey_picture.h"

#include <algorithm>
#include <cmath>

#include "model/physics.h"
#include "surface/core/axes.h"
#include "surface/core/format.h"
#include "surface/core/view_mapping.h"

namespace diathlasi {

void draw_geophone_mark(PlotSurface& plot, double x, double y, double ux, double uy) {
    // Apex on the point, the flat top 9 pixels above it, 10 across; filled
    // with short level strokes so that it reads as a solid mark.
    constexpr double kHalf = 5, kHigh = 9;
    // ux and uy turn pixels into the plot's units, so the mark keeps its pixel size at any zoom.
    // The signs follow the view's axes, which is why the top is y minus 9 uy.
    const double top = y - kHigh * uy;
    plot.set_line_width(1);
    for (int row = 0; row <= static_cast<int>(kHigh); ++row) {
        // The half-width grows from 0 at the apex to 5 at row 9, for example 5·4/9 ≈ 2.2 at row 4,
        // giving a filled triangle standing on its point.
        const double half = kHalf * row / kHigh;
        const double yy = y - row * uy;
        plot.draw_line(x - half * ux, yy, x + half * ux, yy, kGeophoneColor);
    }
    // The two slanted edges outline the sides that the stepped rows leave ragged.
    plot.draw_line(x - kHalf * ux, top, x, y, kGeophoneColor);
    plot.draw_line(x, y, x + kHalf * ux, top, kGeophoneColor);
}

Picture geophones_picture(const Picture& lesson, const std::vector<double>& geophones, double width, double height) {
    return overlay_for(lesson, [&](PlotSurface& plot) {
        // An empty lesson has no view to map pixels through, so nothing is drawn.
        if (lesson.empty() || geophones.empty()) return;
        const ViewMapping view = ViewMapping::of(lesson, width, height);
        // The plot-unit size of one pixel in x and in y, passed to every mark.
        const double ux = view.x_at(1) - view.x_at(0), uy = view.y_at(1) - view.y_at(0);
        plot.set_layer(Layer::Geophones);
        for (const double x : geophones) draw_geophone_mark(plot, x, 0, ux, uy);
        // Leaves the line width at 1 for whatever draws after the overlay.
        plot.set_line_width(1);
    });
}

double RecordLayout::px_of_x(double x) const {
    // The max(…, 1) keeps the plotting width positive when the margins take up the whole width.
    // x_of_px below is the exact inverse of this.
    return left_px + (x - x_from) / (x_to - x_from) * std::max(width - left_px - right_px, 1.0);
}
double RecordLayout::px_of_t(double t) const {
    // The time axis runs downward from top_px, and t_bottom lands on the bottom margin.
    // record_layout keeps t_bottom non-zero when there are no samples.
    return top_px + t / t_bottom * std::max(height - top_px - bottom_px, 1.0);
}
double RecordLayout::x_of_px(double px) const {
    return x_from + (px - left_px) / std::max(width - left_px - right_px, 1.0) * (x_to - x_from);
}
double RecordLayout::t_of_px(double px) const {
    return (px - top_px) / std::max(height - top_px - bottom_px, 1.0) * t_bottom;
}

RecordLayout record_layout(const Survey& survey, double width, double height) {
    RecordLayout l;
    l.width = width;
    l.height = height;
    l.left_px = 46;
    l.right_px = 16;
    l.top_px = 44;
    l.bottom_px = 10;
    const auto& g = survey.geophones;
    if (!g.empty()) {
        const auto [lo, hi] = std::minmax_element(g.begin(), g.end());
        const double span = *hi - *lo;
        // The pad is half the mean spacing, so the end traces sit as far from the edge as
        // neighbours sit apart from each other. For example, 12 geophones from 10 to 120 give 110
        // / (2·11) = 5, a view of 5..125. With one geophone, or all at one place, the pad is 10.
        const double pad = span > 0 ? span / (2.0 * std::max<std::size_t>(g.size() - 1, 1)) : 10;
        l.x_from = *lo - pad;
        l.x_to = *hi + pad;
    }
    // With fewer than two samples there is no duration, so 1 keeps the time mapping finite.
    l.t_bottom = survey.record.samples > 1 ? survey.record.duration() : 1;
    // Half the room between neighbouring traces, at most 40 pixels.
    const double across = std::max(width - l.left_px - l.right_px, 1.0);
    // For example, a width of 600 leaves 538 pixels; with 12 traces that is 538 / 24 ≈ 22.4 pixels
    // each way.
    l.swing_px = std::clamp(across / (2.0 * std::max<std::size_t>(g.size(), 1)), 3.0, 40.0);
    return l;
}

// The nearest trace by horizontal pixel distance, within `reach`. Because of the <= test, an exact
// tie goes to the later geophone. Nothing comes back when every trace is farther than `reach`.
std::optional<std::size_t> trace_at(const Survey& survey, const RecordLayout& layout, double px, double reach) {
    std::optional<std::size_t> best;
    double nearest = reach;
    for (std::size_t i = 0; i < survey.geophones.size(); ++i) {
        const double d = std::fabs(layout.px_of_x(survey.geophones[i]) - px);
        if (d <= nearest) {
            nearest = d;
            best = i;
        }
    }
    return best;
}

double record_time_at(const RecordLayout& layout, double py) {
    // Clamped, so a press below the last sample reads as the record's end and never as a time
    // outside it.
    return std::clamp(layout.t_of_px(py), 0.0, layout.t_bottom);
}

RecordPress record_press(const Survey& survey, const RecordLayout& layout, double px, double py, PressButton button,
                         double reach) {
    RecordPress press;
    // A press anywhere within a trace's swing counts for that trace, even when `reach` is smaller.
    const auto trace = trace_at(survey, layout, px, std::max(layout.swing_px, reach));
    // Presses over the title and the distance ticks, above top_px, do nothing.
    if (!trace || py < layout.top_px) return press;
    press.geophone = *trace;
    if (button == PressButton::Left) {
        press.kind = RecordPress::Kind::Pick;
        // A left press sets the pick to the pressed time. Any other button removes a pick only if
        // one is within `reach` pixels vertically; otherwise the press names the geophone and
        // keeps its default kind.
        press.t = record_time_at(layout, py);
    } else if (*trace < survey.picks.size() && survey.picks[*trace] &&
               std::fabs(layout.px_of_t(*survey.picks[*trace]) - py) <= reach) {
        press.kind = RecordPress::Kind::Remove;
    }
    return press;
}

namespace {

constexpr double kFontPoints = 9;
// An estimated character width in pixels: 9 points is 12 pixels at 96 per inch, times 0.62, about
// 7.4. It is used to centre and right-align tick numbers.
constexpr double kCharPx = 0.62 * kFontPoints * 96.0 / 72.0;

}  // namespace

void draw_record_section(PlotSurface& plot, const Survey& survey, double width, double height,
                         const SurveyTexts& texts) {
    const RecordLayout l = record_layout(survey, width, height);
    // One unit a pixel, y down.
    plot.set_equal_units(false);
    plot.set_scale(0, 0, width, height);
    plot.set_layer(Layer::Seismograms);
    plot.fill_box(0, 0, width, height, Rgb{255, 255, 255});
    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Solid);
    plot.set_font_size(kFontPoints);
    const auto text_at = [&](double x, double y, const std::string& s) {
        plot.set_current_x(x);
        plot.set_current_y(y);
        plot.write_text(s);
    };
    const double left = l.left_px, right = width - l.right_px, top = l.top_px, bottom = height - l.bottom_px;
    text_at(4, 3, texts.record_title);

    // Distance across the top, time down the left, with round ticks.
    plot.draw_line(left, top, right, top, kAxesColor);
    plot.draw_line(left, top, left, bottom, kAxesColor);
    const double x_step = round_tick_step(l.x_to - l.x_from, std::max(2, static_cast<int>((right - left) / 60)));
    // Starts at the first whole multiple of the step at or after x_from. The 1e-9 slack keeps a
    // round value exactly on either edge from being lost to rounding.
    for (double k = std::ceil(l.x_from / x_step - 1e-9); k * x_step <= l.x_to + 1e-9 * x_step; ++k) {
        const double px = l.px_of_x(k * x_step);
        plot.draw_line(px, top, px, top - 5, kAxesColor);
        const std::string number = tick_text(k * x_step, x_step);
        text_at(px - number.size() * kCharPx / 2, top - 20, number);
    }
    text_at(right - 2 * kCharPx, top - 36, texts.distance);
    // About one time tick every 40 pixels, at least two steps, always starting at 0 at the top.
    const double t_step = round_tick_step(l.t_bottom, std::max(2, static_cast<int>((bottom - top) / 40)));
    for (double k = 0; k * t_step <= l.t_bottom + 1e-9 * t_step; ++k) {
        const double py = l.px_of_t(k * t_step);
        plot.draw_line(left, py, left - 5, py, kAxesColor);
        const std::string number = tick_text(k * t_step, t_step);
        text_at(left - 8 - number.size() * kCharPx, py - 6, number);
    }
    text_at(left - 14, bottom - 14, texts.time);

    // The traces, one gain for all: the amplitudes stay comparable, so that
    // the far ones are seen to be weaker.
    double largest = 0;
    for (const auto& trace : survey.record.traces)
        for (const double s : trace) largest = std::max(largest, std::fabs(s));
    // The largest absolute sample over every trace is mapped to swing_px, so no trace leans
    // farther than its share of the width.
    const double gain = largest > 0 ? l.swing_px / largest : 0;
    const int n = survey.record.samples;
    // About two samples a pixel down are enough to draw.
    const int stride = std::max(1, static_cast<int>(n / std::max(2 * (bottom - top), 1.0)));
    // The pixel height of one drawn step, used as the height of each filled bar so the filled
    // lobes join up.
    const double row_px = stride * (bottom - top) / std::max(n - 1, 1);
    for (std::size_t g = 0; g < survey.record.traces.size() && g < survey.geophones.size(); ++g) {
        const auto& trace = survey.record.traces[g];
        const double x0 = l.px_of_x(survey.geophones[g]);
        double px_prev = x0, py_prev = top;
        // Each trace is read for `samples` entries, so its length must be at least record.samples.
        for (int i = 0; i < n; i += stride) {
            const double s = trace[static_cast<std::size_t>(i)];
            const double px = x0 + std::clamp(s * gain, -1.5 * l.swing_px, 1.5 * l.swing_px);
            const double py = l.px_of_t(i * survey.record.dt);
            // Only positive swings are filled, from the trace's axis out to the sample. Both
            // halves are joined by the wiggle line, except the first point, which has no previous
            // point to join.
            if (s > 0) plot.fill_box(x0, py - row_px / 2, px, py + row_px / 2, Rgb{40, 40, 40});
            if (i > 0) plot.draw_line(px_prev, py_prev, px, py, Rgb{0, 0, 0});
            px_prev = px;
            py_prev = py;
        }
    }

    plot.set_layer(Layer::Picks);
    plot.set_line_width(2);
    for (std::size_t g = 0; g < survey.picks.size() && g < survey.geophones.size(); ++g) {
        if (!survey.picks[g]) continue;
        const double x0 = l.px_of_x(survey.geophones[g]);
        const double py = l.px_of_t(*survey.picks[g]);
        // Each pick is a bar across the trace's full swing, on its own layer above the traces.
        plot.draw_line(x0 - l.swing_px, py, x0 + l.swing_px, py, kPickColor);
    }
    plot.set_line_width(1);
}

Picture record_section_picture(const Survey& survey, double width, double height, const SurveyTexts& texts) {
    PlotSurface plot;
    draw_record_section(plot, survey, width, height, texts);
    return plot.picture();
}

namespace {

std::string filled(std::string pattern, const std::string& value) {
    // Only the first "%1" is replaced. A pattern without one comes back unchanged.
    if (const auto at = pattern.find("%1"); at != std::string::npos) pattern.replace(at, 2, value);
    return pattern;
}

}  // namespace

void draw_survey_times(PlotSurface& plot, const Survey& survey, double xs, double ys, double width, double height,
                       const SurveyTexts& texts, std::optional<double> truth) {
    // This reads the scale that draw_travel_times has already set, so it must run after that
    // function.
    const Scale& s = plot.scale();
    // ux and ut are plot units per pixel. The sign of ut flips the pixel offsets below so the text
    // sits above the bottom edge.
    const double ux = s.width / std::max(width, 1.0), ut = s.height / std::max(height, 1.0);  // ut < 0: y up
    const KeepDrawingState keep(plot);
    plot.set_layer(Layer::Picks);
    plot.set_line_width(6);
    for (std::size_t g = 0; g < survey.picks.size() && g < survey.geophones.size(); ++g)
        if (survey.picks[g]) plot.draw_point(survey.geophones[g], *survey.picks[g], kPickColor);

    plot.set_layer(Layer::SurveyFit);
    plot.set_line_width(2);
    for (const auto& piece : fitted_curve(survey, xs, ys))
        for (std::size_t i = 1; i < piece.size(); ++i)
            plot.draw_line(piece[i - 1].x, piece[i - 1].t, piece[i].x, piece[i].t, kFitColor);
    plot.set_font_size(9);
    std::string line = fit_text(survey.fit, texts);
    // 50 pixels in from the left edge, on whichever side the axis starts. The truth line below
    // sits 16 pixels under the estimate.
    plot.set_current_x(s.left + (s.width > 0 ? 1 : -1) * std::fabs(ux) * 50);
    plot.set_current_y(s.bottom() - ut * 48);
    plot.write_text(line);
    if (truth) {
        plot.set_current_y(s.bottom() - ut * 64);
        plot.write_text(filled(texts.truth, format_number(*truth, "0.00")));
    }
}

std::vector<std::vector<TimePoint>> fitted_curve(const Survey& survey, double xs, double ys) {
    std::vector<std::vector<TimePoint>> pieces;
    const SurveyFit& fit = survey.fit;
    // A failed fit draws no curve. Its problem is still written by fit_text.
    if (!fit.ok()) return pieces;
    // Over the distances of the geophones, where the fit has something to say.
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (std::size_t g = 0; g < survey.picks.size() && g < survey.geophones.size(); ++g) {
        if (!survey.picks[g]) continue;
        lo = std::min(lo, survey.geophones[g]);
        hi = std::max(hi, survey.geophones[g]);
    }
    // With no picks, lo stays at HUGE_VAL and hi at −HUGE_VAL, so the test fails.
    if (!(lo <= hi)) return pieces;
    constexpr int kPieces = 120;
    bool open = false;
    for (int i = 0; i <= kPieces; ++i) {
        const double x = lo + (hi - lo) * i / kPieces;
        const auto t = survey_time(fit.k, fit.v0, xs, ys, x);
        // Where the law gives no time, the current piece closes, so the curve is never drawn
        // across the gap. The next valid x starts a new piece.
        if (!t) {
            open = false;
            continue;
        }
        if (!open) pieces.emplace_back();
        open = true;
        pieces.back().push_back({x, *t});
    }
    return pieces;
}

std::vector<TimePoint> survey_times(const Survey& survey, double xs, double ys) {
    std::vector<TimePoint> out;
    for (std::size_t g = 0; g < survey.picks.size() && g < survey.geophones.size(); ++g)
        if (survey.picks[g]) out.push_back({survey.geophones[g], *survey.picks[g]});
    // The flat list holds the picks first, then every point of the curve.
    for (const auto& piece : fitted_curve(survey, xs, ys)) out.insert(out.end(), piece.begin(), piece.end());
    return out;
}

void draw_travel_times_with_survey(
    PlotSurface& plot, TravelTimeData data, const std::optional<Survey>& survey, double xs, double ys, double width,
    double height, const TravelTimeTexts& times_texts, const SurveyTexts& survey_texts, std::optional<double> truth) {
    if (survey) {
        const std::vector<TimePoint> more = survey_times(*survey, xs, ys);
        // The survey's points join data.covered before the plot is drawn, so whatever the plot
        // does with covered points also takes in the picks and the fitted curve.
        data.covered.insert(data.covered.end(), more.begin(), more.end());
    }
    draw_travel_times(plot, data, width, height, times_texts);
    if (survey) draw_survey_times(plot, *survey, xs, ys, width, height, survey_texts, truth);
}

}  // namespace diathlasi
