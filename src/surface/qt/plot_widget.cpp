#include "surface/qt/plot_widget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>

#include "surface/core/replay.h"
#include "surface/qt/export_formats.h"
#include "surface/qt/picture_renderer.h"
#include "surface/qt/qt_dialogs.h"

namespace diathlasi {

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // Repaints are coalesced: drawing thousands of operations in one handler
    // costs one update request and one repaint when the handler returns or a
    // dialog opens.
    surface_.set_on_change([this] {
        if (update_pending_) return;
        update_pending_ = true;
        update();
    });

    save_action_ = new QAction(tr("Αποθήκευση εικόνας…"), this);
    save_action_->setShortcut(QKeySequence::Save);
    copy_action_ = new QAction(tr("Αντιγραφή εικόνας"), this);
    copy_action_->setShortcut(QKeySequence::Copy);
    for (QAction* action : {save_action_, copy_action_}) {
        // Anywhere in the window, not only with the plot focused.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
    }
    connect(save_action_, &QAction::triggered, this, &PlotWidget::save_picture);
    connect(copy_action_, &QAction::triggered, this, &PlotWidget::copy_picture);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

PlotWidget::~PlotWidget() { surface_.set_on_change(nullptr); }

RenderStyle PlotWidget::render_style() const {
    RenderStyle style;
    style.foreground = palette().color(QPalette::WindowText);
    style.font = font();
    return style;
}

PlotWidget::Shown PlotWidget::shown_now() const {
    const Picture& picture = surface_.picture();
    return Shown{picture.generation(), picture.scale(), size(), devicePixelRatioF()};
}

bool PlotWidget::cache_follows() const {
    const Picture& picture = surface_.picture();
    return cache_valid_ && cached_ == shown_now() && cache_.devicePixelRatio() == devicePixelRatioF() &&
           cached_ops_ <= picture.size();
}

void PlotWidget::render_into_cache() {
    const Picture& picture = surface_.picture();
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = size() * dpr;
    if (pixels.isEmpty()) return;
    const bool follows = cache_follows();
    if (follows && cached_ops_ == picture.size()) return;

    if (cache_.size() != pixels || cache_.devicePixelRatio() != dpr) {
        // The format render_picture_image renders in, so that both give the
        // same pixels.
        cache_ = QImage(pixels, QImage::Format_RGB32);
        cache_.setDevicePixelRatio(dpr);
    }
    QPainter painter(&cache_);
    const QRectF target(QPointF(0, 0), QSizeF(size()));
    if (follows)
        render_picture_ops(painter, picture, cached_ops_, target, render_style());
    else
        render_picture(painter, picture, target, render_style());
    cache_valid_ = true;
    cached_ = shown_now();
    cached_ops_ = picture.size();
}

bool PlotWidget::paint_straight_onto_window(QPainter& painter, const QRegion& region) {
    // Only where the window's pixels are an image like the one the picture
    // would be rendered into: same format, same ratio, the plot at a whole
    // pixel. There, rendering with the plot's own corner as the origin gives
    // the very pixels render_picture_image gives.
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image)
        return false;
    const QImage& window_image = *static_cast<const QImage*>(device);
    const qreal dpr = devicePixelRatioF();
    const QTransform t = painter.deviceTransform();
    const QRect plot(qRound(t.dx()), qRound(t.dy()), qRound(width() * dpr), qRound(height() * dpr));
    if (window_image.format() != QImage::Format_RGB32 || window_image.devicePixelRatio() != dpr ||
        !window_image.isDetached() || t.type() > QTransform::TxScale || t.m11() != dpr || t.m22() != dpr ||
        t.dx() != plot.x() || t.dy() != plot.y() || size() * dpr != plot.size() ||
        !window_image.rect().contains(plot))
        return false;
    // Where the painter would have been let paint: this paint's region, less
    // whatever the widgets around keep from it, in the window's pixels.
    QRegion allowed = t.map(region) & QRegion(plot);
    if (!engine->systemClip().isEmpty()) allowed &= engine->systemClip();
    painter.end();

    // The window's pixels under the plot, seen as an image of their own.
    uchar* corner = const_cast<uchar*>(window_image.constScanLine(plot.y())) + plot.x() * 4;
    QImage pixels(corner, plot.width(), plot.height(), window_image.bytesPerLine(), window_image.format());
    pixels.setDevicePixelRatio(dpr);
    QPainter on_pixels(&pixels);
    on_pixels.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    on_pixels.setClipRegion(allowed.translated(-plot.topLeft()));
    on_pixels.resetTransform();
    render_picture(on_pixels, surface_.picture(), QRectF(rect()), render_style());
    return true;
}

void PlotWidget::show_up_to_step(std::optional<int> last_step) {
    replay_limit_ = last_step;
    update();
}

void PlotWidget::paintEvent(QPaintEvent* event) {
    update_pending_ = false;
    QPainter painter(this);
    // A replay frame is a part of the picture, drawn as it stands; the
    // image of the whole picture is left as it is for when the replay ends.
    if (replay_limit_) {
        render_picture(painter, picture_up_to(surface_.picture(), *replay_limit_), QRectF(rect()), render_style());
        return;
    }
    // A fresh picture (a clear, a new scale, a new size) is rendered straight
    // into the window the first time: rendered into the image it would cost
    // the same and then a copy of every pixel. The image is made when a later
    // paint needs it, to add a ray or to repaint what was covered.
    if (!cache_follows() && !(direct_ && *direct_ == shown_now()) &&
        paint_straight_onto_window(painter, event->region())) {
        cache_valid_ = false;
        direct_ = shown_now();
        return;
    }
    render_into_cache();
    if (cache_.isNull()) return;
    // A copy of the image's pixels onto as many device pixels, region by
    // region.
    const qreal dpr = cache_.devicePixelRatio();
    for (const QRect& r : event->region())
        painter.drawImage(QRectF(r), cache_, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
}

void PlotWidget::changeEvent(QEvent* event) {
    // The foreground colour and the font are part of what is rendered.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        cache_valid_ = false;
        direct_.reset();
        update();
    }
    QWidget::changeEvent(event);
}

ExportResult PlotWidget::save_picture_to(const QString& file_name) const {
    return export_picture(surface_.picture(), file_name, size(), devicePixelRatioF(), render_style());
}

void PlotWidget::save_picture() {
    const std::vector<ExportFormat>& formats = export_formats();
    QStringList filters;
    for (const ExportFormat& format : formats) filters << format.dialog_filter();
    QString chosen = filters.front();
    QString file = ask_save_file_name(window(), tr("Αποθήκευση εικόνας"),
                                      QStringLiteral("diathlasi.") + formats.front().extension, filters, &chosen);
    if (file.isEmpty()) return;
    // A name typed without an extension takes the one of the chosen type.
    if (!export_format_for(file)) {
        const qsizetype k = filters.indexOf(chosen);
        file += QLatin1Char('.') + formats[static_cast<std::size_t>(k < 0 ? 0 : k)].extension;
    }
    const ExportResult result = save_picture_to(file);
    if (!result.ok) show_message(window(), result.error, QMessageBox::Warning);
}

void PlotWidget::copy_picture() const {
    QApplication::clipboard()->setImage(
        render_picture_image(surface_.picture(), size(), devicePixelRatioF(), render_style()));
}

}  // namespace diathlasi
