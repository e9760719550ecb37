#include "surface/core/replay.h"

#include <array>

namespace diathlasi {

std::vector<int> replay_frames(const Picture& picture) {
    std::array<bool, kNoStep + 1> present{};
    for (const DrawOp& op : picture.ops())
        if (!is_backdrop(op.layer)) present[op.step] = true;
    std::vector<int> frames;
    for (int step = 0; step <= kNoStep; ++step)
        if (present[step]) frames.push_back(step);
    return frames;
}

Picture picture_up_to(const Picture& picture, int last_step) {
    Picture out;
    out.set_frame_of(picture);
    for (const DrawOp& op : picture.ops())
        if (is_backdrop(op.layer) || op.step <= last_step) out.add_from(picture, op);
    return out;
}

}  // namespace diathlasi
