#pragma once
// Where the plot's user units land on a rectangle of pixels. One unit across
// is as long as one unit down, whatever the rectangle's shape, so that
// circles stay round and an angle measured on the screen is the angle the
// ray was launched at. The view keeps its top-left corner and grows to the
// right (a wide rectangle) or downward (a tall one) until the units are
// equal: nothing of the requested view is lost.

#include "surface/core/picture.h"
#include "surface/core/picture_view.h"

namespace diathlasi {

class ViewMapping {
public:
    // `view` is the scale the model set; `width` and `height` the size of
    // the rectangle it is shown on, in any pixel unit. Without
    // `equal_units` the view is stretched onto the rectangle as it is (a
    // graph of two different quantities).
    ViewMapping(const Scale& view, double width, double height, bool equal_units = true);
    // The mapping of a picture, by the rule it asks for.
    static ViewMapping of(const Picture& picture, double width, double height) {
        return ViewMapping(picture.scale(), width, height, picture.equal_units());
    }
    static ViewMapping of(const PictureView& view, double width, double height) {
        return ViewMapping(view.scale(), width, height, view.equal_units());
    }

    // The user units the rectangle shows: left and top as requested, width
    // and height extended (height negative when y grows upward).
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    double right() const { return left_ + width_; }
    double bottom() const { return top_ + height_; }

    // Pixels from the rectangle's left and top edges, and back.
    double x_px(double x) const { return (x - left_) * px_per_unit_x_; }
    double y_px(double y) const { return (y - top_) * px_per_unit_y_; }
    double x_at(double px) const { return left_ + px / px_per_unit_x_; }
    double y_at(double px) const { return top_ + px / px_per_unit_y_; }
    // Pixels per user unit, the same both ways (signs aside).
    double px_per_unit() const { return px_per_unit_x_ < 0 ? -px_per_unit_x_ : px_per_unit_x_; }

private:
    double left_, top_, width_, height_;
    double px_per_unit_x_, px_per_unit_y_;
};

}  // namespace diathlasi
