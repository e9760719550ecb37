// The wavefront march: figures read from the model's front tables
// and from the Picture the march draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/wave_model.h"
#include "model_fixture.h"

namespace diathlasi {
namespace {

using testing::count_ops;
using testing::ModelRig;
using testing::ops_of;

// The march limits of a zoom s, written out from the documented figures:
// x in [-40 s, 40 s], y in [-60 s, 20 s].
struct Limits {
    double left, right, top, bottom;
    explicit Limits(int s) : left(-40.0 * s), right(40.0 * s), top(20.0 * s), bottom(-60.0 * s) {}
    bool within(double x, double y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

// The first ray of step t whose stored point lies beyond the limits, or -1.
int first_beyond(const SimulationState& m, const Limits& lim, int t) {
    for (int i = 0; i < kRays; ++i)
        if (!lim.within(m.front_x(i, t), m.front_y(i, t))) return i;
    return -1;
}

// Sub-steps of ray 0 in step t of a gradient-0 march: every sub-step adds the
// same 14.5 * ds to the radius, and ray 0 runs along +x.
int ray0_sub_steps(const SimulationState& m, int t) {
    const double dr = 14.5 * static_cast<double>(1.0f / 50.0f);
    const double r_now = m.front_x(0, t) - m.source_x;
    const double r_before = m.front_x(0, t - 1) - m.source_x;
    return static_cast<int>(std::lround((r_now - r_before) / dr));
}

// ---------------------------------------------------------------------------
// Gradient 0 (scroll value 0), zoom 20: nothing leaves the limits.

class MarchGradientZero : public ::testing::Test {
protected:
    void SetUp() override { rig.march(); }
    ModelRig rig{{0, 20}};
    const SimulationState& m = rig.state();
};

TEST_F(MarchGradientZero, DrawsEveryPoint) {
    EXPECT_EQ(count_ops(rig.picture(), OpKind::Point, kFrontColor), 3650u);
    for (int t = 1; t <= 50; ++t) EXPECT_EQ(first_beyond(m, Limits(20), t), -1) << "step " << t;
}

TEST_F(MarchGradientZero, FiguresOfTheTables) {
    struct Case {
        const char* what;
        int ray, step;
        bool height;  // front_y, else front_x
        double expected;
    };
    const Case cases[] = {
        {"ray 0 at step 1 (51 sub-steps)", 0, 1, false, -35.21000033058226},
        {"ray 36 at step 50 (2508 sub-steps)", 36, 50, false, -777.3199837431312},
        {"ray 18 at step 50 (2458 sub-steps' worth)", 18, 50, true, -762.9199848137796},
        {"ray 54 at step 1", 54, 1, true, -35.60000107064843},
        {"ray 54 at step 2", 54, 2, true, -21.100001394748688},
        {"ray 54 at step 3", 54, 3, true, -6.600001718848944},
    };
    for (const Case& c : cases) {
        const double got = c.height ? m.front_y(c.ray, c.step) : m.front_x(c.ray, c.step);
        EXPECT_EQ(got, c.expected) << c.what;
    }
    // Ray 36 runs horizontally to the left: its height stays at the source's.
    EXPECT_NEAR(m.front_y(36, 50), m.source_y, 1e-12);
}

TEST_F(MarchGradientZero, VerticalRayStopsAboveTheSurface) {
    for (int t = 4; t <= 50; ++t) EXPECT_EQ(m.front_y(54, t), 0.06999813206493855) << "step " << t;
}

TEST_F(MarchGradientZero, SubStepsPerStep) {
    // The single-precision clock: 51 sub-steps for steps 1..8, 50 from step 9.
    // A double clock would give 51 in every step.
    for (int t = 1; t <= 50; ++t) EXPECT_EQ(ray0_sub_steps(m, t), t <= 8 ? 51 : 50) << "step " << t;
    // Ray 36 runs the other way with the same counts.
    const double dr = 14.5 * static_cast<double>(1.0f / 50.0f);
    EXPECT_EQ(std::lround((m.source_x - m.front_x(36, 50)) / dr), 8 * 51 + 42 * 50);
}

TEST_F(MarchGradientZero, VerticalRayGainsOneSubStepLess) {
    // The stored height lags by one sub-step and the next radius is measured
    // from the stored point: ray 18 (straight down) moves 50 sub-steps per
    // step for steps 1..8 and 49 from step 9, one less than ray 0.
    const double dr = 14.5 * static_cast<double>(1.0f / 50.0f);
    for (int t = 1; t <= 50; ++t) {
        const double down = m.front_y(18, t - 1) - m.front_y(18, t);
        EXPECT_EQ(std::lround(down / dr), t <= 8 ? 50 : 49) << "step " << t;
    }
}

TEST_F(MarchGradientZero, FirstStepStartsFromTheSource) {
    // Every ray's first step starts at radius 0: 51 sub-steps of 14.5 * ds,
    // the stored height lagging by one sub-step (50 of them).
    const double dr = 14.5 * static_cast<double>(1.0f / 50.0f);
    for (int i = 0; i < kRays; ++i) {
        const double a = ((-5 * i) * m.pi_value) / 180;
        double r = 0;
        for (int k = 0; k < 50; ++k) r = r + dr;
        const double y = m.source_y + r * std::sin(a);
        r = r + dr;
        EXPECT_EQ(m.front_y(i, 1), y) << "ray " << i;
        EXPECT_EQ(m.front_x(i, 1), m.source_x + r * std::cos(a)) << "ray " << i;
    }
}

TEST_F(MarchGradientZero, StepZeroHoldsTheSource) {
    for (int i = 0; i < kRays; ++i) {
        EXPECT_EQ(m.front_x(i, 0), -50.0);
        EXPECT_EQ(m.front_y(i, 0), -50.100000746548176);
    }
}

TEST_F(MarchGradientZero, DeepestPointCountsSteps0To28Only) {
    // Ray 18 runs straight down; steps 29..50 go deeper but do not count.
    double lowest = 0;
    for (int t = 0; t <= 28; ++t)
        for (int i = 0; i <= 71; ++i) lowest = std::min(lowest, m.front_y(i, t));
    EXPECT_EQ(lowest, m.front_y(18, 28));
    EXPECT_EQ(m.deepest_y, m.front_y(18, 28));
    EXPECT_LT(m.front_y(18, 50), m.deepest_y);
}

TEST(MarchLimits, APointExactlyOnALimitIsWithin) {
    // At gradient 0 ray 18 (straight down) stores x = -50 exactly at step 1:
    // r * cos(-90 degrees) is below half an ulp of 50. With the left bound
    // -6.25 the left limit is exactly -50: ray 18 is drawn and the step goes
    // on to ray 19, the first to the left of -50.
    ModelRig rig({0, 20});
    rig.start();
    ViewBounds b{-6.25f, 100.0f, 100.0f, -100.0f};
    rig.model.march_fronts(rig.settings, b);
    const SimulationState& m = rig.state();
    ASSERT_EQ(m.front_x(18, 1), -50.0);
    EXPECT_LT(m.front_x(19, 1), -50.0);
    EXPECT_EQ(m.front_x(20, 1), 0.0);  // abandoned after ray 19
    const auto green = ops_of(rig.picture(), OpKind::Point, kFrontColor);
    ASSERT_GE(green.size(), 19u);
    EXPECT_EQ(green[18].x1, -50.0f);
}

// ---------------------------------------------------------------------------
// The defaults: gradient 0.25, zoom 20.

class MarchDefaults : public ::testing::Test {
protected:
    void SetUp() override { rig.march(); }
    ModelRig rig{{25, 20}};
    const SimulationState& m = rig.state();
};

TEST_F(MarchDefaults, MarksTheSource) {
    const auto red = ops_of(rig.picture(), OpKind::Point, kSourceColor);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].x1, -50.0f);
    EXPECT_EQ(red[0].y1, static_cast<float>(-50.100000746548176));
    EXPECT_EQ(red[0].width, 5);
    EXPECT_EQ(rig.plot.line_width(), 1);
}

TEST_F(MarchDefaults, Draws747Points) { EXPECT_EQ(count_ops(rig.picture(), OpKind::Point, kFrontColor), 747u); }

TEST_F(MarchDefaults, StepsAbandoned) {
    struct Case {
        int step, ray;  // the first ray beyond the limits, -1 for none
    };
    std::vector<Case> cases;
    for (int t = 1; t <= 9; ++t) cases.push_back({t, -1});
    cases.push_back({10, 17});
    cases.push_back({11, 13});
    cases.push_back({12, 12});
    cases.push_back({13, 7});
    for (int t = 32; t <= 50; ++t) cases.push_back({t, 0});
    const Limits lim(20);
    for (const Case& c : cases) {
        EXPECT_EQ(first_beyond(m, lim, c.step), c.ray) << "step " << c.step;
        // The rest of the step is never computed.
        if (c.ray >= 0)
            for (int i = c.ray + 1; i < kRays; ++i) {
                EXPECT_EQ(m.front_x(i, c.step), 0.0) << "ray " << i << " step " << c.step;
                EXPECT_EQ(m.front_y(i, c.step), 0.0) << "ray " << i << " step " << c.step;
            }
    }
    // Steps 14..31 are all cut short somewhere too.
    for (int t = 14; t <= 31; ++t) EXPECT_GE(first_beyond(m, lim, t), 0) << "step " << t;
}

TEST_F(MarchDefaults, PointsThatLeaveTheLimits) {
    // Ray 17, step 10: below -1200.
    EXPECT_NEAR(m.front_y(17, 10), -1226.04, 0.005);
    EXPECT_LT(m.front_y(17, 10), -1200);
    // Ray 7, step 13: just beyond x = 800.
    EXPECT_NEAR(m.front_x(7, 13), 800.40, 0.005);
    EXPECT_GT(m.front_x(7, 13), 800);
    // Ray 0, step 32: beyond x = 800.
    EXPECT_NEAR(m.front_x(0, 32), 819.12, 0.005);
    EXPECT_LE(m.front_x(0, 31), 800.0);
}

TEST_F(MarchDefaults, DrawsExactlyTheStoredPointsWithinTheLimits) {
    // In march order: steps 1..50, each ray up to the first beyond the limits.
    const Limits lim(20);
    std::vector<std::pair<float, float>> expected;
    for (int t = 1; t <= 50; ++t)
        for (int i = 0; i < kRays; ++i) {
            if (!lim.within(m.front_x(i, t), m.front_y(i, t))) break;
            expected.emplace_back(static_cast<float>(m.front_x(i, t)), static_cast<float>(m.front_y(i, t)));
        }
    const auto green = ops_of(rig.picture(), OpKind::Point, kFrontColor);
    ASSERT_EQ(green.size(), expected.size());
    for (std::size_t k = 0; k < green.size(); ++k) {
        EXPECT_EQ(green[k].x1, expected[k].first) << k;
        EXPECT_EQ(green[k].y1, expected[k].second) << k;
        EXPECT_EQ(green[k].width, 2) << k;
    }
    // Nothing drawn from step 32 on: the last point drawn belongs to step 31 or earlier.
    EXPECT_EQ(first_beyond(m, lim, 32), 0);
}

TEST_F(MarchDefaults, VerticalRayStopsAtTheSurface) {
    // Ray 54 stops growing above the surface; steps 10..50 never reach it.
    for (int t = 3; t <= 9; ++t) EXPECT_EQ(m.front_y(54, t), 0.2288787973319586) << "step " << t;
    for (int t = 10; t <= 50; ++t) EXPECT_EQ(m.front_y(54, t), 0.0) << "step " << t;
}

TEST_F(MarchDefaults, DeepestPoint) {
    EXPECT_NEAR(m.deepest_y, -1378.81, 0.005);
    // The stored, undrawn point of ray 12 at step 12.
    EXPECT_EQ(m.deepest_y, m.front_y(12, 12));
    EXPECT_FALSE(Limits(20).within(m.front_x(12, 12), m.front_y(12, 12)));
    // It is the lowest of rays 0..71 over steps 0..28.
    for (int t = 0; t <= 28; ++t)
        for (int i = 0; i <= 71; ++i) EXPECT_GE(m.front_y(i, t), m.deepest_y);
}

TEST_F(MarchDefaults, NoHeightReachesThreeTenthsAboveTheSurface) {
    for (int t = 0; t <= 50; ++t)
        for (int i = 0; i < kRays; ++i) EXPECT_LT(m.front_y(i, t), 0.3) << "ray " << i << " step " << t;
}

// ---------------------------------------------------------------------------
// The deepest-point rule on a hand-made table: ray 72, steps beyond
// last_front and the points beyond the limits.

TEST(MarchDeepestPointRule, IgnoresRay72AndLaterSteps) {
    // At zoom 1 with the default gradient the source lies outside the limits
    // and few points are drawn; the rule still looks at every stored point of
    // rays 0..71 and steps 0..28.
    ModelRig rig({25, 1});
    rig.march();
    double lowest = 0;
    for (int t = 0; t <= 28; ++t)
        for (int i = 0; i <= 71; ++i) lowest = std::min(lowest, rig.state().front_y(i, t));
    EXPECT_EQ(rig.state().deepest_y, lowest);
}

// ---------------------------------------------------------------------------
// Zoom 1: limits x in [-40, 40], y in [-60, 20]; the source is outside them.

TEST(MarchZoomOne, SourceMarkedAndNothingDrawnFromStep4) {
    ModelRig rig({25, 1});
    rig.march();
    const SimulationState& m = rig.state();
    EXPECT_EQ(rig.bounds.left, -5.0f);
    EXPECT_EQ(rig.bounds.right, 5.0f);
    EXPECT_EQ(rig.bounds.top, 2.5f);
    EXPECT_EQ(rig.bounds.bottom, -7.5f);
    EXPECT_EQ(count_ops(rig.picture(), OpKind::Point, kSourceColor), 1u);

    const Limits lim(1);
    EXPECT_FALSE(lim.within(m.source_x, m.source_y));
    for (int t = 4; t <= 50; ++t) {
        EXPECT_GT(m.front_x(0, t), 40.0) << "step " << t;
        EXPECT_EQ(first_beyond(m, lim, t), 0) << "step " << t;
    }
    EXPECT_LE(m.front_x(0, 3), 40.0);

    // The green points are exactly those of steps 1..3 within the limits.
    std::size_t drawn = 0;
    for (int t = 1; t <= 3; ++t) {
        const int stop = first_beyond(m, lim, t);
        drawn += static_cast<std::size_t>(stop < 0 ? kRays : stop);
    }
    EXPECT_GT(drawn, 0u);
    EXPECT_EQ(count_ops(rig.picture(), OpKind::Point, kFrontColor), drawn);
}

// ---------------------------------------------------------------------------
// Robustness: every gradient setting -10..30 at every zoom 1..100 keeps the
// tables and the picture finite, every height below 0.3 and raises no
// strange-value notice.

// One gradient setting at every zoom 1..100: a whole simulation run (march,
// front lines, default ray and its label), with every drawn coordinate
// checked too. Returns what went wrong, empty when nothing.
std::vector<std::string> sweep_gradient(std::int16_t g) {
    std::vector<std::string> problems;
    ModelRig rig({g, 20});
    for (int s = 1; s <= 100; ++s) {
        rig.settings.zoom = static_cast<std::int16_t>(s);
        rig.plot.clear();  // keeps the picture small
        rig.model.run_simulation(rig.settings);
        const SimulationState& m = rig.state();
        bool finite = std::isfinite(m.deepest_y);
        for (const DrawOp& op : rig.picture().ops())
            finite = finite && std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                     std::isfinite(op.y2);
        double highest = 0;
        for (int t = 0; t < kSteps; ++t) {
            const double* xs = m.front_x.step(t);
            const double* ys = m.front_y.step(t);
            for (int i = 0; i < kRays; ++i) {
                finite = finite && std::isfinite(xs[i]) && std::isfinite(ys[i]);
                highest = std::max(highest, ys[i]);
            }
        }
        // No stored height, of any ray or step, is 0.3 or more above the surface.
        if (!finite || highest >= 0.3 || !rig.dialogs.notices().empty()) {
            problems.push_back("gradient setting " + std::to_string(g) + ", zoom " + std::to_string(s) +
                               (finite ? "" : ": a coordinate not finite") +
                               (highest < 0.3 ? "" : ": a height of " + std::to_string(highest)) +
                               (rig.dialogs.notices().empty() ? "" : ": notice " + rig.dialogs.notices().front()));
            rig.dialogs.clear_notices();
        }
    }
    return problems;
}

// One test for each gradient setting, so that ctest shares the 4,100 marches
// out over the cores and each test stays short, under the sanitizers too.
class MarchSweep : public ::testing::TestWithParam<int> {};

TEST_P(MarchSweep, EveryZoomStaysFiniteWithoutNotice) {
    for (const std::string& p : sweep_gradient(static_cast<std::int16_t>(GetParam()))) ADD_FAILURE() << p;
}

INSTANTIATE_TEST_SUITE_P(GradientSettings, MarchSweep, ::testing::Range(-10, 31),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return (info.param < 0 ? "minus" : "") + std::to_string(std::abs(info.param));
                         });

}  // namespace
}  // namespace diathlasi
