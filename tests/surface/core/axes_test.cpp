// The scales on the plot: round ticks that follow the zoom, clear of the corner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "surface/core/axes.h"

namespace diathlasi {
namespace {

TEST(Axes, RoundTickSteps) {
    struct Case {
        double span;
        int ticks;
        double step;
    };
    const Case cases[] = {{200, 8, 50}, {200, 10, 20}, {10, 8, 2}, {1000, 10, 100},
                          {1, 4, 0.5},  {7.5, 5, 2},   {0, 5, 1},  {-200, 10, 20}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(round_tick_step(c.span, c.ticks), c.step) << c.span;
}

// The view the plot shows at zoom s on a rectangle of w x h pixels.
ViewMapping view_at(int s, double w, double h) {
    const float fs = static_cast<float>(s);
    return ViewMapping(Scale{-5 * fs, 2.5f * fs, 10 * fs, -10 * fs}, w, h);
}

TEST(Axes, TicksAreRoundInsideTheViewAndClearOfTheCorner) {
    for (const int zoom : {1, 9, 20, 29, 100}) {
        for (const auto& [w, h] : {std::pair{1344.0, 1080.0}, std::pair{700.0, 1000.0}}) {
            SCOPED_TRACE(std::to_string(zoom) + " " + std::to_string(w));
            const ViewMapping view = view_at(zoom, w, h);
            PlotSurface plot;
            plot.set_line_width(3);
            plot.set_font_size(14);
            draw_axes(plot, view, AxesTexts{});
            EXPECT_EQ(plot.line_width(), 3);
            EXPECT_EQ(plot.font_size(), 14.0f);
            const Picture& p = plot.picture();
            int surface_ticks = 0, depth_ticks = 0;
            for (const DrawOp& op : p.ops()) {
                EXPECT_EQ(op.layer, Layer::Axes);
                if (op.kind == OpKind::Line && op.x1 == op.x2 && op.y1 == 0) ++surface_ticks;
                if (op.kind == OpKind::Line && op.y1 == op.y2 && op.y1 < 0) ++depth_ticks;
                if (op.kind != OpKind::Text) continue;
                // Texts start inside the rectangle and below the corner
                // label's box, the top twentieth of the requested view.
                EXPECT_GE(view.x_px(op.x1), 0);
                EXPECT_LT(view.x_px(op.x1), w);
                EXPECT_GT(view.y_px(op.y1), view.y_px(2.5 * zoom - 0.5 * zoom)) << p.text_of(op);
            }
            EXPECT_GE(surface_ticks, 3);
            EXPECT_LE(surface_ticks, 16);
            EXPECT_GE(depth_ticks, 3);
            EXPECT_LE(depth_ticks, 16);
        }
    }
}

TEST(Axes, NumbersFollowTheZoom) {
    const auto numbers = [](int zoom) {
        PlotSurface plot;
        draw_axes(plot, view_at(zoom, 1344, 1080), AxesTexts{});
        std::vector<std::string> out;
        for (const DrawOp& op : plot.picture().ops())
            if (op.kind == OpKind::Text) out.push_back(plot.picture().text_of(op));
        return out;
    };
    const auto at20 = numbers(20);
    const auto at1 = numbers(1);
    // At zoom 20 the view is 200 units deep below a band of 50: round tens.
    EXPECT_NE(std::find(at20.begin(), at20.end(), "100"), at20.end());
    EXPECT_NE(std::find(at20.begin(), at20.end(), "βάθος ↓"), at20.end());
    EXPECT_NE(std::find(at20.begin(), at20.end(), "επιφάνεια"), at20.end());
    // At zoom 1 it is 10 units: the ticks are whole units or halves.
    EXPECT_NE(std::find(at1.begin(), at1.end(), "2"), at1.end());
    EXPECT_EQ(std::find(at1.begin(), at1.end(), "100"), at1.end());
}

TEST(Compose, MediumThenUnderThenTheRestThenOver) {
    const auto op = [](Layer l) {
        DrawOp o;
        o.layer = l;
        return o;
    };
    Picture base, under, over;
    base.add(op(Layer::Medium));
    base.add(op(Layer::Fronts));
    base.add(op(Layer::Rays));
    under.add(op(Layer::Axes));
    over.add(op(Layer::Legend));
    base.set_scale(Scale{1, 2, 3, 4});
    const Picture p = compose_picture(base, under, over);
    ASSERT_EQ(p.size(), 5u);
    const Layer order[] = {Layer::Medium, Layer::Axes, Layer::Fronts, Layer::Rays, Layer::Legend};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(p.ops()[k].layer, order[k]);
    EXPECT_EQ(p.scale(), base.scale());
}

TEST(Axes, ForAPictureOfTheMediumOnlyAndWithItsFrame) {
    // A picture as the lesson leaves it: scale of zoom 20, one medium box.
    PlotSurface lesson;
    lesson.set_scale(-100, 50, 100, -150);
    lesson.fill_box(-2000, 0, 2000, -3000, Rgb{140, 195, 120});

    const Picture axes = axes_for_picture(lesson.picture(), 1344, 1080, AxesTexts{});
    PlotSurface direct;
    draw_axes(direct, ViewMapping::of(lesson.picture(), 1344, 1080), AxesTexts{});
    ASSERT_FALSE(axes.empty());
    EXPECT_EQ(axes.scale(), lesson.picture().scale());
    ASSERT_EQ(axes.size(), direct.picture().size());
    for (std::size_t k = 0; k < axes.size(); ++k) {
        const DrawOp &a = axes.ops()[k], &d = direct.picture().ops()[k];
        EXPECT_EQ(std::tie(a.x1, a.y1, a.x2, a.y2, a.kind, a.layer), std::tie(d.x1, d.y1, d.x2, d.y2, d.kind, d.layer));
    }

    // Nothing drawn yet, or a graph of two quantities: no scales of distance and depth.
    EXPECT_TRUE(axes_for_picture(Picture{}, 1344, 1080, AxesTexts{}).empty());
    lesson.set_equal_units(false);
    EXPECT_TRUE(axes_for_picture(lesson.picture(), 1344, 1080, AxesTexts{}).empty());
}

}  // namespace
}  // namespace diathlasi
