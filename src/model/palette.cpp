#include "model/palette.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/constants.h"
#include "model/lesson_overlays.h"
#include "model/overlays.h"
#include "model/survey_picture.h"
#include "surface/core/axes.h"

namespace diathlasi {

namespace {

// The travel-time curve's own colour (travel_times.cpp).
constexpr Rgb kTravelCurveColor{30, 30, 160};

// The contrast palette. The grounds are light, so that every mark is dark:
// each at least 3:1 against the lightest of the grounds it lies on, a
// lightness of its own among the marks it shares a picture with, so that
// they stay apart in grey, and a hue each that still differs when red,
// green or blue cones are missing.
constexpr Rgb kContrastMedium{225, 235, 215};
constexpr Rgb kContrastNoSpeed{215, 215, 215};
constexpr Rgb kContrastSlowLayer{248, 242, 220};
constexpr Rgb kContrastFastLayer{200, 215, 230};

constexpr std::array<std::pair<Rgb, Rgb>, 15> kContrast{{
    {kMediumColor, kContrastMedium},
    {kNoSpeedColor, kContrastNoSpeed},
    {kSlowLayerColor, kContrastSlowLayer},
    {kFastLayerColor, kContrastFastLayer},
    {kSourceColor, {175, 0, 30}},  // the straight ray's too
    {kFrontColor, {0, 82, 0}},
    {kPlusHalfColor, {0, 115, 115}},
    {kMinusHalfColor, {0, 0, 150}},
    {kExactFrontColor, {100, 0, 120}},
    {kLayeredRayColor, {190, 90, 0}},
    {kGeophoneColor, {45, 15, 0}},
    {kPickColor, {175, 0, 30}},
    {kFitColor, {190, 90, 0}},
    {kTravelCurveColor, {0, 0, 110}},
    {kAxesColor, {40, 40, 40}},
}};

const Rgb* contrast_of(Rgb color) {
    for (const auto& [own, contrast] : kContrast)
        if (own == color) return &contrast;
    return nullptr;
}

// The shades between the slowest and the fastest layer: the same share of
// the way between the contrast palette's two.
std::optional<Rgb> layer_shade(Rgb c) {
    const Rgb a = kSlowLayerColor, b = kFastLayerColor;
    const double t = double(a.r - c.r) / double(a.r - b.r);
    if (!(t >= 0 && t <= 1)) return std::nullopt;
    const auto near = [t](int from, int to, int v) { return std::abs(from + (to - from) * t - v) <= 1.0; };
    if (!near(a.g, b.g, c.g) || !near(a.b, b.b, c.b)) return std::nullopt;
    const auto mix = [t](int from, int to) { return static_cast<std::uint8_t>(std::lround(from + (to - from) * t)); };
    const Rgb p = kContrastSlowLayer, q = kContrastFastLayer;
    return Rgb{mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b)};
}

// A colour a third of the way to white: the faint picture of the gradient
// before stays behind the lesson but can still be made out at the back.
Rgb lifted(Rgb c) {
    const auto lift = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) / 3); };
    return Rgb{lift(c.r), lift(c.g), lift(c.b)};
}

}  // namespace

Rgb palette_color(Palette palette, Rgb color) {
    if (palette == Palette::Lesson) return color;
    if (const Rgb* c = contrast_of(color)) return *c;
    if (const auto shade = layer_shade(color)) return *shade;
    // The faint picture: its colours are the lesson's taken most of the way
    // to white (black for what the lesson draws in the foreground).
    if (color == faint_color(Rgb{0, 0, 0})) return lifted(Rgb{0, 0, 0});
    for (const auto& [own, contrast] : kContrast)
        if (color == faint_color(own)) return lifted(contrast);
    return color;
}

std::string_view palette_name(Palette palette) { return palette == Palette::Contrast ? "contrast" : "lesson"; }

std::optional<Palette> palette_named(std::string_view name) {
    if (name == "lesson") return Palette::Lesson;
    if (name == "contrast") return Palette::Contrast;
    return std::nullopt;
}

std::vector<PaletteGround> palette_grounds() {
    const Rgb white{255, 255, 255};
    const std::vector<Rgb> plot_marks{kSourceColor,     kFrontColor,      kPlusHalfColor, kMinusHalfColor,
                                      kExactFrontColor, kLayeredRayColor, kGeophoneColor, kAxesColor};
    return {
        {kMediumColor, plot_marks},
        {kSlowLayerColor, plot_marks},
        {kFastLayerColor, plot_marks},
        {white, plot_marks},
        {white, {kFrontColor, kTravelCurveColor, kPickColor, kFitColor, kAxesColor}},
    };
}

std::vector<std::vector<Rgb>> palette_mark_groups() {
    return {
        // The plot: the lesson's marks and the overlays laid on them.
        {kSourceColor, kFrontColor, kPlusHalfColor, kMinusHalfColor, kExactFrontColor, kLayeredRayColor,
         kGeophoneColor},
        // The travel-time plot.
        {kFrontColor, kTravelCurveColor, kPickColor, kFitColor, kAxesColor},
    };
}

}  // namespace diathlasi
