/*
 * Records drawing calls as operations in the surface's picture. Each draw method builds an
 * operation through make_op, which stamps it with the current width, style, layer and step and
 * applies the mirror axis. The method then sets the colour or text, adds the operation and calls
 * changed. Setters of the drawing state affect only operations drawn later.
 */
#include "surface/core/plot_surface.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace diathlasi {

void PlotSurface::set_scale(double x1, double y1, double x2, double y2) {
    const float left = static_cast<float>(x1);
    const float top = static_cast<float>(y1);
    // Width and height come from the narrowed corners, e.g. (0, 10, 20, 0) gives width 20 and
    // height -10.
    scale_ = Scale{left, top, static_cast<float>(x2) - left, static_cast<float>(y2) - top};
    // A degenerate scale would divide by zero when the picture is shown.
    if (scale_.width == 0 || !std::isfinite(scale_.width)) scale_.width = 1;
    // The fallback height is negative, like a scale whose y grows upward.
    if (scale_.height == 0 || !std::isfinite(scale_.height)) scale_.height = -1;
    picture_.set_scale(scale_);
}

// The clamp keeps the width within the single byte make_op stores it in.
void PlotSurface::set_line_width(int w) { line_width_ = std::clamp(w, 1, 255); }

void PlotSurface::set_line_style(int s) {
    // Any value other than 1 or 2 gives Solid.
    line_style_ = (s == 1) ? LineStyle::Dashed : (s == 2) ? LineStyle::Dotted : LineStyle::Solid;
}

void PlotSurface::set_font_size(double points) {
    // NaN, infinite, zero and negative sizes all fall back to 0, the default size.
    font_size_ = (std::isfinite(points) && points > 0) ? static_cast<float>(points) : 0.0f;
}

void PlotSurface::clear() {
    picture_.clear();
    changed();
}

DrawOp PlotSurface::make_op(OpKind kind, double x1, double y1, double x2, double y2) const {
    DrawOp op;
    op.kind = kind;
    if (mirror_axis_ && kind != OpKind::Text) {
        // Reflection x → 2·axis − x is done in double before narrowing, e.g. with axis 5, x = 3
        // becomes 7.
        x1 = 2 * *mirror_axis_ - x1;
        x2 = 2 * *mirror_axis_ - x2;
    }
    op.x1 = static_cast<float>(x1);
    op.y1 = static_cast<float>(y1);
    op.x2 = static_cast<float>(x2);
    op.y2 = static_cast<float>(y2);
    op.width = static_cast<std::uint8_t>(line_width_);
    op.style = line_style_;
    op.layer = layer_;
    op.step = step_;
    return op;
}

void PlotSurface::draw_point(double x, double y, Rgb color) {
    // A point stores its position as both corners.
    DrawOp op = make_op(OpKind::Point, x, y, x, y);
    op.color = color;
    picture_.add(op);
    changed();
}

void PlotSurface::draw_line(double x1, double y1, double x2, double y2) {
    DrawOp op = make_op(OpKind::Line, x1, y1, x2, y2);
    op.has_color = false;
    picture_.add(op);
    changed();
}

void PlotSurface::draw_line(double x1, double y1, double x2, double y2, Rgb color) {
    DrawOp op = make_op(OpKind::Line, x1, y1, x2, y2);
    op.color = color;
    picture_.add(op);
    changed();
}

void PlotSurface::fill_box(double x1, double y1, double x2, double y2, Rgb color) {
    DrawOp op = make_op(OpKind::Box, x1, y1, x2, y2);
    op.color = color;
    picture_.add(op);
    changed();
}

void PlotSurface::write_text(std::string_view text) {
    // Text goes at the current position with no colour of its own, and a font size of 0 means the
    // default size.
    DrawOp op = make_op(OpKind::Text, current_x_, current_y_, current_x_, current_y_);
    op.has_color = false;
    op.font_size = font_size_;
    picture_.add_text(op, std::string(text));
    changed();
}

}  // namespace diathlasi
