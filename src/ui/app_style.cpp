#include "ui/app_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace diathlasi {

namespace {

void draw_focus_ring(const QStyleOption& option, QPainter& painter) {
    if (!(option.state & QStyle::State_HasFocus)) return;
    const QRect r = option.rect;
    const int w = std::min({kFocusRingWidth, r.width() / 2, r.height() / 2});
    if (w <= 0) return;
    // Four strips rather than a stroked rectangle: whole pixels, no
    // antialiased edge, the same at any pen setting the base style left.
    const QColor ring = option.palette.color(QPalette::Highlight);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), ring);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), ring);
    painter.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), ring);
    painter.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), ring);
}

}  // namespace

FocusRingStyle::FocusRingStyle(QStyle* base) : QProxyStyle(base) {}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && option && painter) draw_focus_ring(*option, *painter);
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ScrollBar || control == CC_ToolButton) && option && painter) draw_focus_ring(*option, *painter);
}

void install_app_style() {
    if (qobject_cast<FocusRingStyle*>(QApplication::style())) return;
    // A fresh copy of the style in use (the desktop's, or one chosen with
    // -style) becomes the base; the one in use is let go by the application.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new FocusRingStyle(base));
}

}  // namespace diathlasi
