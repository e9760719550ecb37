#pragma once
// The first window: a short text on a medium of thin layers, a schematic
// picture of the layers with the source and the initial direction of a ray,
// and the Continue button that starts the simulation.

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineF>
#include <QPolygonF>
#include <QPushButton>
#include <QRectF>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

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
    // `start_simulation` is what Continue runs; `resume_lesson`, when
    // given, what the button that goes on with the lesson kept at the last
    // end runs (without it the button is hidden).
    explicit IntroWindow(std::function<void()> start_simulation, std::function<void()> resume_lesson = {});

    void Form_Load();
    void Command1_Click();

    // Lays the window out on its present client size: the picture in the
    // window's scale, the texts sized to their words with room around them,
    // and the captions where no line of the picture runs through them.
    // Form_Load does this once the window covers the screen.
    void lay_out();

    // The scale that lay_out set, by which the lines are placed.
    const FormScale& scale() const { return scale_; }

    // Where a line of the picture is painted, in client-area pixels: a layer
    // in the pieces that pass no text (a layer stops short of a caption and
    // goes on after it), any other line whole.
    std::vector<QLineF> painted_pieces(const LineControl& line) const;

    // The ray of the overlay, in client-area pixels: from the source's
    // centre, bent at each layer line, up to the top one. The window paints
    // it while `ray_toggle` is checked.
    const QPolygonF& layered_ray() const { return ray_; }
    // The launch angle of that ray in degrees, and the speed gradient of its
    // layers; one unit of its length is one unit of the window's height scale.
    static constexpr double kRayAngle = 3;
    static constexpr double kRayGradient = 0.25;
    static constexpr double kRayThickness = 2.4;

    QPushButton* Command1;
    QPushButton* resume_button;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label2;
    QLabel* Label3;
    ShapeControl* Shape1;
    QCheckBox* ray_toggle;
    std::array<LineControl, 26> Line1;
    LineControl Line2, Line3, Line4;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Return and Enter press Continue.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Moves a control's top-left corner to (left, top) in the window's scale.
    void place(QWidget* control, double left, double top);
    // A point of the window's scale in pixels; the layer at height 0 is kept
    // on the last row of the client area rather than lost below it.
    QPointF to_px(double x, double y) const;
    void lay_out_texts();
    void lay_out_captions();
    void trace_ray();
    void paint_line(class QPainter& painter, const LineControl& line) const;

    std::function<void()> start_simulation_;
    std::function<void()> resume_lesson_;
    FormScale scale_;
    std::vector<QRectF> keep_out_;  // what the layers and the ray stay clear of
    QPolygonF ray_;
};

}  // namespace diathlasi
