// The travel-time curve: exact times, the march's arrivals, the CSV table.
#include <gtest/gtest.h>

#include <cmath>

#include "model/physics.h"
#include "model/travel_times.h"

namespace diathlasi {
namespace {

constexpr double kXs = -50, kYs = -50.100000746548176;

TEST(TravelTimes, CsvReadsBackToTheSameNumbers) {
    const std::vector<TimePoint> points = exact_travel_times(0.25, kXs, kYs, -300, 300, 101);
    ASSERT_EQ(points.size(), 101u);
    const std::string csv = travel_times_csv(points);
    EXPECT_EQ(csv.rfind("x,T\n", 0), 0u);
    EXPECT_EQ(csv.find_first_of(";"), std::string::npos);
    const auto back = parse_travel_times_csv(csv);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ((*back)[i].x, points[i].x);
        EXPECT_EQ((*back)[i].t, points[i].t);
    }
    EXPECT_FALSE(parse_travel_times_csv("x;T\n1;2\n"));
    EXPECT_FALSE(parse_travel_times_csv("x,T\n1,2"));
}

TEST(TravelTimes, ShadowsLeaveGapsAndTheMarchArrivesNearTheExactTimes) {
    // Speed falling with depth: far points get no ray.
    const auto falling = exact_travel_times(-0.1, kXs, kYs, -1000, 1000, 201);
    EXPECT_LT(falling.size(), 201u);
    EXPECT_GT(falling.size(), 10u);
    // A march of a uniform medium reaches the surface where a circle of
    // radius 14.5 t would, up to its one-sub-step lag.
    const auto front = [](int ray, int step) {
        const double a = -5.0 * ray * std::acos(-1.0) / 180;
        const double r = 14.5 * step;
        double y = kYs + r * std::sin(a);
        if (y > 0.2) y = 0.2;  // stuck just above the surface, as the march leaves them
        return std::pair{kXs + r * std::cos(a), y};
    };
    const auto arrivals = march_surface_arrivals(front, 73, 51);
    ASSERT_FALSE(arrivals.empty());
    for (const TimePoint& p : arrivals) {
        const double exact = *physics::first_arrival(0, kXs, kYs, p.x);
        EXPECT_NEAR(p.t, exact, 0.05 * p.t + 0.5) << p.x;
    }
}

TEST(TravelTimes, PictureIsAGraphInItsOwnLayerWithoutEqualUnits) {
    PlotSurface plot;
    draw_travel_times(plot, exact_travel_times(0.25, kXs, kYs, -100, 300, 50), {{0, 5}}, {{123, 8}}, -100, 300, 400,
                      260, TravelTimeTexts{});
    const Picture& p = plot.picture();
    EXPECT_FALSE(p.equal_units());
    ASSERT_GT(p.size(), 50u);
    bool title = false;
    for (const DrawOp& op : p.ops()) {
        EXPECT_EQ(op.layer, Layer::TravelTimes);
        if (op.kind == OpKind::Text) title |= p.text_of(op) == "δρομοχρονική καμπύλη";
    }
    EXPECT_TRUE(title);
    EXPECT_LT(p.scale().left, -100.0f);
    EXPECT_GT(p.scale().right(), 300.0f);
}

}  // namespace
}  // namespace diathlasi
