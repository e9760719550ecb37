#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model_fixture.h"

namespace diathlasi {
namespace {

using testing::foreground_ops;
using testing::kFarBelow;
using testing::ModelRig;
using testing::ops_of;
using testing::rounds_to;

// A model as a run leaves it before the default ray, without the march; the
// tracer finds the deepest front point given here.
ModelRig ray_rig(std::int16_t gradient_setting = 25, double deepest = kFarBelow) {
    const Settings settings{gradient_setting, 20};
    return ModelRig(settings, ModelRig::ready_for_rays(settings, deepest));
}

std::vector<DrawOp> lines_in(const ModelRig& rig, Rgb color) { return ops_of(rig.picture(), OpKind::Line, color); }
std::vector<DrawOp> points_in(const ModelRig& rig, Rgb color) { return ops_of(rig.picture(), OpKind::Point, color); }
// Lines in the foreground colour: the tracer draws only the exit line so.
std::vector<DrawOp> exit_lines(const ModelRig& rig) { return foreground_ops(rig.picture(), OpKind::Line); }

// A figure as given: to its digits, or exactly (decimals -1) as the float the
// plot area holds.
struct Given {
    double value;
    int decimals;
};

bool matches(float actual, const Given& g) {
    if (g.decimals < 0) return actual == static_cast<float>(g.value);
    return rounds_to(actual, g.value, g.decimals);
}

struct GivenPoint {
    Given x, y;
};

void expect_at(float x, float y, const GivenPoint& p, const char* what) {
    EXPECT_TRUE(matches(x, p.x)) << what << ": x = " << x;
    EXPECT_TRUE(matches(y, p.y)) << what << ": y = " << y;
}

struct RayCase {
    const char* name;
    double degrees;
    std::size_t green, blue;
    std::optional<GivenPoint> exit_from, exit_to;
    Given last_x;  // where the last drawn segment ends: the trace went no further
};

class TraceRay : public ::testing::TestWithParam<RayCase> {};

TEST_P(TraceRay, DrawsTheGivenSegmentsAndStopsWhereGiven) {
    const RayCase& c = GetParam();
    ModelRig bench = ray_rig(25);
    bench.trace(c.degrees);

    const auto green = lines_in(bench, kPlusHalfColor);
    const auto blue = lines_in(bench, kMinusHalfColor);
    const auto exits = exit_lines(bench);
    EXPECT_EQ(green.size(), c.green);
    EXPECT_EQ(blue.size(), c.blue);
    EXPECT_TRUE(points_in(bench, kStraightRayColor).empty());
    EXPECT_EQ(bench.ops().size(), c.green + c.blue + exits.size()) << "nothing else is drawn";

    ASSERT_EQ(exits.size(), c.exit_from ? 1u : 0u);
    if (c.exit_from) {
        expect_at(exits[0].x1, exits[0].y1, *c.exit_from, "exit line start");
        expect_at(exits[0].x2, exits[0].y2, *c.exit_to, "exit line end");
        EXPECT_EQ(bench.ops().back().has_color, false) << "the exit line is the last thing drawn";
    }

    // The segments of one step start where the step starts and go one step on.
    for (const DrawOp& op : green) EXPECT_NEAR(op.x2 - op.x1, 0.2f, 1e-4f);
    for (const DrawOp& op : blue) EXPECT_NEAR(op.x2 - op.x1, 0.2f, 1e-4f);
    float last = -1e9f;
    for (const DrawOp& op : bench.ops())
        if (op.has_color) last = std::max(last, op.x2);
    EXPECT_TRUE(matches(last, c.last_x)) << last;
}

INSTANTIATE_TEST_SUITE_P(
    Gradient25, TraceRay,
    ::testing::Values(
        // The default ray: down, through its lowest point and back up; exit at step 865.
        // The other half of its circle is above the surface: no blue.
        RayCase{"down30", -30, 865, 0, GivenPoint{{123, -1}, {0, -1}}, GivenPoint{{43, -1}, {-139.12, 2}}, {123, -1}},
        // Up to the surface left of x = 0 in 241 steps.
        RayCase{"up30", 30, 0, 241, GivenPoint{{-1.8, 1}, {0, -1}}, GivenPoint{{-81.8, 1}, {-134.84, 2}}, {-1.8, 1}},
        // Exactly level: neither exit applies, all 3001 steps run, but
        // nothing is drawn past the surface at x = 41.4.
        RayCase{"level", 0, 457, 0, std::nullopt, std::nullopt, {41.4, 1}},
        // Steeper than a slope of 5: the height jumps between steps 1 and 2.
        RayCase{"steep79", -79, 2, 0, std::nullopt, std::nullopt, {-49.6, 1}},
        RayCase{"steep78", -78, 3001, 0, std::nullopt, std::nullopt, {550.2, 1}},
        // Nearly straight up: the surface within four steps, then nothing
        // until the level exit line at step 11.
        RayCase{"grazing89", 89, 0, 4, GivenPoint{{-47.8, 1}, {0, -1}}, GivenPoint{{-127.8, 1}, {0, -1}}, {-49.2, 1}}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST(TraceRayShape, DefaultRayDipsToItsLowestPointAndNothingRunsAlongTheSurface) {
    ModelRig bench = ray_rig(25);
    bench.trace(-30);
    const auto green = lines_in(bench, kPlusHalfColor);
    ASSERT_EQ(green.size(), 865u);
    EXPECT_EQ(green.front().x1, -50.0f);
    EXPECT_TRUE(rounds_to(green.front().y1, -50.1, 3));
    EXPECT_EQ(green.back().x2, 123.0f);
    EXPECT_EQ(green.back().y2, 0.0f);
    const auto lowest = std::min_element(green.begin(), green.end(),
                                         [](const DrawOp& a, const DrawOp& b) { return a.y1 < b.y1; });
    EXPECT_TRUE(rounds_to(lowest->y1, -66.82, 2)) << lowest->y1;
    EXPECT_NEAR(lowest->x1, 12.4, 0.2);

    // The other half of its circle lies above the surface all the way: the
    // tracer puts it on the surface line, and there it is not drawn.
    EXPECT_TRUE(lines_in(bench, kMinusHalfColor).empty());
}

// Wherever a ray is, no segment of it lies on the surface line: the circle's
// half above the surface (or beyond its reach) is not drawn flattened there.
TEST(TraceRayShape, NoSegmentLiesOnTheSurfaceLine) {
    for (const std::int16_t gradient : {25, 10, 1, -5}) {
        for (double degrees = -85; degrees <= 85; degrees += 5) {
            ModelRig bench = ray_rig(gradient);
            bench.trace(degrees);
            for (const DrawOp& op : bench.ops())
                EXPECT_FALSE(op.kind == OpKind::Line && op.y1 == 0 && op.y2 == 0)
                    << "gradient " << gradient << ", " << degrees << "°: " << op.x1 << " to " << op.x2;
        }
    }
}

TEST(TraceRayShape, LevelRayReachesTheSurfaceAtX41) {
    ModelRig bench = ray_rig(25);
    bench.trace(0);
    const auto green = lines_in(bench, kPlusHalfColor);
    ASSERT_FALSE(green.empty());
    EXPECT_TRUE(rounds_to(green.back().x2, 41.4, 1)) << green.back().x2;
    EXPECT_EQ(green.back().y2, 0.0f);
    for (std::size_t i = 1; i < green.size(); ++i) EXPECT_GE(green[i].y1, green[i - 1].y1) << "it only rises";
}

TEST(TraceRayState, RecordsTheRayAndWritesNothingPastTheStop) {
    SimulationState before = ModelRig::ready_for_rays({25, 20});
    before.ray_depth[866] = 123.0;  // left from an earlier, longer trace
    before.ray_start_x = 7;
    ModelRig bench({25, 20}, before);
    const double angle = bench.radians(-30);
    bench.model.trace_ray(bench.settings, before.source_x, before.source_y, angle);
    const SimulationState& m = bench.state();

    EXPECT_EQ(m.ray_start_x, m.source_x);
    EXPECT_EQ(m.launch_angle, angle);
    EXPECT_TRUE(rounds_to(m.ray_depth[0], -50.1, 3)) << m.ray_depth[0];
    EXPECT_TRUE(rounds_to(m.ray_depth[864], -0.268, 3)) << m.ray_depth[864];
    EXPECT_EQ(m.ray_depth[865], 0.0) << "the exit step stores its height before it stops";
    EXPECT_EQ(m.ray_depth[866], 123.0);
}

// Compares two drawings operation by operation.
void expect_same_ops(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].x1, b[i].x1);
        EXPECT_EQ(a[i].y1, b[i].y1);
        EXPECT_EQ(a[i].x2, b[i].x2);
        EXPECT_EQ(a[i].y2, b[i].y2);
        EXPECT_EQ(a[i].has_color, b[i].has_color);
        EXPECT_TRUE(a[i].color == b[i].color);
        EXPECT_EQ(a[i].width, b[i].width);
        EXPECT_EQ(a[i].style, b[i].style);
    }
}

struct RetraceCase {
    double earlier;
    double earlier_deepest;
    double later;
    double later_deepest;
};

class TraceRayRetrace : public ::testing::TestWithParam<RetraceCase> {};

TEST_P(TraceRayRetrace, EarlierTracesLeaveNoTraceInTheNext) {
    // A redraw retraces the last ray and a new simulation may move the
    // deepest front; what an earlier ray left in the tables (and the dashed
    // style its exit line left) must not change the next one.
    const RetraceCase& c = GetParam();
    ModelRig fresh = ray_rig(25, c.later_deepest);
    fresh.plot.set_line_style(1);
    fresh.trace(c.later);

    ModelRig reused = ray_rig(25, c.earlier_deepest);
    reused.trace(c.earlier);
    reused.plot.set_line_style(1);
    reused.plot.clear();
    SimulationState later = reused.state();
    later.deepest_y = c.later_deepest;
    reused.restart_from(later);
    reused.trace(c.later);
    expect_same_ops(reused.ops(), fresh.ops());
}

INSTANTIATE_TEST_SUITE_P(
    Gradient25, TraceRayRetrace,
    ::testing::Values(RetraceCase{-78, kFarBelow, 30, kFarBelow}, RetraceCase{30, kFarBelow, 30, kFarBelow},
                      RetraceCase{89, kFarBelow, 30, kFarBelow}, RetraceCase{-30, kFarBelow, -30, kFarBelow},
                      // With no front below the surface the blue segments under it,
                      // and their tracks, are not drawn: the exit line reads 0.
                      RetraceCase{30, kFarBelow, 30, 0.0}, RetraceCase{89, kFarBelow, 89, 0.0}));

struct StateCase {
    double degrees;
    bool exit_line;
};

class TraceRayDrawingState : public ::testing::TestWithParam<StateCase> {};

TEST_P(TraceRayDrawingState, WidthBackAtOneStyleDashedOnlyAfterAnExitLine) {
    const StateCase& c = GetParam();
    ModelRig bench = ray_rig(25);
    bench.plot.set_line_width(3);
    bench.plot.set_line_style(0);
    bench.trace(c.degrees);

    EXPECT_EQ(bench.plot.line_width(), 1);
    EXPECT_EQ(bench.plot.line_style(), c.exit_line ? LineStyle::Dashed : LineStyle::Solid);
    for (const DrawOp& op : bench.ops()) {
        EXPECT_EQ(op.width, 1);
        // Coloured segments keep the style found; the exit line is dotted.
        EXPECT_EQ(op.style, op.has_color ? LineStyle::Solid : LineStyle::Dotted);
    }
    EXPECT_EQ(exit_lines(bench).size(), c.exit_line ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Angles, TraceRayDrawingState,
                         ::testing::Values(StateCase{-30, true}, StateCase{30, true}, StateCase{89, true},
                                           StateCase{0, false}, StateCase{-79, false}));

struct VerticalCase {
    double degrees;
    std::int16_t setting;
    float to_y;
};

class TraceRayVertical : public ::testing::TestWithParam<VerticalCase> {};

TEST_P(TraceRayVertical, SingleLineInTheFoundWidth) {
    const VerticalCase& c = GetParam();
    ModelRig bench = ray_rig(c.setting);
    // The angle as the prompt turns typed degrees into radians.
    ASSERT_EQ(std::fabs(bench.radians(c.degrees)), bench.state().pi_value / 2);
    bench.plot.set_line_width(3);
    bench.plot.set_line_style(0);
    bench.trace(c.degrees);

    ASSERT_EQ(bench.ops().size(), 1u);
    const DrawOp& op = bench.ops()[0];
    EXPECT_EQ(op.kind, OpKind::Line);
    EXPECT_TRUE(op.has_color && op.color == kPlusHalfColor);
    EXPECT_EQ(op.x1, -50.0f);
    EXPECT_EQ(op.x2, -50.0f);
    EXPECT_EQ(op.y1, static_cast<float>(bench.state().source_y));
    EXPECT_EQ(op.y2, c.to_y);
    EXPECT_EQ(op.width, 3);
    EXPECT_EQ(bench.plot.line_width(), 3) << "a vertical launch leaves the width alone";
}

INSTANTIATE_TEST_SUITE_P(
    UpAndDown, TraceRayVertical,
    ::testing::Values(VerticalCase{90, 25, 0.0f}, VerticalCase{-90, 25, -200.0f}, VerticalCase{90, 0, 0.0f},
                      VerticalCase{-90, 0, -200.0f}, VerticalCase{-90, -5, -200.0f},
                      // Not below the depth where the speed law gives no speed, -145.
                      VerticalCase{-90, -10, static_cast<float>(14.5 / static_cast<double>(-0.1f))}));

TEST(TraceRayVertical, OneUlpOffVerticalIsNotVertical) {
    ModelRig bench = ray_rig(25);
    const double up = bench.state().pi_value / 2;
    const SimulationState& s = bench.state();
    bench.model.trace_ray(bench.settings, s.source_x, s.source_y, std::nextafter(up, 0.0));
    const auto green = lines_in(bench, kPlusHalfColor);
    for (const DrawOp& op : green) EXPECT_NE(op.y2, 0.0f) << "no line up to the surface";
}

struct StraightCase {
    double degrees;
    std::size_t red;
    GivenPoint first, last;
};

class TraceRayUniform : public ::testing::TestWithParam<StraightCase> {};

TEST_P(TraceRayUniform, StubAtTheSourceThenStraightRedPoints) {
    const StraightCase& c = GetParam();
    ModelRig bench = ray_rig(0);
    bench.trace(c.degrees);
    const auto& ops = bench.ops();
    ASSERT_EQ(ops.size(), 2 + c.red);

    // Step 0 is always on the arcs, which in a uniform medium hold the
    // launch height: a level stub, green and then blue over it.
    const float sy = static_cast<float>(bench.state().source_y);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ops[i].kind, OpKind::Line);
        EXPECT_TRUE(ops[i].color == (i == 0 ? kPlusHalfColor : kMinusHalfColor));
        EXPECT_EQ(ops[i].x1, -50.0f);
        EXPECT_TRUE(rounds_to(ops[i].x2, -49.8, 1)) << ops[i].x2;
        EXPECT_EQ(ops[i].y1, sy);
        EXPECT_EQ(ops[i].y2, sy);
    }
    for (std::size_t i = 2; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].kind, OpKind::Point);
        EXPECT_TRUE(ops[i].color == kStraightRayColor);
        EXPECT_EQ(ops[i].width, 4);
    }
    expect_at(ops[2].x1, ops[2].y1, c.first, "first point");
    expect_at(ops.back().x1, ops.back().y1, c.last, "last point");
    EXPECT_EQ(bench.plot.line_width(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    GradientZero, TraceRayUniform,
    ::testing::Values(StraightCase{-30, 3000, GivenPoint{{-49.8, 1}, {-50.215, 3}}, GivenPoint{{550, 1}, {-396.51, 2}}},
                      // Step 434 would lie above the surface: the trace stops there.
                      StraightCase{30, 433, GivenPoint{{-49.8, 1}, {-49.98, 2}}, GivenPoint{{36.6, 1}, {-0.101, 3}}}));

struct DepthLimitCase {
    double degrees;
    double deepest;
};

class TraceRayDepthLimit : public ::testing::TestWithParam<DepthLimitCase> {};

TEST_P(TraceRayDepthLimit, NothingBelowTheDeepestFrontYetTheSameExit) {
    const DepthLimitCase& c = GetParam();
    ModelRig deep = ray_rig(25);
    deep.trace(c.degrees);
    ModelRig limited = ray_rig(25, c.deepest);
    limited.trace(c.degrees);

    const auto all = lines_in(deep, c.degrees < 0 ? kPlusHalfColor : kMinusHalfColor);
    const auto kept = lines_in(limited, c.degrees < 0 ? kPlusHalfColor : kMinusHalfColor);
    EXPECT_GT(kept.size(), 0u);
    EXPECT_LT(kept.size(), all.size());
    for (const DrawOp& op : kept) EXPECT_GE(op.y1, c.deepest);

    // The tracks near the surface are still set, so the exit line is the same.
    expect_same_ops(exit_lines(limited), exit_lines(deep));
}

INSTANTIATE_TEST_SUITE_P(Gradient25, TraceRayDepthLimit,
                         ::testing::Values(DepthLimitCase{-30, -60}, DepthLimitCase{30, -40}));

TEST(TraceRaySweep, EveryAngleAndGradientFinishesWithFiniteDrawing) {
    for (std::int16_t setting : {-10, 0, 1, 25, 30}) {
        for (double deepest : {kFarBelow, 0.0}) {
            ModelRig bench = ray_rig(setting, deepest);
            for (int half_degrees = -360; half_degrees <= 360; ++half_degrees) {
                const double degrees = half_degrees / 2.0;
                bench.plot.clear();
                bench.trace(degrees);
                const auto& ops = bench.ops();
                // At most a segment of each half per step and one exit line.
                ASSERT_LE(ops.size(), 2u * (kLastRayStep + 1) + 1)
                    << "setting " << setting << ", deepest " << deepest << ", " << degrees << " degrees";
                for (const DrawOp& op : ops) {
                    const bool finite = std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                                        std::isfinite(op.y2);
                    ASSERT_TRUE(finite) << "setting " << setting << ", deepest " << deepest << ", " << degrees
                                        << " degrees";
                }
            }
        }
    }
}

// At a falling speed the law gives no speed below y = 14.5 / k: there the
// lesson draws none of its points, front lines or rays, at any zoom, for
// rays at every angle, after a rezoom too; above it the march and the rays
// are still drawn.
TEST(TraceRaySweep, NothingOfTheLessonIsDrawnWhereTheSpeedLawGivesNone) {
    for (const std::int16_t setting : {-10, -7, -5}) {
        // k as the model takes it: single precision, widened.
        const double no_speed_below = 14.5 / static_cast<double>(static_cast<float>(setting) / 100.0f);
        for (const std::int16_t zoom : {20, 40, 100}) {
            SCOPED_TRACE(::testing::Message() << "setting " << setting << ", zoom " << zoom);
            const Settings settings{setting, zoom};
            ModelRig rig(settings);
            rig.model.run_simulation(settings);
            for (const double degrees : {-90.0, -80.0, -45.0, -10.0, 0.0, 20.0, 60.0, 89.0, 90.0, -135.0, 160.0})
                rig.model.launch_ray(settings, degrees);
            for (const std::int16_t rezoom : {zoom, static_cast<std::int16_t>(zoom / 2)}) {
                rig.model.redraw_plot(Settings{setting, rezoom});
                std::size_t points = 0, rays = 0;
                for (const DrawOp& op : rig.ops()) {
                    const bool marks = op.layer == Layer::Fronts || op.layer == Layer::Rays ||
                                       op.layer == Layer::RayCompletion;
                    // The dotted exit line shows a direction, not a path.
                    if (!marks || op.kind == OpKind::Text || op.style == LineStyle::Dotted) continue;
                    points += op.kind == OpKind::Point && op.layer == Layer::Fronts;
                    rays += op.layer != Layer::Fronts;
                    // Narrowed to single precision as the plot holds them.
                    const float lowest = static_cast<float>(no_speed_below);
                    EXPECT_GE(op.y1, lowest) << "(" << op.x1 << ", " << op.y1 << ") in " << layer_name(op.layer);
                    if (op.kind == OpKind::Line) {
                        EXPECT_GE(op.y2, lowest) << "(" << op.x2 << ", " << op.y2 << ") in " << layer_name(op.layer);
                    }
                }
                EXPECT_GT(points, 100u);
                EXPECT_GT(rays, 100u);
            }
        }
    }
}

}  // namespace
}  // namespace diathlasi
