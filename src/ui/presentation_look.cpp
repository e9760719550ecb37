/*
 * Keeps two lists of widgets, one whose fonts scale and one whose geometry grows, and applies or
 * undoes both whenever the plot's presentation state changes. On each change the fonts are set
 * first, then the window is laid out again, then the grown controls are fitted. Each control's
 * normal and grown rectangles are kept, so switching off restores the window's own placement.
 */
#include "ui/presentation_look.h"

#include <algorithm>
#include <cmath>

#include "surface/qt/plot_widget.h"
#include "surface/qt/presentation_mode.h"

namespace diathlasi {

// A font sized neither in points nor in pixels comes back unchanged.
QFont scaled_font(const QFont& font, double factor) {
    QFont scaled = font;
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        scaled.setPixelSize(qRound(font.pixelSize() * factor));
    return scaled;
}

PresentationLook::PresentationLook(PlotWidget* plot, std::function<void()> relayout, QObject* parent)
    : QObject(parent), plot_(plot), mode_(new PresentationMode(plot)), relayout_(std::move(relayout)) {
    connect(plot, &PlotWidget::presentation_changed, this, [this] {
        // Fonts go first: the relayout measures the new text sizes, and fit_sizes then grows from
        // the places it gives.
        apply_fonts();
        if (relayout_) relayout_();
        fit_sizes();
    });
}

bool PresentationLook::on() const { return plot_->presentation(); }

void PresentationLook::add_text(QWidget* widget) {
    // The font at registration is kept as normal, so repeated toggles scale from it and never
    // compound.
    texts_.push_back(Text{widget, widget->font()});
    if (on()) widget->setFont(scaled_font(texts_.back().normal, kTextFactor));
}

void PresentationLook::add_grown(QWidget* widget, QSizeF factor, Anchor anchor) {
    grown_.push_back(Grown{widget, factor, anchor, widget->geometry(), QRect()});
    fit_sizes();
}

void PresentationLook::apply_fonts() {
    for (const Text& text : texts_)
        if (text.widget) text.widget->setFont(on() ? scaled_font(text.normal, kTextFactor) : text.normal);
}

void PresentationLook::fit_sizes() {
    for (Grown& g : grown_) {
        if (!g.widget) continue;
        // Moved by the window since it was grown (or never grown): that is
        // its normal place now.
        if (g.grown.isNull() || g.widget->geometry() != g.grown) g.normal = g.widget->geometry();
        if (!on()) {
            g.grown = QRect();
            g.widget->setGeometry(g.normal);
            continue;
        }
        const QRect n = g.normal;
        // With normal 100×30 and factor (1.6, 1), the grown size is 160×30.
        const QSize size(qRound(n.width() * g.factor.width()), qRound(n.height() * g.factor.height()));
        QRect r(n.topLeft(), size);
        switch (g.anchor) {
            case Anchor::TopLeft: break;
            // With normal x from 200 to 299, a 160-wide rectangle keeps right edge 299 and starts
            // at 140.
            case Anchor::TopRight: r.moveTopRight(n.topRight()); break;
            case Anchor::BottomLeft: r.moveBottomLeft(n.bottomLeft()); break;
        }
        // Never off the top or left of the window.
        r.moveTo(std::max(r.left(), 0), std::max(r.top(), 0));
        // Remembered so the next call can tell whether the window has moved the control since.
        g.grown = r;
        g.widget->setGeometry(r);
    }
}

}  // namespace diathlasi
