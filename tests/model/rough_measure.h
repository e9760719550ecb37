#pragma once
// Letters measured without a font, for the tests that lay out labels.

#include <cstddef>
#include <string>

#include "surface/core/draw_plan.h"

namespace diathlasi::testing {

// Letters about as wide and as high as the desktop's at its sizes.
class RoughMeasure : public TextMeasure {
public:
    PlanRect text_box(const std::string& text, float points, double factor, PlanPoint at) const override {
        const double px = (points > 0 ? points : 9) * 96.0 / 72.0 * factor;
        std::size_t letters = 0;
        for (const char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return {at.x, at.y, 0.6 * px * static_cast<double>(letters), 1.2 * px};
    }
};

}  // namespace diathlasi::testing
