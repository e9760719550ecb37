/*
 * Makes and sizes the wrapping labels. make_label gives a plain-text label, set at the top left,
 * its design rectangle, an optional fill colour and an optional font, then fit_label widens it to
 * its longest word and deepens it to its wrapped lines, never below the design size. pad_label
 * instead sizes a label with a margin to a given width, or to its text on one line.
 */
#include "ui/labels.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMargins>
#include <QPalette>
#include <QStringList>
#include <algorithm>

namespace diathlasi {

QLabel* make_label(QWidget* parent, const char* name, const QString& text, const QRect& design,
                   const QColor& background, const std::optional<QFont>& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(design);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (font) label->setFont(*font);
    // The default QColor is invalid, so the window shows through; auto-fill is needed for the
    // Window colour to be painted at all.
    if (background.isValid()) {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, background);
        label->setPalette(p);
        label->setAutoFillBackground(true);
    }
    fit_label(*label, design.size());
    return label;
}

void fit_label(QLabel& label, QSize design) {
    const QFontMetrics metrics(label.font());
    const QMargins chrome = label.contentsMargins();
    int widest = 0;
    // Lines break only at blanks, so the widest word is the least width that never cuts a word; a
    // 80-pixel word with no margins gives 82 even where the design asks for 65.
    for (const QString& word : label.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    const int width = std::max(design.width(), widest + chrome.left() + chrome.right() + 2 * label.margin() + 2);
    const int height = std::max(design.height(), label.heightForWidth(width));
    label.resize(width, height);
}

void pad_label(QLabel& label, int padding, int width) {
    // Set first because heightForWidth counts the margin in the height it gives.
    label.setMargin(padding);
    if (width <= 0) {
        const QMargins chrome = label.contentsMargins();
        // One pixel to spare on either side, so that rounding in the text's
        // layout never pushes its last word onto a line of its own.
        width = QFontMetrics(label.font()).horizontalAdvance(label.text()) + chrome.left() + chrome.right() +
                2 * padding + 2;
    }
    label.resize(width, label.heightForWidth(width));
}

}  // namespace diathlasi
