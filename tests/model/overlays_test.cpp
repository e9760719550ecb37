// Overlays of the exact physics: on their circles, in the medium, in their layers.
#include <gtest/gtest.h>

#include <cmath>

#include "model/overlays.h"
#include "model/physics.h"

namespace diathlasi {
namespace {

constexpr double kXs = -50, kYs = -50.100000746548176;

TEST(Overlays, ExactFrontPointsLieOnTheirCirclesInTheMedium) {
    for (const double k : {0.25, 0.0, -0.1}) {
        PlotSurface plot;
        draw_exact_fronts(plot, k, kXs, kYs, 28, " T = ");
        const Picture& p = plot.picture();
        int labels = 0;
        for (const DrawOp& op : p.ops()) {
            EXPECT_EQ(op.layer, Layer::ExactFronts);
            ASSERT_GE(op.step, 1);
            ASSERT_LE(op.step, 28);
            // Independent of the drawing: the front of time t from its formula.
            const double t = op.step;
            const double vs = 14.5 - k * kYs;
            const double r = k == 0 ? vs * t : vs * std::sinh(k * t) / k;
            const double yc = k == 0 ? kYs : 14.5 / k - (vs / k) * std::cosh(k * t);
            if (op.kind == OpKind::Text) {
                EXPECT_EQ(p.text_of(op), " T = " + std::to_string(op.step));
                // At the front's lowest point, away from the march's labels.
                EXPECT_EQ(op.x1, static_cast<float>(kXs));
                EXPECT_NEAR(op.y1, yc - r, 2e-6 * r + 1e-4);
                ++labels;
                continue;
            }
            for (const auto& [x, y] : {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}}) {
                EXPECT_LE(y, 0.0f);
                // Ends cut at the surface lie on the circle too; narrowed to floats.
                EXPECT_NEAR(std::hypot(x - kXs, y - yc), r, 2e-6 * r + 1e-4) << k << " step " << t;
            }
        }
        EXPECT_GT(labels, 10) << k;
    }
}

TEST(Overlays, ExactFrontsForAViewKeepTheirChordsWithinAQuarterPixelAndInTheView) {
    const double ppu = 6.72;  // 1344 pixels across 200 units
    PlotSurface all, viewed;
    draw_exact_fronts(all, 0.25, kXs, kYs, 28, " T = ");
    draw_exact_fronts(viewed, 0.25, kXs, kYs, 28, " T = ", ppu, -100, 100, -150);
    ASSERT_LT(viewed.picture().size(), all.picture().size() / 2);
    int labels = 0;
    for (const DrawOp& op : viewed.picture().ops()) {
        if (op.kind == OpKind::Text) {
            ++labels;
            continue;
        }
        const double t = op.step;
        const double vs = 14.5 - 0.25 * kYs;
        const double r = vs * std::sinh(0.25 * t) / 0.25;
        const double yc = 14.5 / 0.25 - (vs / 0.25) * std::cosh(0.25 * t);
        // The chord's middle, where it is furthest from the arc.
        const double mx = (op.x1 + op.x2) / 2.0, my = (op.y1 + op.y2) / 2.0;
        EXPECT_LE(r - std::hypot(mx - kXs, my - yc), 0.25 / ppu + 1e-4) << t;
        EXPECT_TRUE(std::max(op.x1, op.x2) >= -100 && std::min(op.x1, op.x2) <= 100 && std::max(op.y1, op.y2) >= -150);
    }
    EXPECT_EQ(labels, 28);
}

// Where the speed falls with depth the rays bend down: beyond the ray that
// grazes the surface (its circle, centred where the speed is zero, touches
// the surface) lies a shadow no ray reaches, and below the zero of the speed
// nothing is. No exact front is drawn there.
TEST(Overlays, ExactFrontsOnlyWhereARayFromTheSourceComes) {
    for (const double k : {-0.05, -0.1}) {
        PlotSurface plot;
        draw_exact_fronts(plot, k, kXs, kYs, 28, " T = ");
        const double yc = 14.5 / k;
        const double graze = std::sqrt(yc * yc - (kYs - yc) * (kYs - yc));  // touching point from the source
        int segments = 0, near_shadow = 0;
        for (const DrawOp& op : plot.picture().ops()) {
            if (op.kind != OpKind::Line) continue;
            ++segments;
            for (const auto& [x, y] :
                 {std::pair<double, double>{op.x1, op.y1}, std::pair<double, double>{op.x2, op.y2}}) {
                EXPECT_GE(y, yc - 1e-3) << k << ": below the zero of the speed";
                const double side = std::fabs(x - kXs);
                const double outside = std::hypot(side - graze, y - yc) - std::fabs(yc);
                EXPECT_FALSE(side > graze + 1e-3 && outside > 1e-3) << k << ": in the shadow at " << x << ", " << y;
                if (side > graze && outside > -5) ++near_shadow;
            }
        }
        EXPECT_GT(segments, 100) << k;
        EXPECT_GT(near_shadow, 0) << k << ": the fronts reach up to the shadow's edge";
    }
}

// The chord bound holds at every zoom: a view 10 z units across on a plot
// 2688 pixels wide (a large screen at device pixel ratio 2).
TEST(Overlays, ExactFrontChordsWithinAQuarterPixelAtZooms1To100) {
    for (const double zoom : {1.0, 20.0, 80.0, 100.0}) {
        for (const double k : {0.25, 0.1, 0.0}) {
            const double ppu = 2688 / (10 * zoom);
            PlotSurface plot;
            draw_exact_fronts(plot, k, kXs, kYs, 28, " T = ", ppu, -5 * zoom, 5 * zoom, -7.5 * zoom);
            int chords = 0;
            for (const DrawOp& op : plot.picture().ops()) {
                if (op.kind != OpKind::Line) continue;
                const double t = op.step;
                const double vs = 14.5 - k * kYs;
                const double r = k == 0 ? vs * t : vs * std::sinh(k * t) / k;
                const double yc = k == 0 ? kYs : 14.5 / k - (vs / k) * std::cosh(k * t);
                const double mx = (op.x1 + op.x2) / 2.0, my = (op.y1 + op.y2) / 2.0;
                // Single precision holds the ends: a few of its units at this size.
                const double narrowing = 2e-7 * (std::fabs(mx) + std::fabs(my) + r);
                ASSERT_LE(r - std::hypot(mx - kXs, my - yc), 0.25 / ppu + narrowing)
                    << "zoom " << zoom << ", k " << k << ", step " << t;
                ++chords;
            }
            EXPECT_GT(chords, 0) << zoom;
        }
    }
}

TEST(Overlays, LayersAreShadedByTheirSpeedDownToTheBottom) {
    PlotSurface plot;
    draw_medium_layers(plot, 0.25, 25, -100, 300, -150);
    const auto& ops = plot.picture().ops();
    ASSERT_EQ(ops.size(), 6u);
    for (std::size_t j = 0; j < ops.size(); ++j) {
        EXPECT_EQ(ops[j].layer, Layer::MediumLayers);
        EXPECT_EQ(ops[j].y1, -25.0f * j);
        if (j > 0) {
            EXPECT_LT(ops[j].color.g, ops[j - 1].color.g);  // faster, darker
        }
    }
    EXPECT_EQ(ops.back().y2, -150.0f);
}

TEST(Overlays, LayeredRaysReachTheSurfaceNearTheirArcs) {
    PlotSurface plot;
    draw_layered_rays(plot, 0.25, kXs, kYs, {-30, 150}, 0.1, 2000, 2000);
    const auto& ops = plot.picture().ops();
    ASSERT_GT(ops.size(), 100u);
    float rightmost = -1e9f, leftmost = 1e9f;
    for (const DrawOp& op : ops) {
        EXPECT_EQ(op.layer, Layer::LayeredRays);
        EXPECT_LE(op.y2, 0.0f);
        rightmost = std::max(rightmost, op.x2);
        leftmost = std::min(leftmost, op.x2);
    }
    EXPECT_NEAR(rightmost, *physics::ray_facts(0.25, kXs, kYs, -30).exit_x, 2.0);
    // 150 degrees: the mirror image of the ray at 30.
    EXPECT_NEAR(leftmost, 2 * kXs - *physics::ray_facts(0.25, kXs, kYs, 30).exit_x, 2.0);
}

}  // namespace
}  // namespace diathlasi
