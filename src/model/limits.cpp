/*
 * Writes the lesson's limits as one JSON object by plain concatenation: counts and slider
 * positions through std::to_string, real limits through a helper that trims trailing zeros. The
 * survey's geophone and noise limits are added after the slider.
 */
#include "model/limits.h"

#include "model/lesson_overlays.h"
#include "model/survey.h"
#include "surface/core/format.h"

namespace diathlasi {

std::string limits_json() {
    // Up to two decimals, none written where they are zero.
    const auto n = [](double v) {
        // For example, 50 formats as "50.00", loses both zeros to "50.", then the dot to "50";
        // 0.01 stays "0.01".
        std::string t = format_number(v, "0.00");
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
        return t;
    };
    return "{\"gradient\":[" + n(kGradientSettingMin) + "," + n(kGradientSettingMax) + "],\"zoom\":[" +
           n(kZoomSettingMin) + "," + n(kZoomSettingMax) + "],\"new_rays\":" + std::to_string(kMaxNewRays) +
           ",\"thickness\":[" + n(kThinnestLayer) + "," + n(kThickestLayer) + "],\"thickness_slider\":[" +
           std::to_string(kThicknessSteps) + "," + std::to_string(kThicknessStartPosition) +
           "],\"geophones\":" + std::to_string(kMaxGeophones) +
           ",\"default_geophones\":" + std::to_string(kDefaultGeophones) + ",\"noise\":" + n(kMaxNoise) + "}";
}

}  // namespace diathlasi
