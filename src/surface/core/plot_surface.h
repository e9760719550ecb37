#pragma once
// The plot area as the model sees it: a user scale, a persistent drawing
// state and four drawing operations. Everything drawn lands in a Picture;
// whoever shows the picture listens for changes.

#include <functional>
#include <optional>
#include <string_view>

#include "surface/core/picture.h"
#include "surface/core/picture_view.h"

namespace diathlasi {

class PlotSurface {
public:
    // (x1, y1) is the top-left corner and (x2, y2) the bottom-right one; y
    // grows upward when y1 > y2. The values are kept in single precision.
    void set_scale(double x1, double y1, double x2, double y2);
    float scale_left() const { return scale_.left; }
    float scale_top() const { return scale_.top; }
    float scale_width() const { return scale_.width; }
    float scale_height() const { return scale_.height; }
    const Scale& scale() const { return scale_; }
    // See Picture::equal_units.
    void set_equal_units(bool on) { picture_.set_equal_units(on); }

    int line_width() const { return line_width_; }
    void set_line_width(int w);
    LineStyle line_style() const { return line_style_; }
    void set_line_style(LineStyle s) { line_style_ = s; }
    void set_line_style(int s);
    // Points; 0 means the toolkit's default size.
    float font_size() const { return font_size_; }
    void set_font_size(double points);
    float current_x() const { return current_x_; }
    float current_y() const { return current_y_; }
    void set_current_x(double x) { current_x_ = static_cast<float>(x); }
    void set_current_y(double y) { current_y_ = static_cast<float>(y); }

    // Erases the drawing; the scale and the drawing state stay.
    void clear();
    void draw_point(double x, double y, Rgb color);
    void draw_line(double x1, double y1, double x2, double y2);  // foreground colour
    void draw_line(double x1, double y1, double x2, double y2, Rgb color);
    void fill_box(double x1, double y1, double x2, double y2, Rgb color);
    // UTF-8 text with its top-left corner at (current_x, current_y).
    void write_text(std::string_view text);

    const Picture& picture() const { return picture_; }
    // The layer, and the step of the march, of what is drawn next.
    void set_layer(Layer layer, std::uint8_t step = kNoStep) {
        layer_ = layer;
        step_ = step;
    }
    Layer layer() const { return layer_; }

    // While set, every point drawn is reflected about the vertical line
    // x = axis before it is narrowed to single precision: a ray launched to
    // the left is the mirror image of its partner launched to the right.
    // Texts are placed unreflected.
    void set_mirror_axis(std::optional<double> axis) { mirror_axis_ = axis; }
    const std::optional<double>& mirror_axis() const { return mirror_axis_; }

    // Called after every change of the picture (not of the drawing state).
    void set_on_change(std::function<void()> f) { on_change_ = std::move(f); }

private:
    DrawOp make_op(OpKind kind, double x1, double y1, double x2, double y2) const;
    void changed() {
        if (on_change_) on_change_();
    }

    Picture picture_;
    Scale scale_;
    int line_width_ = 1;
    LineStyle line_style_ = LineStyle::Solid;
    float font_size_ = 0;
    float current_x_ = 0, current_y_ = 0;
    Layer layer_ = Layer::Medium;
    std::optional<double> mirror_axis_;
    std::uint8_t step_ = kNoStep;
    std::function<void()> on_change_;
};

// Keeps the drawing state for as long as it lives and puts it back when it
// goes: line width and style, font size and text position (not the layer).
// For overlays that draw in a style of their own in the middle of a lesson.
class KeepDrawingState {
public:
    explicit KeepDrawingState(PlotSurface& plot)
        : plot_(plot), width_(plot.line_width()), style_(plot.line_style()), font_(plot.font_size()),
          x_(plot.current_x()), y_(plot.current_y()) {}
    ~KeepDrawingState() {
        plot_.set_line_width(width_);
        plot_.set_line_style(style_);
        plot_.set_font_size(font_);
        plot_.set_current_x(x_);
        plot_.set_current_y(y_);
    }
    KeepDrawingState(const KeepDrawingState&) = delete;
    KeepDrawingState& operator=(const KeepDrawingState&) = delete;

private:
    PlotSurface& plot_;
    int width_;
    LineStyle style_;
    float font_;
    float x_, y_;
};

// A picture to lay over `lesson` (see compose_picture): what `draw` puts on
// a surface at the lesson's scale, framed as the lesson is (its scale and its
// rule of units). Without `draw`, an empty one: nothing to lay over it.
template <typename Draw>
Picture overlay_for(const PictureView& lesson, Draw draw) {
    PlotSurface plot;
    const Scale& s = lesson.scale();
    plot.set_scale(s.left, s.top, s.right(), s.bottom());
    draw(plot);
    Picture overlay = plot.picture();
    overlay.set_scale(lesson.scale());
    overlay.set_equal_units(lesson.equal_units());
    return overlay;
}

inline Picture overlay_for(const PictureView& lesson) {
    return overlay_for(lesson, [](PlotSurface&) {});
}

}  // namespace diathlasi
