// The contrast palette measured as a reader's eye would: the contrast ratio
// of every mark against the grounds it lies on, and marks that share a
// picture told apart with normal sight, under simulations of the three
// kinds of dichromacy and in grey.

#include "model/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/constants.h"
#include "model/lesson_overlays.h"
#include "model/overlays.h"

namespace diathlasi {
namespace {

using Linear = std::array<double, 3>;
using Matrix = std::array<std::array<double, 3>, 3>;

double linear_channel(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Linear linear(Rgb c) { return {linear_channel(c.r), linear_channel(c.g), linear_channel(c.b)}; }

double luminance(const Linear& c) { return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; }

double contrast_ratio(Rgb a, Rgb b) {
    const double la = luminance(linear(a)), lb = luminance(linear(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE L*a*b* of linear sRGB (D65).
Linear lab(const Linear& c) {
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Dichromacy at full severity, on linear RGB (Machado, Oliveira and
// Fernandes 2009).
constexpr Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

Linear seen(Rgb c, const Matrix& m) {
    const Linear l = linear(c);
    Linear out{};
    for (int i = 0; i < 3; ++i) out[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
    return lab(out);
}

double difference(Rgb a, Rgb b, const Matrix& m) {
    const Linear p = seen(a, m), q = seen(b, m);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The lightness a grey printer keeps.
double grey_lightness(Rgb c) {
    const double y = luminance(linear(c));
    return lab(Linear{y, y, y})[0];
}

std::string name(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// The least a graphic mark needs against its ground.
constexpr double kLeastContrast = 3.0;
// Two marks a reader tells apart at a glance: CIE76 distance, and the
// difference in lightness once printed in grey.
constexpr double kLeastDifference = 10.0;
constexpr double kLeastGreyDifference = 5.0;

TEST(Palette, ContrastMarksStandOutFromEveryGroundTheyLieOn) {
    for (const PaletteGround& g : palette_grounds()) {
        const Rgb ground = palette_color(Palette::Contrast, g.ground);
        for (const Rgb mark : g.marks) {
            const double ratio = contrast_ratio(palette_color(Palette::Contrast, mark), ground);
            EXPECT_GE(ratio, kLeastContrast) << name(mark) << " on " << name(g.ground);
        }
    }
}

TEST(Palette, TheLessonsOwnColoursFallShortOfIt) {
    // What the contrast palette is for: on the lesson's own medium the rays
    // and fronts do not reach 3:1.
    int short_of_it = 0;
    const std::vector<PaletteGround> grounds = palette_grounds();
    for (const Rgb mark : grounds.front().marks)
        if (contrast_ratio(mark, kMediumColor) < kLeastContrast) ++short_of_it;
    EXPECT_GE(short_of_it, 4);
}

TEST(Palette, MarksSharingAPictureStayApartForEveryReader) {
    struct Sight {
        const char* name;
        const Matrix* matrix;
    };
    const Sight sights[] = {{"normal", &kNormal},
                            {"protanopia", &kProtanopia},
                            {"deuteranopia", &kDeuteranopia},
                            {"tritanopia", &kTritanopia}};
    for (const auto& group : palette_mark_groups()) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                const Rgb a = palette_color(Palette::Contrast, group[i]);
                const Rgb b = palette_color(Palette::Contrast, group[j]);
                for (const Sight& s : sights)
                    EXPECT_GE(difference(a, b, *s.matrix), kLeastDifference)
                        << name(group[i]) << " and " << name(group[j]) << " under " << s.name;
                EXPECT_GE(std::fabs(grey_lightness(a) - grey_lightness(b)), kLeastGreyDifference)
                    << name(group[i]) << " and " << name(group[j]) << " in grey";
            }
        }
    }
}

TEST(Palette, TheSurfaceStaysVisible) {
    // The medium against the white above the surface, in grey too.
    const Rgb medium = palette_color(Palette::Contrast, kMediumColor);
    EXPECT_GE(std::fabs(grey_lightness(medium) - grey_lightness(Rgb{255, 255, 255})), kLeastGreyDifference);
}

TEST(Palette, LayerShadesFollowTheirEnds) {
    const Rgb slow = palette_color(Palette::Contrast, kSlowLayerColor);
    const Rgb fast = palette_color(Palette::Contrast, kFastLayerColor);
    // Half way between the lesson's two is half way between the palette's.
    const auto mid = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround((a + b) / 2.0));
    };
    const Rgb half{mid(kSlowLayerColor.r, kFastLayerColor.r), mid(kSlowLayerColor.g, kFastLayerColor.g),
                   mid(kSlowLayerColor.b, kFastLayerColor.b)};
    const Rgb shade = palette_color(Palette::Contrast, half);
    EXPECT_NEAR(shade.r, (slow.r + fast.r) / 2.0, 1.5);
    EXPECT_NEAR(shade.g, (slow.g + fast.g) / 2.0, 1.5);
    EXPECT_NEAR(shade.b, (slow.b + fast.b) / 2.0, 1.5);
}

TEST(Palette, TheFaintPictureStaysFaintInTheHueOfItsMark) {
    const Rgb ray = palette_color(Palette::Contrast, kPlusHalfColor);
    const Rgb faint = palette_color(Palette::Contrast, faint_color(kPlusHalfColor));
    // Lighter than the mark, darker than the lesson's faint one.
    EXPECT_GT(grey_lightness(faint), grey_lightness(ray));
    EXPECT_LT(grey_lightness(faint), grey_lightness(faint_color(kPlusHalfColor)));
}

TEST(Palette, TheLessonPaletteAndUnknownColoursLeaveColoursAsDrawn) {
    for (const Rgb c : {kMediumColor, kPlusHalfColor, Rgb{1, 2, 3}, Rgb{255, 255, 255}})
        EXPECT_EQ(palette_color(Palette::Lesson, c), c);
    EXPECT_EQ(palette_color(Palette::Contrast, Rgb{0, 0, 0}), (Rgb{0, 0, 0}));
    EXPECT_EQ(palette_color(Palette::Contrast, Rgb{255, 255, 255}), (Rgb{255, 255, 255}));
}

TEST(Palette, NamesReadBack) {
    for (const Palette p : {Palette::Lesson, Palette::Contrast}) EXPECT_EQ(palette_named(palette_name(p)), p);
    EXPECT_FALSE(palette_named("Contrast"));
    EXPECT_FALSE(palette_named(""));
}

}  // namespace
}  // namespace diathlasi
