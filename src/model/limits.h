#pragma once
// What a lesson accepts, the same in the window, on the command line and on
// the page: each face checks its input against these and says so in its own
// words, and the lesson itself refuses what lies beyond them.

#include <cstddef>
#include <cstdint>
#include <string>

namespace diathlasi {

// The gradient setting (the coefficient times 100), at the bar's top and bottom.
inline constexpr std::int16_t kGradientSettingMin = -10;
inline constexpr std::int16_t kGradientSettingMax = 30;
// The zoom setting: the view is 10 times this many units wide.
inline constexpr std::int16_t kZoomSettingMin = 1;
inline constexpr std::int16_t kZoomSettingMax = 100;
// New rays given since a lesson's start (its own first ray not counted):
// beyond this a picture of rays is a grey blur that still costs memory and
// time at every zoom change.
inline constexpr std::size_t kMaxNewRays = 1000;
// The thin layers' thickness in plot units: thinner adds nothing a screen
// can show, thicker is a handful of layers across the widest view.
inline constexpr double kThinnestLayer = 0.01;
inline constexpr double kThickestLayer = 50;

// The limits above as one JSON object, for the page's controls, with the
// thin layers' slider (its last position and where it starts):
// {"gradient":[-10,30],"zoom":[1,100],"new_rays":1000,"thickness":[0.01,50],
//  "thickness_slider":[100,20]}.
std::string limits_json();

}  // namespace diathlasi
