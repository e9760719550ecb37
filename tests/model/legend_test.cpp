// The key to the marks: every mark of the lesson, inside its box, in its layer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/legend.h"
#include "model/overlays.h"
#include "model/wave_model.h"

namespace diathlasi {
namespace {

// Draws the key at 20 pixels in from the corner, once without a settings line and once with one,
// and requires every operation to lie in the legend layer and within the box that legend_size
// reports for the same texts and settings.
TEST(Legend, ShowsEveryMarkInsideItsBoxInTheLegendLayer) {
    // A plot of zoom 20 on 1344 x 1080 pixels; the key 20 pixels in from its top-left corner.
    const ViewMapping view(Scale{-100, 50, 200, -200}, 1344, 1080);
    // The empty string stands for no settings line; for it the key must have no settings row.
    for (const char* settings_text : {"", "συντελεστής = 0.25, κλίμακα Χ 1.00"}) {
        const std::string settings = settings_text;
        PlotSurface plot;
        // Dashed is set before drawing and checked afterwards, so draw_legend has to put back the
        // surface's line style instead of leaving its own.
        plot.set_line_style(LineStyle::Dashed);
        draw_legend(plot, view, 20, 20, LegendTexts{}, settings);
        EXPECT_EQ(plot.line_style(), LineStyle::Dashed);
        const LegendSize size = legend_size(LegendTexts{}, settings);
        const Picture& p = plot.picture();
        std::set<std::string> texts;
        bool source = false, straight = false, dotted = false;
        for (const DrawOp& op : p.ops()) {
            EXPECT_EQ(op.layer, Layer::Legend);
            // Both end points of each operation are mapped to pixels and checked; the 1e-3 pixel
            // slack absorbs float rounding through the view mapping.
            for (const auto& [x, y] : {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}}) {
                EXPECT_GE(view.x_px(x), 20 - 1e-3);
                EXPECT_LE(view.x_px(x), 20 + size.width + 1e-3);
                EXPECT_GE(view.y_px(y), 20 - 1e-3);
                EXPECT_LE(view.y_px(y), 20 + size.height + 1e-3);
            }
            if (op.kind == OpKind::Text) texts.insert(p.text_of(op));
            // The marks are told apart by kind, colour and width: a width 5 point in the source
            // colour, a width 4 point in the straight-ray colour, and a dotted line without its
            // own colour.
            source |= op.kind == OpKind::Point && op.color == kSourceColor && op.width == 5;
            straight |= op.kind == OpKind::Point && op.color == kStraightRayColor && op.width == 4;
            dotted |= op.kind == OpKind::Line && op.style == LineStyle::Dotted && !op.has_color;
        }
        EXPECT_TRUE(source && straight && dotted);
        const LegendTexts t;
        // Texts are gathered in a set, so this checks that each of the nine row labels is present,
        // not how often it was drawn.
        for (const std::string* s : {&t.source, &t.front_points, &t.front_lines, &t.ray_down, &t.ray_up,
                                     &t.straight_ray, &t.launch_direction, &t.exit_line, &t.surface})
            EXPECT_EQ(texts.count(*s), 1u) << *s;
        EXPECT_EQ(texts.count(settings), settings.empty() ? 0u : 1u);
    }
}

// A picture as the lesson leaves it at zoom 20.
Picture lesson_picture() {
    PlotSurface lesson;
    // Only the scale and the medium's fill box, which is enough for the picture not to be empty.
    lesson.set_scale(-100, 50, 100, -150);
    lesson.fill_box(-2000, 0, 2000, -3000, kMediumColor);
    return lesson.picture();
}

TEST(Legend, ALongSettingsLineIsCutAtItsSeparatorsToTheKeysWidth) {
    const std::string line = "συντελεστής ταχύτητας 0.25 · κλίμακα Χ 1.00 · γωνίες: -30°, 45°, 15°, 60°";
    const LegendSize without = legend_size(LegendTexts{}, "");
    const LegendSize with = legend_size(LegendTexts{}, line);
    // No wider than the marks need, and a row for each piece that did not fit.
    EXPECT_EQ(with.width, without.width);
    // The settings rows must add more than 43 pixels, that is at least two 22-pixel rows, while
    // the width stays that of the marks.
    EXPECT_GT(with.height, without.height + 2 * 22 - 1);

    PlotSurface plot;
    draw_legend(plot, ViewMapping(Scale{0, 0, 600, 400}, 600, 400), 0, 0, LegendTexts{}, line);
    // The texts after the nine rows of marks, top to bottom.
    std::vector<std::string> settings;
    int rows = 0;
    float last_y = 0;
    for (const DrawOp& op : plot.picture().ops()) {
        // The short-circuit means rows counts only text operations; the first nine are the mark
        // labels and are skipped, so only settings pieces are collected.
        if (op.kind != OpKind::Text || ++rows <= 9) continue;
        if (!settings.empty()) {
            // Each later piece must lie strictly further along y than the one before it.
            EXPECT_GT(op.y1, last_y);
        }
        last_y = op.y1;
        settings.push_back(plot.picture().text_of(op));
    }
    ASSERT_GE(settings.size(), 2u);
    std::string joined = settings.front();
    // Joining the pieces with " · " must give back the whole line, so cuts happen only at
    // separators and drop nothing else.
    for (std::size_t k = 1; k < settings.size(); ++k) joined += " · " + settings[k];
    EXPECT_EQ(joined, line);
}

TEST(Legend, InTheBottomRightCornerOfAHandoutThatHasRoomForIt) {
    const Picture lesson = lesson_picture();
    const std::string line = "συντελεστής ταχύτητας 0.25 · κλίμακα Χ 1.00 · γωνία: -30°";
    // The full size, half of it, and a view taller than it is wide.
    for (const auto& [w, h] : {std::pair{1344.0, 1080.0}, std::pair{672.0, 540.0}, std::pair{800.0, 1200.0}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Picture key = legend_for_picture(lesson, w, h, LegendTexts{}, line);
        ASSERT_FALSE(key.empty());
        EXPECT_EQ(key.scale(), lesson.scale());
        const ViewMapping view = ViewMapping::of(lesson, w, h);
        // The size is computed from the rows this lesson actually needs, matching what
        // legend_for_picture drew; for example, at 1344 wide the box's left edge is 1344 minus the
        // margin minus that width.
        const LegendSize size = legend_size(LegendTexts{}, line, legend_rows_in(lesson, w, h));
        // Its paper box is the first operation: the corner, a margin in.
        const DrawOp& paper = key.ops().front();
        ASSERT_EQ(paper.kind, OpKind::Box);
        EXPECT_NEAR(view.x_px(paper.x1), w - kLegendMarginPx - size.width, 1e-3);
        EXPECT_NEAR(view.y_px(paper.y1), h - kLegendMarginPx - size.height, 1e-3);
        EXPECT_NEAR(view.x_px(paper.x2), w - kLegendMarginPx, 1e-3);
        EXPECT_NEAR(view.y_px(paper.y2), h - kLegendMarginPx, 1e-3);
        for (const DrawOp& op : key.ops()) EXPECT_EQ(op.layer, Layer::Legend);
    }
    // A thumbnail, or nothing drawn: no key that would hide the marks.
    EXPECT_TRUE(legend_for_picture(lesson, 320, 240, LegendTexts{}, line).empty());
    EXPECT_TRUE(legend_for_picture(Picture{}, 1344, 1080, LegendTexts{}, line).empty());
}

TEST(Legend, TheOverlaysInThePictureGetRowsWithTheirMarks) {
    const LegendTexts t;
    const std::string line = "συντελεστής ταχύτητας 0.25";
    struct Case {
        std::vector<Layer> in_picture;
        std::vector<const std::string*> rows;
        std::vector<Rgb> colours;  // marks of these colours in the key
    };
    for (const Case& c : {
             Case{{}, {}, {}},
             Case{{Layer::ExactFronts}, {&t.exact_front}, {kExactFrontColor}},
             Case{{Layer::Previous, Layer::MediumLayers, Layer::LayeredRays},
                  {&t.medium_layers, &t.layered_ray, &t.previous},
                  {kSlowLayerColor, kFastLayerColor, kLayeredRayColor}},
         }) {
        PlotSurface lesson;
        lesson.set_scale(-100, 50, 100, -150);
        lesson.fill_box(-2000, 0, 2000, -3000, kMediumColor);
        for (const Layer l : c.in_picture) {
            lesson.set_layer(l);
            // One line in each overlay layer is enough for the key to find that layer.
            lesson.draw_line(0, -10, 10, -20);
        }
        const Picture key = legend_for_picture(lesson.picture(), 1344, 1080, t, line);
        std::vector<std::string> texts;
        std::set<std::tuple<int, int, int>> colours;
        for (const DrawOp& op : key.ops()) {
            if (op.kind == OpKind::Text) texts.push_back(key.text_of(op));
            if (op.has_color) colours.insert({op.color.r, op.color.g, op.color.b});
        }
        // The row of the only mark of the lesson there, the medium, the
        // overlays' in the key's order, then the settings.
        ASSERT_EQ(texts.size(), 1 + c.rows.size() + 1);
        EXPECT_EQ(texts[0], t.surface);
        for (std::size_t k = 0; k < c.rows.size(); ++k) EXPECT_EQ(texts[1 + k], *c.rows[k]);
        EXPECT_EQ(texts.back(), line);
        for (const Rgb& rgb : c.colours) EXPECT_EQ(colours.count({rgb.r, rgb.g, rgb.b}), 1u);
        // A row taller for each.
        const LegendRows medium_only = LegendRows::none().with(LegendMark::Medium);
        // The height grows by exactly 22 pixels for each overlay row over a key with only the
        // medium row.
        EXPECT_NEAR(legend_size(t, line, legend_rows_in(lesson.picture(), 1344, 1080)).height -
                        legend_size(t, line, medium_only).height,
                    22.0 * static_cast<double>(c.rows.size()), 1e-9);
    }
}

}  // namespace
}  // namespace diathlasi
