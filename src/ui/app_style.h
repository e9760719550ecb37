#pragma once
// The program's look over the desktop's own style: the control that has the
// keyboard's focus shows a ring plain enough to be seen on a projector. The
// desktop's styles mark a focused button faintly, if at all, and a focused
// scroll bar not at all.

#include <QProxyStyle>

namespace diathlasi {

// The ring's width, in device-independent pixels.
constexpr int kFocusRingWidth = 3;

// Draws what `base` draws, then a ring in the palette's highlight colour just
// inside the edge of a focused push button, tool button or scroll bar.
class FocusRingStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Null: the application's default style.
    explicit FocusRingStyle(QStyle* base = nullptr);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// Puts the focus ring over the application's style, keeping that style's
// look otherwise. Installing it again changes nothing.
void install_app_style();

}  // namespace diathlasi
