#pragma once
// A push button whose caption wraps at blanks within the button, as a long
// caption on a tall, narrow button must.

#include <QPushButton>

namespace diathlasi {

class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace diathlasi
