#pragma once
// Replaying a picture step by step: the same operations, in the same order,
// shown up to a group at a time.

#include <vector>

#include "surface/core/picture.h"

namespace diathlasi {

// The frames of a replay: the groups of the picture in increasing order,
// the background left out (it shows in every frame). Frame k shows every
// operation whose group is at most frames[k]; the last frame shows all.
std::vector<int> replay_frames(const Picture& picture);

// The operations of `picture` whose group is at most `max_group`, in their
// order, with their texts and the picture's scale.
Picture picture_up_to(const Picture& picture, int max_group);

}  // namespace diathlasi
