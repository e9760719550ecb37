/*
 * Builds the frames of a step-by-step replay and the pictures that go with them. replay_frames
 * collects the steps of the operations that are not backdrop. frames_in_view checks which of those
 * steps draw something inside a pixel rectangle, using the picture's ViewMapping. picture_up_to
 * cuts a picture down to its backdrop plus every operation up to a step. The first two index a
 * flag array of kNoStep + 1 entries by op.step, so every step of a picture is taken to lie in
 * 0..kNoStep.
 */
#include "surface/core/replay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "surface/core/view_mapping.h"

namespace diathlasi {

std::vector<int> replay_frames(const Picture& picture) {
    // Flags indexed by step, so the scan below yields steps in increasing order with duplicates
    // merged. For example, operations of steps 3, 1, 3 give frames {1, 3}.
    std::array<bool, kNoStep + 1> present{};
    for (const DrawOp& op : picture.ops())
        if (!is_backdrop(op.layer)) present[op.step] = true;
    std::vector<int> frames;
    for (int step = 0; step <= kNoStep; ++step)
        if (present[step]) frames.push_back(step);
    return frames;
}

namespace {

// Whether an operation lands inside [0, width] × [0, height] pixels. A text
// counts by its corner, where it starts.
bool lands_inside(const DrawOp& op, const ViewMapping& view, double width, double height) {
    const double x1 = view.x_px(op.x1), y1 = view.y_px(op.y1);
    // Edges count as inside, so a point exactly on the right or bottom border still lands.
    const auto inside = [&](double x, double y) { return x >= 0 && x <= width && y >= 0 && y <= height; };
    switch (op.kind) {
        case OpKind::Point:
        case OpKind::Text: return inside(x1, y1);
        case OpKind::Box: {
            const double x2 = view.x_px(op.x2), y2 = view.y_px(op.y2);
            // Two intervals overlap on each axis, with min and max taking care of corners given in
            // either order. A box that only touches the rectangle counts.
            return std::max(x1, x2) >= 0 && std::min(x1, x2) <= width && std::max(y1, y2) >= 0 &&
                   std::min(y1, y2) <= height;
        }
        case OpKind::Line: {
            // Liang-Barsky: some part of the segment lies in the rectangle.
            const double x2 = view.x_px(op.x2), y2 = view.y_px(op.y2);
            // A coordinate mapped to infinity or NaN would turn the clip parameters below into
            // values that do not compare, so such a segment is treated as outside.
            if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
            const double dx = x2 - x1, dy = y2 - y1;
            // Each pair is one edge: left, right, top, bottom. The segment is (x1 + t·dx, y1 +
            // t·dy) for t in [0, 1], and it stays on the inner side of edge k while p[k]·t <=
            // q[k].
            const double p[4] = {-dx, dx, -dy, dy};
            const double q[4] = {x1, width - x1, y1, height - y1};
            double t0 = 0, t1 = 1;
            for (int k = 0; k < 4; ++k) {
                // The segment runs parallel to this edge, so it is either wholly outside it (q <
                // 0) or this edge does not limit t.
                if (p[k] == 0) {
                    if (q[k] < 0) return false;
                    continue;
                }
                const double t = q[k] / p[k];
                // A negative p means the segment enters through this edge, which raises t0; a
                // positive p means it leaves, which lowers t1. For example, (-10, 5) to (10, 5) in
                // 100×100 gives t0 = 0.5 and t1 = 1, so part of it is inside.
                if (p[k] < 0)
                    t0 = std::max(t0, t);
                else
                    t1 = std::min(t1, t);
                if (t0 > t1) return false;
            }
            return true;
        }
    }
    // Reached only by a kind outside the four handled above, which counts as drawing nothing.
    return false;
}

}  // namespace

std::vector<bool> frames_in_view(const Picture& picture, const std::vector<int>& frames, LayerSet shown, double width,
                                 double height) {
    const ViewMapping view = ViewMapping::of(picture, width, height);
    std::array<bool, kNoStep + 1> seen{};
    // Once a step is marked, its other operations are not mapped or tested again.
    for (const DrawOp& op : picture.ops())
        if (!is_backdrop(op.layer) && shown.contains(op.layer) && !seen[op.step] &&
            lands_inside(op, view, width, height))
            seen[op.step] = true;
    std::vector<bool> in_view;
    in_view.reserve(frames.size());
    // Steps from the caller are range-checked before indexing; a step outside 0..kNoStep counts as
    // out of view.
    for (int step : frames) in_view.push_back(step >= 0 && step <= kNoStep && seen[static_cast<std::size_t>(step)]);
    return in_view;
}

Picture picture_up_to(const Picture& picture, int last_step) {
    Picture out;
    out.set_frame_of(picture);
    for (const DrawOp& op : picture.ops())
        if (is_backdrop(op.layer) || op.step <= last_step) out.add_from(picture, op);
    return out;
}

}  // namespace diathlasi
