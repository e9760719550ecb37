/*
 * Lays a handout's drawing, key and title out as SheetParts on an image or a page. image_sheet
 * places the parts at their own size within fixed margins. paper_sheet tries portrait and
 * landscape, with the key beside and below the drawing, and keeps whichever arrangement shows the
 * drawing largest. The title is cut into lines by title_panel, whose width comes from a generous
 * per-character estimate. Each part is placed through part_at as a top-left corner with its size
 * times a scale. A panel's size comes from its frame, so an empty panel counts as absent.
 */
#include "surface/core/sheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "surface/core/format.h"
#include "surface/core/plot_surface.h"

namespace diathlasi {

namespace {

// 96 pixels per inch over 72 points per inch gives 4/3 pixel per point, so kTitleCharPx comes to
// 0.62 × 12 × 4/3 = 9.92 px.
constexpr double kPxPerPoint = kSheetPxPerInch / 72;
// A generous width for a character of the title: it is cut into lines
// before anything can measure it, and a line cut too early costs less than
// one that runs off the page.
constexpr double kTitleCharPx = 0.62 * kTitleFontPoints * kPxPerPoint;
// The pitch of title lines; each line's text starts 2 px below its line's top.
constexpr double kTitleLinePx = 22;

// The estimated width counts characters, not bytes. "αβ" is 4 bytes but 2 characters, which gives
// 19.84 px.
double text_px(const std::string& s) {
    // UTF-8: count the bytes that start a character.
    const auto starts = std::count_if(s.begin(), s.end(),
                                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return static_cast<double>(starts) * kTitleCharPx;
}

std::vector<std::string> title_lines(const std::string& title, double width) {
    return lines_at_separators(title, width, text_px);
}

// A panel's own size: the extent of its frame.
double panel_width(const Picture& panel) { return panel.empty() ? 0 : std::abs(panel.scale().width); }
double panel_height(const Picture& panel) { return panel.empty() ? 0 : std::abs(panel.scale().height); }

// For example, a 200 × 100 part at scale 0.5 occupies 100 × 50 from (x, y).
SheetPart part_at(double x, double y, double width, double height, double scale) {
    return {PlanRect{x, y, width * scale, height * scale}, scale};
}

// One way of putting the parts on a page, and how large it shows the drawing.
struct PaperFit {
    // One candidate in paper_sheet's search: the orientation, whether the key sits beside the
    // drawing, the scales, the page size, and the title already cut for that page's inner width.
    bool landscape = false, key_beside = false;
    double drawing_scale = 0, key_scale = 1, title_scale = 1;
    double page_width = 0, page_height = 0;
    Picture title;
};

}  // namespace

std::optional<Paper> paper_named(std::string_view name) {
    if (name == "a4") return Paper::A4;
    if (name == "letter") return Paper::Letter;
    return std::nullopt;
}

// Any value other than Letter is named "a4".
std::string_view paper_name(Paper paper) { return paper == Paper::Letter ? "letter" : "a4"; }

double paper_width(Paper paper) { return paper == Paper::Letter ? 8.5 * kSheetPxPerInch : 210 * kSheetPxPerMm; }
double paper_height(Paper paper) { return paper == Paper::Letter ? 11 * kSheetPxPerInch : 297 * kSheetPxPerMm; }

Picture title_panel(const std::string& title, double width) {
    const std::vector<std::string> lines = title_lines(title, width);
    // No lines gives an empty Picture, whose zero extent makes every caller leave the title out.
    if (lines.empty()) return {};
    double widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, text_px(line));
    // The panel is as wide as the widest line rounded up, and 22 px tall per line.
    const double w = std::ceil(widest), h = static_cast<double>(lines.size()) * kTitleLinePx;
    PlotSurface plot;
    plot.set_scale(0, 0, w, h);
    plot.set_layer(Layer::Legend);
    plot.set_font_size(kTitleFontPoints);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        plot.set_current_x(0);
        plot.set_current_y(static_cast<double>(k) * kTitleLinePx + 2);
        plot.write_text(lines[k]);
    }
    return plot.picture();
}

SheetLayout image_sheet(const Handout& handout) {
    SheetLayout sheet;
    const double w = handout.width, h = handout.height;
    const double kw = panel_width(handout.key), kh = panel_height(handout.key);
    // A key counts only if both its dimensions are positive.
    const bool has_key = kw > 0 && kh > 0;
    // Beside the drawing, unless it would make the sheet taller than the
    // drawing does.
    const bool beside = has_key && kh <= h;
    // For example, a 600 × 400 drawing and a 150 × 300 key go beside each other: 600 + 12 + 150 =
    // 762 px of content.
    double content = beside ? w + kSheetGapPx + kw : std::max(w, kw);
    sheet.title_panel = title_panel(handout.title, content);
    const double tw = panel_width(sheet.title_panel), th = panel_height(sheet.title_panel);
    // A title line that still comes out wider than the content widens the sheet to hold it.
    content = std::max(content, tw);

    const double m = kImageMarginPx;
    double y = m;
    if (th > 0) {
        sheet.title = part_at(m, y, tw, th, 1);
        y += th + kSheetGapPx;
    }
    sheet.drawing = part_at(m, y, w, h, 1);
    double bottom = y + h;
    if (beside) {
        sheet.key = part_at(m + w + kSheetGapPx, y, kw, kh, 1);
    } else if (has_key) {
        sheet.key = part_at(m, y + h + kSheetGapPx, kw, kh, 1);
        // When the key sits below the drawing, the key's bottom edge sets the sheet's bottom.
        bottom = sheet.key.at.bottom();
    }
    // The sheet is rounded up to whole pixels, so no part is clipped at the edge.
    sheet.width = std::ceil(content + 2 * m);
    sheet.height = std::ceil(bottom + m);
    return sheet;
}

SheetLayout paper_sheet(const Handout& handout, Paper paper) {
    // Sizes are clamped to at least 1, so the scale divisions below never divide by zero.
    const double w = std::max(handout.width, 1.0), h = std::max(handout.height, 1.0);
    const double kw = panel_width(handout.key), kh = panel_height(handout.key);
    const bool has_key = kw > 0 && kh > 0;
    const double m = kPaperMarginPx;

    PaperFit best;
    bool found = false;
    for (const bool landscape : {false, true}) {
        PaperFit fit;
        fit.landscape = landscape;
        fit.page_width = landscape ? paper_height(paper) : paper_width(paper);
        fit.page_height = landscape ? paper_width(paper) : paper_height(paper);
        const double inner_w = fit.page_width - 2 * m, inner_h = fit.page_height - 2 * m;
        fit.title = title_panel(handout.title, inner_w);
        const double tw = panel_width(fit.title), th = panel_height(fit.title);
        // The title only ever shrinks, and only to fit the inner width.
        fit.title_scale = tw > inner_w ? inner_w / tw : 1;
        const double rest_h = inner_h - (th > 0 ? th * fit.title_scale + kSheetGapPx : 0);
        // The key keeps its size unless the page's inner width or the height left under the title
        // is smaller.
        if (has_key) fit.key_scale = std::min({1.0, inner_w / kw, rest_h / kh});
        for (const bool beside : {true, false}) {
            if (beside && !has_key) continue;
            const double avail_w = beside ? inner_w - kSheetGapPx - kw * fit.key_scale : inner_w;
            const double avail_h = !beside && has_key ? rest_h - kSheetGapPx - kh * fit.key_scale : rest_h;
            // Arrangements that leave no room for the drawing are dropped.
            if (avail_w <= 0 || avail_h <= 0) continue;
            // The drawing scales to fit both directions at once. On A4 portrait the inner width is
            // about 793.7 − 2 × 56.7 ≈ 680.3 px, so a drawing 600 px wide alone gets at most 680.3
            // / 600 ≈ 1.13.
            const double scale = std::min(avail_w / w, avail_h / h);
            // Only a strictly larger scale replaces the best, so on a tie portrait beats landscape
            // and beside beats below.
            if (!found || scale > best.drawing_scale) {
                fit.key_beside = beside;
                fit.drawing_scale = scale;
                best = fit;
                found = true;
            }
        }
    }

    SheetLayout sheet;
    // Reached only when every arrangement was dropped. The fallback is portrait, with neither key
    // nor title.
    if (!found) {
        // No room for the drawing beside its key and title on this paper:
        // the drawing alone, as large as the page allows.
        best = PaperFit{};
        best.page_width = paper_width(paper);
        best.page_height = paper_height(paper);
        best.drawing_scale = std::min((best.page_width - 2 * m) / w, (best.page_height - 2 * m) / h);
        sheet.width = best.page_width;
        sheet.height = best.page_height;
        sheet.drawing = part_at(m, m, w, h, best.drawing_scale);
        return sheet;
    }
    sheet.landscape = best.landscape;
    sheet.width = best.page_width;
    sheet.height = best.page_height;
    const double inner_w = sheet.width - 2 * m;
    const double dw = w * best.drawing_scale, dh = h * best.drawing_scale;
    const double kws = has_key ? kw * best.key_scale : 0;
    // The drawing and its key stand in the middle across, the title over
    // their left edge as far as it has room.
    const double block = best.key_beside ? dw + kSheetGapPx + kws : std::max(dw, kws);
    // The block of drawing and key is centred across the inner width.
    const double left = m + (inner_w - block) / 2;
    double y = m;
    if (!best.title.empty()) {
        const double tw = panel_width(best.title) * best.title_scale;
        // The title starts at the block's left edge, moved left so it does not run past the right
        // margin, but never further left than the margin.
        sheet.title = part_at(std::max(m, std::min(left, m + inner_w - tw)), y, panel_width(best.title),
                              panel_height(best.title), best.title_scale);
        y = sheet.title.at.bottom() + kSheetGapPx;
        // The title is moved out of best only after its size has been read for placing it.
        sheet.title_panel = std::move(best.title);
    }
    sheet.drawing = part_at(left, y, w, h, best.drawing_scale);
    // The key sits right of the drawing or under it, at the same left edge.
    if (has_key)
        sheet.key = best.key_beside ? part_at(left + dw + kSheetGapPx, y, kw, kh, best.key_scale)
                                    : part_at(left, y + dh + kSheetGapPx, kw, kh, best.key_scale);
    return sheet;
}

}  // namespace diathlasi
