// Every operation of a lesson lands in the layer that shows what it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model_fixture.h"

namespace diathlasi {
namespace {

using testing::ModelRig;

// The layer an operation must have, told from what it looks like.
Layer expected_layer(const Picture& p, const DrawOp& op) {
    if (op.kind == OpKind::Box) return op.color == kMediumColor ? Layer::Medium : Layer::Labels;  // corner box
    if (op.kind == OpKind::Text) return Layer::Labels;
    if (op.kind == OpKind::Point) return op.color == kStraightRayColor && op.width == 4 ? Layer::Rays : Layer::Fronts;
    if (op.has_color) return Layer::Rays;  // the halves of a ray
    // Lines in the foreground colour: front lines are solid, the exit line
    // dotted, the launch direction dotted too but starting at the source.
    (void)p;
    return op.style == LineStyle::Solid ? Layer::Fronts : Layer::Rays;
}

TEST(Layers, EachOperationOfALessonIsInItsLayer) {
    for (const int gradient : {25, 0}) {
        SCOPED_TRACE(gradient);
        ModelRig rig({static_cast<std::int16_t>(gradient), 20});
        rig.model.run_simulation(rig.settings);
        rig.dialogs.reply("45");
        rig.model.ask_launch_angle(rig.settings);
        const Picture& p = rig.picture();
        const float sx = static_cast<float>(rig.state().source_x);
        const float sy = static_cast<float>(rig.state().source_y);
        int labels = 0, launch_lines = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const DrawOp& op = p.ops()[i];
            SCOPED_TRACE(i);
            const bool launch_line = op.kind == OpKind::Line && !op.has_color && op.style == LineStyle::Dotted &&
                                     op.x1 == sx && op.y1 == sy;
            if (launch_line) {
                EXPECT_EQ(op.layer, Layer::Labels);
                ++launch_lines;
                continue;
            }
            // The rest of a ray beyond where the tracer stops looks like the ray.
            if (op.layer == Layer::RayCompletion) {
                EXPECT_TRUE(op.kind == OpKind::Line && op.has_color);
                continue;
            }
            EXPECT_EQ(op.layer, expected_layer(p, op));
            if (op.layer == Layer::Labels) ++labels;
        }
        EXPECT_EQ(launch_lines, 2);     // the default ray's and the 45° ray's
        EXPECT_EQ(labels, 29 + 2 + 1);  // step labels 0..28, two corner labels, one corner box
    }
}

TEST(Layers, StepsFollowTheMarchAndLabelsOfTheCornerHaveNone) {
    ModelRig rig;
    rig.model.run_simulation(rig.settings);
    const Picture& p = rig.picture();
    // The source mark is the first thing of step 0.
    const auto first_front = std::find_if(p.ops().begin(), p.ops().end(),
                                          [](const DrawOp& op) { return op.layer == Layer::Fronts; });
    ASSERT_NE(first_front, p.ops().end());
    EXPECT_EQ(first_front->color, kSourceColor);
    EXPECT_EQ(first_front->step, 0);
    for (const DrawOp& op : p.ops()) {
        if (op.kind != OpKind::Text) continue;
        const std::string text = p.text_of(op);
        if (text.rfind(" T = ", 0) == 0)
            EXPECT_EQ(std::to_string(op.step), text.substr(5));
        else
            EXPECT_EQ(op.step, kNoStep) << text;
    }
}

TEST(Layers, LeavingLayersOutKeepsTheOthersInOrder) {
    ModelRig rig;
    rig.model.run_simulation(rig.settings);
    const Picture& p = rig.picture();
    const LayerSet no_rays = LayerSet::all().without(Layer::Rays).without(Layer::Labels);
    const Picture kept = picture_of_layers(p, no_rays);
    std::size_t k = 0;
    for (const DrawOp& op : p.ops()) {
        if (!no_rays.contains(op.layer)) continue;
        ASSERT_LT(k, kept.size());
        EXPECT_EQ(kept.ops()[k].x1, op.x1);
        EXPECT_EQ(kept.ops()[k].layer, op.layer);
        ++k;
    }
    EXPECT_EQ(k, kept.size());
    EXPECT_GT(kept.size(), 100u);
    EXPECT_EQ(kept.scale(), p.scale());
    EXPECT_EQ(picture_of_layers(p, LayerSet::none()).size(), 0u);
    EXPECT_EQ(picture_of_layers(p, LayerSet::all()).size(), p.size());
}

}  // namespace
}  // namespace diathlasi

namespace diathlasi {
namespace {

// Below the depth where 14.5 - k y reaches zero the law gives no speed: the
// region is shaded and says so, over the medium and under every mark; at a
// gradient of 0 or more there is no such region and nothing is drawn.
TEST(Layers, TheRegionWithoutSpeedIsShadedAndSaysSo) {
    for (const std::int16_t gradient : {-10, -5, -1, 0, 25}) {
        SCOPED_TRACE(gradient);
        ModelRig rig({gradient, 20});
        rig.model.run_simulation(rig.settings);
        const auto& ops = rig.ops();
        std::vector<DrawOp> shade;
        for (const DrawOp& op : ops)
            if (op.layer == Layer::NoSpeed) shade.push_back(op);
        const double zero = 14.5 / static_cast<double>(rig.settings.gradient_value());
        // The medium reaches 20 times the view down: at -150 the zero lies below it.
        if (gradient >= 0 || zero < -150.0 * 20) {
            EXPECT_TRUE(shade.empty());
            continue;
        }
        ASSERT_EQ(shade.size(), 2u);
        EXPECT_EQ(shade[0].kind, OpKind::Box);
        EXPECT_EQ(shade[0].y1, static_cast<float>(zero));
        EXPECT_LT(shade[0].y2, shade[0].y1);
        EXPECT_EQ(shade[1].kind, OpKind::Text);
        EXPECT_EQ(rig.picture().text_of(shade[1]), ModelTexts{}.no_speed);
        EXPECT_LT(shade[1].y1, static_cast<float>(zero)) << "the words inside the region";
        // Right after the medium, before the first front mark.
        EXPECT_EQ(ops[1].layer, Layer::NoSpeed);
    }
}

}  // namespace
}  // namespace diathlasi
