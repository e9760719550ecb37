#include "surface/qt/plot_widget.h"

#include <QPainter>

#include "surface/qt/picture_renderer.h"

namespace diathlasi {

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // Repaints are coalesced by Qt: drawing thousands of operations in one
    // handler costs one repaint when the handler returns or a dialog opens.
    surface_.set_on_change([this] { update(); });
}

PlotWidget::~PlotWidget() { surface_.set_on_change(nullptr); }

void PlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    RenderStyle style;
    style.foreground = palette().color(QPalette::WindowText);
    style.font = font();
    render_picture(painter, surface_.picture(), QRectF(rect()), style);
}

}  // namespace diathlasi
