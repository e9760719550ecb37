#include "surface/qt/picture_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "surface/core/picture_json.h"

namespace diathlasi {

PictureFormat picture_format_for(const QString& file_name) {
    const QString ext = QFileInfo(file_name).suffix().toLower();
    if (ext == QLatin1String("png")) return PictureFormat::Png;
    if (ext == QLatin1String("svg")) return PictureFormat::Svg;
    if (ext == QLatin1String("pdf")) return PictureFormat::Pdf;
    if (ext == QLatin1String("json")) return PictureFormat::Json;
    return PictureFormat::Unknown;
}

QImage render_picture_image(const Picture& picture, QSize size, double device_pixel_ratio,
                            const RenderStyle& style) {
    QImage image(size * device_pixel_ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(device_pixel_ratio);
    QPainter painter(&image);
    render_picture(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)), style);
    return image;
}

namespace {

ExportResult failed(const QString& file_name, const QString& why) {
    return {false, QCoreApplication::translate("diathlasi::PictureExport", "Η εικόνα δεν αποθηκεύτηκε στο «%1»: %2").arg(file_name, why)};
}

bool write_vector(const Picture& picture, QSaveFile& file, PictureFormat format, QSize size,
                  const RenderStyle& style) {
    const QRectF target(QPointF(0, 0), QSizeF(size));
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(target);
        svg.setResolution(96);
        svg.setTitle(QCoreApplication::translate("diathlasi::PictureExport", "Διάθλαση"));
        QPainter painter;
        if (!painter.begin(&svg)) return false;
        render_picture(painter, picture, target, style);
        return painter.end();
    }
    QPdfWriter pdf(&file);
    pdf.setResolution(96);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / 96.0, size.height() * 72.0 / 96.0),
                              QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setTitle(QCoreApplication::translate("diathlasi::PictureExport", "Διάθλαση"));
    pdf.setCreator(QStringLiteral("diathlasi"));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    render_picture(painter, picture, target, style);
    return painter.end();
}

}  // namespace

ExportResult export_picture(const Picture& picture, const QString& file_name, QSize size,
                            double device_pixel_ratio, const RenderStyle& style) {
    const PictureFormat format = picture_format_for(file_name);
    if (format == PictureFormat::Unknown)
        return failed(file_name, QCoreApplication::translate("diathlasi::PictureExport", "άγνωστος τύπος αρχείου (επιτρέπονται .png, .svg, .pdf, .json)"));
    if (size.isEmpty()) return failed(file_name, QCoreApplication::translate("diathlasi::PictureExport", "μηδενικό μέγεθος εικόνας"));

    // Written beside the target and renamed over it only when complete.
    QSaveFile file(file_name);
    if (!file.open(QIODevice::WriteOnly)) return failed(file_name, file.errorString());

    bool written = false;
    switch (format) {
        case PictureFormat::Png: {
            QImageWriter writer(&file, "png");
            written = writer.write(render_picture_image(picture, size, device_pixel_ratio, style));
            break;
        }
        case PictureFormat::Svg:
        case PictureFormat::Pdf:
            written = write_vector(picture, file, format, size, style);
            break;
        case PictureFormat::Json: {
            const std::string json = picture_to_json(picture);
            written = file.write(json.data(), static_cast<qint64>(json.size())) == static_cast<qint64>(json.size());
            break;
        }
        case PictureFormat::Unknown:
            break;
    }
    if (!written || file.error() != QFileDevice::NoError) {
        const QString why = file.error() != QFileDevice::NoError ? file.errorString()
                                                                  : QCoreApplication::translate("diathlasi::PictureExport", "η εγγραφή απέτυχε");
        file.cancelWriting();
        return failed(file_name, why);
    }
    if (!file.commit()) return failed(file_name, file.errorString());
    return {true, {}};
}

}  // namespace diathlasi
