#pragma once
// Writes a picture to a file: PNG, SVG, PDF or its data as JSON, chosen by
// the file's extension (see export_formats.h). A file is replaced only by a
// complete one, and only an ordinary file is replaced.

#include <QSize>
#include <QString>
#include <string>
#include <string_view>

#include "surface/core/picture_view.h"
#include "surface/core/sheet.h"
#include "surface/qt/picture_renderer.h"

class QImage;

namespace diathlasi {

// The most pixels an image the window keeps or hands on (the plot's image,
// the clipboard's picture) may have: 64 MiB of them, more than a 5K screen
// shows at twice its ratio. A window made larger than that, however large,
// is shown from an image at a lower ratio, scaled up.
inline constexpr qint64 kMaxWindowImagePixels = qint64{1} << 24;

// The device pixel ratio for an image of `size` logical pixels: `ratio`,
// or less where that would exceed kMaxWindowImagePixels.
double bounded_pixel_ratio(QSize size, double ratio);

// The picture as an image of `size` logical pixels at `device_pixel_ratio`.
QImage render_picture_image(const PictureView& picture, QSize size, double device_pixel_ratio,
                            const RenderStyle& style);

// The same, bounded: beyond kMaxWindowImagePixels at a lower ratio, its
// marks painted in its own pixels.
QImage render_bounded_image(const PictureView& picture, QSize size, double device_pixel_ratio,
                            const RenderStyle& style);

// The handout's parts where `sheet` puts them, on the sheet's background;
// each part clipped to its place.
void render_sheet(QPainter& painter, const Handout& handout, const SheetLayout& sheet, const RenderStyle& style);

// The same as an image of the sheet's size at `device_pixel_ratio`, or at
// less where that would exceed kMaxWindowImagePixels.
QImage render_sheet_image(const Handout& handout, const SheetLayout& sheet, double device_pixel_ratio,
                          const RenderStyle& style);

// The paper a teacher here prints on: Letter where the system's locale
// measures in the units of the United States, A4 everywhere else.
Paper paper_of_system();

struct ExportResult {
    bool ok = false;
    QString error;  // one line in the interface's language, for the user, when !ok
};

// A file name as a message quotes it: on one line, cut, with control
// characters and bytes that are not UTF-8 escaped, so that the message says
// which file was meant and the terminal is never told to do anything.
QString quoted_file_name(const std::string& file_name_bytes);
QString quoted_file_name(const QString& file_name);

// `size` is the plot area's size in logical pixels; PNG is written at that
// size times `device_pixel_ratio`, SVG as a vector of that size, PDF on
// `paper`. `json_extra` goes into a JSON file only (ExportRequest::json_extra).
// With `handout`, every kind of file but JSON lays it out on a sheet instead
// (ExportRequest::handout).
ExportResult export_picture(const PictureView& picture, const QString& file_name, QSize size, double device_pixel_ratio,
                            const RenderStyle& style, std::string_view json_extra = {},
                            const Handout* handout = nullptr, Paper paper = Paper::A4);

// The same for a name given as bytes, as on the command line: a name that is
// not UTF-8 is refused, since it could only be written under another one.
ExportResult export_picture(const PictureView& picture, const std::string& file_name_bytes, QSize size,
                            double device_pixel_ratio, const RenderStyle& style, std::string_view json_extra = {},
                            const Handout* handout = nullptr, Paper paper = Paper::A4);

}  // namespace diathlasi
