#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tracer_fixture.h"

namespace diathlasi {
namespace {

using tracer_testing::RayBench;
using tracer_testing::rounds_to;

enum class Half { Plus, Minus };

// The arc angle the tracer derives from a stored launch angle.
double arc_angle(const WaveModel& m) {
    return m.launch_angle > 0 ? m.pi_value / 2 - m.launch_angle : m.launch_angle - m.pi_value / 2;
}

double height(const WaveModel& m, Half half, double x, double y_prev) {
    const double theta = arc_angle(m);
    return half == Half::Plus ? m.arc_depth_plus(x, theta, y_prev) : m.arc_depth_minus(x, theta, y_prev);
}

TEST(ArcParameter, IsTheOffsetFromTheCentreInUnitsOfTheSignedRadius) {
    // At the source the parameter is |cos theta|, whatever the ratio.
    EXPECT_DOUBLE_EQ(WaveModel::arc_parameter(-50, -31.2, 0.25, -50, -0.6), 0.8);
    EXPECT_DOUBLE_EQ(WaveModel::arc_parameter(-50, 31.2, 0.25, -50, 0.6), 0.8);
    // (x - x_s) * (k / ratio) + sqrt(1 - s*s)
    EXPECT_DOUBLE_EQ(WaveModel::arc_parameter(10, 2, 0.5, 0, 1), 2.5);
    EXPECT_DOUBLE_EQ(WaveModel::arc_parameter(-4, -0.5, 0.25, 6, 0), 6.0);
}

struct HeightCase {
    double degrees;
    Half half;
    double x;
    double given;  // the figure as the teaching material gives it
    int decimals;  // -1: exactly this value
};

class ArcHeights : public ::testing::TestWithParam<HeightCase> {};

TEST_P(ArcHeights, MatchTheCircleOfTheLaunch) {
    const HeightCase& c = GetParam();
    RayBench bench(25);
    bench.model.launch_angle = bench.radians(c.degrees);
    const double h = height(bench.model, c.half, c.x, bench.model.source_y);
    if (c.decimals < 0)
        EXPECT_EQ(h, c.given) << "x = " << c.x;
    else
        EXPECT_TRUE(rounds_to(h, c.given, c.decimals)) << "x = " << c.x << ": got " << h;
}

INSTANTIATE_TEST_SUITE_P(
    Gradient25, ArcHeights,
    ::testing::Values(
        // -30 degrees: the plus half passes through the source, dips and returns.
        HeightCase{-30, Half::Plus, -50, -50.1, 3}, HeightCase{-30, Half::Plus, 12.412, -66.823, 3},
        HeightCase{-30, Half::Plus, 0, -66.205, 3}, HeightCase{-30, Half::Plus, 100, -30.933, 3},
        HeightCase{-30, Half::Plus, 122.8, -0.268, 3}, HeightCase{-30, Half::Plus, 123, 0, -1},
        HeightCase{-30, Half::Plus, 137.3, 0, -1}, HeightCase{-30, Half::Plus, 400, 0, -1},
        HeightCase{-30, Half::Minus, -50, 0, -1}, HeightCase{-30, Half::Minus, 12.412, 0, -1},
        HeightCase{-30, Half::Minus, 100, 0, -1},
        // 30 degrees: the minus half does, its lowest point left of the source.
        HeightCase{30, Half::Minus, -50, -50.1, 3}, HeightCase{30, Half::Minus, -112.412, -66.823, 3},
        HeightCase{30, Half::Minus, 0, 0, -1}, HeightCase{30, Half::Plus, -50, 0, -1},
        HeightCase{30, Half::Plus, -112.412, 0, -1}, HeightCase{30, Half::Plus, 0, 0, -1},
        // 0 degrees: the source is the lowest point of the circle.
        HeightCase{0, Half::Plus, -50, -50.1, 3}, HeightCase{0, Half::Plus, 0, -37.842, 3},
        HeightCase{0, Half::Plus, 50, 0, -1}, HeightCase{0, Half::Minus, -50, 0, -1}));

TEST(ArcHeightsShape, LowestPointOfTheDownwardRayIsNearX12) {
    RayBench bench(25);
    bench.model.launch_angle = bench.radians(-30);
    const double lowest = height(bench.model, Half::Plus, 12.412, bench.model.source_y);
    EXPECT_GT(height(bench.model, Half::Plus, 12.2, bench.model.source_y), lowest);
    EXPECT_GT(height(bench.model, Half::Plus, 12.6, bench.model.source_y), lowest);
}

TEST(ArcHeightsShape, CircleEndsNearX137) {
    // From x = 137.235 on the abscissa lies beyond the circle (u^2 >= 1).
    RayBench bench(25);
    WaveModel& m = bench.model;
    m.launch_angle = bench.radians(-30);
    const double k = m.gradient;
    const double s = std::sin(arc_angle(m));
    const double ratio = (14.5 - k * m.source_y) / s;
    const double before = WaveModel::arc_parameter(137.2345, ratio, k, m.source_x, s);
    const double after = WaveModel::arc_parameter(137.2355, ratio, k, m.source_x, s);
    EXPECT_LT(before * before, 1);
    EXPECT_GE(after * after, 1);
}

TEST(ArcHeightsShape, SurfaceItselfBelongsToTheMedium) {
    // A previous height of exactly 0 is not "above the surface": the circle is used.
    RayBench bench(25);
    bench.model.launch_angle = bench.radians(-30);
    const double h = height(bench.model, Half::Plus, 0, 0.0);
    EXPECT_TRUE(rounds_to(h, -66.205, 3)) << h;
}

enum class Launch { Up, Down, NearlyUp, Minus30, Plus30, Level };

struct GuardCase {
    const char* name;
    std::int16_t setting;
    Launch launch;
    double y_prev;
    double surface;
    double plus, minus;  // expected exactly
};

class ArcGuards : public ::testing::TestWithParam<GuardCase> {};

TEST_P(ArcGuards, DecideInTheirOrder) {
    const GuardCase& c = GetParam();
    RayBench bench(c.setting);
    WaveModel& m = bench.model;
    m.surface_level = c.surface;
    switch (c.launch) {
        case Launch::Up: m.launch_angle = m.pi_value / 2; break;
        case Launch::Down: m.launch_angle = (-m.pi_value) / 2; break;
        case Launch::NearlyUp: m.launch_angle = std::nextafter(m.pi_value / 2, 0.0); break;
        case Launch::Minus30: m.launch_angle = bench.radians(-30); break;
        case Launch::Plus30: m.launch_angle = bench.radians(30); break;
        case Launch::Level: m.launch_angle = 0; break;
    }
    for (double x : {-50.0, 0.0, 12.412, 100.0, 600.0}) {
        EXPECT_EQ(height(m, Half::Plus, x, c.y_prev), c.plus) << "plus half, x = " << x;
        EXPECT_EQ(height(m, Half::Minus, x, c.y_prev), c.minus) << "minus half, x = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcGuards,
    ::testing::Values(
        // A uniform medium bends nothing: the previous height carries on.
        GuardCase{"uniform_down", 0, Launch::Minus30, -12.345, 0, -12.345, -12.345},
        GuardCase{"uniform_up", 0, Launch::Plus30, -12.345, 0, -12.345, -12.345},
        GuardCase{"uniform_level", 0, Launch::Level, -12.345, 0, -12.345, -12.345},
        // So close to vertical the circle has no width; the setting decides first.
        GuardCase{"uniform_nearly_up", 0, Launch::NearlyUp, -12.345, 0, -12.345, -12.345},
        // Not exactly vertical: the circle, not the vertical guard, decides.
        GuardCase{"nearly_up", 25, Launch::NearlyUp, -12.345, -1, 0, 0},
        // Straight up: the surface, whatever else holds.
        GuardCase{"up", 25, Launch::Up, -12.345, 0, 0, 0},
        GuardCase{"up_from_above", 25, Launch::Up, 3, 0, 0, 0},
        GuardCase{"up_uniform", 0, Launch::Up, -12.345, 0, 0, 0},
        GuardCase{"up_lowered_surface", 25, Launch::Up, -12.345, -1, -1, -1},
        // Straight down: minus twice the surface, once the earlier guards pass.
        GuardCase{"down", 25, Launch::Down, -12.345, 0, 0, 0},
        GuardCase{"down_lowered_surface", 25, Launch::Down, -12.345, -1, 2, 2},
        GuardCase{"down_from_above", 25, Launch::Down, 3, 0, 3, 3},
        // The plus half looks at the straight-down launch before the setting,
        // the minus half at the setting first.
        GuardCase{"down_uniform", 0, Launch::Down, -12.345, 0, 0, -12.345},
        // A previous point above the surface is handed back.
        GuardCase{"above", 25, Launch::Minus30, 0.5, 0, 0.5, 0.5},
        GuardCase{"just_above", 25, Launch::Plus30, 1e-12, 0, 1e-12, 1e-12},
        GuardCase{"above_uniform", 0, Launch::Minus30, 0.5, 0, 0.5, 0.5}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace diathlasi
