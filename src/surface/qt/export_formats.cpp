/*
 * Holds the table of export kinds, each row an extension, a translatable name for the save dialog,
 * and a writer function, together with the lookups the program reads from it. write_picture wraps
 * the target device in WriteCheck before calling the row's writer, so a short write counts as a
 * failure even when the writing library carries on. PNG and SVG lay a handout with a key or title
 * out through image_sheet. PDF always goes through paper_sheet, and JSON writes the picture
 * itself.
 */
#include "surface/qt/export_formats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "surface/core/picture_json.h"
#include "surface/qt/picture_export.h"
#include "surface/qt/svg_writer.h"

namespace diathlasi {

namespace {

// The document title written into SVG and PDF files, translated in the PictureExport context.
QString picture_title() { return QCoreApplication::translate("diathlasi::PictureExport", "Διάθλαση"); }

bool write_png(const ExportRequest& r, QIODevice& out) {
    QImageWriter writer(&out, "png");
    // A handout that has a key or a title is laid out as a sheet; otherwise the picture alone is
    // rendered at r.size.
    if (r.handout && !r.handout->drawing_only())
        return writer.write(render_sheet_image(*r.handout, image_sheet(*r.handout), r.device_pixel_ratio, r.style));
    return writer.write(render_picture_image(r.picture, r.size, r.device_pixel_ratio, r.style));
}

bool write_svg(const ExportRequest& r, QIODevice& out) {
    if (r.handout && !r.handout->drawing_only())
        return write_sheet_svg(*r.handout, image_sheet(*r.handout), r.style, picture_title(), out);
    return write_picture_svg(r.picture, QRectF(QPointF(0, 0), QSizeF(r.size)), r.style, picture_title(), out);
}

bool write_pdf(const ExportRequest& r, QIODevice& out) {
    // Without a handout, the picture alone on the paper.
    Handout alone;
    // Without a handout, the picture alone is wrapped in a local Handout, so the PDF still goes
    // through paper_sheet.
    if (!r.handout) {
        alone.drawing = r.picture;
        alone.width = r.size.width();
        alone.height = r.size.height();
    }
    const Handout& handout = r.handout ? *r.handout : alone;
    const SheetLayout sheet = paper_sheet(handout, r.paper);
    QPdfWriter pdf(&out);
    // A unit of the painter is a pixel of the sheet.
    pdf.setResolution(static_cast<int>(kSheetPxPerInch));
    // Zero printer margins, because paper_sheet already keeps kPaperMarginPx blank inside the
    // sheet.
    pdf.setPageLayout(
        QPageLayout(QPageSize(r.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
                    sheet.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setTitle(picture_title());
    pdf.setCreator(QStringLiteral("diathlasi"));
    QPainter painter;
    // If the painter cannot begin on the writer, nothing is painted and the export reports
    // failure.
    if (!painter.begin(&pdf)) return false;
    render_sheet(painter, handout, sheet, r.style);
    return painter.end();
}

bool write_json(const ExportRequest& r, QIODevice& out) {
    return write_picture_json(
        r.picture,
        [&out](std::string_view piece) {
            const auto size = static_cast<qint64>(piece.size());
            // The sink reports false on a short write, so write_picture_json can see it.
            return out.write(piece.data(), size) == size;
        },
        r.json_extra);
}

// Passes everything on to the device underneath and remembers the first
// write it did not take whole. The library writing is told every write
// succeeded: it could not do better than stop, and its own message for that
// would only add a second, vaguer line to the one the user is given.
class WriteCheck : public QIODevice {
public:
    // The device opens itself on construction, so writers can use it at once. Unbuffered passes
    // each write straight to writeData.
    explicit WriteCheck(QIODevice& out) : out_(out) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool failed() const { return failed_; }
    bool isSequential() const override { return true; }

protected:
    // Reading is not supported.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        // After the first short write, later data is dropped rather than written after a gap.
        if (!failed_ && out_.write(data, size) != size) failed_ = true;
        // Always reports the full size, so the library never stops on its own account.
        return size;
    }

private:
    QIODevice& out_;
    bool failed_ = false;
};

}  // namespace

QString ExportFormat::dialog_filter() const {
    // The result is the translated name followed by " (*.png)", using the row's extension.
    return QCoreApplication::translate("diathlasi::ExportFormats", filter_text) + QStringLiteral(" (*.") + extension +
           QLatin1Char(')');
}

const std::vector<ExportFormat>& export_formats() {
    // Built once; the pointers export_format_for returns stay valid for the rest of the run.
    static const std::vector<ExportFormat> formats = {
        {QStringLiteral("png"), QT_TRANSLATE_NOOP("diathlasi::ExportFormats", "Εικόνα PNG"), write_png},
        {QStringLiteral("svg"), QT_TRANSLATE_NOOP("diathlasi::ExportFormats", "Διανυσματική εικόνα SVG"), write_svg},
        {QStringLiteral("pdf"), QT_TRANSLATE_NOOP("diathlasi::ExportFormats", "Έγγραφο PDF"), write_pdf},
        {QStringLiteral("json"), QT_TRANSLATE_NOOP("diathlasi::ExportFormats", "Δεδομένα της εικόνας JSON"),
         write_json},
    };
    return formats;
}

const ExportFormat* export_format_for(const QString& file_name) {
    // Only the text after the last dot counts, lowered, so "a.PNG" finds png. A name without a dot
    // has an empty suffix and matches no row.
    const QString extension = QFileInfo(file_name).suffix().toLower();
    for (const ExportFormat& format : export_formats())
        if (format.extension == extension) return &format;
    return nullptr;
}

QString export_extension_list(const QString& last_separator) {
    const auto& formats = export_formats();
    QString list;
    for (std::size_t k = 0; k < formats.size(); ++k) {
        // With last_separator " or ", the result is ".png, .svg, .pdf or .json".
        if (k > 0) list += k + 1 == formats.size() ? last_separator : QStringLiteral(", ");
        list += QLatin1Char('.') + formats[k].extension;
    }
    return list;
}

bool write_picture(const ExportFormat& format, const ExportRequest& request, QIODevice& out) {
    WriteCheck checked(out);
    const bool made = format.write(request, checked);
    // Both must hold: the writer made the contents, and every byte reached out.
    return made && !checked.failed();
}

}  // namespace diathlasi
