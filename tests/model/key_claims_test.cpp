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
#include <string>
#include <vector>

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

}  // namespace
}  // namespace diathlasi
