#pragma once
// Paints a Picture with QPainter: on the plot widget, into images, SVG and PDF.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QRegion>
#include <cstddef>
#include <cstdint>

#include "surface/core/picture.h"

class QPainter;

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

struct RenderStyle {
    QColor background = Qt::white;
    QColor foreground = Qt::black;  // lines and texts drawn without a colour
    QFont font;                     // texts of the default size use it as it is
    MarkScale marks;                // none scaled unless asked
};

// The plot area's default foreground colour and font, as the widget shows them.
RenderStyle default_render_style();

// Fills `target` with the background and draws the operations of the layers
// in `shown` on it, mapping the picture's scale onto the rectangle. Whatever
// lies outside is clipped. The pixels are those of rendering
// picture_of_layers(picture, shown).
void render_picture(QPainter& painter, const Picture& picture, const QRectF& target, const RenderStyle& style,
                    LayerSet shown = LayerSet::all());

// Draws the operations from `first` on (up to `last`, not included) over
// what `target` already shows, exactly as render_picture draws them:
// render_picture of a picture equals render_picture of its first n
// operations followed by this from n.
void render_picture_ops(QPainter& painter, const Picture& picture, std::size_t first, const QRectF& target,
                        const RenderStyle& style, LayerSet shown = LayerSet::all(), std::size_t last = SIZE_MAX);

// The part of `target` that drawing the operations from `first` on (of the
// layers in `shown`) can change, in the target's coordinates, rounded out to
// tiles of 64 units; empty when they draw nothing there. A ray across the
// plot gives a staircase of tiles rather than its whole bounding box.
QRegion picture_ops_region(const Picture& picture, std::size_t first, const QRectF& target, const RenderStyle& style,
                           LayerSet shown = LayerSet::all(), std::size_t last = SIZE_MAX);

}  // namespace diathlasi
