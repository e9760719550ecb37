#include "model/legend.h"

#include <algorithm>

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

std::vector<const std::string*> rows_of(const LegendTexts& t) {
    return {&t.source,       &t.front_points,     &t.front_lines, &t.ray_down, &t.ray_up,
            &t.straight_ray, &t.launch_direction, &t.exit_line,   &t.surface};
}

}  // namespace

namespace {

double text_px(const std::string& s) { return static_cast<double>(characters(s)) * kCharPx; }

// The width the rows of marks take, without the padding.
double rows_px(const LegendTexts& texts) {
    double widest = 0;
    for (const std::string* row : rows_of(texts)) widest = std::max(widest, text_px(*row));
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

LegendSize legend_size(const LegendTexts& texts, const std::string& settings_line) {
    double width = rows_px(texts);
    double height = static_cast<double>(rows_of(texts).size()) * kRowPx;
    const std::vector<std::string> lines = settings_lines(settings_line, width);
    if (!lines.empty()) {
        for (const std::string& line : lines) width = std::max(width, text_px(line));
        height += static_cast<double>(lines.size()) * kRowPx + kPadPx / 2;
    }
    return {width + 2 * kPadPx, height + 2 * kPadPx};
}

void draw_legend(PlotSurface& plot, const ViewMapping& view, double left_px, double top_px, const LegendTexts& texts,
                 const std::string& settings_line) {
    plot.set_layer(Layer::Legend);
    const KeepDrawingState keep(plot);

    const auto X = [&](double px) { return view.x_at(left_px + px); };
    const auto Y = [&](double px) { return view.y_at(top_px + px); };
    const LegendSize size = legend_size(texts, settings_line);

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

    const auto rows = rows_of(texts);
    for (std::size_t r = 0; r < rows.size(); ++r) words(row_top(static_cast<int>(r)), *rows[r]);
    const std::vector<std::string> lines = settings_lines(settings_line, rows_px(texts));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        plot.set_current_x(X(kPadPx));
        plot.set_current_y(Y(row_top(static_cast<int>(rows.size() + k)) + kPadPx / 2 + 2));
        plot.write_text(lines[k]);
    }
}

Picture legend_for_picture(const Picture& lesson, double width, double height, const LegendTexts& texts,
                           const std::string& settings_line) {
    const LegendSize size = legend_size(texts, settings_line);
    const double left = width - kLegendMarginPx - size.width;
    const double top = height - kLegendMarginPx - size.height;
    // A key larger than this leaves too little of the plot to explain.
    const bool fits = size.width <= 0.6 * width && size.height <= 0.6 * height;
    if (lesson.empty() || !fits) return overlay_for(lesson);
    return overlay_for(lesson, [&](PlotSurface& plot) {
        draw_legend(plot, ViewMapping::of(lesson, width, height), left, top, texts, settings_line);
    });
}

}  // namespace diathlasi
