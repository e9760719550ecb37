#pragma once
// Writes a Picture as SVG while it is drawn: each primitive of the draw plan
// becomes an element at once and goes straight to the device, so a file of
// any size costs the memory of one element, not of the whole document.

#include <QRectF>
#include <QString>

#include "surface/core/picture_view.h"
#include "surface/core/sheet.h"
#include "surface/qt/picture_renderer.h"

class QIODevice;

namespace diathlasi {

// The picture on `target` (its top-left corner at (0, 0)), by the drawing
// rules of every other back end, titled `title`. False when the device
// failed.
bool write_picture_svg(const PictureView& picture, const QRectF& target, const RenderStyle& style, const QString& title,
                       QIODevice& out);

// The handout's parts where `sheet` puts them. A file has no clipping that
// every reader honours: what the drawing lets through beyond its edges is
// covered with the background before the title and the key are drawn.
bool write_sheet_svg(const Handout& handout, const SheetLayout& sheet, const RenderStyle& style, const QString& title,
                     QIODevice& out);

}  // namespace diathlasi
