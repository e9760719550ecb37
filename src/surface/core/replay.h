#pragma once
// Replaying a picture step by step: the same operations, in the same order,
// shown up to a step of the march at a time.

#include <vector>

#include "surface/core/picture.h"

namespace diathlasi {

// The frames of a replay: the steps the picture holds operations of, in
// increasing order, then kNoStep for the whole picture when something
// belongs to no step (the rays). Frame k shows the backdrop and every
// operation of the steps up to frames[k].
std::vector<int> replay_frames(const Picture& picture);

// For each frame of `frames` (see replay_frames): whether the operations it
// adds, those of its step in the layers of `shown`, put anything inside the
// picture's view on a rectangle of `width` × `height` pixels (ViewMapping).
// A step whose points all fall outside changes nothing on the screen, and a
// replay passes over it.
std::vector<bool> frames_in_view(const Picture& picture, const std::vector<int>& frames, LayerSet shown, double width,
                                 double height);

// The operations of `picture` that a frame up to step `last_step` shows, in
// their order, with their texts and the picture's scale. kNoStep shows all.
Picture picture_up_to(const Picture& picture, int last_step);

}  // namespace diathlasi
