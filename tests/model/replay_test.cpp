// Replaying a simulation's picture step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model_fixture.h"
#include "surface/core/replay.h"

namespace diathlasi {
namespace {

using testing::ModelRig;
using testing::ops_of;

bool same_op(const DrawOp& a, const DrawOp& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.has_color == b.has_color && a.color == b.color && a.width == b.width && a.style == b.style;
}

TEST(Replay, EachFrameShowsTheStepsSoFarInDrawingOrder) {
    ModelRig rig;
    rig.model.run_simulation(rig.settings);
    const Picture& whole = rig.picture();
    const std::vector<int> frames = replay_frames(whole);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames.front(), 0);  // the source
    EXPECT_EQ(frames.back(), kNoStep);
    // With the defaults the march draws nothing from step 32 on.
    EXPECT_EQ(frames[frames.size() - 2], 31);

    for (const int frame : frames) {
        SCOPED_TRACE(frame);
        const Picture shown = picture_up_to(whole, frame);
        // Exactly the backdrop and the operations of the steps so far, in their order.
        std::size_t k = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const DrawOp& op = whole.ops()[i];
            if (op.layer != Layer::Medium && op.step > frame) continue;
            ASSERT_LT(k, shown.size());
            ASSERT_TRUE(same_op(shown.ops()[k], whole.ops()[i])) << "operation " << i;
            ++k;
        }
        EXPECT_EQ(k, shown.size());
        EXPECT_EQ(ops_of(shown, OpKind::Box, kMediumColor).size(), 1u);  // the medium shows throughout
        // The step labels so far, and no later one.
        const auto labels = ops_of(shown, OpKind::Text);
        const std::size_t expected_labels = frame == kNoStep ? 30 : static_cast<std::size_t>(std::min(frame, 28) + 1);
        EXPECT_EQ(labels.size(), expected_labels);
        if (frame < kNoStep) {
            EXPECT_TRUE(ops_of(shown, OpKind::Line, kPlusHalfColor).empty());  // no ray yet
            EXPECT_EQ(shown.text_of(labels.back()), " T = " + std::to_string(std::min(frame, 28)));
        }
    }
    // The last frame is the whole picture.
    const Picture last = picture_up_to(whole, frames.back());
    ASSERT_EQ(last.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_TRUE(same_op(last.ops()[i], whole.ops()[i]));
    EXPECT_EQ(last.scale(), whole.scale());
}

TEST(Replay, StepsOfARedrawAndOfANewAngle) {
    ModelRig rig;
    rig.model.run_simulation(rig.settings);
    const std::vector<int> marched = replay_frames(rig.picture());
    rig.settings.zoom = 40;
    rig.model.redraw_plot(rig.settings);
    // A redraw shows what the march drew: the same steps.
    EXPECT_EQ(replay_frames(rig.picture()), marched);
    rig.dialogs.reply("45");
    rig.model.ask_launch_angle(rig.settings);
    // The corner box, the new ray and its label belong to no step.
    const Picture& p = rig.picture();
    EXPECT_EQ(p.ops().back().step, kNoStep);
    EXPECT_EQ(replay_frames(p), marched);
}

TEST(Replay, BackdropShowsInEveryFrameAndEmptyStepsAreNoFrames) {
    Picture p;
    EXPECT_TRUE(replay_frames(p).empty());
    const auto op = [](Layer layer, std::uint8_t step) {
        DrawOp o;
        o.layer = layer;
        o.step = step;
        return o;
    };
    p.add(op(Layer::Fronts, 5));
    p.add(op(Layer::Medium, kNoStep));
    p.add(op(Layer::Labels, 2));
    EXPECT_EQ(replay_frames(p), (std::vector<int>{2, 5}));
    EXPECT_EQ(picture_up_to(p, 2).size(), 2u);  // the backdrop and step 2
    EXPECT_EQ(picture_up_to(p, 4).ops()[0].layer, Layer::Medium);
    p.add(op(Layer::Rays, kNoStep));
    EXPECT_EQ(replay_frames(p), (std::vector<int>{2, 5, kNoStep}));
    EXPECT_EQ(picture_up_to(p, 5).size(), 3u);
    EXPECT_EQ(picture_up_to(p, kNoStep).size(), 4u);
    p.clear();
    EXPECT_TRUE(replay_frames(p).empty());
}

}  // namespace
}  // namespace diathlasi
