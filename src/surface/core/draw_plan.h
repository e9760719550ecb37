#pragma once
// What a Picture becomes on a device, decided once for every back end: which
// operations are drawn and which passed over, where segments are clipped,
// the margin beyond the target, which texts are too far outside to reach it,
// the box that erases the whole corner label before it, which texts are left
// out because they would write over one already painted, how much larger the
// marks of a layer are painted, and the device pixel ratio. A back end (the
// painter of the window and the files, the page's canvas) draws the
// primitives it is handed in their order and decides nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "surface/core/picture.h"
#include "surface/core/picture_view.h"

namespace diathlasi {

// How much larger than drawn the marks of some layers are painted: on a
// projector a one-pixel front line and a five-pixel source are lost from the
// back of the room. Only the painting changes; the operations, their
// coordinates and their order stay as the model drew them.
struct MarkScale {
    double line_width = 1;  // the width of every line
    double point_size = 1;  // the size of every point (a one-pixel point becomes a dot)
    double text_size = 1;   // the size of every text, the default size included
    // The size of every box, grown from its first corner: the box that
    // clears the corner label must cover the larger label too.
    double box_size = 1;
    LayerSet layers = LayerSet::none();  // the layers painted larger

    // The look of the plot in presentation mode: the lesson's own marks
    // (fronts, rays, labels and the physics drawn beside them) larger; the
    // medium and the overlays, which lay themselves out, as they are.
    static MarkScale presentation();
    // The factor of a kind of mark in `layer`: 1 where the layer is not scaled.
    double line_of(Layer layer) const { return layers.contains(layer) ? line_width : 1; }
    double point_of(Layer layer) const { return layers.contains(layer) ? point_size : 1; }
    double text_of(Layer layer) const { return layers.contains(layer) ? text_size : 1; }
    double box_of(Layer layer) const { return layers.contains(layer) ? box_size : 1; }
};

struct PlanPoint {
    double x = 0, y = 0;
};

// A rectangle kept as its corner and its extent, with the arithmetic of the
// painter's own rectangles step for step: edges computed the same way land
// on the same pixels in every back end.
struct PlanRect {
    double x = 0, y = 0, w = 0, h = 0;

    static PlanRect of_corners(PlanPoint a, PlanPoint b) { return {a.x, a.y, b.x - a.x, b.y - a.y}; }
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool is_empty() const { return w <= 0 || h <= 0; }
    bool is_null() const { return w == 0 && h == 0; }
    // Edges included.
    bool contains(PlanPoint p) const;
    PlanRect normalized() const;
    PlanRect adjusted(double dx1, double dy1, double dx2, double dy2) const {
        return {x + dx1, y + dy1, w + dx2 - dx1, h + dy2 - dy1};
    }
    // An empty rectangle at (0, 0) when they do not overlap.
    PlanRect intersected(const PlanRect& r) const;
    PlanRect united(const PlanRect& r) const;
    PlanRect scaled(double ratio) const {
        return ratio == 1 ? *this : PlanRect{x * ratio, y * ratio, w * ratio, h * ratio};
    }
};

// The colour of a primitive: the operation's own, or the device's foreground.
struct PlanColor {
    Rgb rgb;
    bool foreground = false;
};

// What a back end is handed, in device units (the target's units times the
// ratio). Its base methods draw nothing.
class PrimitiveSink {
public:
    virtual ~PrimitiveSink() = default;
    // The whole target is filled with the background, except `kept` where it
    // is not empty: the first box drawn covers that part anyway.
    virtual void background(const PlanRect& target, const PlanRect& kept) {
        (void)target;
        (void)kept;
    }
    // A rectangle filled without smoothing.
    virtual void fill(const PlanRect& rect, PlanColor color) {
        (void)rect;
        (void)color;
    }
    // A smoothed filled circle `diameter` across.
    virtual void dot(PlanPoint centre, double diameter, PlanColor color) {
        (void)centre;
        (void)diameter;
        (void)color;
    }
    // A segment without smoothing, with flat ends; dashes and dots start
    // afresh at `a`, in lengths of the line's width.
    virtual void segment(PlanPoint a, PlanPoint b, double width, LineStyle style, PlanColor color) {
        (void)a;
        (void)b;
        (void)width;
        (void)style;
        (void)color;
    }
    // A smoothed text with its top-left corner at `at`, in the font of
    // `font_points` (0: the device's default) times `factor`, times the
    // ratio.
    virtual void text(PlanPoint at, const std::string& text, float font_points, double factor, PlanColor color) {
        (void)at;
        (void)text;
        (void)font_points;
        (void)factor;
        (void)color;
    }
};

// Where a back end's letters land: the box of `text` with its top-left
// corner at `at`, in the target's units, in the font of `font_points` (0:
// the default) times `factor`.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual PlanRect text_box(const std::string& text, float font_points, double factor, PlanPoint at) const = 0;
};

// The boxes of the texts painted so far, where they still show. A text
// that would overlap one of them is left out: labels run together when the
// fronts crowd (a falling speed, a view zoomed out, a phone's width), and a
// label half written over another reads as neither. A box filled over a
// text takes its part away, so the corner label of a new angle, or the key
// laid over the plot, is never kept out by what it covers.
class TextRoom {
public:
    // Whether `box` overlaps no text still showing.
    bool fits(const PlanRect& box) const;
    void take(const PlanRect& box) { shown_.push_back(box); }
    // `fill` painted over: what lies under it no longer shows.
    void cover(const PlanRect& fill);
    void clear() { shown_.clear(); }
    const std::vector<PlanRect>& shown() const { return shown_; }

private:
    std::vector<PlanRect> shown_;
};

struct PlanOptions {
    MarkScale marks;
    LayerSet shown = LayerSet::all();
    // Device pixels per unit of the target. A painter that scales by itself
    // is handed 1.
    double ratio = 1;
    // Whether the background comes first (a whole picture, not operations
    // added over what is already there).
    bool background = true;
    // The operations planned end before this one: a run of a picture drawn
    // in its place among others, without copying it out.
    std::size_t end = SIZE_MAX;
    // The texts already on the device, for a caller that paints several
    // pictures one over another and then adds to them; the plan adds what
    // it paints. Without it the plan starts from the texts of the picture's
    // operations before `first`.
    TextRoom* room = nullptr;
};

// Hands `sink` the primitives of the operations of `picture` (a picture, or
// several composed as one view) from `first` on, mapped onto `target` (equal units across and down where the picture
// asks for them). The operations of a hidden layer are passed over as if
// they were not in the picture at all.
void plan_picture(const PictureView& picture, std::size_t first, const PlanRect& target, const PlanOptions& options,
                  const TextMeasure& measure, PrimitiveSink& sink);

// How far beyond the target a segment or a dot is still let through before
// clipping, in the target's units: wider than any pen, so that clipped ends
// stay outside.
inline constexpr double kPlanMargin = 16;

}  // namespace diathlasi
