#include "ui/intro_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "ui/labels.h"

namespace diathlasi {

const char* const kIntroText = QT_TRANSLATE_NOOP(
    "diathlasi::IntroWindow",
    "Στο πρόγραμμα αυτό παρουσιάζονται τα μέτωπα κύματος και οι ακτίνες "
    "για μια πηγή που βρίσκεται σε ένα μέσο στο οποίο η ταχύτητα αυξάνει "
    "με το βάθος. Μπορούμε να φανταστούμε ότι το μέσο  αποτελείται από "
    "πολλά στρώματα πάχους dψ και ότι ένα στρώμα σε βάθος ψ+dψ, η ταχύτητα "
    "του κύματος είναι c+dc, όπου c η ταχύτητα σε βάθος ψ. Ένα ερώτημα: αν "
    "η ακτίνα ενός κύματος ξεκινά με κλίση μηδέν πώς θα συνεχιστεί;");

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(ink);
    painter.setBrush(ink);
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

IntroWindow::IntroWindow(std::function<void()> start_simulation) : start_simulation_(std::move(start_simulation)) {
    setObjectName(QStringLiteral("eisagogi"));
    // The first two words are Latin capitals, the other three Greek.
    setWindowTitle(tr("TA KYMATA ΓΙΑ ΑΥΞΑΝΟΜΕΝΟ ΒΑΘΟΣ"));
    resize(twips_rect(0, 0, 4680, 3135).size());
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    Command1 = new QPushButton(tr("Συνέχισε"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips_rect(7680, 120, 1695, 615));
    Command1->setFont(button_font());
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Enter continues, as the one button of the window invites: the button
    // is the default one, and the window takes the key when the button has
    // no focus.
    Command1->setAutoDefault(true);
    Command1->setDefault(true);

    // The design sizes hold; a caption that needs more room gets it.
    Label1 = make_label(this, "Label1", tr(kIntroText), twips_rect(120, 240, 7575, 3015),
                        QColor(192, 255, 192), button_font());
    Label4 = make_label(this, "Label4", tr("Διάθλαση, έκδοση %1").arg(QStringLiteral(DIATHLASI_VERSION)),
                        twips_rect(7800, 840, 1335, 735));
    // The two captions of the picture let the window show through.
    Label2 = make_label(this, "Label2", tr("Πηγή κυμάτων"), twips_rect(3720, 4920, 2295, 855), QColor(),
                        button_font());
    Label3 = make_label(this, "Label3", tr("Αρχική διεύθυνση"), twips_rect(1200, 3720, 1815, 735), QColor(),
                        button_font());

    Shape1 = new ShapeControl(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(twips_rect(360, 3960, 375, 375));

    const QColor red(255, 0, 0);
    for (LineControl* arrow : {&Line2, &Line3, &Line4}) {
        arrow->color = red;
        arrow->border_width = 3;
    }

    Form_Load();
}

void IntroWindow::Form_Load() {
    cover_available_screen(*this);
    scale_ = FormScale::of(size(), 0, 100, 100, 0);

    for (int i = 0; i < static_cast<int>(Line1.size()); ++i) {
        LineControl& layer = Line1[i];
        // Formed in double, kept in single: 2.4000000953674316 for i = 1.
        const auto y = static_cast<float>(i * 2.4);
        layer.x1 = 0;
        layer.y1 = y;
        layer.y2 = y;
        layer.x2 = 90;
    }
    Line1[25].border_width = 3;

    place(Shape1, 15, 37);
    place(Label2, 8, 34);
    Line2.x1 = 15, Line2.x2 = 35, Line2.y1 = 35, Line2.y2 = 35;
    Line3.x1 = 31, Line3.x2 = 35, Line3.y1 = 38, Line3.y2 = 35;
    Line4.x1 = 31, Line4.x2 = 35, Line4.y1 = 31, Line4.y2 = 35;
    place(Label3, 20, 43);
    update();
}

void IntroWindow::Command1_Click() {
    if (start_simulation_) start_simulation_();
}

void IntroWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void IntroWindow::place(QWidget* control, double left, double top) {
    control->move(qRound(scale_.x_px(left)), qRound(scale_.y_px(top)));
}

void IntroWindow::paint_line(QPainter& painter, const LineControl& line) const {
    QPen pen(line.color.isValid() ? line.color : palette().color(QPalette::WindowText));
    pen.setWidth(line.border_width);
    pen.setCapStyle(line.border_width > 1 ? Qt::RoundCap : Qt::SquareCap);
    painter.setPen(pen);
    // The bottom edge of the scale lies just below the last pixel row; the
    // layer at height 0 is drawn on that row rather than lost.
    const double last_row = scale_.client.height() - 1;
    painter.drawLine(QPointF(scale_.x_px(line.x1), std::min(scale_.y_px(line.y1), last_row)),
                     QPointF(scale_.x_px(line.x2), std::min(scale_.y_px(line.y2), last_row)));
}

void IntroWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const LineControl& layer : Line1) paint_line(painter, layer);
    for (const LineControl* arrow : {&Line2, &Line3, &Line4}) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        paint_line(painter, *arrow);
    }
}

}  // namespace diathlasi
