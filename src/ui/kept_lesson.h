#pragma once
// A lesson kept when it ends, so that a slip of the End button costs
// nothing: where it started, what was done in it, and which overlays were
// on, in the user's settings file (settings_file.h). The next start offers
// to go on with it.

#include <optional>
#include <string>
#include <vector>

#include "model/lesson.h"
#include "model/lesson_overlays.h"
#include "model/settings.h"

namespace diathlasi {

struct KeptLesson {
    Settings start;
    std::vector<LessonStep> steps;  // as Lesson::steps() gives them
    LessonOverlays overlays;
    bool travel_times = false;
    friend bool operator==(const KeptLesson&, const KeptLesson&) = default;
};

// The steps as one line, "a-30;z40;a45": "a" and an angle, "z" and a zoom.
std::string steps_text(const std::vector<LessonStep>& steps);
// The steps of such a line; a piece that is neither is passed over.
std::vector<LessonStep> steps_of_text(const std::string& text);

// The settings file is read only up to 64 KiB, and the presentation mode's
// choice lives there too. A lesson's steps take less than 30 KiB (at most
// 1000 rays, each with a zoom change after it); longer ones are not kept.
inline constexpr std::size_t kLongestKeptSteps = 40 * 1024;

// Keeps `lesson` for the next start; false when the settings file could not
// take it.
bool keep_lesson(const KeptLesson& lesson);
// The lesson kept, if there is one that can be run.
std::optional<KeptLesson> kept_lesson();

}  // namespace diathlasi
