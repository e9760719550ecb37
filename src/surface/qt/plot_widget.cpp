#include "surface/qt/plot_widget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>

#include "surface/qt/picture_renderer.h"

namespace diathlasi {

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // Repaints are coalesced by Qt: drawing thousands of operations in one
    // handler costs one repaint when the handler returns or a dialog opens.
    surface_.set_on_change([this] { update(); });

    save_action_ = new QAction(QStringLiteral("Αποθήκευση εικόνας…"), this);
    save_action_->setShortcut(QKeySequence::Save);
    copy_action_ = new QAction(QStringLiteral("Αντιγραφή εικόνας"), this);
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

void PlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    render_picture(painter, surface_.picture(), QRectF(rect()), render_style());
}

ExportResult PlotWidget::save_picture_to(const QString& file_name) const {
    return export_picture(surface_.picture(), file_name, size(), devicePixelRatioF(), render_style());
}

void PlotWidget::save_picture() {
    const QString png = QStringLiteral("Εικόνα PNG (*.png)");
    const QString svg = QStringLiteral("Διανυσματική εικόνα SVG (*.svg)");
    const QString pdf = QStringLiteral("Έγγραφο PDF (*.pdf)");
    QString filter = png;
    QString file = QFileDialog::getSaveFileName(window(), QStringLiteral("Αποθήκευση εικόνας"),
                                                QStringLiteral("diathlasi.png"), png + ";;" + svg + ";;" + pdf,
                                                &filter);
    if (file.isEmpty()) return;
    // A name typed without an extension takes the one of the chosen type.
    if (picture_format_for(file) == PictureFormat::Unknown)
        file += filter == svg ? QStringLiteral(".svg") : filter == pdf ? QStringLiteral(".pdf") : QStringLiteral(".png");
    const ExportResult result = save_picture_to(file);
    if (!result.ok) QMessageBox::warning(window(), QApplication::applicationDisplayName(), result.error);
}

void PlotWidget::copy_picture() const {
    QApplication::clipboard()->setImage(
        render_picture_image(surface_.picture(), size(), devicePixelRatioF(), render_style()));
}

}  // namespace diathlasi
