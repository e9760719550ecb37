#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "model_fixture.h"

namespace diathlasi {
namespace {

using testing::ModelRig;
using testing::rounds_to;

enum class Half { Plus, Minus };

// Degrees to radians as the program converts them: the product first.
double radians(double degrees) { return (degrees * kPi) / 180; }

// A model as the tracer finds it, with the given launch angle stored (the
// arc functions read it) and, where given, another surface level.
WaveModel arc_model(Settings settings, double launch_angle, double surface_level = 0) {
    SimulationState state = ModelRig::ready_for_rays(settings);
    state.launch_angle = launch_angle;
    state.surface_level = surface_level;
    return WaveModel(state);
}

// The arc angle the tracer derives from a stored launch angle.
double arc_angle(const SimulationState& s) {
    return s.launch_angle > 0 ? s.pi_value / 2 - s.launch_angle : s.launch_angle - s.pi_value / 2;
}

double height(const WaveModel& m, const Settings& settings, Half half, double x, double y_prev) {
    const double theta = arc_angle(m.state());
    return half == Half::Plus ? m.arc_depth_plus(settings, x, theta, y_prev)
                              : m.arc_depth_minus(settings, x, theta, y_prev);
}

TEST(ArcParameter, AtTheSourceIsTheCosineOfTheArcAngle) {
    // Whatever the ratio: |cos theta| for sin theta = -0.6 and 0.6.
    EXPECT_DOUBLE_EQ(WaveModel::arc_parameter(-50, -31.2, 0.25, -50, -0.6), 0.8);
    EXPECT_DOUBLE_EQ(WaveModel::arc_parameter(-50, 31.2, 0.25, -50, 0.6), 0.8);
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
    const Settings settings{25, 20};
    const WaveModel m = arc_model(settings, radians(c.degrees));
    const double h = height(m, settings, c.half, c.x, m.state().source_y);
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
    const Settings settings{25, 20};
    const WaveModel m = arc_model(settings, radians(-30));
    const double y0 = m.state().source_y;
    const double lowest = height(m, settings, Half::Plus, 12.412, y0);
    EXPECT_GT(height(m, settings, Half::Plus, 12.2, y0), lowest);
    EXPECT_GT(height(m, settings, Half::Plus, 12.6, y0), lowest);
}

TEST(ArcHeightsShape, CircleEndsNearX137) {
    // From x = 137.235 on the abscissa lies beyond the circle (u^2 >= 1).
    const Settings settings{25, 20};
    const WaveModel m = arc_model(settings, radians(-30));
    const SimulationState& s = m.state();
    const double k = s.gradient;
    const double sine = std::sin(arc_angle(s));
    const double ratio = (14.5 - k * s.source_y) / sine;
    const double before = WaveModel::arc_parameter(137.2345, ratio, k, s.source_x, sine);
    const double after = WaveModel::arc_parameter(137.2355, ratio, k, s.source_x, sine);
    EXPECT_LT(before * before, 1);
    EXPECT_GE(after * after, 1);
}

TEST(ArcHeightsShape, SurfaceItselfBelongsToTheMedium) {
    // A previous height of exactly 0 is not "above the surface": the circle is used.
    const Settings settings{25, 20};
    const double h = height(arc_model(settings, radians(-30)), settings, Half::Plus, 0, 0.0);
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
    const Settings settings{c.setting, 20};
    double launch = 0;
    switch (c.launch) {
        case Launch::Up: launch = kPi / 2; break;
        case Launch::Down: launch = (-kPi) / 2; break;
        case Launch::NearlyUp: launch = std::nextafter(kPi / 2, 0.0); break;
        case Launch::Minus30: launch = radians(-30); break;
        case Launch::Plus30: launch = radians(30); break;
        case Launch::Level: launch = 0; break;
    }
    const WaveModel m = arc_model(settings, launch, c.surface);
    for (double x : {-50.0, 0.0, 12.412, 100.0, 600.0}) {
        EXPECT_EQ(height(m, settings, Half::Plus, x, c.y_prev), c.plus) << "plus half, x = " << x;
        EXPECT_EQ(height(m, settings, Half::Minus, x, c.y_prev), c.minus) << "minus half, x = " << x;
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
        GuardCase{"up", 25, Launch::Up, -12.345, 0, 0, 0}, GuardCase{"up_from_above", 25, Launch::Up, 3, 0, 0, 0},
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
