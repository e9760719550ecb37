// Equal units across and down, the view's top-left corner kept.
#include <gtest/gtest.h>

#include <cmath>

#include "surface/core/view_mapping.h"

namespace diathlasi {
namespace {

// The view of zoom 20: x from -100 to 100, y from 50 down to -150.
constexpr Scale kView{-100, 50, 200, -200};

TEST(ViewMapping, ExtendsTheViewToTheRightOrDownwardUntilUnitsAreEqual) {
    struct Case {
        double w, h;
        double right, bottom;
    };
    const Case cases[] = {
        {1344, 1080, -100 + 200 * 1344.0 / 1080, -150},  // wide: more units across
        {1000, 1000, 100, -150},                         // square: as asked
        {800, 1000, 100, 50 - 200 * 1000.0 / 800},       // tall: more units down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const ViewMapping m(kView, c.w, c.h);
        EXPECT_EQ(m.left(), -100);
        EXPECT_EQ(m.top(), 50);
        EXPECT_NEAR(m.right(), c.right, 1e-9);
        EXPECT_NEAR(m.bottom(), c.bottom, 1e-9);
        // One unit is as many pixels across as down; the requested corners
        // stay inside the rectangle.
        EXPECT_NEAR(m.x_px(1) - m.x_px(0), m.y_px(0) - m.y_px(1), 1e-9);
        EXPECT_NEAR(m.x_px(-100), 0, 1e-9);
        EXPECT_NEAR(m.y_px(50), 0, 1e-9);
        EXPECT_LE(m.x_px(100), c.w + 1e-9);
        EXPECT_LE(m.y_px(-150), c.h + 1e-9);
        EXPECT_NEAR(m.x_at(m.x_px(37.5)), 37.5, 1e-9);
        EXPECT_NEAR(m.y_at(m.y_px(-12.25)), -12.25, 1e-9);
    }
}

TEST(ViewMapping, AnglesOnThePixelsAreTheAnglesInUnits) {
    // A segment at -30 degrees in user units measures -30 degrees in pixels
    // (y grows downward in pixels), on any shape of rectangle.
    for (const auto& [w, h] : {std::pair{1920.0, 1080.0}, std::pair{1024.0, 768.0}, std::pair{600.0, 1400.0}}) {
        const ViewMapping m(kView, w, h);
        const double a = -30 * std::acos(-1.0) / 180;
        const double dx = m.x_px(std::cos(a)) - m.x_px(0);
        const double dy = m.y_px(std::sin(a)) - m.y_px(0);
        EXPECT_NEAR(std::atan2(-dy, dx) * 180 / std::acos(-1.0), -30, 1e-9) << w << "x" << h;
    }
}

TEST(ViewMapping, DegenerateRectanglesStayFinite) {
    for (const auto& [w, h] : {std::pair{0.0, 0.0}, std::pair{-5.0, 10.0}, std::pair{std::nan(""), 3.0}}) {
        const ViewMapping m(kView, w, h);
        EXPECT_TRUE(std::isfinite(m.x_px(3)) && std::isfinite(m.y_px(3)) && std::isfinite(m.right()));
    }
}

}  // namespace
}  // namespace diathlasi
