#pragma once
// The first window: a short text on a medium of thin layers, a schematic
// picture of the layers with the source and the initial direction of a ray,
// and the Continue button that starts the simulation.

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "ui/form_geometry.h"

namespace diathlasi {

// The explanatory text of the intro window, in Greek; the window shows it in
// the language of the installed translation.
extern const char* const kIntroText;

// A line of the picture, in the window's scale, which the window paints.
struct LineControl {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int border_width = 1;  // pixels
    QColor color;          // invalid: the window-text colour
};

// A filled circle within its box, in the window-text colour.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class IntroWindow : public QWidget {
    Q_OBJECT
public:
    // `start_simulation` is what Continue runs.
    explicit IntroWindow(std::function<void()> start_simulation);

    void Form_Load();
    void Command1_Click();

    // The scale that Form_Load set, by which the lines are placed.
    const FormScale& scale() const { return scale_; }

    QPushButton* Command1;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label2;
    QLabel* Label3;
    ShapeControl* Shape1;
    std::array<LineControl, 26> Line1;
    LineControl Line2, Line3, Line4;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Return and Enter press Continue.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Moves a control's top-left corner to (left, top) in the window's scale.
    void place(QWidget* control, double left, double top);
    void paint_line(class QPainter& painter, const LineControl& line) const;

    std::function<void()> start_simulation_;
    FormScale scale_;
};

}  // namespace diathlasi
