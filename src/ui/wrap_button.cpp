/*
 * Paints a push button in two passes. First the style draws the frame and focus with the caption
 * removed; then the caption is drawn centred and word-wrapped inside the style's contents
 * rectangle.
 */
#include "ui/wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace diathlasi {

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the frame and focus; the caption is drawn here, wrapped.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A pressed or checked button moves its caption by the style's shift offsets, as a plain push
    // button's text moves.
    if (isDown() || isChecked()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
}

}  // namespace diathlasi
