#pragma once
// Paints a Picture with QPainter: on the plot widget, into images, SVG and PDF.

#include <QColor>
#include <QFont>
#include <QRectF>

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

// Fills `target` with the background and draws the operations on it, mapping
// the picture's scale onto the rectangle. Whatever lies outside is clipped.
void render_picture(QPainter& painter, const Picture& picture, const QRectF& target,
                    const RenderStyle& style);

}  // namespace diathlasi
