/*
 * Checks the drawing surface. The scale is given by its edges, with y growing upward. Each
 * operation records the line width, style, colour and font size in force when it is drawn, and its
 * coordinates are narrowed to float. Clearing drops the operations but keeps the scale and drawing
 * state. An optional mirror axis reflects every x except the position of a text.
 */
#include <gtest/gtest.h>

#include "surface/core/plot_surface.h"

namespace diathlasi {
namespace {

TEST(PlotSurface, ScaleWithYGrowingUpward) {
    PlotSurface s;
    // set_scale takes left, top, right and bottom. The width is 100 - (-100) = 200, and the height
    // is -150 - 50 = -200, negative because y grows upward.
    s.set_scale(-100, 50, 100, -150);
    EXPECT_EQ(s.scale_left(), -100);
    EXPECT_EQ(s.scale_top(), 50);
    EXPECT_EQ(s.scale_width(), 200);
    EXPECT_EQ(s.scale_height(), -200);
    EXPECT_EQ(s.picture().scale(), s.scale());
}

TEST(PlotSurface, OperationsKeepTheStateTheyWereDrawnWithAndSinglePrecision) {
    PlotSurface s;
    s.set_line_width(5);
    s.draw_point(-50, -50.100000746548176, {255, 0, 0});
    s.set_line_width(1);
    s.set_line_style(LineStyle::Dotted);
    s.draw_line(0, 0, 1, 2);
    s.set_line_style(1);
    s.draw_line(0, 0, 1, 2, {0, 100, 255});
    s.fill_box(-2000, 0, 2000, -3000, {140, 195, 120});
    s.set_current_x(-100);
    s.set_current_y(50);
    s.set_font_size(14);
    s.write_text("γωνία = -30");

    const Picture& p = s.picture();
    ASSERT_EQ(p.size(), 5u);
    const auto& ops = p.ops();
    EXPECT_EQ(ops[0].kind, OpKind::Point);
    EXPECT_EQ(ops[0].width, 5);
    // The y value is stored as a float, not the double that was passed.
    EXPECT_EQ(ops[0].y1, static_cast<float>(-50.100000746548176));
    EXPECT_EQ(ops[0].color, (Rgb{255, 0, 0}));
    EXPECT_EQ(ops[1].style, LineStyle::Dotted);
    EXPECT_FALSE(ops[1].has_color);
    EXPECT_EQ(ops[1].width, 1);
    // The numeric style 1 comes out as dashed.
    EXPECT_EQ(ops[2].style, LineStyle::Dashed);
    EXPECT_TRUE(ops[2].has_color);
    EXPECT_EQ(ops[3].kind, OpKind::Box);
    EXPECT_EQ(ops[3].x2, 2000);
    EXPECT_EQ(ops[4].kind, OpKind::Text);
    EXPECT_EQ(ops[4].font_size, 14);
    EXPECT_EQ(ops[4].x1, -100);
    EXPECT_EQ(ops[4].y1, 50);
    EXPECT_EQ(p.text_of(ops[4]), "γωνία = -30");
}

TEST(PlotSurface, ClearErasesTheDrawingButKeepsScaleAndState) {
    PlotSurface s;
    int changes = 0;
    s.set_on_change([&] { ++changes; });
    s.set_scale(-5, 2.5, 5, -7.5);
    s.set_line_width(2);
    s.set_line_style(LineStyle::Dashed);
    s.set_font_size(14);
    s.draw_point(0, 0, {});
    s.write_text("x");
    s.clear();
    EXPECT_TRUE(s.picture().empty());
    EXPECT_TRUE(s.picture().texts().empty());
    EXPECT_EQ(s.scale_width(), 10);
    EXPECT_EQ(s.line_width(), 2);
    EXPECT_EQ(s.line_style(), LineStyle::Dashed);
    EXPECT_EQ(s.font_size(), 14);
    // Exactly three change notifications are expected across the seven calls made after
    // set_on_change.
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace diathlasi

namespace diathlasi {
namespace {

TEST(PlotSurfaceMirror, ReflectsEveryPointAboutTheAxisButNotTexts) {
    PlotSurface plot;
    // With the axis at -50, each x becomes 2·(-50) - x. For example, 123 becomes -223 and 10
    // becomes -110, while -50 itself stays put.
    plot.set_mirror_axis(-50.0);
    plot.draw_line(-49.8, -50.2, 123.0, 0.0, Rgb{1, 2, 3});
    plot.draw_point(-50.0, -1.0, Rgb{});
    plot.fill_box(0.0, 0.0, 10.0, -10.0, Rgb{});
    plot.set_current_x(5);
    plot.write_text("T");
    plot.set_mirror_axis(std::nullopt);
    plot.draw_point(3.0, 4.0, Rgb{});
    const auto& ops = plot.picture().ops();
    ASSERT_EQ(ops.size(), 5u);
    // Reflected in double, then narrowed: -100 - x.
    EXPECT_EQ(ops[0].x1, static_cast<float>(-100 - -49.8));
    EXPECT_EQ(ops[0].x2, -223.0f);
    EXPECT_EQ(ops[0].y1, static_cast<float>(-50.2));
    EXPECT_EQ(ops[1].x1, -50.0f);
    EXPECT_EQ(ops[2].x1, -100.0f);
    EXPECT_EQ(ops[2].x2, -110.0f);
    // The text keeps its x of 5, because texts are not reflected.
    EXPECT_EQ(ops[3].x1, 5.0f);
    // Once the axis is removed with nullopt, points are stored as given again.
    EXPECT_EQ(ops[4].x1, 3.0f);
}

}  // namespace
}  // namespace diathlasi
