#include "surface/core/replay.h"

#include <algorithm>

namespace diathlasi {

std::vector<int> replay_frames(const Picture& picture) {
    std::vector<int> groups;
    const auto& marks = picture.group_marks();
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const std::size_t end = k + 1 < marks.size() ? marks[k + 1].first : picture.size();
        // A group counts only where it holds operations.
        if (marks[k].first < end && marks[k].group != kGroupBackground) groups.push_back(marks[k].group);
    }
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

Picture picture_up_to(const Picture& picture, int max_group) {
    Picture out;
    out.set_scale(picture.scale());
    const auto& marks = picture.group_marks();
    for (std::size_t k = 0; k < marks.size(); ++k) {
        if (marks[k].group > max_group) continue;
        const std::size_t end = k + 1 < marks.size() ? marks[k + 1].first : picture.size();
        out.set_group(marks[k].group);
        for (std::size_t i = marks[k].first; i < end; ++i) {
            const DrawOp& op = picture.ops()[i];
            if (op.kind == OpKind::Text)
                out.add_text(op, picture.text_of(op));
            else
                out.add(op);
        }
    }
    return out;
}

}  // namespace diathlasi
