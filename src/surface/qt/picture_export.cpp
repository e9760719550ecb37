/*
 * Turns pictures and handouts into images and files. Images are kept under kMaxWindowImagePixels
 * by lowering the device pixel ratio through bounded_pixel_ratio. A sheet is painted part by part,
 * with a moved and scaled painter, or for an image through windows onto the image's own pixels.
 * export_picture picks the format from the file name, refuses an empty size, and writes through a
 * ReplacingFile that is opened, written by write_picture, then committed or discarded. Each
 * failure becomes an ExportResult whose message quotes the file name on one line.
 */
#include "surface/qt/picture_export.h"

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <cmath>
#include <utility>

#include "surface/core/one_line.h"
#include "surface/qt/export_formats.h"
#include "surface/qt/replacing_file.h"

namespace diathlasi {

QImage render_picture_image(const PictureView& picture, QSize size, double device_pixel_ratio,
                            const RenderStyle& style) {
    // The image holds size times the ratio in device pixels, while the painter, through the
    // image's ratio, works in logical units, so the target is the logical rectangle.
    QImage image(size * device_pixel_ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(device_pixel_ratio);
    QPainter painter(&image);
    render_picture(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)), style);
    return image;
}

QImage render_bounded_image(const PictureView& picture, QSize size, double device_pixel_ratio,
                            const RenderStyle& style) {
    const double ratio = bounded_pixel_ratio(size, device_pixel_ratio);
    // Without bounding this is render_picture_image; otherwise the ratio goes to render_picture,
    // which scales the clip and the texts by it, and is set on the image only once the painter has
    // finished.
    if (ratio == device_pixel_ratio) return render_picture_image(picture, size, device_pixel_ratio, style);
    QImage image(size * ratio, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        render_picture(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)), style, LayerSet::all(), ratio);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

double bounded_pixel_ratio(QSize size, double ratio) {
    // Counted in doubles, so no product of size and ratio can overflow.
    const double pixels = static_cast<double>(size.width()) * size.height() * ratio * ratio;
    // An empty size keeps its ratio, as it has no pixels to bound.
    if (size.isEmpty() || pixels <= static_cast<double>(kMaxWindowImagePixels)) return ratio;
    // Whole pixels are rounded up from the logical size times the ratio:
    // a little under the bound, so that they stay within it.
    const double bounded = std::sqrt(
        static_cast<double>(kMaxWindowImagePixels) / (static_cast<double>(size.width()) * size.height()));
    // A 5000 × 4000 size at ratio 2 has 80,000,000 pixels; sqrt(16,777,216 / 20,000,000) ≈ 0.916,
    // and times 0.999 ≈ 0.915.
    return bounded * 0.999;
}

void render_sheet(QPainter& painter, const Handout& handout, const SheetLayout& sheet, const RenderStyle& style) {
    painter.fillRect(QRectF(0, 0, sheet.width, sheet.height), style.background);
    // Each part is drawn in its own units: the painter moves to the part's corner and scales, and
    // the picture gets the part's size divided by the scale, so a part 200 wide at scale 2 is
    // drawn into 100 units.
    const auto part = [&](const PictureView& picture, const SheetPart& at, double width, double height) {
        // Absent parts and empty pictures leave the background showing.
        if (!at.present() || picture.empty()) return;
        painter.save();
        painter.translate(at.at.x, at.at.y);
        painter.scale(at.scale, at.scale);
        render_picture(painter, picture, QRectF(0, 0, width, height), style);
        painter.restore();
    };
    const auto own = [](const SheetPart& at) { return std::pair(at.at.w / at.scale, at.at.h / at.scale); };
    const auto [dw, dh] = own(sheet.drawing);
    part(handout.drawing, sheet.drawing, dw, dh);
    const auto [tw, th] = own(sheet.title);
    // The title comes from the layout's title_panel, unlike the drawing and the key, which come
    // from the handout.
    part(sheet.title_panel, sheet.title, tw, th);
    const auto [kw, kh] = own(sheet.key);
    part(handout.key, sheet.key, kw, kh);
}

QImage render_sheet_image(const Handout& handout, const SheetLayout& sheet, double device_pixel_ratio,
                          const RenderStyle& style) {
    // The sheet's size is rounded up to whole logical pixels; the fill below covers what no part
    // paints.
    const QSize size(static_cast<int>(std::ceil(sheet.width)), static_cast<int>(std::ceil(sheet.height)));
    const double ratio = bounded_pixel_ratio(size, device_pixel_ratio);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.fill(style.background);
    const auto part = [&](const PictureView& picture, const SheetPart& at) {
        if (!at.present() || picture.empty()) return;
        // The part's place is scaled to device pixels, grown to whole pixels and cut to the image,
        // so a part partly off the sheet is painted only where it lands.
        const QRect pixels = QRectF(at.at.x * ratio, at.at.y * ratio, at.at.w * ratio, at.at.h * ratio)
                                 .toAlignedRect()
                                 .intersected(image.rect());
        if (pixels.isEmpty()) return;
        // Painted through a window onto the sheet's own pixels, as onto an
        // image of its own: the drawing's pixels are those the plot shows,
        // where a painter moved across the sheet could round the ends of
        // clipped lines otherwise.
        QImage window(image.bits() + pixels.y() * image.bytesPerLine() + pixels.x() * 4, pixels.width(),
                      pixels.height(), image.bytesPerLine(), QImage::Format_RGB32);
        // The window shares the image's bytes and line length, starting at the part's corner at 4
        // bytes a pixel; with the ratio set, its painter works in logical units as on an image of
        // its own.
        window.setDevicePixelRatio(ratio);
        QPainter painter(&window);
        painter.scale(at.scale, at.scale);
        render_picture(painter, picture, QRectF(0, 0, at.at.w / at.scale, at.at.h / at.scale), style);
    };
    part(handout.drawing, sheet.drawing);
    part(sheet.title_panel, sheet.title);
    part(handout.key, sheet.key);
    // Set last, after every window's painter has finished with the shared pixels.
    image.setDevicePixelRatio(ratio);
    return image;
}

Paper paper_of_system() {
    // The system's, not the interface's: a teacher who reads the program
    // in English still prints on the paper of the country.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

QString quoted_file_name(const std::string& file_name_bytes) {
    return QString::fromStdString(one_line_value(file_name_bytes));
}

// Goes back to UTF-8 bytes and is quoted the same way.
QString quoted_file_name(const QString& file_name) { return quoted_file_name(file_name.toStdString()); }

namespace {

// Takes the name as given, so one kept as bytes is quoted from those bytes, with any invalid ones
// escaped.
template <typename Name>
ExportResult failed(const Name& file_name, const QString& why) {
    return {false, QCoreApplication::translate("diathlasi::PictureExport", "Η εικόνα δεν αποθηκεύτηκε στο «%1»: %2")
                       .arg(quoted_file_name(file_name), why)};
}

}  // namespace

ExportResult export_picture(const PictureView& picture, const QString& file_name, QSize size, double device_pixel_ratio,
                            const RenderStyle& style, std::string_view json_extra, const Handout* handout,
                            Paper paper) {
    // An unknown extension is refused before any file is touched, the message listing the allowed
    // ones.
    const ExportFormat* format = export_format_for(file_name);
    if (!format)
        return failed(
            file_name,
            QCoreApplication::translate("diathlasi::PictureExport", "άγνωστος τύπος αρχείου (επιτρέπονται %1)")
                .arg(export_extension_list(QCoreApplication::translate("diathlasi::PictureExport", ", ",
                                                                       "before the last of the allowed extensions"))));
    if (size.isEmpty())
        return failed(file_name, QCoreApplication::translate("diathlasi::PictureExport", "μηδενικό μέγεθος εικόνας"));

    // Written beside the target and put in its place only when complete.
    ReplacingFile file(file_name);
    if (!file.open_for_replacing()) return failed(file_name, file.error_text());
    // When writing fails, the file's own error is preferred to the general one, and the partial
    // file is discarded rather than committed.
    if (!write_picture(*format, ExportRequest{picture, size, device_pixel_ratio, style, json_extra, handout, paper},
                       file)) {
        const QString why = file.failed()
                                ? file.error_text()
                                : QCoreApplication::translate("diathlasi::PictureExport", "η εγγραφή απέτυχε");
        file.discard();
        return failed(file_name, why);
    }
    // Committing can still fail after a complete write; that is reported the same way.
    if (!file.commit()) return failed(file_name, file.error_text());
    return {true, {}};
}

ExportResult export_picture(const PictureView& picture, const std::string& file_name_bytes, QSize size,
                            double device_pixel_ratio, const RenderStyle& style, std::string_view json_extra,
                            const Handout* handout, Paper paper) {
    // A refused name is reported through its bytes, so the message quotes them as given.
    const QString file_name = QString::fromStdString(file_name_bytes);
    // Invalid bytes read as U+FFFD, which does not read back as they were.
    if (file_name.toStdString() != file_name_bytes)
        return failed(file_name_bytes, QCoreApplication::translate("diathlasi::PictureExport",
                                                                   "το όνομα του αρχείου δεν είναι γραμμένο σε UTF-8"));
    return export_picture(picture, file_name, size, device_pixel_ratio, style, json_extra, handout, paper);
}

}  // namespace diathlasi
