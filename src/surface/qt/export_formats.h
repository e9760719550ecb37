#pragma once
// The kinds of file a picture is written to. One table holds them all; the
// save dialog's list of types, the command line's check of a name, the
// message that lists the allowed extensions and the writing itself all read
// it, so a new kind of file is one more row.

#include <QSize>
#include <QString>
#include <string_view>
#include <vector>

#include "surface/core/picture_view.h"
#include "surface/core/sheet.h"
#include "surface/qt/picture_renderer.h"

class QIODevice;

namespace diathlasi {

// What is to be written. `size` is the plot area's size in logical pixels;
// images have that many times `device_pixel_ratio` pixels, vector files are
// of that size.
struct ExportRequest {
    const PictureView& picture;
    QSize size;
    double device_pixel_ratio = 1.0;
    const RenderStyle& style;
    // Further members of the JSON file's top-level object (see
    // write_picture_json); the other kinds of file leave them out.
    std::string_view json_extra = {};
    // With a handout, images and SVG lay it out on a sheet of their own
    // (image_sheet) and a PDF on its paper (paper_sheet); the JSON file
    // still holds `picture`. Without one, images and SVG are the picture
    // alone, and a PDF the picture alone on its paper.
    const Handout* handout = nullptr;
    Paper paper = Paper::A4;
};

// Writes the whole file to `out`. False when the contents could not be
// made; failures of `out` itself are looked for by whoever owns it, since
// not every library reports them.
using ExportWriter = bool (*)(const ExportRequest& request, QIODevice& out);

struct ExportFormat {
    QString extension;        // without the dot, lower case
    const char* filter_text;  // the type's name in the save dialog, Greek, through translation
    ExportWriter write;

    // "PNG image (*.png)" in the interface's language.
    QString dialog_filter() const;
};

// In the order the save dialog offers them; the first is the usual one.
const std::vector<ExportFormat>& export_formats();

// The kind of file a name asks for by its extension (any case); null for
// none.
const ExportFormat* export_format_for(const QString& file_name);

// The extensions as a list for a message: ".png, .svg, .pdf" then
// `last_separator` then ".json".
QString export_extension_list(const QString& last_separator);

// Writes the picture in `format` to `out` and tells whether every byte
// reached it: a short write anywhere counts, even where the library that
// made the file went on as if nothing had happened.
bool write_picture(const ExportFormat& format, const ExportRequest& request, QIODevice& out);

}  // namespace diathlasi
