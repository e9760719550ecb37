#pragma once
// Writes a picture to a file: PNG, SVG, PDF or its data as JSON, chosen by
// the file's extension. A file is replaced only by a complete one.

#include <QSize>
#include <QString>

#include "surface/core/picture.h"
#include "surface/qt/picture_renderer.h"

class QImage;

namespace diathlasi {

enum class PictureFormat { Png, Svg, Pdf, Json, Unknown };

PictureFormat picture_format_for(const QString& file_name);

// The picture as an image of `size` logical pixels at `device_pixel_ratio`.
QImage render_picture_image(const Picture& picture, QSize size, double device_pixel_ratio,
                            const RenderStyle& style);

struct ExportResult {
    bool ok = false;
    QString error;  // in Greek, for the user, when !ok
};

// `size` is the plot area's size in logical pixels; PNG is written at that
// size times `device_pixel_ratio`, SVG and PDF as vectors of that size.
ExportResult export_picture(const Picture& picture, const QString& file_name, QSize size,
                            double device_pixel_ratio, const RenderStyle& style);

}  // namespace diathlasi
