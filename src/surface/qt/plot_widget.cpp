#include "surface/qt/plot_widget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>

#include "surface/core/replay.h"
#include "surface/qt/export_formats.h"
#include "surface/qt/picture_export.h"
#include "surface/qt/picture_renderer.h"
#include "surface/qt/qt_dialogs.h"

namespace diathlasi {

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent) {
    // The image covers every pixel of the plot.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    surface_.set_on_change([this] { picture_changed(); });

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
    contrast_action_ = new QAction(tr("Υψηλή αντίθεση"), this);
    contrast_action_->setCheckable(true);
    contrast_action_->setChecked(color_palette() == Palette::Contrast);
    addAction(contrast_action_);
    connect(contrast_action_, &QAction::triggered, this,
            [this](bool on) { set_color_palette(on ? Palette::Contrast : Palette::Lesson); });
    connect(save_action_, &QAction::triggered, this, &PlotWidget::save_picture);
    connect(copy_action_, &QAction::triggered, this, &PlotWidget::copy_picture);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

PlotWidget::~PlotWidget() { surface_.set_on_change(nullptr); }

RenderStyle PlotWidget::render_style() const {
    RenderStyle style;
    style.foreground = palette().color(QPalette::WindowText);
    style.font = font();
    if (presentation_) style.marks = MarkScale::presentation();
    style.palette = color_palette();
    return style;
}

void PlotWidget::set_presentation(bool on) {
    if (on == presentation_) return;
    const Palette before = color_palette();
    presentation_ = on;
    cache_outdated();
    emit presentation_changed(on);
    palette_shown_changed(before);
}

void PlotWidget::set_color_palette(Palette palette) {
    if (presentation_)
        set_color_palettes(window_palette_, palette);
    else
        set_color_palettes(palette, presentation_palette_);
}

void PlotWidget::set_color_palettes(Palette window, Palette presentation) {
    if (window == window_palette_ && presentation == presentation_palette_) return;
    const Palette before = color_palette();
    window_palette_ = window;
    presentation_palette_ = presentation;
    if (color_palette() != before) cache_outdated();
    contrast_action_->setChecked(color_palette() == Palette::Contrast);
    emit palette_changed(color_palette());
}

void PlotWidget::palette_shown_changed(Palette before) {
    contrast_action_->setChecked(color_palette() == Palette::Contrast);
    if (color_palette() != before) emit palette_changed(color_palette());
}

PlotWidget::Shown PlotWidget::shown_now() const {
    const Picture& lesson = surface_.picture();
    shown_runs();
    const std::uint64_t generation = overlaid_.has_overlays() ? overlaid_.generation() : lesson.generation();
    return Shown{generation, lesson.scale(), size(), devicePixelRatioF(), shown_layers_, replay_limit_, overlays_set_};
}

const std::vector<OverlaidPicture::Run>& PlotWidget::shown_runs() const {
    const Picture& lesson = surface_.picture();
    if (overlaid_.has_overlays()) return overlaid_.runs(lesson);
    lesson_run_.assign(1, OverlaidPicture::Run{&lesson, 0, lesson.size()});
    return lesson_run_;
}

std::size_t PlotWidget::shown_size() const {
    shown_runs();
    return overlaid_.has_overlays() ? overlaid_.size() : surface_.picture().size();
}

Picture PlotWidget::shown_source_copy() const {
    return overlaid_.has_overlays() ? overlaid_.flattened(surface_.picture()) : surface_.picture();
}

void PlotWidget::set_overlays(Picture under, Picture over) {
    overlays_changed(overlaid_.set_overlays(std::move(under), std::move(over)));
}

void PlotWidget::set_overlays(PictureView under, PictureView over, OverlaidPicture::Change change) {
    overlays_changed(overlaid_.set_overlays(std::move(under), std::move(over), change));
}

void PlotWidget::overlays_changed(OverlaidPicture::Change change) {
    switch (change) {
        case OverlaidPicture::Change::None: return;
        // Added to the image like the model's own new operations.
        case OverlaidPicture::Change::Grown: picture_changed(); return;
        case OverlaidPicture::Change::Replaced:
            ++overlays_set_;
            cache_outdated();
            return;
    }
}

PictureView PlotWidget::shown_view() const {
    const Picture& lesson = surface_.picture();
    PictureView runs = overlaid_.has_overlays() ? overlaid_.view(lesson) : PictureView(lesson);
    if (!shown_layers_.contains(Layer::Axes) || axes_picture().empty()) return runs;
    return compose_view(runs, axes_picture(), PictureView());
}

Picture PlotWidget::shown_picture() const {
    Picture shown = shown_source_copy();
    if (!(shown_layers_ == LayerSet::all())) shown = picture_of_layers(shown, shown_layers_);
    shown = replay_limit_ ? picture_up_to(shown, *replay_limit_) : shown;
    return shown_layers_.contains(Layer::Axes) ? compose_picture(shown, axes_picture(), Picture()) : shown;
}

LayerSet PlotWidget::layers_shown() const {
    LayerSet layers = LayerSet::none();
    for (const OverlaidPicture::Run& run : shown_runs())
        for (std::size_t n = run.from; n < run.to; ++n)
            if (shown_layers_.contains(run.picture->ops()[n].layer)) layers = layers.with(run.picture->ops()[n].layer);
    return layers;
}

void PlotWidget::picture_changed() {
    // A handler draws thousands of operations one by one; the image is
    // brought up to date once, when it returns, before the repaint it asks.
    if (sync_pending_) return;
    sync_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // First, so that overlays set by whoever listens land in this
            // same update.
            emit picture_drawn();
            // A hidden plot is rendered when it is shown.
            if (sync_pending_ && isVisible()) update(bring_cache_up_to_date());
        },
        Qt::QueuedConnection);
}

void PlotWidget::cache_outdated() {
    cache_valid_ = false;
    picture_changed();
}

QRegion PlotWidget::bring_cache_up_to_date() {
    sync_pending_ = false;
    const Shown now = shown_now();
    const std::size_t total = shown_size();
    // However large the window, the image stays bounded: beyond the bound
    // it is kept at a lower ratio, painted in its own pixels (marks keep
    // their size in them) and shown scaled up.
    const qreal dpr = bounded_pixel_ratio(size(), now.device_pixel_ratio);
    const double plan_ratio = dpr == now.device_pixel_ratio ? 1 : dpr;
    const QSize pixels = size() * dpr;
    if (pixels.isEmpty()) return {};
    const bool follows = cache_valid_ && cached_ == now && cached_ops_ <= total && can_add_over_axes(cached_ops_);
    if (follows && cached_ops_ == total) return {};

    const QRectF target(QPointF(0, 0), QSizeF(size()));
    const RenderStyle style = render_style();
    // Drawn since: added to the image as they stand, and only where they
    // land is repainted. A replay frame is a picture of its own, so there it
    // is rendered again.
    if (follows && !replay_limit_) {
        QRegion touched;
        QPainter painter(&cache_);
        // Run by run, in the order shown: the model's picture and the
        // overlays each drawn from where they are, never copied together.
        std::size_t start = 0;
        for (const OverlaidPicture::Run& run : shown_runs()) {
            const std::size_t length = run.to - run.from;
            if (start + length > cached_ops_) {
                const std::size_t from = run.from + (cached_ops_ > start ? cached_ops_ - start : 0);
                touched |= picture_ops_region(*run.picture, from, target, style, shown_layers_, run.to, &text_room_);
                render_picture_ops(painter, *run.picture, from, target, style, shown_layers_, run.to, plan_ratio,
                                   &text_room_);
            }
            start += length;
        }
        cached_ops_ = total;
        return touched;
    }

    if (cache_.size() != pixels || cache_ratio_ != dpr) {
        // The format render_picture_image renders in, so that both give the
        // same pixels; and the window's own, so that painting the image is a
        // copy of its rows.
        cache_ = QImage(pixels, QImage::Format_RGB32);
        cache_.setDevicePixelRatio(plan_ratio == 1 ? dpr : 1);
        cache_ratio_ = dpr;
    }
    {
        QPainter painter(&cache_);
        // A replay frame is a picture of its own; otherwise the lesson, its
        // overlays and the scales are drawn where they are, never copied.
        if (replay_limit_)
            render_picture(painter, shown_picture(), target, style, LayerSet::all(), plan_ratio, &text_room_);
        else
            render_picture(painter, shown_view(), target, style, shown_layers_, plan_ratio, &text_room_);
    }
    cache_valid_ = true;
    cached_ = now;
    cached_ops_ = total;
    return QRegion(rect());
}

void PlotWidget::set_layer_visible(Layer layer, bool visible) {
    const LayerSet layers = shown_layers_.set(layer, visible);
    if (layers == shown_layers_) return;
    shown_layers_ = layers;
    cache_outdated();
}

void PlotWidget::show_up_to_step(std::optional<int> last_step) {
    if (last_step == replay_limit_) return;
    replay_limit_ = last_step;
    cache_outdated();
}

void PlotWidget::paintEvent(QPaintEvent* event) {
    // Usually up to date already; a paint that comes first (the widget just
    // shown or resized, a grab) brings it up to date itself.
    const QRegion changed = bring_cache_up_to_date();
    if (!changed.isEmpty()) update(changed - event->region());
    if (cache_.isNull()) return;
    QPainter painter(this);
    const qreal dpr = cache_ratio_;
    for (const QRect& r : event->region())
        painter.drawImage(QRectF(r), cache_, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
}

void PlotWidget::changeEvent(QEvent* event) {
    // The foreground colour and the font are part of what is rendered.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) cache_outdated();
    QWidget::changeEvent(event);
}

ExportResult PlotWidget::save_picture_to(const QString& file_name) const {
    const Handout sheet = handout();
    return export_picture(handout_view(), file_name, size(), devicePixelRatioF(), render_style(),
                          json_extra_ ? json_extra_() : std::string(), &sheet, paper_);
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
    // The same sheet as a saved picture: the key beside the plot.
    const Handout sheet = handout();
    QApplication::clipboard()->setImage(
        sheet.drawing_only() ? render_bounded_image(sheet.drawing, size(), devicePixelRatioF(), render_style())
                             : render_sheet_image(sheet, image_sheet(sheet), devicePixelRatioF(), render_style()));
}

}  // namespace diathlasi
