/*
 * Measures window frames, sizes a window to its screen's available area, takes intervals out of a
 * span and makes the buttons' font. cover_available_screen depends on estimated_frame_margins,
 * which reads the window's own frame once it is shown and otherwise borrows the frame of another
 * visible top-level window.
 */
#include "ui/form_geometry.h"

#include <QApplication>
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
        // A window whose frame and client coincide gives null margins and is passed over; with no
        // other window to go by, no frame is allowed for.
        if (!m.isNull()) return m;
    }
    return {};
}

}  // namespace

std::vector<std::pair<double, double>> open_spans(double from, double to, std::vector<std::pair<double, double>> cuts) {
    // Sorted by start, each cut can only move `start` rightward; from 0 to 10 with cuts
    // (6,8),(2,4) this gives (0,2),(4,6),(8,10).
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<double, double>> open;
    double start = from;
    for (const auto& [first, second] : cuts) {
        // Empty or reversed cuts, and cuts ending where the open part has not yet begun (such as
        // (2,4) after (1,5)), take nothing.
        if (!(first < second) || second <= start) continue;
        // Once a cut starts at or past `to`, every later one does too.
        if (first >= to) break;
        if (first > start) open.emplace_back(start, first);
        start = second;
    }
    if (start < to) open.emplace_back(start, to);
    return open;
}

void cover_available_screen(QWidget& window) {
    QScreen* screen = window.screen();
    if (!screen) screen = QApplication::primaryScreen();
    if (!screen) return;
    // The state flags are cleared so that the plain geometry set below is what the window takes.
    window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    const QRect area = screen->availableGeometry();
    const QMargins m = estimated_frame_margins(window);
    // The frame is taken off the area so that the outer size, frame included, matches it.
    window.resize(area.size().shrunkBy(m));
    // move() places the frame's top-left corner of a top-level window.
    window.move(area.topLeft());
}

QFont button_font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(13.5);
    return font;
}

}  // namespace diathlasi
