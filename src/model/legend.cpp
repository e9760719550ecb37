#include "model/legend.h"

#include <algorithm>

#include "model/lesson_overlays.h"
#include "model/overlays.h"
#include "model/wave_model.h"

namespace diathlasi {

namespace {

constexpr double kFontPoints = 11;
constexpr double kPxPerPoint = 96.0 / 72.0;
constexpr double kRowPx = 22;
constexpr double kPadPx = 8;
constexpr double kSamplePx = 40;  // room for the drawn mark before its words
// A generous estimate of a character's width in a sans-serif face: the box
// is drawn before anything can measure the text, and too wide a box is
// harmless where too narrow a one would cut the words.
constexpr double kCharPx = 0.62 * kFontPoints * kPxPerPoint;
constexpr Rgb kFrameColor{90, 90, 90};
constexpr Rgb kPaper{255, 255, 255};

std::size_t characters(const std::string& s) {
    // UTF-8: count the bytes that start a character.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<const std::string*> rows_of(const LegendTexts& t, LayerSet overlays) {
    std::vector<const std::string*> rows{&t.source,       &t.front_points,     &t.front_lines, &t.ray_down, &t.ray_up,
                                         &t.straight_ray, &t.launch_direction, &t.exit_line,   &t.surface};
    for (const Layer layer : legend_overlay_rows(overlays)) rows.push_back(&legend_row_text(t, layer));
    return rows;
}

}  // namespace

const std::string& legend_row_text(const LegendTexts& t, Layer overlay) {
    switch (overlay) {
        case Layer::MediumLayers: return t.medium_layers;
        case Layer::LayeredRays: return t.layered_ray;
        case Layer::ExactFronts: return t.exact_front;
        case Layer::Previous: return t.previous;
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
        case Layer::NoSpeed: break;
    }
    static const std::string none;
    return none;
}

std::vector<std::string> legend_row_texts(const LegendTexts& texts, LayerSet overlays) {
    std::vector<std::string> rows;
    for (const std::string* row : rows_of(texts, overlays)) rows.push_back(*row);
    return rows;
}

std::vector<Layer> legend_overlay_rows(LayerSet layers) {
    std::vector<Layer> rows;
    for (const LayerInfo& row : kLayers)
        if (row.key_row && layers.contains(row.layer)) rows.push_back(row.layer);
    return rows;
}

namespace {

double text_px(const std::string& s) { return static_cast<double>(characters(s)) * kCharPx; }

// The width the rows of marks take, without the padding.
double rows_px(const LegendTexts& texts, LayerSet overlays) {
    double widest = 0;
    for (const std::string* row : rows_of(texts, overlays)) widest = std::max(widest, text_px(*row));
    return kSamplePx + widest;
}

// The settings line cut into lines no wider than the rows where it has
// its separators " · ": the key stays as narrow as its marks need.
std::vector<std::string> settings_lines(const std::string& settings, double width) {
    static const std::string kSeparator = " · ";
    std::vector<std::string> lines;
    if (settings.empty()) return lines;
    std::string line;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = settings.find(kSeparator, from);
        const std::string piece = settings.substr(from, at == std::string::npos ? std::string::npos : at - from);
        const std::string longer = line.empty() ? piece : line + kSeparator + piece;
        if (!line.empty() && text_px(longer) > width) {
            lines.push_back(line);
            line = piece;
        } else {
            line = longer;
        }
        if (at == std::string::npos) break;
        from = at + kSeparator.size();
    }
    lines.push_back(line);
    return lines;
}

}  // namespace

LegendSize legend_size(const LegendTexts& texts, const std::string& settings_line, LayerSet overlays) {
    double width = rows_px(texts, overlays);
    double height = static_cast<double>(rows_of(texts, overlays).size()) * kRowPx;
    const std::vector<std::string> lines = settings_lines(settings_line, width);
    if (!lines.empty()) {
        for (const std::string& line : lines) width = std::max(width, text_px(line));
        height += static_cast<double>(lines.size()) * kRowPx + kPadPx / 2;
    }
    return {width + 2 * kPadPx, height + 2 * kPadPx};
}

void draw_legend(PlotSurface& plot, const ViewMapping& view, double left_px, double top_px, const LegendTexts& texts,
                 const std::string& settings_line, LayerSet overlays) {
    plot.set_layer(Layer::Legend);
    const KeepDrawingState keep(plot);

    const auto X = [&](double px) { return view.x_at(left_px + px); };
    const auto Y = [&](double px) { return view.y_at(top_px + px); };
    const LegendSize size = legend_size(texts, settings_line, overlays);

    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Solid);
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
    const double s0 = kPadPx + 4, s1 = kPadPx + kSamplePx - 8;  // ends of a drawn sample

    // Each mark as the lesson draws it.
    plot.set_line_width(5);
    plot.draw_point(X((s0 + s1) / 2), Y(mid(0)), kSourceColor);
    plot.set_line_width(2);
    for (int k = 0; k < 3; ++k) plot.draw_point(X(s0 + 4 + k * 10), Y(mid(1)), kFrontColor);
    plot.set_line_width(1);
    plot.draw_line(X(s0), Y(mid(2) + 4), X(s1), Y(mid(2) - 4));
    plot.draw_line(X(s0), Y(mid(3) - 5), X(s1), Y(mid(3) + 5), kPlusHalfColor);
    plot.draw_line(X(s0), Y(mid(4) + 5), X(s1), Y(mid(4) - 5), kMinusHalfColor);
    plot.set_line_width(4);
    for (int k = 0; k < 4; ++k) plot.draw_point(X(s0 + 2 + k * 8), Y(mid(5) + 4 - k * 3), kStraightRayColor);
    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Dotted);
    plot.draw_line(X(s0), Y(mid(6) + 5), X(s1), Y(mid(6) - 5));
    plot.draw_line(X(s0), Y(mid(7) - 5), X(s1), Y(mid(7) + 5));
    plot.set_line_style(LineStyle::Solid);
    plot.fill_box(X(s0), Y(mid(8) - 1), X(s1), Y(mid(8) + 7), kMediumColor);

    // The overlays' marks, as draw_lesson_overlays draws them.
    int row = 9;
    for (const Layer layer : legend_overlay_rows(overlays)) {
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
            // Layers with no row of their own (not key_row in kLayers).
            case Layer::Medium:
            case Layer::Fronts:
            case Layer::Rays:
            case Layer::Labels:
            case Layer::Axes:
            case Layer::Legend:
            case Layer::TravelTimes:
            case Layer::RayCompletion:
            case Layer::NoSpeed: break;
        }
    }

    const auto rows = rows_of(texts, overlays);
    for (std::size_t r = 0; r < rows.size(); ++r) words(row_top(static_cast<int>(r)), *rows[r]);
    const std::vector<std::string> lines = settings_lines(settings_line, rows_px(texts, overlays));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        plot.set_current_x(X(kPadPx));
        plot.set_current_y(Y(row_top(static_cast<int>(rows.size() + k)) + kPadPx / 2 + 2));
        plot.write_text(lines[k]);
    }
}

Picture legend_for_picture(const Picture& lesson, double width, double height, const LegendTexts& texts,
                           const std::string& settings_line) {
    const LayerSet overlays = layers_in(lesson);
    const LegendSize size = legend_size(texts, settings_line, overlays);
    const double left = width - kLegendMarginPx - size.width;
    const double top = height - kLegendMarginPx - size.height;
    // A key larger than this leaves too little of the plot to explain.
    const bool fits = size.width <= 0.6 * width && size.height <= 0.6 * height;
    if (lesson.empty() || !fits) return overlay_for(lesson);
    return overlay_for(lesson, [&](PlotSurface& plot) {
        draw_legend(plot, ViewMapping::of(lesson, width, height), left, top, texts, settings_line, overlays);
    });
}

}  // namespace diathlasi
