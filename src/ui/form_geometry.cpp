#include "ui/form_geometry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace diathlasi {

namespace {

QMargins frame_margins(const QWidget& w) {
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

QMargins estimated_frame_margins(const QWidget& window) {
    if (window.isVisible()) return frame_margins(window);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || !other->isWindow()) continue;
        const QMargins m = frame_margins(*other);
        if (!m.isNull()) return m;
    }
    return {};
}

}  // namespace

void cover_available_screen(QWidget& window) {
    QScreen* screen = window.screen();
    if (!screen) screen = QApplication::primaryScreen();
    if (!screen) return;
    window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized |
                                                   Qt::WindowFullScreen));
    const QRect area = screen->availableGeometry();
    const QMargins m = estimated_frame_margins(window);
    window.resize(area.size().shrunkBy(m));
    // move() places the frame's top-left corner of a top-level window.
    window.move(area.topLeft());
}

void fit_label(QLabel& label, QSize design) {
    const QFontMetrics metrics(label.font());
    const QMargins chrome = label.contentsMargins();
    int widest = 0;
    for (const QString& word : label.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    const int width = std::max(design.width(), widest + chrome.left() + chrome.right() + 2 * label.margin() + 2);
    const int height = std::max(design.height(), label.heightForWidth(width));
    label.resize(width, height);
}

QFont button_font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(13.5);
    return font;
}

}  // namespace diathlasi
