// Which steps of a replay put anything inside the plot's view.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "surface/core/replay.h"
#include "surface/core/view_mapping.h"

namespace diathlasi {
namespace {

// A view of 0..100 across and 100..0 down (y upward) on 200 × 200 pixels:
// two pixels a unit.
Picture view_of_100() {
    // The top edge is 100 and the height is -100, so y runs from 100 down to 0.
    Picture picture;
    picture.set_scale(Scale{0, 100, 100, -100});
    return picture;
}

// Builds a bare operation tagged with a layer and a replay step. Points and texts repeat their
// position in the second pair of coordinates.
DrawOp op_of(OpKind kind, float x1, float y1, float x2, float y2, Layer layer, std::uint8_t step) {
    DrawOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.layer = layer;
    op.step = step;
    return op;
}

TEST(ReplayView, AStepCountsWhenOneOfItsOperationsLandsInTheView) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        DrawOp op;
        bool in_view;
    };
    // Edges count as inside: the point at (100, 0) is in view. The line past the corner runs along
    // x + y = 220 and never reaches the corner (100, 100), where x + y = 200. Coordinates that are
    // NaN count as outside.
    const Case cases[] = {
        {"a point inside", op_of(OpKind::Point, 50, 50, 50, 50, Layer::Fronts, 1), true},
        {"a point on the edge", op_of(OpKind::Point, 100, 0, 100, 0, Layer::Fronts, 1), true},
        {"a point beyond the right edge", op_of(OpKind::Point, 101, 50, 101, 50, Layer::Fronts, 1), false},
        {"a point above the view", op_of(OpKind::Point, 50, 130, 50, 130, Layer::Fronts, 1), false},
        {"a line across the view, both ends outside", op_of(OpKind::Line, -50, 50, 150, 50, Layer::Fronts, 1), true},
        {"a line beside the view", op_of(OpKind::Line, 120, -50, 150, 150, Layer::Fronts, 1), false},
        {"a line past a corner", op_of(OpKind::Line, 90, 130, 130, 90, Layer::Fronts, 1), false},
        {"a line with one end inside", op_of(OpKind::Line, 50, 50, 500, 500, Layer::Rays, 1), true},
        {"a box over the whole view", op_of(OpKind::Box, -10, 110, 110, -10, Layer::Labels, 1), true},
        {"a box below the view", op_of(OpKind::Box, 10, -10, 90, -20, Layer::Labels, 1), false},
        {"a text starting inside", op_of(OpKind::Text, 10, 90, 10, 90, Layer::Labels, 1), true},
        {"a text starting beyond the right edge", op_of(OpKind::Text, 110, 90, 110, 90, Layer::Labels, 1), false},
        {"a point that is no number", op_of(OpKind::Point, nan, 50, nan, 50, Layer::Fronts, 1), false},
        {"a line that is no number", op_of(OpKind::Line, nan, 50, 50, nan, Layer::Fronts, 1), false},
    };
    for (const Case& c : cases) {
        Picture picture = view_of_100();
        // Step 0 always lies inside; the case is step 1.
        picture.add(op_of(OpKind::Point, 20, 20, 20, 20, Layer::Fronts, 0));
        if (c.op.kind == OpKind::Text)
            picture.add_text(c.op, "T = 1");
        else
            picture.add(c.op);
        const std::vector<int> frames = replay_frames(picture);
        // replay_frames lists each distinct step once, in order.
        ASSERT_EQ(frames, (std::vector<int>{0, 1})) << c.what;
        // Each frame maps to whether any of its operations, on a shown layer, lands in a view 200
        // by 200 pixels.
        EXPECT_EQ(frames_in_view(picture, frames, LayerSet::all(), 200, 200), (std::vector<bool>{true, c.in_view}))
            << c.what;
    }
}

TEST(ReplayView, FollowsTheViewTheLayersShownAndTheWholeStep) {
    Picture picture = view_of_100();
    // The backdrop box covers every place in view, yet it is on the medium layer and has no step.
    picture.add(op_of(OpKind::Box, -1000, 0, 1000, -1000, Layer::Medium, kNoStep));  // backdrop, everywhere
    picture.add(op_of(OpKind::Point, 50, 50, 50, 50, Layer::Fronts, 0));
    picture.add(op_of(OpKind::Point, 300, 50, 300, 50, Layer::Fronts, 1));  // right of a square view
    picture.add(op_of(OpKind::Point, 500, 50, 500, 50, Layer::Fronts, 1));
    picture.add(op_of(OpKind::Point, 500, 50, 500, 50, Layer::Fronts, 2));
    picture.add(op_of(OpKind::Point, 40, 40, 40, 40, Layer::Labels, 2));  // inside, but a label
    picture.add(op_of(OpKind::Line, 900, 50, 950, 50, Layer::Rays, kNoStep));
    const std::vector<int> frames = replay_frames(picture);
    // Operations without a step form a last frame of their own, after the numbered steps.
    ASSERT_EQ(frames, (std::vector<int>{0, 1, 2, kNoStep}));

    // In a square view, step 1's points at x 300 and 500 lie outside. Step 2 counts only through
    // its label at (40, 40). The unstepped line at x 900 to 950 is outside, and the medium box
    // does not count.
    EXPECT_EQ(frames_in_view(picture, frames, LayerSet::all(), 200, 200),
              (std::vector<bool>{true, false, true, false}));
    // Without the labels step 2 shows nothing; the medium never counts.
    EXPECT_EQ(frames_in_view(picture, frames, LayerSet::all().without(Layer::Labels), 200, 200),
              (std::vector<bool>{true, false, false, false}));
    // A wide plot shows more than was asked for across: x up to 400 here.
    EXPECT_DOUBLE_EQ(ViewMapping::of(picture, 800, 200).right(), 400);
    // At two pixels a unit, 800 pixels span x from 0 to 400. That brings step 1's point at x 300
    // into view; x 500 stays outside.
    EXPECT_EQ(frames_in_view(picture, frames, LayerSet::all(), 800, 200), (std::vector<bool>{true, true, true, false}));
}

}  // namespace
}  // namespace diathlasi
