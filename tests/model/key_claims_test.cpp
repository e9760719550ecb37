// What the key says of each mark, checked against what the lesson draws at a
// rising, a zero and a falling gradient: a ray is drawn all along its path in
// one colour, green when launched downward (or straight up or down), blue
// when launched upward, in red points in a uniform medium; the dotted line at
// an exit points the way the ray arrives at the surface, back into the
// ground; the swatch is the medium below the surface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/legend.h"
#include "model/lesson.h"
#include "model/physics.h"
#include "model_fixture.h"

namespace diathlasi {
namespace {

using testing::ModelRig;

struct RayMarks {
    std::vector<DrawOp> coloured;      // lines and points of the ray itself
    std::vector<DrawOp> dotted_exits;  // the exit line
};

// The marks of the ray launched last, in the layers of rays.
RayMarks marks_of_launch(ModelRig& rig, double degrees) {
    const std::size_t before = rig.ops().size();
    rig.model.launch_ray(rig.settings, degrees);
    RayMarks m;
    const double zero = 14.5 / static_cast<double>(rig.settings.gradient_value());
    for (std::size_t n = before; n < rig.ops().size(); ++n) {
        const DrawOp& op = rig.ops()[n];
        if (op.layer != Layer::Rays && op.layer != Layer::RayCompletion) continue;
        if (!op.has_color) {
            if (op.kind == OpKind::Line && op.style == LineStyle::Dotted) m.dotted_exits.push_back(op);
            continue;
        }
        // Where there is no speed the region is shaded and says so.
        if (rig.settings.gradient < 0 && std::min(op.y1, op.y2) < zero) continue;
        m.coloured.push_back(op);
    }
    return m;
}

TEST(KeyClaims, EachRayIsOneColourAsTheKeySaysAtEveryGradientSign) {
    for (const std::int16_t gradient : {25, 0, -5}) {
        for (const double degrees : {-80.0, -45.0, -30.0, -10.0, 0.0, 10.0, 30.0, 60.0, 90.0, -90.0, 150.0, -135.0}) {
            SCOPED_TRACE(::testing::Message() << "gradient " << gradient << ", " << degrees << "°");
            const Settings settings{gradient, 20};
            ModelRig rig(settings);
            rig.model.run_simulation(settings);
            const RayMarks m = marks_of_launch(rig, degrees);
            ASSERT_FALSE(m.coloured.empty());
            const double d = physics::wrap_degrees(degrees);
            const bool vertical = std::fabs(d) == 90;
            const bool upward = d > 0 && !vertical;
            const Rgb expected = gradient == 0 && !vertical ? kStraightRayColor
                                 : upward                   ? kMinusHalfColor
                                                            : kPlusHalfColor;
            for (const DrawOp& op : m.coloured) {
                // In a uniform medium the tracer's first step leaves a stub of
                // both half-colours at the source; the rest is the straight
                // ray's red.
                if (gradient == 0 && op.kind == OpKind::Line && op.layer == Layer::Rays && !vertical) {
                    EXPECT_NEAR(op.x1, rig.state().source_x, 0.3);
                    EXPECT_TRUE(op.color == kPlusHalfColor || op.color == kMinusHalfColor);
                    continue;
                }
                EXPECT_EQ(op.color, expected) << "a mark at (" << op.x1 << ", " << op.y1 << ")";
            }
        }
    }
}

TEST(KeyClaims, TheDottedExitLinePointsTheWayTheRayArrivesBackIntoTheGround) {
    for (const std::int16_t gradient : {25, 10, -5}) {
        for (const double degrees : {-30.0, 30.0, 60.0, 150.0}) {
            SCOPED_TRACE(::testing::Message() << "gradient " << gradient << ", " << degrees << "°");
            const Settings settings{gradient, 20};
            ModelRig rig(settings);
            rig.model.run_simulation(settings);
            const RayMarks m = marks_of_launch(rig, degrees);
            const double k = static_cast<double>(settings.gradient_value());
            const physics::RayFacts facts = physics::ray_facts(k, rig.state().source_x, rig.state().source_y, degrees);
            if (m.dotted_exits.empty()) continue;  // the tracer drew none for this ray
            ASSERT_EQ(m.dotted_exits.size(), 1u);
            ASSERT_TRUE(facts.exit_x);
            const DrawOp& line = m.dotted_exits[0];
            EXPECT_EQ(line.y1, 0.0f) << "it starts on the surface";
            EXPECT_LT(line.y2, 0.0f) << "and goes into the ground";
            // Snell's law at the surface: cos t = p * 14.5, the ray rising.
            const double arrival = std::acos(std::min(1.0, std::fabs(facts.p) * 14.5));
            const double drawn = std::atan2(line.y1 - line.y2, std::fabs(line.x1 - line.x2));
            // The tracer takes it from its last few steps, a chord that ends
            // a step past the exit: a few degrees off where the ray arrives steeply.
            EXPECT_NEAR(drawn, arrival, 8 * std::numbers::pi / 180);
            // Back the way the ray came: towards the side it was launched from.
            const bool leftward = std::fabs(physics::wrap_degrees(degrees)) > 90;
            EXPECT_EQ(line.x2 < line.x1, !leftward);
        }
    }
}

TEST(KeyClaims, TheSwatchIsTheMediumBelowTheSurface) {
    for (const std::int16_t gradient : {25, 0, -5}) {
        const Settings settings{gradient, 20};
        ModelRig rig(settings);
        rig.model.run_simulation(settings);
        const DrawOp& medium = rig.ops().front();
        EXPECT_EQ(medium.kind, OpKind::Box);
        EXPECT_EQ(medium.color, kMediumColor);
        EXPECT_EQ(std::max(medium.y1, medium.y2), 0.0f) << "up to the surface, not above";
        EXPECT_LT(std::min(medium.y1, medium.y2), 0.0f);
    }
}

// The key's rows for a lesson seen on a plot of 1344 x 1080 pixels.
constexpr double kPlotWidth = 1344, kPlotHeight = 1080;

struct ViewRect {
    double left, right, low, high;
};

ViewRect view_of(const Picture& p) {
    const ViewMapping v = ViewMapping::of(p, kPlotWidth, kPlotHeight);
    return {v.left(), v.right(), std::min(v.top(), v.bottom()), std::max(v.top(), v.bottom())};
}

// Whether some of an operation lies in view: a point in it, a box over it,
// a line through it (sampled finely: the tests' lines are short or cross
// the view widely).
bool in_view(const DrawOp& op, const ViewRect& v) {
    const auto inside = [&](double x, double y) { return x >= v.left && x <= v.right && y >= v.low && y <= v.high; };
    switch (op.kind) {
        case OpKind::Point: return inside(op.x1, op.y1);
        case OpKind::Box:
            return std::max(op.x1, op.x2) >= v.left && std::min(op.x1, op.x2) <= v.right &&
                   std::max(op.y1, op.y2) >= v.low && std::min(op.y1, op.y2) <= v.high;
        case OpKind::Line:
            for (int k = 0; k <= 1000; ++k)
                if (inside(op.x1 + (op.x2 - op.x1) * k / 1000.0, op.y1 + (op.y2 - op.y1) * k / 1000.0)) return true;
            return false;
        case OpKind::Text: return false;
    }
    return false;
}

// What each row of the key claims to be, as a test of a drawn operation.
bool shows(LegendMark mark, const DrawOp& op, double source_x, double source_y) {
    const bool rays = op.layer == Layer::Rays || op.layer == Layer::RayCompletion;
    const bool coloured = op.has_color;
    const auto is = [&](Rgb c) { return coloured && op.color == c; };
    // Further from the source than its dot: the tracer's first level step
    // in a uniform medium sits under it.
    const bool away = std::hypot(op.x1 - source_x, op.y1 - source_y) > 0.3 ||
                      (op.kind == OpKind::Line && std::hypot(op.x2 - source_x, op.y2 - source_y) > 0.3);
    switch (mark) {
        case LegendMark::Source: return op.layer == Layer::Fronts && op.kind == OpKind::Point && is(kSourceColor);
        case LegendMark::FrontPoints: return op.layer == Layer::Fronts && op.kind == OpKind::Point && is(kFrontColor);
        case LegendMark::FrontLines: return op.layer == Layer::Fronts && op.kind == OpKind::Line && !coloured;
        case LegendMark::RayDown: return rays && op.kind == OpKind::Line && is(kPlusHalfColor) && away;
        case LegendMark::RayUp: return rays && op.kind == OpKind::Line && is(kMinusHalfColor) && away;
        case LegendMark::StraightRay: return rays && is(kStraightRayColor);
        case LegendMark::LaunchDirection:
            return op.layer == Layer::Labels && op.kind == OpKind::Line && op.style == LineStyle::Dotted;
        case LegendMark::ExitLine: return rays && op.kind == OpKind::Line && op.style == LineStyle::Dotted;
        case LegendMark::Medium: return op.layer == Layer::Medium && is(kMediumColor);
        case LegendMark::NoSpeed: return op.layer == Layer::NoSpeed && op.kind == OpKind::Box;
    }
    return false;
}

struct KeyCase {
    std::int16_t gradient, zoom;
    std::vector<std::string> angles;
    bool exact;
    std::set<LegendMark> rows;  // what the picture has, by reasoning on the lesson
};

TEST(KeyClaims, TheKeyHasARowForEveryMarkInViewAndForNoOther) {
    using M = LegendMark;
    const std::set<M> fronts{M::Source, M::FrontPoints, M::FrontLines, M::LaunchDirection, M::Medium};
    const auto with = [&](std::set<M> more) {
        more.insert(fronts.begin(), fronts.end());
        return more;
    };
    const KeyCase cases[] = {
        // The default ray goes down and comes back up, green, with its exit line.
        {25, 20, {}, false, with({M::RayDown, M::ExitLine})},
        // A ray launched upward is blue.
        {25, 20, {"30"}, false, with({M::RayDown, M::RayUp, M::ExitLine})},
        // A uniform medium: the straight red ray, no bent ray of either colour, no exit.
        {0, 20, {}, false, with({M::StraightRay})},
        // ... but a vertical ray is a green line there too.
        {0, 20, {"-90"}, false, with({M::StraightRay, M::RayDown})},
        // Falling speed: the region without speed lies below the view (y < -290);
        // the tracer draws no exit line for a ray launched upward there.
        {-5, 20, {"30"}, false, with({M::RayDown, M::RayUp})},
        // ... and in it at -10 (y < -145): a row for its shade.
        {-10, 20, {}, false, with({M::RayDown, M::NoSpeed})},
        // Far out, with the exact fronts.
        {25, 100, {}, true, with({M::RayDown, M::ExitLine})},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "gradient " << c.gradient << ", zoom " << c.zoom << ", " << c.angles.size() << " more rays");
        Lesson lesson;
        lesson.start(Settings{c.gradient, c.zoom});
        for (const std::string& a : c.angles) ASSERT_EQ(lesson.new_angle(a), "");
        lesson.set_overlays(LessonOverlays{std::nullopt, c.exact, false});
        const Picture picture = lesson.view_picture(false, kPlotWidth, kPlotHeight).flattened();
        const LegendRows rows = legend_rows_in(picture, kPlotWidth, kPlotHeight);
        const ViewRect view = view_of(picture);
        const double xs = lesson.state().source_x, ys = lesson.state().source_y;
        for (int m = 0; m < kLegendMarkCount; ++m) {
            const auto mark = static_cast<LegendMark>(m);
            bool drawn = false;
            for (const DrawOp& op : picture.ops()) drawn |= in_view(op, view) && shows(mark, op, xs, ys);
            EXPECT_EQ(rows.has(mark), drawn) << "row " << m;
            EXPECT_EQ(rows.has(mark), c.rows.count(mark) == 1) << "row " << m;
        }
        EXPECT_EQ(rows.overlays.contains(Layer::ExactFronts), c.exact);
        EXPECT_EQ(rows.fronts_differ, c.exact);
        // The words follow the rows: one a row, the note last.
        const LegendTexts t;
        const std::vector<std::string> words = legend_row_texts(t, rows);
        EXPECT_EQ(words.size(), c.rows.size() + (c.exact ? 2 : 0));
        const bool straight_words = std::find(words.begin(), words.end(), t.straight_ray) != words.end();
        EXPECT_EQ(straight_words, c.rows.count(M::StraightRay) == 1);
        if (c.exact) {
            EXPECT_EQ(words.back(), t.fronts_differ);
        }
    }
}

// Out of view is out of the key: at zoom 1 the plot shows ten units around
// the origin, far from the source and its launch direction.
TEST(KeyClaims, MarksOutsideTheViewHaveNoRow) {
    Lesson lesson;
    lesson.start(Settings{25, 1});
    const Picture picture = lesson.view_picture(false, kPlotWidth, kPlotHeight).flattened();
    ASSERT_GT(picture.size(), 2u);
    const LegendRows rows = legend_rows_in(picture, kPlotWidth, kPlotHeight);
    EXPECT_FALSE(rows.has(LegendMark::Source));
    EXPECT_FALSE(rows.has(LegendMark::LaunchDirection));
    EXPECT_TRUE(rows.has(LegendMark::Medium));
    // A plot five times as wide as it is high shows fifty units across,
    // still short of the source at x = -50.
    EXPECT_FALSE(legend_rows_in(picture, 5 * kPlotHeight, kPlotHeight).has(LegendMark::Source));
}

// With both sets of fronts in the picture the key says what each is and why
// they differ, in its own lines under the rows, in either language.
TEST(KeyClaims, TheNoteOnTheTwoFrontsIsThereOnlyWithBoth) {
    // The Greek, and the English words of the catalogue.
    LessonTexts english;
    english.legend.exact_front = "exact wavefront";
    english.legend.fronts_differ =
        "The lesson's fronts: each of their points moves straight out from the source, at the speed where it is. "
        "The exact fronts follow the curved rays; so the two differ, a little at first and more later.";
    for (const LessonTexts& texts : {LessonTexts::greek(), english}) {
        const LegendTexts& t = texts.legend;
        ASSERT_FALSE(t.fronts_differ.empty());
        LegendRows without;
        LegendRows with = without;
        with.overlays = with.overlays.with(Layer::ExactFronts);
        with.fronts_differ = true;
        const LegendSize a = legend_size(t, "", without), b = legend_size(t, "", with);
        EXPECT_GT(b.height, a.height + 22 + 3 * 15) << "a row for the exact fronts and at least three lines of note";
        PlotSurface plot;
        plot.set_scale(0, 0, b.width, b.height);
        draw_legend(plot, ViewMapping(plot.scale(), b.width, b.height), 0, 0, t, "", with);
        std::vector<std::string> lines;
        float last = -1;
        for (const DrawOp& op : plot.picture().ops()) {
            if (op.kind != OpKind::Text) continue;
            const std::string& s = plot.picture().text_of(op);
            if (s == t.exact_front) {
                last = op.y1;
                continue;
            }
            if (last < 0 || op.y1 <= last) continue;
            lines.push_back(s);
            EXPECT_LE(op.x1 + 0.0f, 12.0f) << "from the key's left edge";
            last = op.y1;
        }
        ASSERT_GE(lines.size(), 2u);
        std::string joined = lines.front();
        for (std::size_t k = 1; k < lines.size(); ++k) joined += " " + lines[k];
        EXPECT_EQ(joined, t.fronts_differ);
    }
}

}  // namespace
}  // namespace diathlasi
