#pragma once
// Bringing a rendered image up to date when the lesson under an overlay
// grows: a new ray must go under the overlays drawn on top (the exact
// fronts, the layered rays), so it cannot simply be drawn over the image.
// Only the part of the image that the new operations reach is rendered
// again, from the whole composed picture, and with every operation that
// cannot reach that part left out, so that a new ray costs about its own
// segments and not a whole picture.

#include <QRectF>
#include <QRegion>

#include "surface/core/picture.h"
#include "surface/qt/picture_renderer.h"

class QPainter;

namespace diathlasi {

// Whether the operations of `head` (with their texts) begin `whole`.
bool starts_with(const Picture& whole, const Picture& head);

// Renders again the part of `target` that the operations of `base` from
// `base_from` on and of `over` from `over_from` on reach, showing
// compose_picture(base, under, over) there. Returns that part. The pixels
// are those of rendering the composed picture afresh.
QRegion render_overlaid_region(QPainter& painter, const Picture& base, std::size_t base_from, const Picture& under,
                               const Picture& over, std::size_t over_from, const QRectF& target,
                               const RenderStyle& style, LayerSet shown);

}  // namespace diathlasi
