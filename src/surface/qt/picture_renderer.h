#pragma once
// Paints a Picture with QPainter: on the plot widget, into images and PDF.
// What is drawn where is decided by the draw plan; this only paints it.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QRegion>
#include <cstddef>
#include <cstdint>

#include "model/palette.h"
#include "surface/core/draw_plan.h"
#include "surface/core/picture.h"

class QPainter;

namespace diathlasi {

struct RenderStyle {
    QColor background = Qt::white;
    QColor foreground = Qt::black;      // lines and texts drawn without a colour
    QFont font;                         // texts of the default size use it as it is
    MarkScale marks;                    // none scaled unless asked
    Palette palette = Palette::Lesson;  // the picture's own colours are mapped through it
};

// The font a text is painted in: the style's, at `font_points` (0: its own
// size), times `factor`. Unscaled, exactly the style's font.
QFont text_font(const RenderStyle& style, float font_points, double factor);

// Where the style's letters land, for the draw plan.
class StyleTextMeasure : public TextMeasure {
public:
    explicit StyleTextMeasure(const RenderStyle& style) : style_(style) {}
    PlanRect text_box(const std::string& text, float font_points, double factor, PlanPoint at) const override;

private:
    const RenderStyle& style_;
};

inline PlanRect to_plan_rect(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }
inline QRectF to_qrectf(const PlanRect& r) { return QRectF(r.x, r.y, r.w, r.h); }

// The plot area's default foreground colour and font, as the widget shows them.
RenderStyle default_render_style();

// The colour a planned primitive is painted in: its own through the style's
// palette, or the style's foreground where the plan leaves it to the device.
QColor plan_color(PlanColor color, const RenderStyle& style);

// Fills `target` with the background and draws the operations of the layers
// in `shown` on it, mapping the picture's scale onto the rectangle. Whatever
// lies outside is clipped. The pixels are those of rendering
// picture_of_layers(picture, shown).
// With `ratio` other than 1 the painter paints device pixels, `ratio` of
// them to a unit of the target: lines, dots and texts keep their size in
// device pixels rather than being scaled down (an image too large to keep
// at the screen's ratio, kept smaller).
// With `room`, the texts painted are added to it (see TextRoom), emptied first.
void render_picture(QPainter& painter, const PictureView& picture, const QRectF& target, const RenderStyle& style,
                    LayerSet shown = LayerSet::all(), double ratio = 1, TextRoom* room = nullptr);

// Draws the operations from `first` on (up to `last`, not included) over
// what `target` already shows, exactly as render_picture draws them:
// render_picture of a picture equals render_picture of its first n
// operations followed by this from n. With `room`, the texts already on the
// device are those in it, rather than those of the first n operations: for
// pictures painted one over another.
void render_picture_ops(QPainter& painter, const PictureView& picture, std::size_t first, const QRectF& target,
                        const RenderStyle& style, LayerSet shown = LayerSet::all(), std::size_t last = SIZE_MAX,
                        double ratio = 1, TextRoom* room = nullptr);

// The part of `target` that drawing the operations from `first` on (of the
// layers in `shown`) can change, in the target's coordinates, rounded out to
// tiles of 64 units; empty when they draw nothing there. A ray across the
// plot gives a staircase of tiles rather than its whole bounding box.
QRegion picture_ops_region(const PictureView& picture, std::size_t first, const QRectF& target,
                           const RenderStyle& style, LayerSet shown = LayerSet::all(), std::size_t last = SIZE_MAX,
                           const TextRoom* room = nullptr);

}  // namespace diathlasi
