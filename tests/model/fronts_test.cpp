// The front lines and the zoom redraw: read from the Picture, on
// the defaults, at gradient 0 and on hand-made front tables.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/wave_model.h"
#include "model_fixture.h"

namespace diathlasi {
namespace {

using testing::count_ops;
using testing::foreground_ops;
using testing::ModelRig;
using testing::ops_of;

// A segment as the plot area receives it: single precision.
struct Seg {
    float x1, y1, x2, y2;
    friend bool operator==(const Seg&, const Seg&) = default;
};
std::ostream& operator<<(std::ostream& os, const Seg& s) {
    return os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}

Seg seg_of(const DrawOp& op) { return {op.x1, op.y1, op.x2, op.y2}; }
Seg seg_between(const SimulationState& m, int i, int t) {
    return {static_cast<float>(m.front_x(i, t)), static_cast<float>(m.front_y(i, t)),
            static_cast<float>(m.front_x(i + 1, t)), static_cast<float>(m.front_y(i + 1, t))};
}

std::vector<Seg> lines_of(const Picture& p) {
    std::vector<Seg> out;
    for (const DrawOp& op : foreground_ops(p, OpKind::Line)) out.push_back(seg_of(op));
    return out;
}

// Fills step t of a hand-made table with a closed ring of radius rad around
// the source: every coordinate non-zero.
void fill_ring(SimulationState& m, int t, double rad) {
    for (int i = 0; i < kRays; ++i) {
        const double a = ((-5 * i) * m.pi_value) / 180;
        m.front_x(i, t) = m.source_x + rad * std::cos(a);
        m.front_y(i, t) = m.source_y + rad * std::sin(a);
    }
}

// The first ray of step t beyond the default march limits (zoom 20), or -1.
int first_beyond_zoom20(const SimulationState& m, int t) {
    for (int i = 0; i < kRays; ++i) {
        const double x = m.front_x(i, t), y = m.front_y(i, t);
        if (x < -800 || x > 800 || y < -1200 || y > 400) return i;
    }
    return -1;
}

// Front tables made by hand: `m` starts as the state a run resets, nothing
// marched; join() starts the rig's model from it and joins the fronts.
class HandMadeTable : public ::testing::Test {
protected:
    void SetUp() override {
        rig.start();
        rig.plot.clear();
        m = rig.state();
    }
    void join(bool after_march) {
        rig.restart_from(m);
        rig.model.join_fronts(after_march);
    }
    ModelRig rig{{25, 20}};
    SimulationState m;
};

// ---------------------------------------------------------------------------
// The front lines after a march.

TEST(JoinAfterMarch, GradientZeroJoinsEveryRayOfSteps0To28) {
    ModelRig rig({0, 20});
    rig.march();
    const std::size_t before = rig.picture().size();
    rig.model.join_fronts(true);
    const std::vector<Seg> lines = lines_of(rig.picture());
    ASSERT_EQ(lines.size(), 29u * 72u);
    std::size_t k = 0;
    for (int t = 0; t <= 28; ++t)
        for (int i = 0; i <= 71; ++i)
            EXPECT_EQ(lines[k++], seg_between(rig.state(), i, t)) << "ray " << i << " step " << t;
    EXPECT_TRUE(rig.dialogs.notices().empty());
    EXPECT_EQ(count_ops(rig.picture(), OpKind::Text), 29u);
    // The pass adds only lines and labels.
    EXPECT_EQ(rig.picture().size() - before, 29u * 72u + 29u);
}

TEST(JoinAfterMarch, DefaultsLeaveGapsWhereTheMarchStopped) {
    ModelRig rig({25, 20});
    rig.march();
    rig.plot.clear();
    rig.model.join_fronts(true);
    const SimulationState& m = rig.state();
    EXPECT_TRUE(rig.dialogs.notices().empty());

    // Lines per step: all 72 for complete steps; up to the abandoned ray
    // (whose stored, undrawn point is joined to its neighbour) otherwise.
    struct Case {
        int step;
        std::size_t lines;
    };
    const Case cases[] = {{0, 72}, {1, 72}, {9, 72}, {10, 17}, {11, 13}, {12, 12}, {13, 7}};
    std::vector<std::size_t> per_step(kSteps, 0);
    std::size_t k = 0;
    const std::vector<Seg> lines = lines_of(rig.picture());
    for (int t = 0; t <= 28; ++t)
        for (int i = 0; i <= 71; ++i)
            if (k < lines.size() && lines[k] == seg_between(m, i, t)) {
                ++per_step[t];
                ++k;
            }
    EXPECT_EQ(k, lines.size()) << "every line joins two neighbouring rays of one step 0..28, in order";
    for (const Case& c : cases) EXPECT_EQ(per_step[c.step], c.lines) << "step " << c.step;
    for (int t = 10; t <= 28; ++t) EXPECT_EQ(per_step[t], static_cast<std::size_t>(first_beyond_zoom20(m, t))) << t;
    // The segment to ray 17's undrawn point at step 10 is there, the next one not.
    EXPECT_EQ(lines[10 * 72 + 16], seg_between(m, 16, 10));
}

TEST(JoinAfterMarch, NoJoinsAfterStep28) {
    // Steps 29..31 of the defaults hold computed rays, none of them joined.
    ModelRig rig({25, 20});
    rig.march();
    rig.plot.clear();
    rig.model.join_fronts(true);
    const SimulationState& m = rig.state();
    ASSERT_NE(m.front_x(1, 29), 0.0);
    for (const Seg& s : lines_of(rig.picture()))
        for (int t = 29; t <= 50; ++t)
            for (int i = 0; i <= 71; ++i) ASSERT_NE(s, seg_between(m, i, t)) << "ray " << i << " step " << t;
}

// ---------------------------------------------------------------------------
// Gaps, on hand-made tables.

TEST_F(HandMadeTable, MissingPointLeavesOutBothItsSegments) {
    fill_ring(m, 5, 10);
    m.front_x(7, 5) = 0;   // a missing point
    m.front_y(20, 5) = 0;  // a computed height that is exactly 0 counts alike
    join(false);
    std::vector<Seg> expected;
    for (int i = 0; i <= 71; ++i)
        if (i != 6 && i != 7 && i != 19 && i != 20) expected.push_back(seg_between(m, i, 5));
    EXPECT_EQ(lines_of(rig.picture()), expected);
    EXPECT_EQ(expected.size(), 68u);
}

TEST_F(HandMadeTable, GapAtEitherEndOfTheRing) {
    struct Case {
        int ray;
        bool x;  // zero the abscissa, else the height
        std::vector<int> left_out;
    };
    const Case cases[] = {
        {0, true, {0}},        // ray 0 only starts segment 0
        {72, false, {71}},     // ray 72 only ends segment 71
        {71, true, {70, 71}},  //
        {36, false, {35, 36}},
    };
    for (const Case& c : cases) {
        rig.start();
        rig.plot.clear();
        m = rig.state();
        fill_ring(m, 2, 25);
        (c.x ? m.front_x(c.ray, 2) : m.front_y(c.ray, 2)) = 0;
        join(false);
        std::vector<Seg> expected;
        for (int i = 0; i <= 71; ++i) {
            bool out = false;
            for (int j : c.left_out) out = out || j == i;
            if (!out) expected.push_back(seg_between(m, i, 2));
        }
        EXPECT_EQ(lines_of(rig.picture()), expected) << "ray " << c.ray;
    }
}

TEST_F(HandMadeTable, OnlySteps0To28AreJoined) {
    for (int t = 0; t <= 50; ++t) fill_ring(m, t, 5 + t);
    join(false);
    const std::vector<Seg> lines = lines_of(rig.picture());
    ASSERT_EQ(lines.size(), 29u * 72u);
    EXPECT_EQ(lines.back(), seg_between(m, 71, 28));
}

TEST_F(HandMadeTable, TheLineStyleAndWidthInForceAreUsed) {
    fill_ring(m, 3, 10);
    rig.plot.set_line_style(LineStyle::Dotted);
    rig.plot.set_line_width(3);
    rig.plot.set_font_size(14);
    join(true);
    const auto lines = foreground_ops(rig.picture(), OpKind::Line);
    ASSERT_EQ(lines.size(), 72u);
    for (const DrawOp& op : lines) {
        EXPECT_EQ(op.style, LineStyle::Dotted);
        EXPECT_EQ(op.width, 3);
    }
    // The pass sets no drawing state.
    EXPECT_EQ(rig.plot.line_style(), LineStyle::Dotted);
    EXPECT_EQ(rig.plot.line_width(), 3);
    EXPECT_EQ(rig.plot.font_size(), 14.0f);
    // Nothing but lines and labels.
    EXPECT_EQ(rig.picture().size(), 72u + 29u);

    rig.plot.clear();
    rig.plot.set_line_style(LineStyle::Dashed);
    rig.plot.set_line_width(1);
    join(false);
    for (const DrawOp& op : foreground_ops(rig.picture(), OpKind::Line)) {
        EXPECT_EQ(op.style, LineStyle::Dashed);
        EXPECT_EQ(op.width, 1);
    }
}

// ---------------------------------------------------------------------------
// The strange-value notice.

TEST_F(HandMadeTable, StrangeValueThreshold) {
    struct Case {
        int ray, step;
        double height;
        const char* notice;  // nullptr: no notice
    };
    const Case cases[] = {
        {5, 3, 0.3, nullptr},  // exactly 0.3 above the surface: none
        {5, 3, std::nextafter(0.3, 1.0), "παράξενη τιμή = 0.30i = 5t = 3"},
        {5, 3, 0.35, "παράξενη τιμή = 0.35i = 5t = 3"},
        {0, 0, 12.345, "παράξενη τιμή = 12.35i = 0t = 0"},
        {71, 28, 1.0, "παράξενη τιμή = 1.00i = 71t = 28"},
        {72, 3, 5.0, nullptr},   // ray 72 is not tested
        {10, 29, 5.0, nullptr},  // nor the steps after last_front
        {10, 50, 5.0, nullptr},
        {10, 7, 0.2999999, nullptr},
    };
    for (const Case& c : cases) {
        rig.start();
        m = rig.state();
        m.front_y(c.ray, c.step) = c.height;
        for (bool after_march : {true, false}) {
            rig.dialogs.clear_notices();
            join(after_march);
            if (c.notice) {
                ASSERT_EQ(rig.dialogs.notices().size(), 1u) << c.height;
                EXPECT_EQ(rig.dialogs.notices()[0], c.notice);
            } else {
                EXPECT_TRUE(rig.dialogs.notices().empty()) << c.height << " ray " << c.ray << " step " << c.step;
            }
        }
    }
}

TEST_F(HandMadeTable, NoticeComesBeforeThePointsSegmentAndThePassGoesOn) {
    fill_ring(m, 3, 10);
    m.front_y(5, 3) = 0.35;
    m.front_y(9, 3) = 0.31;
    std::vector<std::size_t> lines_when_open;
    rig.dialogs.on_notice = [&](const std::string&) {
        lines_when_open.push_back(foreground_ops(rig.picture(), OpKind::Line).size());
    };
    join(false);
    ASSERT_EQ(rig.dialogs.notices().size(), 2u);
    EXPECT_EQ(rig.dialogs.notices()[0], "παράξενη τιμή = 0.35i = 5t = 3");
    EXPECT_EQ(rig.dialogs.notices()[1], "παράξενη τιμή = 0.31i = 9t = 3");
    // Each notice opens before the segment from its point; afterwards that
    // segment and the rest of the step are drawn as usual.
    EXPECT_EQ(lines_when_open, (std::vector<std::size_t>{5, 9}));
    const std::vector<Seg> lines = lines_of(rig.picture());
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines[5], seg_between(m, 5, 3));
    EXPECT_EQ(lines[4], seg_between(m, 4, 3));
}

// ---------------------------------------------------------------------------
// The step labels.

TEST(JoinLabels, OneLabelPerStepAtRay0) {
    ModelRig rig({25, 20});
    rig.march();
    rig.plot.clear();
    rig.model.join_fronts(true);
    const SimulationState& m = rig.state();
    const auto texts = ops_of(rig.picture(), OpKind::Text);
    ASSERT_EQ(texts.size(), 29u);
    for (int t = 0; t <= 28; ++t) {
        const DrawOp& op = texts[t];
        EXPECT_EQ(rig.picture().text_of(op), " T = " + std::to_string(t));
        EXPECT_EQ(op.x1, static_cast<float>(m.front_x(0, t))) << t;
        EXPECT_EQ(op.y1, static_cast<float>(m.front_y(0, t))) << t;
        EXPECT_FALSE(op.has_color);
        EXPECT_EQ(op.font_size, 0.0f);  // the toolkit default on a first run
    }
    // The label of step 0 stands at the source.
    EXPECT_EQ(texts[0].x1, -50.0f);
    EXPECT_EQ(texts[0].y1, static_cast<float>(m.source_y));
    // Each label follows the last line of its step: step 0's 72 lines come
    // first, then its label.
    const auto& ops = rig.picture().ops();
    ASSERT_GT(ops.size(), 73u);
    EXPECT_EQ(ops[71].kind, OpKind::Line);
    EXPECT_EQ(ops[72].kind, OpKind::Text);
    EXPECT_EQ(rig.picture().text_of(ops[72]), " T = 0");
    EXPECT_EQ(ops[73].kind, OpKind::Line);
    // The text position is left at the last label's.
    EXPECT_EQ(rig.plot.current_x(), static_cast<float>(m.front_x(0, 28)));
    EXPECT_EQ(rig.plot.current_y(), static_cast<float>(m.front_y(0, 28)));
}

TEST(JoinLabels, LabelsTakeTheFontSizeInForce) {
    ModelRig rig({25, 20});
    rig.march();
    rig.plot.set_font_size(14);
    rig.plot.clear();
    rig.model.join_fronts(true);
    for (const DrawOp& op : ops_of(rig.picture(), OpKind::Text)) EXPECT_EQ(op.font_size, 14.0f);
    EXPECT_EQ(rig.plot.font_size(), 14.0f);
}

TEST(JoinLabels, NoLabelsWithoutAfterMarch) {
    ModelRig rig({25, 20});
    rig.march();
    rig.plot.clear();
    rig.model.join_fronts(false);
    EXPECT_EQ(count_ops(rig.picture(), OpKind::Text), 0u);
    EXPECT_GT(count_ops(rig.picture(), OpKind::Line), 0u);
}

// ---------------------------------------------------------------------------
// The zoom redraw: the lesson so far at the new scale, nothing recomputed.

struct RedrawCase {
    std::int16_t gradient, march_zoom, redraw_zoom;
};

class Redraw : public ::testing::TestWithParam<RedrawCase> {};

// Every field that shows: coordinates, colour, width, style, layer, step, text.
bool same_op(const Picture& pa, const DrawOp& a, const Picture& pb, const DrawOp& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.has_color == b.has_color && (!a.has_color || a.color == b.color) && a.width == b.width &&
           a.style == b.style && a.layer == b.layer && a.step == b.step && a.font_size == b.font_size &&
           (a.kind != OpKind::Text || pa.text_of(a) == pb.text_of(b));
}

// The operations of a picture that `keep` lets through, in order.
template <typename Keep>
std::vector<DrawOp> ops_where(const Picture& p, Keep keep) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : p.ops())
        if (keep(op)) out.push_back(op);
    return out;
}

void expect_same_ops(const Picture& pa, const std::vector<DrawOp>& a, const Picture& pb, const std::vector<DrawOp>& b,
                     const char* what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t k = 0; k < a.size(); ++k) ASSERT_TRUE(same_op(pa, a[k], pb, b[k])) << what << " " << k;
}

TEST_P(Redraw, ShowsTheLessonSoFarAtTheNewScale) {
    const RedrawCase c = GetParam();
    ModelRig rig({c.gradient, c.march_zoom});
    rig.model.run_simulation(rig.settings);
    for (const char* angle : {"45", "-150", "10"}) {
        rig.dialogs.reply(angle);
        rig.model.ask_launch_angle(rig.settings);
    }
    const SimulationState before = rig.state();
    const Picture lesson = rig.picture();

    rig.settings.zoom = c.redraw_zoom;
    rig.plot.set_line_style(LineStyle::Dashed);  // as an exit line leaves it
    rig.model.redraw_plot(rig.settings);
    const Picture& pic = rig.picture();
    const float s = c.redraw_zoom;

    // The plot scaled for the new zoom, and cleared: the medium comes first.
    EXPECT_EQ(pic.scale(), (Scale{-5 * s, 2.5f * s, 10 * s, -10 * s}));
    EXPECT_EQ(pic.ops()[0].kind, OpKind::Box);
    EXPECT_EQ(pic.ops()[0].color, kMediumColor);
    EXPECT_EQ(pic.ops()[0].x1, -100 * s);
    EXPECT_EQ(pic.ops()[0].y2, -150 * s);

    // The source mark, the points the march drew, the solid front lines and
    // the step labels, as they were; every ray, coordinate for coordinate;
    // every launch direction.
    const auto fronts = [](const DrawOp& op) {
        return op.layer == Layer::Fronts || (op.layer == Layer::Labels && op.step != kNoStep);
    };
    expect_same_ops(lesson, ops_where(lesson, fronts), pic, ops_where(pic, fronts), "fronts");
    for (const DrawOp& op : ops_where(pic, fronts)) {
        if (op.kind == OpKind::Line) {
            ASSERT_EQ(op.style, LineStyle::Solid);
        }
    }
    const auto rays = [](const DrawOp& op) { return op.layer == Layer::Rays; };
    expect_same_ops(lesson, ops_where(lesson, rays), pic, ops_where(pic, rays), "rays");
    const auto directions = [](const DrawOp& op) {
        return op.layer == Layer::Labels && op.step == kNoStep && op.kind == OpKind::Line;
    };
    expect_same_ops(lesson, ops_where(lesson, directions), pic, ops_where(pic, directions), "launch directions");
    EXPECT_EQ(ops_where(pic, directions).size(), 4u);
    EXPECT_EQ(count_ops(pic, OpKind::Point, kSourceColor) > 0, true);

    // One corner label, the last ray's, in the new corner; no corner box.
    const auto corner = ops_where(pic, [](const DrawOp& op) {
        return op.layer == Layer::Labels && op.step == kNoStep && op.kind == OpKind::Text;
    });
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_EQ(pic.text_of(corner[0]), "γωνία = 10");
    EXPECT_EQ(corner[0].x1, -5 * s);
    EXPECT_EQ(corner[0].y1, 2.5f * s);
    EXPECT_EQ(count_ops(pic, OpKind::Box, kCornerBoxColor), 0u);

    // Nothing recomputed.
    for (int t = 0; t < kSteps; ++t)
        for (int i = 0; i < kRays; ++i) {
            ASSERT_EQ(rig.state().front_x(i, t), before.front_x(i, t));
            ASSERT_EQ(rig.state().front_y(i, t), before.front_y(i, t));
        }
    EXPECT_EQ(rig.state().deepest_y, before.deepest_y);
    EXPECT_EQ(rig.state().launch_angle, before.launch_angle);
    EXPECT_EQ(rig.state().rays_degrees, before.rays_degrees);
    EXPECT_EQ(rig.plot.line_width(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, Redraw,
    ::testing::Values(RedrawCase{25, 20, 40}, RedrawCase{25, 20, 1}, RedrawCase{25, 20, 20}, RedrawCase{0, 20, 100},
                      RedrawCase{25, 5, 20}, RedrawCase{-10, 1, 60}, RedrawCase{30, 100, 3}));

TEST(RedrawDefaults, OnlyThePointsTheMarchDrewNoneAtTheOrigin) {
    ModelRig rig({25, 20});
    rig.model.run_simulation(rig.settings);
    rig.settings.zoom = 40;
    rig.model.redraw_plot(rig.settings);
    const auto green = ops_of(rig.picture(), OpKind::Point, kFrontColor);
    // The 747 points the march drew with the defaults.
    ASSERT_EQ(green.size(), 747u);
    for (const DrawOp& op : green) EXPECT_FALSE(op.x1 == 0 && op.y1 == 0);
    // A point stored beyond the limits stays undrawn: ray 17 at step 10.
    for (const DrawOp& op : green)
        EXPECT_FALSE(op.x1 == static_cast<float>(rig.state().front_x(17, 10)) &&
                     op.y1 == static_cast<float>(rig.state().front_y(17, 10)));
    // The step labels at the size they were written in.
    const auto labels = ops_of(rig.picture(), OpKind::Text);
    ASSERT_EQ(labels.size(), 29u + 1u);
    EXPECT_EQ(labels.front().font_size, 0.0f);  // the first run's labels: the default size
}

TEST(RedrawAfterZoomingOut, FrontsStayCutWhereTheMarchStopped) {
    // March at a strong zoom-in, then zoom out: the fronts are not extended.
    ModelRig zoomed({25, 5});
    zoomed.model.run_simulation(zoomed.settings);
    const std::size_t marched = count_ops(zoomed.picture(), OpKind::Point, kFrontColor);
    zoomed.settings.zoom = 20;
    zoomed.model.redraw_plot(zoomed.settings);

    ModelRig fresh({25, 20});
    fresh.model.run_simulation(fresh.settings);
    EXPECT_EQ(count_ops(zoomed.picture(), OpKind::Point, kFrontColor), marched);
    EXPECT_LT(marched, count_ops(fresh.picture(), OpKind::Point, kFrontColor));
    // Limits of zoom 5: y down to -300. deepest_y stays that march's: the
    // stored point below -300 that ended a step, not the zoom-20 depth.
    EXPECT_LT(zoomed.state().deepest_y, -300.0);
    EXPECT_GT(zoomed.state().deepest_y, fresh.state().deepest_y);
}

}  // namespace
}  // namespace diathlasi
