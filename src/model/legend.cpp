/*
 * Builds and draws the key to a picture's marks. legend_rows_in scans the picture's draw
 * operations that lie in view and picks the rows whose marks actually appear. legend_size
 * estimates the box from character counts, because nothing can measure the text before the box is
 * drawn. draw_legend draws each sample with the lesson's own colours, widths and styles, then
 * writes the row words, the note on the fronts and the settings line. legend_panel and
 * legend_for_picture place that drawing on a panel of its own or in a picture's bottom-right
 * corner. marks_of, rows_of and legend_overlay_rows fix a single row order, and sizing, sample
 * drawing and text writing all depend on it.
 */
#include "model/legend.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "model/lesson_overlays.h"
#include "model/overlays.h"
#include "model/survey_picture.h"
#include "model/wave_model.h"
#include "surface/core/format.h"

namespace diathlasi {

namespace {

constexpr double kFontPoints = 11;
// 96 pixels per inch divided by 72 points per inch.
constexpr double kPxPerPoint = 96.0 / 72.0;
constexpr double kRowPx = 22;
constexpr double kPadPx = 8;
constexpr double kSamplePx = 40;      // room for the drawn mark before its words
constexpr double kNoteLinePx = 17;    // the note's lines, closer than the rows
constexpr double kNoteWidthPx = 300;  // the note's lines, whatever the rows' width
// A generous estimate of a character's width in a sans-serif face: the box
// is drawn before anything can measure the text, and too wide a box is
// harmless where too narrow a one would cut the words.
constexpr double kCharPx = 0.62 * kFontPoints * kPxPerPoint;
constexpr Rgb kFrameColor{90, 90, 90};
constexpr Rgb kPaper{255, 255, 255};

// Continuation bytes have 10 as their top bits. "πηγή" is 8 bytes of UTF-8 but 4 characters, so
// counting bytes would make Greek rows twice as wide.
std::size_t characters(const std::string& s) {
    // UTF-8: count the bytes that start a character.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

const std::string& mark_text(const LegendTexts& t, LegendMark mark) {
    switch (mark) {
        case LegendMark::Source: return t.source;
        case LegendMark::FrontPoints: return t.front_points;
        case LegendMark::FrontLines: return t.front_lines;
        case LegendMark::RayDown: return t.ray_down;
        case LegendMark::RayUp: return t.ray_up;
        case LegendMark::StraightRay: return t.straight_ray;
        case LegendMark::LaunchDirection: return t.launch_direction;
        case LegendMark::ExitLine: return t.exit_line;
        case LegendMark::Medium: return t.surface;
        case LegendMark::NoSpeed: return t.no_speed;
    }
    // Returned only for a value outside the enum's listed marks.
    return t.source;
}

// Walks the bit positions from 0 to kLegendMarkCount - 1, so marks come out in enum order whatever
// order with() added them in.
std::vector<LegendMark> marks_of(LegendRows rows) {
    std::vector<LegendMark> marks;
    for (int m = 0; m < kLegendMarkCount; ++m)
        if (rows.has(static_cast<LegendMark>(m))) marks.push_back(static_cast<LegendMark>(m));
    return marks;
}

// The rows that have a mark drawn before their words, in the key's order.
std::vector<const std::string*> rows_of(const LegendTexts& t, LegendRows rows) {
    std::vector<const std::string*> out;
    // The pointers refer into t, so they stay valid only while t does.
    for (const LegendMark mark : marks_of(rows)) out.push_back(&mark_text(t, mark));
    for (const Layer layer : legend_overlay_rows(rows.overlays)) out.push_back(&legend_row_text(t, layer));
    return out;
}

}  // namespace

const std::string& legend_row_text(const LegendTexts& t, Layer overlay) {
    switch (overlay) {
        case Layer::MediumLayers: return t.medium_layers;
        case Layer::LayeredRays: return t.layered_ray;
        case Layer::ExactFronts: return t.exact_front;
        case Layer::Previous: return t.previous;
        case Layer::Geophones: return t.geophones;
        // No row of their own: the lesson's marks have the key's first
        // rows, and the rest explain themselves.
        case Layer::Medium:
        case Layer::Fronts:
        case Layer::Rays:
        case Layer::Labels:
        case Layer::Axes:
        case Layer::Legend:
        case Layer::TravelTimes:
        case Layer::RayCompletion:
        case Layer::NoSpeed:
        case Layer::Seismograms:
        case Layer::Picks:
        case Layer::SurveyFit:
        case Layer::RayLabels:
        case Layer::RayHighlight: break;
    }
    // A static empty string, so the returned reference outlives the call.
    static const std::string none;
    return none;
}

std::vector<std::string> legend_row_texts(const LegendTexts& texts, LegendRows rows) {
    std::vector<std::string> out;
    for (const std::string* row : rows_of(texts, rows)) out.push_back(*row);
    // The note always comes after every mark and overlay row.
    if (rows.fronts_differ) out.push_back(texts.fronts_differ);
    return out;
}

std::vector<Layer> legend_overlay_rows(LayerSet layers) {
    std::vector<Layer> rows;
    // The order is that of kLayers, not that of the set.
    for (const LayerInfo& row : kLayers)
        if (row.key_row && layers.contains(row.layer)) rows.push_back(row.layer);
    return rows;
}

LegendRows::LegendRows(LayerSet layers) {
    for (int m = 0; m < kLegendMarkCount; ++m)
        if (static_cast<LegendMark>(m) != LegendMark::NoSpeed) with(static_cast<LegendMark>(m));
    if (layers.contains(Layer::NoSpeed)) with(LegendMark::NoSpeed);
    for (const Layer layer : legend_overlay_rows(layers)) overlays = overlays.with(layer);
    // Depends only on whether ExactFronts is in the set, not on whether it has a key row.
    fronts_differ = layers.contains(Layer::ExactFronts);
}

LegendRows LegendRows::none() {
    LegendRows rows;
    // Default construction has already set every mark but NoSpeed, with no overlays. Clearing the
    // marks leaves a key with no rows at all.
    rows.marks = 0;
    rows.fronts_differ = false;
    return rows;
}

namespace {

// The part of the plane a picture shows, y growing upward or downward.
struct ViewBox {
    double left, right, low, high;

    // Edges count as inside.
    bool holds(double x, double y) const { return x >= left && x <= right && y >= low && y <= high; }
    // Whether any part of the segment lies in the box (clipped against each
    // of its edges in turn).
    bool meets_line(double x1, double y1, double x2, double y2) const {
        // Liang–Barsky clipping: from and to bound the segment's parameter, 0 at the first end and
        // 1 at the second, and each edge can only narrow that range.
        double from = 0, to = 1;
        const double dx = x2 - x1, dy = y2 - y1;
        const auto clip = [&](double p, double q) {
            // A segment parallel to this edge is inside it exactly when its start lies on the
            // inner side.
            if (p == 0) return q >= 0;
            const double r = q / p;
            // p < 0 means the segment enters across this edge, which raises from. p > 0 means it
            // leaves, which lowers to.
            if (p < 0) {
                if (r > to) return false;
                from = std::max(from, r);
            } else {
                if (r < from) return false;
                to = std::min(to, r);
            }
            return true;
        };
        // Example: the segment from (-1,1) to (1,1) against the box [0,2] x [0,2]. The left edge
        // gives r = 0.5, so from = 0.5. The right edge gives r = 1.5, so to stays 1. Both y edges
        // are parallel with q = 1, and 0.5 <= 1, so it meets.
        return clip(-dx, x1 - left) && clip(dx, right - x1) && clip(-dy, y1 - low) && clip(dy, high - y1) && from <= to;
    }
    bool meets_box(double x1, double y1, double x2, double y2) const {
        // True when the box's bounding rectangle overlaps the view.
        return std::max(x1, x2) >= left && std::min(x1, x2) <= right && std::max(y1, y2) >= low &&
               std::min(y1, y2) <= high;
    }
    bool meets(const DrawOp& op) const {
        switch (op.kind) {
            case OpKind::Point: return holds(op.x1, op.y1);
            case OpKind::Line: return meets_line(op.x1, op.y1, op.x2, op.y2);
            case OpKind::Box: return meets_box(op.x1, op.y1, op.x2, op.y2);
            // Text never earns a row.
            case OpKind::Text: return false;
        }
        return false;
    }
};

// How near the source a ray's mark must lie, all of it, to be hidden by the
// source's dot: a step of the tracer, which in a uniform medium draws one
// level step of each half there whatever the angle.
constexpr double kUnderSourceDot = 0.25;

}  // namespace

LegendRows legend_rows_in(const PictureView& picture, double width, double height, LayerSet shown) {
    // Starts from no rows and adds only what the scan finds.
    LegendRows rows = LegendRows::none();
    const ViewMapping view = ViewMapping::of(picture, width, height);
    // low and high are taken as min and max, so the box works whether y grows up or down.
    const ViewBox box{view.left(), view.right(), std::min(view.top(), view.bottom()),
                      std::max(view.top(), view.bottom())};
    const ViewOps ops(picture);
    std::optional<std::pair<double, double>> source;
    // The first shown source dot is used, even one outside the view.
    for (std::size_t n = 0; n < ops.size(); ++n)
        if (const DrawOp& op = ops[n]; shown.contains(op.layer) && op.layer == Layer::Fronts &&
                                       op.kind == OpKind::Point && op.has_color && op.color == kSourceColor) {
            source = std::pair<double, double>(op.x1, op.y1);
            break;
        }
    const auto under_source = [&](const DrawOp& op) {
        if (!source) return false;
        const auto near = [&](double x, double y) {
            return std::hypot(x - source->first, y - source->second) <= kUnderSourceDot;
        };
        // A point needs only its one position near the source. A line or box needs both ends
        // within kUnderSourceDot.
        return near(op.x1, op.y1) && (op.kind == OpKind::Point || near(op.x2, op.y2));
    };
    bool march_lines = false, exact_fronts = false;
    for (std::size_t n = 0; n < ops.size(); ++n) {
        const DrawOp& op = ops[n];
        // Operations of hidden layers, or lying wholly outside the view, add nothing.
        if (!shown.contains(op.layer) || !box.meets(op)) continue;
        const bool point = op.kind == OpKind::Point, line = op.kind == OpKind::Line;
        const bool coloured = op.has_color;
        switch (op.layer) {
            case Layer::Medium:
                if (op.kind == OpKind::Box && coloured && op.color == kMediumColor) rows.with(LegendMark::Medium);
                break;
            case Layer::NoSpeed:
                if (op.kind == OpKind::Box) rows.with(LegendMark::NoSpeed);
                break;
            case Layer::Fronts:
                if (point && coloured && op.color == kSourceColor) rows.with(LegendMark::Source);
                if (point && coloured && op.color == kFrontColor) rows.with(LegendMark::FrontPoints);
                // Uncoloured lines on the Fronts layer are the march's front lines.
                if (line && !coloured) {
                    rows.with(LegendMark::FrontLines);
                    march_lines = true;
                }
                break;
            case Layer::Rays:
            case Layer::RayCompletion:
                // Tested before the colour check below, because exit lines are uncoloured.
                if (line && !coloured && op.style == LineStyle::Dotted) rows.with(LegendMark::ExitLine);
                if (!coloured || under_source(op)) break;
                // The straight-ray colour counts for any kind of operation, points included. The
                // half colours count only for lines.
                if (op.color == kStraightRayColor) rows.with(LegendMark::StraightRay);
                if (line && op.color == kPlusHalfColor) rows.with(LegendMark::RayDown);
                if (line && op.color == kMinusHalfColor) rows.with(LegendMark::RayUp);
                break;
            case Layer::Labels:
                // Matches the dotted, uncoloured line that draw_launch_direction draws on this
                // layer.
                if (line && !coloured && op.style == LineStyle::Dotted) rows.with(LegendMark::LaunchDirection);
                break;
            // Records that exact fronts are in view, then falls through so the layer is also added
            // as an overlay row.
            case Layer::ExactFronts: exact_fronts = true; [[fallthrough]];
            case Layer::MediumLayers:
            case Layer::LayeredRays:
            case Layer::Geophones:
            case Layer::Previous: rows.overlays = rows.overlays.with(op.layer); break;
            case Layer::Axes:
            case Layer::Legend:
            case Layer::TravelTimes:
            case Layer::Seismograms:
            case Layer::Picks:
            case Layer::SurveyFit:
            case Layer::RayLabels:
            case Layer::RayHighlight: break;
        }
    }
    // The note appears only when both kinds of front were found in view.
    rows.fronts_differ = march_lines && exact_fronts;
    return rows;
}

namespace {

double text_px(const std::string& s) { return static_cast<double>(characters(s)) * kCharPx; }

// The width the rows of marks take, without the padding.
double rows_px(const LegendTexts& texts, LegendRows rows) {
    double widest = 0;
    for (const std::string* row : rows_of(texts, rows)) widest = std::max(widest, text_px(*row));
    // At least kSamplePx wide, even with no rows at all.
    return kSamplePx + widest;
}

// A text cut into lines no wider than `width` between its words; a word
// wider than that has a line of its own.
std::vector<std::string> wrapped(const std::string& text, double width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t at = text.find(' ', from);
        if (at == std::string::npos) at = text.size();
        const std::string word = text.substr(from, at - from);
        from = at + 1;
        // Consecutive spaces yield empty words, which are skipped.
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + ' ' + word;
        // The first word of a line is always taken, however wide it is. At width 300 and about
        // 9.09 px a character, 33 characters fit on a line and 34 do not.
        if (!line.empty() && text_px(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The note on the two sets of fronts in lines of a width of its own: a row
// more or less leaves it as it is.
std::vector<std::string> note_lines(const LegendTexts& texts, LegendRows rows) {
    if (!rows.fronts_differ) return {};
    // A fixed width, so adding or dropping a row does not rewrap the note.
    return wrapped(texts.fronts_differ, kNoteWidthPx);
}

// The settings line cut into lines no wider than the rows where it has
// its separators " · ": the key stays as narrow as its marks need.
std::vector<std::string> settings_lines(const std::string& settings, double width) {
    // Measured with the same character estimate as the rows.
    return lines_at_separators(settings, width, text_px);
}

}  // namespace

LegendSize legend_size(const LegendTexts& texts, const std::string& settings_line, LegendRows rows) {
    // Example: 9 mark rows whose widest text is 40 characters give width 40 + 40 × 9.09 ≈ 404 and
    // height 9 × 22 = 198. Padding then brings these to about 420 by 214.
    double width = rows_px(texts, rows);
    double height = static_cast<double>(rows_of(texts, rows).size()) * kRowPx;
    const std::vector<std::string> note = note_lines(texts, rows);
    if (!note.empty()) {
        for (const std::string& line : note) width = std::max(width, text_px(line));
        height += static_cast<double>(note.size()) * kNoteLinePx + kPadPx / 2;
    }
    // Cut at the rows' width, not at the width the note may have widened the box to. draw_legend
    // cuts with the same width, so the line counts agree.
    const std::vector<std::string> lines = settings_lines(settings_line, rows_px(texts, rows));
    if (!lines.empty()) {
        for (const std::string& line : lines) width = std::max(width, text_px(line));
        height += static_cast<double>(lines.size()) * kRowPx + kPadPx / 2;
    }
    return {width + 2 * kPadPx, height + 2 * kPadPx};
}

void draw_legend(PlotSurface& plot, const ViewMapping& view, double left_px, double top_px, const LegendTexts& texts,
                 const std::string& settings_line, LegendRows rows) {
    plot.set_layer(Layer::Legend);
    // Restores the width, style and other drawing state on exit, but not the layer.
    const KeepDrawingState keep(plot);

    // X and Y map pixel offsets from the key's top-left corner into plane coordinates; pixel y
    // grows downward.
    const auto X = [&](double px) { return view.x_at(left_px + px); };
    const auto Y = [&](double px) { return view.y_at(top_px + px); };
    const LegendSize size = legend_size(texts, settings_line, rows);

    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Solid);
    // The white paper goes first so that the frame and marks lie on it.
    plot.fill_box(X(0), Y(0), X(size.width), Y(size.height), kPaper);
    plot.draw_line(X(0), Y(0), X(size.width), Y(0), kFrameColor);
    plot.draw_line(X(size.width), Y(0), X(size.width), Y(size.height), kFrameColor);
    plot.draw_line(X(size.width), Y(size.height), X(0), Y(size.height), kFrameColor);
    plot.draw_line(X(0), Y(size.height), X(0), Y(0), kFrameColor);

    plot.set_font_size(kFontPoints);
    const double text_left = kPadPx + kSamplePx;
    const auto words = [&](double row_top, const std::string& text) {
        plot.set_current_x(X(text_left));
        plot.set_current_y(Y(row_top + 2));
        plot.write_text(text);
    };
    const auto row_top = [&](int row) { return kPadPx + row * kRowPx; };
    const auto mid = [&](int row) { return row_top(row) + kRowPx / 2; };
    // s0 = 12 and s1 = 40, so every sample spans 12 to 40 px and its words start at 48.
    const double s0 = kPadPx + 4, s1 = kPadPx + kSamplePx - 8;  // ends of a drawn sample

    // Each mark as the lesson draws it.
    int row = 0;
    for (const LegendMark mark : marks_of(rows)) {
        const double m = mid(row++);
        plot.set_line_width(1);
        plot.set_line_style(LineStyle::Solid);
        switch (mark) {
            case LegendMark::Source:
                plot.set_line_width(5);
                plot.draw_point(X((s0 + s1) / 2), Y(m), kSourceColor);
                break;
            case LegendMark::FrontPoints:
                plot.set_line_width(2);
                for (int k = 0; k < 3; ++k) plot.draw_point(X(s0 + 4 + k * 10), Y(m), kFrontColor);
                break;
            case LegendMark::FrontLines: plot.draw_line(X(s0), Y(m + 4), X(s1), Y(m - 4)); break;
            // Pixel y grows downward, so RayDown falls to the right and RayUp rises.
            case LegendMark::RayDown: plot.draw_line(X(s0), Y(m - 5), X(s1), Y(m + 5), kPlusHalfColor); break;
            case LegendMark::RayUp: plot.draw_line(X(s0), Y(m + 5), X(s1), Y(m - 5), kMinusHalfColor); break;
            case LegendMark::StraightRay:
                plot.set_line_width(4);
                for (int k = 0; k < 4; ++k) plot.draw_point(X(s0 + 2 + k * 8), Y(m + 4 - k * 3), kStraightRayColor);
                break;
            case LegendMark::LaunchDirection:
                plot.set_line_style(LineStyle::Dotted);
                plot.draw_line(X(s0), Y(m + 5), X(s1), Y(m - 5));
                break;
            case LegendMark::ExitLine:
                plot.set_line_style(LineStyle::Dotted);
                plot.draw_line(X(s0), Y(m - 5), X(s1), Y(m + 5));
                break;
            case LegendMark::Medium: plot.fill_box(X(s0), Y(m - 1), X(s1), Y(m + 7), kMediumColor); break;
            case LegendMark::NoSpeed:
                // The shade under the medium's edge, as the plot has it.
                plot.fill_box(X(s0), Y(m - 7), X(s1), Y(m - 1), kMediumColor);
                plot.fill_box(X(s0), Y(m - 1), X(s1), Y(m + 7), kNoSpeedColor);
                break;
        }
    }
    // Resets the width and style, which the cases above changed, before the overlays are drawn.
    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Solid);

    // The overlays' marks, as draw_lesson_overlays draws them.
    for (const Layer layer : legend_overlay_rows(rows.overlays)) {
        const double m = mid(row++);
        switch (layer) {
            case Layer::MediumLayers:
                // Two layers, the lower one faster and darker.
                plot.fill_box(X(s0), Y(m - 8), X(s1), Y(m), kSlowLayerColor);
                plot.fill_box(X(s0), Y(m), X(s1), Y(m + 8), kFastLayerColor);
                break;
            case Layer::LayeredRays:
                plot.draw_line(X(s0), Y(m - 6), X(s0 + 10), Y(m + 2), kLayeredRayColor);
                plot.draw_line(X(s0 + 10), Y(m + 2), X(s0 + 20), Y(m + 6), kLayeredRayColor);
                plot.draw_line(X(s0 + 20), Y(m + 6), X(s1), Y(m + 7), kLayeredRayColor);
                break;
            case Layer::ExactFronts: plot.draw_line(X(s0), Y(m + 4), X(s1), Y(m - 4), kExactFrontColor); break;
            case Layer::Previous:
                // Faint lines read as they do on the plot: over the medium.
                plot.fill_box(X(s0), Y(m - 7), X(s1), Y(m + 7), kMediumColor);
                plot.draw_line(X(s0), Y(m + 4), X(s1), Y(m - 4), faint_color(Rgb{0, 0, 0}));
                plot.draw_line(X(s0), Y(m - 4), X(s1), Y(m + 4), faint_color(kPlusHalfColor));
                break;
            case Layer::Geophones:
                // Passes the plane size of one pixel in x and in y.
                draw_geophone_mark(plot, X((s0 + s1) / 2), Y(m + 5), X(1) - X(0), Y(1) - Y(0));
                break;
            // Layers with no row of their own (not key_row in kLayers).
            case Layer::Medium:
            case Layer::Fronts:
            case Layer::Rays:
            case Layer::Labels:
            case Layer::Axes:
            case Layer::Legend:
            case Layer::TravelTimes:
            case Layer::RayCompletion:
            case Layer::NoSpeed:
            case Layer::Seismograms:
            case Layer::Picks:
            case Layer::SurveyFit:
            case Layer::RayLabels:
            case Layer::RayHighlight: break;
        }
    }

    const auto texts_of_rows = rows_of(texts, rows);
    for (std::size_t r = 0; r < texts_of_rows.size(); ++r) words(row_top(static_cast<int>(r)), *texts_of_rows[r]);
    // The note starts half a padding under the last row, as legend_size allows.
    double below = row_top(static_cast<int>(texts_of_rows.size())) + kPadPx / 2;
    for (const std::string& line : note_lines(texts, rows)) {
        plot.set_current_x(X(kPadPx));
        plot.set_current_y(Y(below + 2));
        plot.write_text(line);
        below += kNoteLinePx;
    }
    // The extra half padding after the note matches legend_size's, so the settings lines land
    // inside the box.
    if (rows.fronts_differ) below += kPadPx / 2;
    // Uses the same width as legend_size, so the lines drawn are the lines measured.
    const std::vector<std::string> lines = settings_lines(settings_line, rows_px(texts, rows));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        plot.set_current_x(X(kPadPx));
        plot.set_current_y(Y(below + k * kRowPx + 2));
        plot.write_text(lines[k]);
    }
}

Picture legend_panel(const LegendTexts& texts, const std::string& settings_line, LegendRows rows) {
    const LegendSize size = legend_size(texts, settings_line, rows);
    PlotSurface plot;
    // Example: a key of 213.4 by 214 px gives a panel of 215 by 215.
    const double w = std::ceil(size.width) + 1, h = std::ceil(size.height) + 1;
    plot.set_scale(0, 0, w, h);
    draw_legend(plot, ViewMapping(plot.scale(), w, h), 0, 0, texts, settings_line, rows);
    return plot.picture();
}

Picture legend_for_picture(const PictureView& lesson, double width, double height, const LegendTexts& texts,
                           const std::string& settings_line) {
    const LegendRows rows = legend_rows_in(lesson, width, height);
    const LegendSize size = legend_size(texts, settings_line, rows);
    // Example: for an 800 × 600 picture and a 300 × 214 key, left = 800 - 12 - 300 = 488 and top =
    // 600 - 12 - 214 = 374. It fits, since 300 <= 480 and 214 <= 360.
    const double left = width - kLegendMarginPx - size.width;
    const double top = height - kLegendMarginPx - size.height;
    // A key larger than this leaves too little of the plot to explain.
    const bool fits = size.width <= 0.6 * width && size.height <= 0.6 * height;
    // An empty lesson, or a key too large for the picture, gets the overlay without a key.
    if (lesson.empty() || !fits) return overlay_for(lesson);
    return overlay_for(lesson, [&](PlotSurface& plot) {
        draw_legend(plot, ViewMapping::of(lesson, width, height), left, top, texts, settings_line, rows);
    });
}

}  // namespace diathlasi
