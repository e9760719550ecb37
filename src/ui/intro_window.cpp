#include "ui/intro_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "model/physics.h"
#include "ui/labels.h"
#include "ui/wrap_button.h"

namespace diathlasi {

namespace {

// Room, in pixels, between the explanatory text and the edges of its box,
// and between a caption or the contact line and theirs.
constexpr int kTextPadding = 10;
constexpr int kCaptionPadding = 4;
// Room between neighbouring controls, and between a text and the layers,
// the arrow or the source.
constexpr int kGap = 12;
constexpr int kClearance = 6;
// The window's edge is kept this far from the controls at the top.
constexpr int kEdge = 8;
// Half the width of a painted line, and a pixel more for where the
// rasterizer may put it.
double reach_of(int border_width) { return border_width / 2.0 + 1; }

}  // namespace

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

IntroWindow::IntroWindow(std::function<void()> start_simulation, std::function<void()> resume_lesson)
    : start_simulation_(std::move(start_simulation)), resume_lesson_(std::move(resume_lesson)) {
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

    // Beside Continue, which starts afresh as always (and Enter presses),
    // when a lesson was kept at the last end.
    resume_button = new WrapButton(tr("Συνέχεια του προηγούμενου μαθήματος"), this);
    resume_button->setObjectName(QStringLiteral("resume"));
    resume_button->setFont(button_font());
    resume_button->setAutoDefault(false);
    resume_button->setVisible(static_cast<bool>(resume_lesson_));
    connect(resume_button, &QPushButton::clicked, this, [this] {
        if (resume_lesson_) resume_lesson_();
    });

    // lay_out gives each text its size and place.
    Label1 = make_label(this, "Label1", tr(kIntroText), twips_rect(120, 240, 7575, 3015), QColor(192, 255, 192),
                        button_font());
    Label4 = make_label(this, "Label4", tr("Διάθλαση, έκδοση %1").arg(QStringLiteral(DIATHLASI_VERSION)),
                        twips_rect(7800, 840, 1335, 735));
    // The two captions of the picture let the window show through.
    Label2 = make_label(this, "Label2", tr("Πηγή κυμάτων"), twips_rect(3720, 4920, 2295, 855), QColor(), button_font());
    Label3 = make_label(this, "Label3", tr("Αρχική διεύθυνση"), twips_rect(1200, 3720, 1815, 735), QColor(),
                        button_font());

    Shape1 = new ShapeControl(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(twips_rect(360, 3960, 375, 375));

    // Off at first: the picture asks its question before it answers it.
    ray_toggle = new QCheckBox(tr("Δείξε μια ακτίνα μέσα από τα στρώματα"), this);
    ray_toggle->setObjectName(QStringLiteral("ray_toggle"));
    ray_toggle->setFont(button_font());
    ray_toggle->resize(ray_toggle->sizeHint());
    connect(ray_toggle, &QCheckBox::toggled, this, [this] { update(); });

    const QColor red(255, 0, 0);
    for (LineControl* arrow : {&Line2, &Line3, &Line4}) {
        arrow->color = red;
        arrow->border_width = 3;
    }

    Form_Load();
}

void IntroWindow::Form_Load() {
    cover_available_screen(*this);
    lay_out();
}

void IntroWindow::lay_out() {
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
    Line2.x1 = 15, Line2.x2 = 35, Line2.y1 = 35, Line2.y2 = 35;
    Line3.x1 = 31, Line3.x2 = 35, Line3.y1 = 38, Line3.y2 = 35;
    Line4.x1 = 31, Line4.x2 = 35, Line4.y1 = 31, Line4.y2 = 35;

    lay_out_texts();
    lay_out_captions();
    keep_out_.clear();
    for (const QWidget* text :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label2),
          static_cast<QWidget*>(Label3), static_cast<QWidget*>(Command1), static_cast<QWidget*>(ray_toggle),
          static_cast<QWidget*>(resume_button)})
        if (!text->isHidden()) keep_out_.push_back(QRectF(text->geometry()).adjusted(-kClearance, -1, kClearance, 1));
    trace_ray();
    update();
}

// The explanatory text keeps its design place at the top left, at least its
// design width, and grows wider only when its lines would otherwise come down
// to the layers; Continue and the contact line stand to its right, and the
// ray's toggle under it where there is room, else under the contact line.
void IntroWindow::lay_out_texts() {
    const QRect text_design = twips_rect(120, 240, 7575, 3015);
    const QRect button_design = twips_rect(7680, 120, 1695, 615);
    const QRect contact_design = twips_rect(7800, 840, 1335, 735);
    // The lowest row a text above the layers may take.
    const int lowest = static_cast<int>(std::floor(to_px(0, 60).y() - reach_of(Line1[25].border_width))) - kGap;

    pad_label(*Label4, kCaptionPadding);
    const int column = std::max(button_design.width(), contact_design.left() - button_design.left() + Label4->width());
    const int widest = std::max(text_design.width(), width() - kEdge - column - kGap - text_design.left());
    const int toggle_height = ray_toggle->height();
    const auto bottom = [&](int w, bool with_toggle) {
        return text_design.top() + Label1->heightForWidth(w) + (with_toggle ? kGap + toggle_height : 0);
    };
    Label1->move(text_design.topLeft());
    Label1->setMargin(kTextPadding);
    bool toggle_below = true;
    int w = text_design.width();
    while (bottom(w, toggle_below) > lowest && w + 20 <= widest) w += 20;
    if (bottom(w, toggle_below) > lowest) {
        toggle_below = false;
        w = text_design.width();
        while (bottom(w, toggle_below) > lowest && w + 20 <= widest) w += 20;
    }
    pad_label(*Label1, kTextPadding, w);

    Command1->move(std::max(button_design.left(), Label1->geometry().right() + 1 + kGap), button_design.top());
    Label4->move(Command1->x() + contact_design.left() - button_design.left(),
                 std::max(contact_design.top(), Command1->geometry().bottom() + 1 + kGap / 2));
    // The kept lesson's button under the contact line, as wide as the
    // column, as tall as its wrapped caption.
    QWidget* column_bottom = Label4;
    if (resume_lesson_) {
        const int w = column;
        constexpr int kButtonPadding = 10;
        const QRect words = resume_button->fontMetrics().boundingRect(QRect(0, 0, w - 2 * kButtonPadding, 10000),
                                                                      Qt::TextWordWrap, resume_button->text());
        resume_button->setGeometry(Command1->x(), Label4->geometry().bottom() + 1 + kGap, w,
                                   words.height() + 2 * kButtonPadding);
        column_bottom = resume_button;
    }
    if (toggle_below)
        ray_toggle->move(Label1->x(), Label1->geometry().bottom() + 1 + kGap);
    else
        ray_toggle->move(Command1->x(), column_bottom->geometry().bottom() + 1 + kGap);
}

// Each caption sits centred on a layer line, which stops short of it and goes
// on after it: the captions are taller than the gap between two layers on
// most screens, and centred on one line they leave its neighbours whole. The
// source's caption takes the first line below the source, centred under it;
// the direction's caption the first line above the arrow, from its design
// left edge.
void IntroWindow::lay_out_captions() {
    pad_label(*Label2, kCaptionPadding);
    pad_label(*Label3, kCaptionPadding);
    const QRect source = Shape1->geometry();
    const double arrow_top = to_px(0, std::max({Line2.y1, Line3.y1, Line4.y1})).y() - reach_of(Line3.border_width);

    // Rows of the layers within the picture, the bottom and top ones left out.
    std::vector<double> rows;
    for (int i = 1; i + 1 < static_cast<int>(Line1.size()); ++i) rows.push_back(to_px(0, Line1[i].y1).y());

    const double half2 = Label2->height() / 2.0;
    double centre2 = source.bottom() + 1 + kClearance + half2;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)  // top down
        if (*row >= centre2) {
            centre2 = *row;
            break;
        }
    const int left2 = std::max(0, qRound(source.center().x() + 0.5 - Label2->width() / 2.0));
    Label2->move(left2, qRound(centre2 - half2));

    const double half3 = Label3->height() / 2.0;
    double centre3 = arrow_top - kClearance - half3;
    for (const double row : rows)  // bottom up
        if (row <= centre3) {
            centre3 = row;
            break;
        }
    Label3->move(qRound(scale_.x_px(20)), qRound(centre3 - half3));
}

// The overlay's medium: the window's height scale in both directions, so that
// angles on the screen are the ray's own; the top layer line is the surface
// and the layers are as thick as the lines are apart.
void IntroWindow::trace_ray() {
    ray_.clear();
    const double unit = scale_.height_px(1);
    if (!(unit > 0)) return;
    const QPointF origin = to_px(0, 60);
    const QPointF source = QRectF(Shape1->geometry()).center() + QPointF(0.5, 0.5);
    const double xs = source.x() / unit, ys = (origin.y() - source.y()) / unit;
    const double reach = (scale_.x_px(90) - source.x()) / unit;
    const physics::LayeredRay ray = physics::trace_layered_ray(kRayGradient, xs, ys, kRayAngle, kRayThickness, reach,
                                                               60);
    for (std::size_t i = 0; i < ray.x.size(); ++i) ray_ << QPointF(ray.x[i] * unit, origin.y() - ray.y[i] * unit);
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

QPointF IntroWindow::to_px(double x, double y) const {
    // The bottom edge of the scale lies just below the last pixel row.
    const double last_row = scale_.client.height() - 1;
    return QPointF(scale_.x_px(x), std::min(scale_.y_px(y), last_row));
}

std::vector<QLineF> IntroWindow::painted_pieces(const LineControl& line) const {
    const QLineF whole(to_px(line.x1, line.y1), to_px(line.x2, line.y2));
    if (whole.y1() != whole.y2()) return {whole};
    const double y = whole.y1(), reach = reach_of(line.border_width);
    std::vector<std::pair<double, double>> cuts;
    for (const QRectF& box : keep_out_)
        if (y + reach >= box.top() && y - reach <= box.bottom())
            cuts.emplace_back(box.left() - reach, box.right() + reach);
    std::vector<QLineF> pieces;
    for (const auto& [from, to] : open_spans(std::min(whole.x1(), whole.x2()), std::max(whole.x1(), whole.x2()), cuts))
        pieces.emplace_back(from, y, to, y);
    return pieces;
}

void IntroWindow::paint_line(QPainter& painter, const LineControl& line) const {
    QPen pen(line.color.isValid() ? line.color : palette().color(QPalette::WindowText));
    pen.setWidth(line.border_width);
    pen.setCapStyle(line.border_width > 1 ? Qt::RoundCap : Qt::SquareCap);
    painter.setPen(pen);
    for (const QLineF& piece : painted_pieces(line)) painter.drawLine(piece);
}

void IntroWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const LineControl& layer : Line1) paint_line(painter, layer);
    if (ray_toggle->isChecked() && ray_.size() > 1) {
        // The ray passes behind the captions as the layers do.
        QRegion open(rect());
        for (const QRectF& box : keep_out_) open -= box.adjusted(-1, -1, 1, 1).toAlignedRect();
        painter.save();
        painter.setClipRegion(open);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(QColor(0, 100, 255), 2);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPolyline(ray_);
        painter.restore();
    }
    for (const LineControl* arrow : {&Line2, &Line3, &Line4}) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        paint_line(painter, *arrow);
    }
}

}  // namespace diathlasi
