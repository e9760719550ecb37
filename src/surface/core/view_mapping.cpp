#include "surface/core/view_mapping.h"

#include <cmath>

namespace diathlasi {

ViewMapping::ViewMapping(const Scale& view, double width, double height, bool equal_units)
    : left_(view.left), top_(view.top), width_(view.width), height_(view.height) {
    if (!(width > 0)) width = 1;
    if (!(height > 0)) height = 1;
    // The fewer pixels per unit of the two directions fits the whole view;
    // the other direction then shows more units than asked for.
    const double across = width / std::fabs(width_);
    const double down = height / std::fabs(height_);
    if (!equal_units) {
        px_per_unit_x_ = std::copysign(across, width_);
        px_per_unit_y_ = std::copysign(down, height_);
        return;
    }
    const double px = std::fmin(across, down);
    if (across > px) width_ = std::copysign(width / px, width_);
    if (down > px) height_ = std::copysign(height / px, height_);
    px_per_unit_x_ = std::copysign(px, width_);
    px_per_unit_y_ = std::copysign(px, height_);
}

}  // namespace diathlasi
