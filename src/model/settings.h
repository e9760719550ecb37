#pragma once
// The two settings a lesson runs with: where the gradient and zoom scroll
// bars stand. The windows (or a run without windows) hand them to the model
// with every call that needs them; the model never reads a control.

#include <cstdint>

#include "model/limits.h"

namespace diathlasi {

struct Settings {
    // The gradient k times 100. Kept as the 16-bit integer the scroll bar
    // holds: the plot's products of it are formed in 16 bits, and a uniform
    // medium is told by this setting being exactly 0, not by k.
    std::int16_t gradient = 25;
    // The zoom s: the view is 10 s units wide, 200 at the design value 20.
    std::int16_t zoom = 20;

    // k in single precision, the one place it is derived: 0.25f, and
    // 0.100000001f for the setting 10, whose rounding shows in the speeds.
    float gradient_value() const { return static_cast<float>(gradient) / 100.0f; }

    friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace diathlasi
