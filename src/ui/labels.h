#pragma once
// The labels of both windows: plain text that wraps at blanks, set at the
// top left, in its design place and grown where its text needs more room.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace diathlasi {

// A label named `name` (its form name) showing `text`, fitted to `design`
// (see fit_label). Without a valid `background` colour the window shows
// through; without a `font` the window's font is used.
QLabel* make_label(QWidget* parent, const char* name, const QString& text, const QRect& design,
                   const QColor& background = QColor(), const std::optional<QFont>& font = std::nullopt);

// Gives a wrapping label its design size, or more where its text needs it:
// the design sizes were made for a smaller font than a Greek sans-serif face,
// and a setting label whose number is cut off teaches nothing. The label
// grows to the right to fit its longest word and downward to fit its lines.
void fit_label(QLabel& label, QSize design);

// Gives a label `padding` pixels of room between its edges and its text and
// sizes it to the text: `width` wide, or wide enough for the text on one
// line when `width` is 0, and as tall as the wrapped lines need.
void pad_label(QLabel& label, int padding, int width = 0);

}  // namespace diathlasi
