// The new-angle prompt, the corner label and the dotted launch direction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "model_fixture.h"

namespace diathlasi {
namespace {

using testing::ModelRig;
using testing::foreground_ops;
using testing::ops_of;

// The last dotted line in the foreground colour: the launch direction.
DrawOp last_dotted_line(const Picture& p) {
    DrawOp found;
    for (const DrawOp& op : foreground_ops(p, OpKind::Line))
        if (op.style == LineStyle::Dotted) found = op;
    return found;
}

// Returns an empty string when the picture holds no text, so the comparisons fail cleanly instead
// of calling back() on an empty list.
std::string last_text(const Picture& p) {
    const auto texts = ops_of(p, OpKind::Text);
    return texts.empty() ? std::string() : p.text_of(texts.back());
}

// Each test begins with SetUp running one simulation, so the picture already holds the step
// labels, the default -30 ray, its dotted direction and its corner label.
class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override { rig.model.run_simulation(rig.settings); }
    ModelRig rig;
};

TEST_F(LaunchTest, TheDefaultRayIsLabelledWithItsDirection) {
    const Picture& p = rig.picture();
    // Worked numbers: the line runs 30 units from the source at (-50, -50.1…), so x2 = -50 +
    // 30·cos(-30°) = -24.019… and y2 = -50.1… + 30·sin(-30°) = -65.1…; the expected doubles are
    // cast to float so the equality is checked at float precision.
    const DrawOp line = last_dotted_line(p);
    EXPECT_EQ(line.x1, -50.0f);
    EXPECT_EQ(line.y1, static_cast<float>(-50.100000746548176));
    EXPECT_EQ(line.x2, static_cast<float>(-24.01923788646684));
    EXPECT_EQ(line.y2, static_cast<float>(-65.10000074654818));
    EXPECT_EQ(line.width, 1);
    EXPECT_EQ(last_text(p), "γωνία = -30");
    const DrawOp label = ops_of(p, OpKind::Text).back();
    // The corner label sits at (-100, 50), the same corner the erasing box of a later launch
    // starts from.
    EXPECT_EQ(label.x1, -100.0f);
    EXPECT_EQ(label.y1, 50.0f);
    EXPECT_EQ(label.font_size, 14.0f);
    // No corner box on a simulation run.
    EXPECT_TRUE(ops_of(p, OpKind::Box, kCornerBoxColor).empty());
}

// Each case gives the end of the 30-unit dotted line from the source; the 10.4 case uses 10.4° in
// radians (0.18151…), and its label shows the whole number 10.
TEST_F(LaunchTest, RepliesGiveTheirRayLineAndLabel) {
    const struct {
        const char* reply;
        double end_x, end_y;
        const char* label;
    } cases[] = {
        {"45", -28.786796564403573, -28.886797310951753, "γωνία = 45"},
        {"0", -20, -50.100000746548176, "γωνία = 0"},
        {"90", -50, -20.100000746548176, "γωνία = 90"},
        {"-90", -50, -80.10000074654818, "γωνία = -90"},
        {"10.4", -50 + 30 * std::cos(0.18151424220741028), -50.100000746548176 + 30 * std::sin(0.18151424220741028),
         "γωνία = 10"},
        {"-30", -24.01923788646684, -65.10000074654818, "γωνία = -30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Every reply launches a new ray onto the same picture, so the last dotted line and last
        // text belong to the reply just given.
        rig.dialogs.reply(c.reply);
        rig.model.ask_launch_angle(rig.settings);
        const DrawOp line = last_dotted_line(rig.picture());
        EXPECT_NEAR(line.x2, static_cast<float>(c.end_x), 1e-5);
        EXPECT_NEAR(line.y2, static_cast<float>(c.end_y), 1e-5);
        EXPECT_EQ(last_text(rig.picture()), c.label);
        // The prompt keeps the default "-30" for each reply; it does not take on the previous
        // answer.
        ASSERT_FALSE(rig.dialogs.prompts().empty());
        EXPECT_EQ(rig.dialogs.prompts().back().prompt, "Δώσε γωνία");
        EXPECT_EQ(rig.dialogs.prompts().back().default_text, "-30");
    }
    // The last case is "-30", so the stored angle ends as -30° converted with the state's own
    // pi_value.
    EXPECT_EQ(rig.state().launch_angle, 0.0 + (-30 * rig.state().pi_value) / 180);
    EXPECT_TRUE(rig.dialogs.notices().empty());
}

TEST_F(LaunchTest, ExactEndPointsForFortyFiveAndTenPointFour) {
    rig.dialogs.reply("45");
    rig.model.ask_launch_angle(rig.settings);
    EXPECT_EQ(rig.state().launch_angle, 0.7853981633974483);
    DrawOp line = last_dotted_line(rig.picture());
    EXPECT_EQ(line.x2, static_cast<float>(-28.786796564403573));
    EXPECT_EQ(line.y2, static_cast<float>(-28.886797310951753));

    // A comma as the decimal mark is read like a point: "10,4" gives the same radians as "10.4"
    // gave in the table above.
    rig.dialogs.reply("10,4");
    rig.model.ask_launch_angle(rig.settings);
    EXPECT_EQ(rig.state().launch_angle, 0.18151424220741028);
}

TEST_F(LaunchTest, RaysAddUpAndTheCornerBoxErasesTheOldLabel) {
    // p is a reference, so after the launch it shows the grown picture while before keeps the
    // earlier copy.
    const Picture& p = rig.picture();
    const std::vector<DrawOp> before = p.ops();
    rig.dialogs.reply("45");
    rig.model.ask_launch_angle(rig.settings);
    ASSERT_GT(p.size(), before.size());
    // Everything drawn before stays, in order.
    for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(p.ops()[k].kind, before[k].kind);
        EXPECT_EQ(p.ops()[k].x1, before[k].x1);
    }
    // The first new operation is the white corner box over the old label.
    const DrawOp& box = p.ops()[before.size()];
    EXPECT_EQ(box.kind, OpKind::Box);
    EXPECT_EQ(box.color, kCornerBoxColor);
    EXPECT_EQ(box.x1, -100.0f);
    EXPECT_EQ(box.y1, 50.0f);
    EXPECT_EQ(box.x2, -60.0f);
    EXPECT_EQ(box.y2, 40.0f);
    // The 45-degree ray leaves blue segments and its own exit line.
    EXPECT_GT(ops_of(p, OpKind::Line, kMinusHalfColor).size(),
              static_cast<std::size_t>(std::count_if(before.begin(), before.end(), [](const DrawOp& op) {
                  return op.kind == OpKind::Line && op.has_color && op.color == kMinusHalfColor;
              })));
    const auto texts_before = std::count_if(before.begin(), before.end(),
                                            [](const DrawOp& op) { return op.kind == OpKind::Text; });
    // A launch adds exactly one text, its corner label, and no step labels.
    EXPECT_EQ(ops_of(p, OpKind::Text).size(), static_cast<std::size_t>(texts_before) + 1);
    EXPECT_EQ(last_text(p), "γωνία = 45");
}

TEST_F(LaunchTest, CornerBoxFollowsTheZoom) {
    // Each corner of the box is 0.35 times the unzoomed one, e.g. -100 × 0.35 = -35 and 40 × 0.35
    // = 14; only one box appears because only one launch follows the run.
    ModelRig zoomed({25, 7});
    zoomed.model.run_simulation(zoomed.settings);
    zoomed.dialogs.reply("20");
    zoomed.model.ask_launch_angle(zoomed.settings);
    const auto boxes = ops_of(zoomed.picture(), OpKind::Box, kCornerBoxColor);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1, -35.0f);
    EXPECT_EQ(boxes[0].y1, 17.5f);
    EXPECT_EQ(boxes[0].x2, -21.0f);
    EXPECT_EQ(boxes[0].y2, 14.0f);
}

TEST_F(LaunchTest, DrawingStateAfterwardsAndLabelsOfTheNextRunAtFourteenPoints) {
    // The first run's step labels come at the default size.
    const auto first_labels = ops_of(rig.picture(), OpKind::Text);
    ASSERT_GT(first_labels.size(), 1u);
    // A font size of 0 stands for the plot's default size here.
    EXPECT_EQ(first_labels.front().font_size, 0.0f);

    rig.dialogs.reply("30");  // a ray with an exit line, which leaves the style dashed
    rig.model.ask_launch_angle(rig.settings);
    // After the launch the plot keeps its drawing state: a solid style, width 1 and 14-point text.
    EXPECT_EQ(rig.plot.line_style(), LineStyle::Solid);
    EXPECT_EQ(rig.plot.line_width(), 1);
    EXPECT_EQ(rig.plot.font_size(), 14.0f);

    // Clearing empties the picture but keeps the font size, so the next run's step labels,
    // starting with " T = 0", come out at 14 points.
    rig.plot.clear();
    rig.model.run_simulation(rig.settings);
    const auto labels = ops_of(rig.picture(), OpKind::Text);
    ASSERT_GT(labels.size(), 1u);
    EXPECT_EQ(rig.picture().text_of(labels.front()), " T = 0");
    EXPECT_EQ(labels.front().font_size, 14.0f);
}

TEST_F(LaunchTest, CancelOrAnEmptyReplyChangesNothing) {
    // A pi_value a real launch would set again shows that none happened.
    SimulationState odd = rig.state();
    // A launch sets pi_value to 4·atan(1); starting from 3 makes any launch that did happen
    // visible.
    odd.pi_value = 3;
    rig.restart_from(odd);
    // Empty and blank-only replies act as Cancel: nothing is drawn, the angle stays and no notice
    // is shown.
    for (const char* reply : {"", "   "}) {
        const std::size_t ops = rig.picture().size();
        const double angle = rig.state().launch_angle;
        rig.dialogs.reply(reply);
        rig.model.ask_launch_angle(rig.settings);
        EXPECT_EQ(rig.picture().size(), ops) << '"' << reply << '"';
        EXPECT_EQ(rig.state().launch_angle, angle);
        EXPECT_EQ(rig.state().pi_value, 3);
        EXPECT_TRUE(rig.dialogs.notices().empty());
    }
    // A reply that is an angle does set it.
    rig.dialogs.reply("45");
    rig.model.ask_launch_angle(rig.settings);
    EXPECT_EQ(rig.state().pi_value, 4 * std::atan(1.0));
}

TEST_F(LaunchTest, ARejectedReplyIsExplainedAndAskedAgainWithTheSameText) {
    const std::size_t ops = rig.picture().size();
    // Replies are queued: "abc" is rejected with a notice quoting it and the prompt repeats with
    // "abc" as its default, then the empty reply cancels, giving two prompts in all.
    rig.dialogs.reply("abc");
    rig.dialogs.reply("");  // then Cancel
    rig.model.ask_launch_angle(rig.settings);
    ASSERT_EQ(rig.dialogs.notices().size(), 1u);
    EXPECT_NE(rig.dialogs.notices()[0].find("«abc»"), std::string::npos);
    ASSERT_EQ(rig.dialogs.prompts().size(), 2u);
    EXPECT_EQ(rig.dialogs.prompts()[1].default_text, "abc");
    EXPECT_EQ(rig.picture().size(), ops);  // nothing drawn for it

    // "inf" is rejected like "abc", adding a second notice, and "45" is then accepted on the
    // repeated prompt.
    rig.dialogs.reply("inf");
    rig.dialogs.reply("45");
    rig.model.ask_launch_angle(rig.settings);
    EXPECT_EQ(rig.dialogs.notices().size(), 2u);
    EXPECT_EQ(rig.state().launch_angle, 0.7853981633974483);
    EXPECT_EQ(last_text(rig.picture()), "γωνία = 45");
}

TEST_F(LaunchTest, LargeAnglesAreTracedAsNumbers) {
    // Taken modulo 360: 1e6 is 280, that is -80; -725 is -5; -4.5e12 and
    // 1e300 (as a double) whole numbers of turns.
    const std::pair<const char*, double> cases[] = {{"1e6", -80}, {"-725", -5}, {"-4.5e12", 0}, {"1e300", 0}};
    for (const auto& [reply, traced] : cases) {
        SCOPED_TRACE(reply);
        rig.dialogs.reply(reply);
        rig.model.ask_launch_angle(rig.settings);
        // The stored angle is the reduced angle in radians; every coordinate drawn stays finite
        // even for 1e300.
        EXPECT_EQ(rig.state().launch_angle, (traced * rig.state().pi_value) / 180);
        for (const DrawOp& op : rig.picture().ops())
            ASSERT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) && std::isfinite(op.y2));
    }
    rig.dialogs.reply("1e6");
    rig.model.ask_launch_angle(rig.settings);
    // The corner label shows the number as typed, 1000000, not the reduced -80.
    EXPECT_EQ(last_text(rig.picture()), "γωνία = 1000000");
    EXPECT_TRUE(rig.dialogs.notices().empty());
}

}  // namespace
}  // namespace diathlasi

namespace diathlasi {
namespace {

// The ray operations of one launch from a fresh lesson.
std::vector<DrawOp> ray_ops_of(Settings settings, const char* angle) {
    // A fresh rig for each call lets the leftward ray and its partner start from identical state;
    // only the Rays-layer operations of this launch are kept, so the corner box and label are left
    // out.
    ModelRig rig(settings);
    rig.model.run_simulation(rig.settings);
    const std::size_t from = rig.picture().size();
    rig.dialogs.reply(angle);
    rig.model.ask_launch_angle(rig.settings);
    std::vector<DrawOp> out;
    for (std::size_t k = from; k < rig.picture().size(); ++k)
        if (rig.picture().ops()[k].layer == Layer::Rays) out.push_back(rig.picture().ops()[k]);
    return out;
}

// Each leftward angle reduces to its partner as 180 − angle, e.g. 510 → 150 → 30 and -179.5 →
// -0.5; the check runs at flat, rising and falling gradients.
TEST(LeftwardRays, AreTheMirrorImagesOfTheirPartners) {
    struct Case {
        const char* left;
        const char* partner;
    };
    const Case cases[] = {{"150", "30"}, {"-150", "-30"}, {"180", "0"},  {"-180", "0"},
                          {"135", "45"}, {"-100", "-80"}, {"510", "30"}, {"-179.5", "-0.5"}};
    for (const std::int16_t gradient : {25, 0, -10, 10}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.left) + " at gradient " + std::to_string(gradient));
            const auto left = ray_ops_of({gradient, 20}, c.left);
            const auto right = ray_ops_of({gradient, 20}, c.partner);
            ASSERT_EQ(left.size(), right.size());
            ASSERT_FALSE(left.empty());
            for (std::size_t k = 0; k < left.size(); ++k) {
                // Reflected about x = -50, the source's vertical.
                EXPECT_NEAR(left[k].x1, -100.0f - right[k].x1, 1e-4);
                EXPECT_NEAR(left[k].x2, -100.0f - right[k].x2, 1e-4);
                EXPECT_EQ(left[k].y1, right[k].y1);
                EXPECT_EQ(left[k].y2, right[k].y2);
                EXPECT_EQ(left[k].color, right[k].color);
                EXPECT_EQ(left[k].style, right[k].style);
                EXPECT_EQ(left[k].kind, right[k].kind);
            }
        }
    }
}

TEST(LeftwardRays, GoLeftAndTheCornerShowsTheAngleAsTyped) {
    ModelRig rig;
    rig.model.run_simulation(rig.settings);
    rig.dialogs.reply("-150");
    rig.model.ask_launch_angle(rig.settings);
    const auto& ops = rig.picture().ops();
    // Its first green segment starts at the source and heads down and left.
    const auto first = std::find_if(ops.rbegin(), ops.rend(), [](const DrawOp& op) {
        return op.layer == Layer::Rays && op.color == kPlusHalfColor && op.x1 == -50.0f;
    });
    ASSERT_NE(first, ops.rend());
    EXPECT_LT(first->x2, first->x1);
    EXPECT_LT(first->y2, first->y1);
    EXPECT_EQ(rig.picture().text_of(
                  *std::find_if(ops.rbegin(), ops.rend(), [](const DrawOp& op) { return op.kind == OpKind::Text; })),
              "γωνία = -150");
    // The launch direction points where the ray starts: 30 units down-left.
    const auto direction = std::find_if(ops.rbegin(), ops.rend(), [](const DrawOp& op) {
        return op.layer == Layer::Labels && op.kind == OpKind::Line;
    });
    // The direction end is 30 units along -150°: x = -50 − 30·cos 30° ≈ -75.98 and y is 30·sin 30°
    // = 15 below the source.
    EXPECT_NEAR(direction->x2, -50 - 30 * std::cos(30 * std::numbers::pi / 180), 1e-4);
    EXPECT_NEAR(direction->y2, rig.state().source_y - 15, 1e-4);
    // Launched angles are recorded in degrees as typed, in launch order: the run's default -30,
    // then -150.
    EXPECT_EQ(rig.state().rays_degrees, (std::vector<double>{-30, -150}));
}

}  // namespace
}  // namespace diathlasi
