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
// The zoom redraw.

struct RedrawCase {
    std::int16_t gradient, march_zoom, redraw_zoom;
};

class Redraw : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(Redraw, RepaintsTheStoredFrontsWithoutRecomputing) {
    const RedrawCase c = GetParam();
    ModelRig rig({c.gradient, c.march_zoom});
    rig.march();
    rig.model.join_fronts(true);
    const SimulationState before = rig.state();
    const std::vector<Seg> joined_before = lines_of(rig.picture());

    rig.settings.zoom = c.redraw_zoom;
    rig.plot.set_line_style(LineStyle::Dashed);  // as an exit line leaves it
    rig.plot.set_font_size(14);
    rig.model.redraw_plot(rig.settings);
    const SimulationState& m = rig.state();
    const Picture& pic = rig.picture();
    const float s = c.redraw_zoom;

    // The plot scaled for the new zoom, and cleared: the medium comes first.
    EXPECT_EQ(pic.scale(), (Scale{-5 * s, 2.5f * s, 10 * s, -10 * s}));
    ASSERT_GT(pic.size(), 1u + 3723u);
    EXPECT_EQ(pic.ops()[0].kind, OpKind::Box);
    EXPECT_EQ(pic.ops()[0].color, kMediumColor);
    EXPECT_EQ(pic.ops()[0].x1, -100 * s);
    EXPECT_EQ(pic.ops()[0].y2, -150 * s);

    // Every stored entry, steps 0..50 by rays 0..72, green, 2 wide: the
    // uncomputed ones at (0, 0) and the step-0 ones on the source.
    std::size_t k = 1, at_origin = 0, zeros = 0;
    for (int t = 0; t < kSteps; ++t)
        for (int i = 0; i < kRays; ++i, ++k) {
            const DrawOp& op = pic.ops()[k];
            ASSERT_EQ(op.kind, OpKind::Point) << k;
            EXPECT_EQ(op.color, kFrontColor);
            EXPECT_EQ(op.width, 2);
            EXPECT_EQ(op.x1, static_cast<float>(m.front_x(i, t)));
            EXPECT_EQ(op.y1, static_cast<float>(m.front_y(i, t)));
            if (op.x1 == 0 && op.y1 == 0) ++at_origin;
            if (before.front_x(i, t) == 0 && before.front_y(i, t) == 0) ++zeros;
        }
    EXPECT_EQ(at_origin, zeros);

    // Then the front lines, the same as after the march, without labels.
    std::vector<Seg> joined;
    for (; k < pic.size() && pic.ops()[k].kind == OpKind::Line && !pic.ops()[k].has_color; ++k)
        joined.push_back(seg_of(pic.ops()[k]));
    EXPECT_EQ(joined, joined_before);
    for (std::size_t j = 1 + 3723; j < 1 + 3723 + joined.size(); ++j)
        EXPECT_EQ(pic.ops()[j].style, LineStyle::Dashed) << "the style in force";
    EXPECT_EQ(count_ops(pic, OpKind::Text), 0u);

    // No red source mark (5 wide).
    for (const DrawOp& op : ops_of(pic, OpKind::Point, kSourceColor)) EXPECT_NE(op.width, 5);

    // Nothing recomputed; the drawing state as promised.
    for (int t = 0; t < kSteps; ++t)
        for (int i = 0; i < kRays; ++i) {
            EXPECT_EQ(m.front_x(i, t), before.front_x(i, t));
            EXPECT_EQ(m.front_y(i, t), before.front_y(i, t));
        }
    EXPECT_EQ(m.deepest_y, before.deepest_y);
    EXPECT_EQ(m.launch_angle, before.launch_angle);
    EXPECT_EQ(rig.plot.line_width(), 1);
    EXPECT_EQ(rig.plot.font_size(), 14.0f);
    EXPECT_TRUE(rig.dialogs.notices().empty());
}

INSTANTIATE_TEST_SUITE_P(Zooms, Redraw,
                         ::testing::Values(RedrawCase{25, 20, 40}, RedrawCase{25, 20, 1}, RedrawCase{25, 20, 20},
                                           RedrawCase{0, 20, 100}, RedrawCase{25, 5, 20}, RedrawCase{-10, 1, 60},
                                           RedrawCase{30, 100, 3}));

TEST(RedrawDefaults, GreenPointAtTheOriginAndOnTheSource) {
    ModelRig rig({25, 20});
    rig.march();
    rig.model.join_fronts(true);
    rig.settings.zoom = 40;
    rig.model.redraw_plot(rig.settings);
    const auto green = ops_of(rig.picture(), OpKind::Point, kFrontColor);
    ASSERT_EQ(green.size(), 3723u);
    std::size_t at_origin = 0, at_source = 0;
    for (const DrawOp& op : green) {
        at_origin += (op.x1 == 0 && op.y1 == 0);
        at_source += (op.x1 == -50.0f && op.y1 == static_cast<float>(rig.state().source_y));
    }
    // 73 * 50 = 3650 marched entries, of which 747 were drawn and 41 more
    // stored beyond the limits (one per step 10..50); the rest stayed 0.
    EXPECT_EQ(at_origin, 3650u - 747u - 41u);
    EXPECT_EQ(at_source, 73u);
    // A point stored beyond the limits is drawn now: ray 17 at step 10.
    bool found = false;
    for (const DrawOp& op : green)
        found = found || (op.x1 == static_cast<float>(rig.state().front_x(17, 10)) &&
                          op.y1 == static_cast<float>(rig.state().front_y(17, 10)));
    EXPECT_TRUE(found);
}

TEST(RedrawAfterZoomingOut, FrontsStayCutWhereTheMarchStopped) {
    // March at a strong zoom-in, then zoom out: the fronts are not extended.
    ModelRig zoomed({25, 5});
    zoomed.march();
    zoomed.model.join_fronts(true);
    zoomed.settings.zoom = 20;
    zoomed.model.redraw_plot(zoomed.settings);

    ModelRig fresh({25, 20});
    fresh.march();

    auto computed = [](const SimulationState& m) {
        std::size_t n = 0;
        for (int t = 1; t < kSteps; ++t)
            for (int i = 0; i < kRays; ++i) n += (m.front_x(i, t) != 0 || m.front_y(i, t) != 0);
        return n;
    };
    auto off_origin = [](const Picture& p) {
        std::size_t n = 0;
        for (const DrawOp& op : ops_of(p, OpKind::Point, kFrontColor)) n += !(op.x1 == 0 && op.y1 == 0);
        return n;
    };
    // The redraw shows what the zoom-5 march stored, and less than a march at zoom 20.
    EXPECT_EQ(off_origin(zoomed.picture()), computed(zoomed.state()) + 73u);
    EXPECT_LT(computed(zoomed.state()), computed(fresh.state()));
    // Limits of zoom 5: y down to -300. deepest_y stays that march's: the
    // stored point below -300 that ended a step, not the zoom-20 depth.
    EXPECT_LT(zoomed.state().deepest_y, -300.0);
    EXPECT_GT(zoomed.state().deepest_y, fresh.state().deepest_y);
}

}  // namespace
}  // namespace diathlasi
