#pragma once
// Paints a Picture with QPainter: on the plot widget, into images, SVG and PDF.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QRegion>

#include "surface/core/picture.h"

class QPainter;

namespace diathlasi {

struct RenderStyle {
    QColor background = Qt::white;
    QColor foreground = Qt::black;  // lines and texts drawn without a colour
    QFont font;                     // texts of the default size use it as it is
};

// The plot area's default foreground colour and font, as the widget shows them.
RenderStyle default_render_style();

// Fills `target` with the background and draws the operations of the layers
// in `shown` on it, mapping the picture's scale onto the rectangle. Whatever
// lies outside is clipped. The pixels are those of rendering
// picture_of_layers(picture, shown).
void render_picture(QPainter& painter, const Picture& picture, const QRectF& target,
                    const RenderStyle& style, LayerSet shown = LayerSet::all());

// Draws the operations from `first` on over what `target` already shows,
// exactly as render_picture draws them: render_picture of a picture equals
// render_picture of its first n operations followed by this from n.
void render_picture_ops(QPainter& painter, const Picture& picture, std::size_t first, const QRectF& target,
                        const RenderStyle& style, LayerSet shown = LayerSet::all());

// The part of `target` that drawing the operations from `first` on (of the
// layers in `shown`) can change, in the target's coordinates, rounded out to
// tiles of 64 units; empty when they draw nothing there. A ray across the
// plot gives a staircase of tiles rather than its whole bounding box.
QRegion picture_ops_region(const Picture& picture, std::size_t first, const QRectF& target,
                           const RenderStyle& style, LayerSet shown = LayerSet::all());

}  // namespace diathlasi
