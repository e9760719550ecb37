// The key to the marks: every mark of the lesson, inside its box, in its layer.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/legend.h"
#include "model/wave_model.h"

namespace diathlasi {
namespace {

TEST(Legend, ShowsEveryMarkInsideItsBoxInTheLegendLayer) {
    // A plot of zoom 20 on 1344 x 1080 pixels; the key 20 pixels in from its top-left corner.
    const ViewMapping view(Scale{-100, 50, 200, -200}, 1344, 1080);
    for (const char* settings_text : {"", "συντελεστής = 0.25, κλίμακα Χ 1.00"}) {
        const std::string settings = settings_text;
        PlotSurface plot;
        plot.set_line_style(LineStyle::Dashed);
        draw_legend(plot, view, 20, 20, LegendTexts{}, settings);
        EXPECT_EQ(plot.line_style(), LineStyle::Dashed);
        const LegendSize size = legend_size(LegendTexts{}, settings);
        const Picture& p = plot.picture();
        std::set<std::string> texts;
        bool source = false, straight = false, dotted = false;
        for (const DrawOp& op : p.ops()) {
            EXPECT_EQ(op.layer, Layer::Legend);
            for (const auto& [x, y] : {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}}) {
                EXPECT_GE(view.x_px(x), 20 - 1e-3);
                EXPECT_LE(view.x_px(x), 20 + size.width + 1e-3);
                EXPECT_GE(view.y_px(y), 20 - 1e-3);
                EXPECT_LE(view.y_px(y), 20 + size.height + 1e-3);
            }
            if (op.kind == OpKind::Text) texts.insert(p.text_of(op));
            source |= op.kind == OpKind::Point && op.color == kSourceColor && op.width == 5;
            straight |= op.kind == OpKind::Point && op.color == kStraightRayColor && op.width == 4;
            dotted |= op.kind == OpKind::Line && op.style == LineStyle::Dotted && !op.has_color;
        }
        EXPECT_TRUE(source && straight && dotted);
        const LegendTexts t;
        for (const std::string* s : {&t.source, &t.front_points, &t.front_lines, &t.ray_down, &t.ray_up,
                                     &t.straight_ray, &t.launch_direction, &t.exit_line, &t.surface})
            EXPECT_EQ(texts.count(*s), 1u) << *s;
        EXPECT_EQ(texts.count(settings), settings.empty() ? 0u : 1u);
    }
}

}  // namespace
}  // namespace diathlasi
