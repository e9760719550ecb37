#pragma once
// The fixed numbers of the wave model, named once for every file that uses
// them. Plain values: no Qt, nothing computed at run time.

#include <numbers>

#include "surface/core/picture.h"

namespace diathlasi {

// pi as a double: the same value as 4 * atan(1), which the teaching
// material computes; the state keeps it as pi_value.
inline constexpr double kPi = std::numbers::pi;

// The speed at the surface, in the law 14.5 - k * y.
inline constexpr double kSurfaceSpeed = 14.5;

// A stored front height more than this above the surface is reported as a
// strange value.
inline constexpr double kStrangeValueMargin = 0.3;

// The ray of every simulation run, in degrees; also the prompt's first answer.
inline constexpr int kDefaultLaunchDegrees = -30;

// Rays 0..72, ray i pointing -5 i degrees; steps 0..50, step 0 the source.
inline constexpr int kRays = 73;
inline constexpr int kSteps = 51;
// Steps 0..28 are joined into front lines and labelled.
inline constexpr int kLastJoinedFront = 28;
// ray_depth and the exit tracks, 0..3500; a trace runs steps 0..3000.
inline constexpr int kRaySteps = 3501;
inline constexpr int kLastRayStep = 3000;

// The widest plot, in pixels, that the completed rays are drawn fine enough
// for: a quarter of a pixel there is the largest gap allowed between a
// chord and its arc.
inline constexpr double kMostPlotPixels = 8192;

// Colours of the picture.
inline constexpr Rgb kMediumColor{140, 195, 120};
inline constexpr Rgb kSourceColor{255, 0, 0};
inline constexpr Rgb kFrontColor{0, 255, 0};
inline constexpr Rgb kPlusHalfColor{55, 255, 0};
inline constexpr Rgb kMinusHalfColor{0, 100, 255};
inline constexpr Rgb kStraightRayColor{255, 0, 0};
inline constexpr Rgb kCornerBoxColor{255, 255, 255};
// Below the depth where the speed law reaches zero: grey, no medium.
inline constexpr Rgb kNoSpeedColor{205, 205, 205};

}  // namespace diathlasi
