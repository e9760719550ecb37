#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <algorithm>
#include <QCoreApplication>
#include <QPalette>

#include "surface/core/format.h"
#include "surface/qt/front_replay.h"
#include "ui/form_geometry.h"
#include "ui/translated_texts.h"
#include "ui/wrap_button.h"

namespace diathlasi {

namespace {

// Design places, in twips from the client area's top-left corner.
constexpr QRect kClientDesign = twips_rect(0, 0, 8055, 5115);
constexpr QRect kPicturaDesign = twips_rect(120, 120, 6135, 5535);
constexpr QRect kKymatosynDesign = twips_rect(6720, 2040, 375, 1815);
constexpr QRect kApomakrinsiDesign = twips_rect(6360, 240, 1935, 255);
constexpr QRect kXanaDesign = twips_rect(6360, 480, 2175, 1215);
constexpr QRect kCommand1Design = twips_rect(4920, 480, 1455, 855);
constexpr QRect kLabel2Design = twips_rect(6600, 4080, 975, 735);
constexpr QRect kLabel1Design = twips_rect(8280, 120, 1575, 495);

// The settings' left edge, as a single-precision percentage of the width.
constexpr float kSettingsLeft = 70.9f;

QLabel* make_label(QWidget* parent, const char* name, const QRect& place, const QColor& background) {
    auto* label = new QLabel(QString::fromLatin1(name), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, background);
    label->setPalette(p);
    label->setAutoFillBackground(true);
    return label;
}

QScrollBar* make_scroll_bar(QWidget* parent, const char* name, Qt::Orientation orientation, const QRect& place,
                            int minimum, int maximum, int value) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(place);
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    bar->setPageStep(10);
    bar->setSingleStep(1);
    // A drag of the thumb counts once, when it is let go; arrows, clicks in
    // the trough and keys count at once.
    bar->setTracking(false);
    return bar;
}

QString number(double value, const char* format) { return QString::fromStdString(format_number(value, format)); }

void set_caption(QLabel* label, const std::string& text, const QRect& design) {
    label->setText(QString::fromStdString(text));
    fit_label(*label, design.size());
}

}  // namespace

// The numbers keep the one format whatever the language; only the words
// around them are translated.
std::string gradient_label_text(float gradient) {
    return QCoreApplication::translate("diathlasi::MainWindow", "συντελεστής για ταχύτητα =%1")
        .arg(number(gradient, "0.00"))
        .toStdString();
}

std::string zoom_label_text(std::int16_t zoom) {
    //: The zoom factor; the X stands for "times".
    return QCoreApplication::translate("diathlasi::MainWindow", "κλίμακα Χ %1")
        .arg(number(static_cast<float>(zoom) / 20.0f, "0"))
        .toStdString();
}

std::string cursor_readout_text(double x, double y, const WaveModel& model) {
    if (y > model.surface_level) {
        return QCoreApplication::translate("diathlasi::MainWindow", "x = %1  πάνω από την επιφάνεια")
            .arg(number(x, "0.0"))
            .toStdString();
    }
    return QCoreApplication::translate("diathlasi::MainWindow", "x = %1  βάθος = %2  ταχύτητα = %3")
        .arg(number(x, "0.0"), number(model.surface_level - y, "0.0"), number(model.wave_speed(y), "0.0"))
        .toStdString();
}

MainLayout main_layout(QSize client) {
    // The window's scale runs 0..100 across and 100..0 from top to bottom.
    const FormScale scale = FormScale::of(client, 0, 100, 100, 0);
    const auto x = [&](double v) { return qRound(scale.x_px(v)); };
    const auto y = [&](double v) { return qRound(scale.y_px(v)); };
    const double left = kSettingsLeft;

    MainLayout l;
    l.pictura = QRect(kPicturaDesign.left(), y(100), qRound(scale.width_px(70)), qRound(scale.height_px(100)));
    l.kymatosyn = QRect(QPoint(x(left), y(62)), kKymatosynDesign.size());
    l.Label2 = QRect(QPoint(x(left), y(73)), kLabel2Design.size());
    l.Label1 = QRect(QPoint(x(left), y(99)), kLabel1Design.size());
    const int readout_left = x(left);
    l.cursor_readout = QRect(readout_left, y(45), std::max(client.width() - readout_left - 8, 1), 60);
    return l;
}

MainWindow::MainWindow(WaveModel& model, Dialogs* dialogs, StartValues start)
    : end_action([] { QCoreApplication::exit(0); }), model_(model), own_dialogs_(this) {
    setObjectName(QStringLiteral("seismoi"));
    setWindowTitle(tr("ΔΙΑΘΛΑΣΗ ΣΕ ΜΕΤΑΒΛΗΤΟ "));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kClientDesign.size());
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    // The plot area first, so that it lies below everything made after it.
    pictura = new PlotWidget(this);
    pictura->setObjectName(QStringLiteral("pictura"));
    pictura->setGeometry(kPicturaDesign);

    kymatosyn = make_scroll_bar(this, "kymatosyn", Qt::Vertical, kKymatosynDesign, -10, 30, start.gradient);
    apomakrinsi = make_scroll_bar(this, "apomakrinsi", Qt::Horizontal, kApomakrinsiDesign, 1, 100, start.zoom);

    xana = new WrapButton(tr("Δώσε νέα τιμή για αρχική κλίση"), this);
    xana->setObjectName(QStringLiteral("xana"));
    xana->setGeometry(kXanaDesign);
    xana->setFont(button_font());

    Command1 = new QPushButton(tr("ΤΕΛΟΣ"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(kCommand1Design);
    Command1->setFont(button_font());

    Label2 = make_label(this, "Label2", kLabel2Design, QApplication::palette().color(QPalette::Button));
    Label1 = make_label(this, "Label1", kLabel1Design, Qt::white);
    cursor_readout = make_label(this, "cursor_readout", QRect(), Qt::white);
    replay = new FrontReplay(pictura);
    cursor_readout->clear();

    // Keyboard use: the settings first, then the buttons. Arrows and Page
    // Up/Down move a focused scroll bar as the mouse does; Enter presses a
    // focused button.
    kymatosyn->setFocusPolicy(Qt::StrongFocus);
    apomakrinsi->setFocusPolicy(Qt::StrongFocus);
    kymatosyn->setToolTip(tr("Συντελεστής ταχύτητας: πόσο αυξάνει η ταχύτητα του κύματος σε κάθε μονάδα βάθους (από -0.10 έως 0.30)"));
    apomakrinsi->setToolTip(tr("Κλίμακα του σχεδίου: προς τα δεξιά απομακρύνεται, προς τα αριστερά πλησιάζει"));
    for (QPushButton* b : {xana, Command1}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(true);
    }
    setTabOrder(kymatosyn, apomakrinsi);
    setTabOrder(apomakrinsi, xana);
    setTabOrder(xana, Command1);

    // The point under the pointer, read off beside the plot; nothing is drawn.
    pictura->setMouseTracking(true);
    pictura->installEventFilter(this);

    // At full screen these three keep their design places over the top of
    // the plot area; they stay on top of it to stay usable.
    apomakrinsi->raise();
    xana->raise();
    Command1->raise();

    connect(kymatosyn, &QScrollBar::valueChanged, this, [this] { kymatosyn_Change(); });
    connect(apomakrinsi, &QScrollBar::valueChanged, this, [this] { apomakrinsi_Change(); });
    connect(xana, &QPushButton::clicked, this, [this] { xana_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The model speaks in the window's language: its labels, notices and prompt.
    model_.set_texts(translated_model_texts());
    model_.attach(&pictura->surface(), this, dialogs ? dialogs : &own_dialogs_);
    Form_Load();
}

MainWindow::~MainWindow() { model_.attach(nullptr, nullptr, nullptr); }

std::int16_t MainWindow::gradient_setting() const { return static_cast<std::int16_t>(kymatosyn->value()); }

std::int16_t MainWindow::zoom_setting() const { return static_cast<std::int16_t>(apomakrinsi->value()); }

void MainWindow::Form_Load() {
    model_.set_gradient_from_setting(gradient_setting());
    set_caption(Label2, gradient_label_text(model_.gradient), kLabel2Design);
    set_caption(Label1, zoom_label_text(zoom_setting()), kLabel1Design);
}

void MainWindow::start_simulation() {
    cover_available_screen(*this);
    const bool was_shown = isVisible();
    show();
    if (was_shown) raise();  // a rerun from the intro window brings it forward
    activateWindow();
    // The first show may tell the frame's size only now.
    cover_available_screen(*this);
    apply_layout(main_layout(size()));
    // The plot area repaints from its picture, so it keeps its image when
    // covered; there is nothing to switch on for that.
    model_.run_simulation();
}

void MainWindow::apply_layout(const MainLayout& layout) {
    pictura->setGeometry(layout.pictura);
    kymatosyn->setGeometry(layout.kymatosyn);
    Label2->setGeometry(layout.Label2);
    Label1->setGeometry(layout.Label1);
    fit_label(*Label2, layout.Label2.size());
    fit_label(*Label1, layout.Label1.size());
    cursor_readout->setGeometry(layout.cursor_readout);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pictura) {
        if (event->type() == QEvent::MouseMove) {
            const QPointF p = static_cast<QMouseEvent*>(event)->position();
            const Scale& s = pictura->surface().scale();
            const double x = s.left + p.x() / std::max(pictura->width(), 1) * s.width;
            const double y = s.top + p.y() / std::max(pictura->height(), 1) * s.height;
            cursor_readout->setText(QString::fromStdString(cursor_readout_text(x, y, model_)));
        } else if (event->type() == QEvent::Leave) {
            cursor_readout->clear();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::kymatosyn_Change() {
    replay->stop();  // a replay shows the old picture; the new one is drawn in full
    model_.set_gradient_from_setting(gradient_setting());
    set_caption(Label2, gradient_label_text(model_.gradient), kLabel2Design);
    // A fresh picture: the old one would only lie hidden under the medium,
    // and the band above the surface would keep the old corner label.
    pictura->surface().clear();
    start_simulation();
}

void MainWindow::apomakrinsi_Change() {
    replay->stop();
    set_caption(Label1, zoom_label_text(zoom_setting()), kLabel1Design);
    model_.redraw_plot();
}

void MainWindow::xana_Click() {
    replay->stop();
    model_.ask_launch_angle();
}

void MainWindow::Command1_Click() {
    if (end_action) end_action();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) closed_ = true;
}

}  // namespace diathlasi
