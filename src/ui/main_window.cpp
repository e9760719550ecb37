#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "model/lesson.h"
#include "surface/core/format.h"
#include "surface/core/view_mapping.h"
#include "surface/qt/front_replay.h"
#include "surface/qt/plot_widget.h"
#include "ui/aim_by_drag.h"
#include "ui/form_geometry.h"
#include "ui/handout.h"
#include "ui/labels.h"
#include "ui/overlay_panel.h"
#include "ui/presentation_look.h"
#include "ui/ray_facts_table.h"
#include "ui/survey_panel.h"
#include "ui/translated_texts.h"
#include "ui/wrap_button.h"

namespace diathlasi {

namespace {

// Design places, in twips from the client area's top-left corner.
constexpr QRect kClientDesign = twips_rect(0, 0, 8055, 5115);
constexpr QRect kPlotDesign = twips_rect(120, 120, 6135, 5535);
constexpr QRect kGradientBarDesign = twips_rect(6720, 2040, 375, 1815);
constexpr QRect kZoomBarDesign = twips_rect(6360, 240, 1935, 255);
constexpr QRect kNewAngleButtonDesign = twips_rect(6360, 480, 2175, 1215);
constexpr QRect kEndButtonDesign = twips_rect(4920, 480, 1455, 855);
constexpr QRect kGradientLabelDesign = twips_rect(6600, 4080, 975, 735);
constexpr QRect kZoomLabelDesign = twips_rect(8280, 120, 1575, 495);

// The settings' left edge, as a single-precision percentage of the width.
constexpr float kSettingsLeft = 70.9f;

// A setting's scroll bar. QScrollBar inverts the keys of QAbstractSlider so
// that Down moves a vertical bar's thumb down, toward its larger values; on
// a horizontal bar the same inversion turns the arrows against the thumb
// (Right lowers the value and moves the thumb left). A horizontal bar here
// takes its keys uninverted: Right and Up raise the value, as the thumb
// moves. The mouse wheel keeps the scroll bar's own direction.
class SettingBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (orientation() != Qt::Horizontal) {
            QScrollBar::keyPressEvent(event);
            return;
        }
        setInvertedControls(false);
        QScrollBar::keyPressEvent(event);
        setInvertedControls(true);
    }
};

QScrollBar* make_scroll_bar(QWidget* parent, const char* name, Qt::Orientation orientation, const QRect& place,
                            int minimum, int maximum, int value) {
    auto* bar = new SettingBar(orientation, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(place);
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    bar->setPageStep(10);
    bar->setSingleStep(1);
    // A drag of the thumb counts at every value it passes: the class watches
    // the fronts stretch while the teacher drags. Each value is a whole run,
    // so where the drag ends the picture is the one that value alone gives.
    bar->setTracking(true);
    return bar;
}

QPushButton* make_button(QPushButton* button, const char* name, const QRect& place) {
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(button_font());
    return button;
}

QString number(double value, const char* format) { return QString::fromStdString(format_number(value, format)); }

void set_caption(QLabel* label, const std::string& text, const QRect& design) {
    label->setText(QString::fromStdString(text));
    fit_label(*label, design.size());
}

}  // namespace

// The numbers keep the one format whatever the language; only the words
// around them are translated.
std::string gradient_label_text(const Settings& settings) {
    return QCoreApplication::translate("diathlasi::MainWindow", "συντελεστής για ταχύτητα =%1")
        .arg(number(settings.gradient_value(), "0.00"))
        .toStdString();
}

std::string zoom_label_text(const Settings& settings) {
    //: The zoom factor; the X stands for "times".
    return QCoreApplication::translate("diathlasi::MainWindow", "κλίμακα Χ %1")
        .arg(number(static_cast<float>(settings.zoom) / 20.0f, "0.00"))
        .toStdString();
}

std::string cursor_readout_text(double x, double y, const SimulationState& state) {
    if (y > state.surface_level) {
        return QCoreApplication::translate("diathlasi::MainWindow", "x = %1  πάνω από την επιφάνεια")
            .arg(number(x, "0.0"))
            .toStdString();
    }
    const double speed = state.wave_speed(y);
    const QString depth = number(state.surface_level - y, "0.0");
    // With a negative gradient the law runs to zero and below deep down: no
    // wave travels there, and a negative speed would teach nothing.
    if (speed <= 0) {
        return QCoreApplication::translate("diathlasi::MainWindow",
                                           "x = %1  βάθος = %2  εδώ το μοντέλο δεν ισχύει (ταχύτητα ≤ 0)")
            .arg(number(x, "0.0"), depth)
            .toStdString();
    }
    return QCoreApplication::translate("diathlasi::MainWindow", "x = %1  βάθος = %2  ταχύτητα = %3")
        .arg(number(x, "0.0"), depth, number(speed, "0.0"))
        .toStdString();
}

MainLayout main_layout(QSize client) {
    // The window's scale runs 0..100 across and 100..0 from top to bottom.
    const FormScale scale = FormScale::of(client, 0, 100, 100, 0);
    const auto x = [&](double v) { return qRound(scale.x_px(v)); };
    const auto y = [&](double v) { return qRound(scale.y_px(v)); };
    const double left = kSettingsLeft;

    MainLayout l;
    l.plot = QRect(kPlotDesign.left(), y(100), qRound(scale.width_px(70)), qRound(scale.height_px(100)));
    l.gradient_bar = QRect(QPoint(x(left), y(62)), kGradientBarDesign.size());
    l.gradient_label = QRect(QPoint(x(left), y(73)), kGradientLabelDesign.size());
    l.zoom_label = QRect(QPoint(x(left), y(99)), kZoomLabelDesign.size());
    const int readout_left = x(left);
    l.cursor_readout = QRect(readout_left, y(45), std::max(client.width() - readout_left - 8, 1), 60);
    const int panel_top = l.cursor_readout.bottom() + 8;
    l.side_panel = QRect(readout_left, panel_top, l.cursor_readout.width(),
                         std::max(client.height() - panel_top - 8, 1));
    return l;
}

MainWindow::MainWindow(WaveModel& model, Dialogs* dialogs, Settings start)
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
    plot_ = new PlotWidget(this);
    plot_->setObjectName(QStringLiteral("pictura"));
    plot_->setGeometry(kPlotDesign);

    gradient_bar_ = make_scroll_bar(this, "kymatosyn", Qt::Vertical, kGradientBarDesign, kGradientSettingMin,
                                    kGradientSettingMax, start.gradient);
    zoom_bar_ = make_scroll_bar(this, "apomakrinsi", Qt::Horizontal, kZoomBarDesign, kZoomSettingMin, kZoomSettingMax,
                                start.zoom);

    new_angle_button_ = make_button(new WrapButton(tr("Δώσε νέα τιμή για αρχική κλίση"), this), "xana",
                                    kNewAngleButtonDesign);
    end_button_ = make_button(new QPushButton(tr("ΤΕΛΟΣ"), this), "Command1", kEndButtonDesign);

    // Until the settings are shown the labels carry their form names.
    gradient_label_ = make_label(this, "Label2", QStringLiteral("Label2"), kGradientLabelDesign,
                                 QApplication::palette().color(QPalette::Button));
    zoom_label_ = make_label(this, "Label1", QStringLiteral("Label1"), kZoomLabelDesign, Qt::white);
    cursor_readout_ = make_label(this, "cursor_readout", QString(), QRect(), Qt::white);
    // The column of parts below the readout scrolls when they are taller
    // than the screen leaves room for.
    side_panel_ = new QScrollArea(this);
    side_panel_->setObjectName(QStringLiteral("side_panel"));
    side_panel_->setFrameShape(QFrame::NoFrame);
    side_panel_->setWidgetResizable(true);
    side_panel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget;
    column->setAutoFillBackground(false);
    side_panel_column_ = new QVBoxLayout(column);
    side_panel_column_->setContentsMargins(0, 0, 0, 0);
    side_panel_column_->addStretch(1);
    side_panel_->setWidget(column);
    side_panel_->viewport()->setAutoFillBackground(false);
    replay_ = new FrontReplay(plot_);
    replay_->setObjectName(QStringLiteral("replay"));
    // Presentation mode (F6 on the plot): larger texts and controls besides
    // the plot's larger marks. The window is laid out again when it changes.
    const auto lay_out_again = [this] { apply_layout(main_layout(size())); };
    presentation_look_ = new PresentationLook(plot_, lay_out_again, this);
    for (QWidget* part : std::initializer_list<QWidget*>{gradient_label_, zoom_label_, cursor_readout_,
                                                         new_angle_button_, end_button_, side_panel_})
        presentation_look_->add_text(part);
    using Anchor = PresentationLook::Anchor;
    const double bar = PresentationLook::kBarFactor, text = PresentationLook::kTextFactor;
    presentation_look_->add_grown(gradient_bar_, {bar, 1}, Anchor::TopLeft);
    presentation_look_->add_grown(zoom_bar_, {1, bar}, Anchor::BottomLeft);
    presentation_look_->add_grown(new_angle_button_, {text, text}, Anchor::TopLeft);
    presentation_look_->add_grown(end_button_, {text, text}, Anchor::TopRight);

    // Keyboard use: the settings first, then the buttons. Arrows and Page
    // Up/Down move a focused scroll bar the way its thumb moves; Enter
    // presses a focused button.
    gradient_bar_->setFocusPolicy(Qt::StrongFocus);
    zoom_bar_->setFocusPolicy(Qt::StrongFocus);
    gradient_bar_->setToolTip(
        tr("Συντελεστής ταχύτητας: πόσο αυξάνει η ταχύτητα του κύματος σε κάθε μονάδα βάθους (από -0.10 έως 0.30)"));
    zoom_bar_->setToolTip(tr("Κλίμακα του σχεδίου: προς τα δεξιά απομακρύνεται, προς τα αριστερά πλησιάζει"));
    for (QPushButton* b : {new_angle_button_, end_button_}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(true);
    }
    setTabOrder(gradient_bar_, zoom_bar_);
    setTabOrder(zoom_bar_, new_angle_button_);
    setTabOrder(new_angle_button_, end_button_);

    // The point under the pointer, read off beside the plot; nothing is drawn.
    plot_->setMouseTracking(true);
    plot_->installEventFilter(this);

    // At full screen these three keep their design places over the top of
    // the plot area; they stay on top of it to stay usable.
    zoom_bar_->raise();
    new_angle_button_->raise();
    end_button_->raise();

    connect(gradient_bar_, &QScrollBar::valueChanged, this, [this] { gradient_changed(); });
    connect(zoom_bar_, &QScrollBar::valueChanged, this, [this] { zoom_changed(); });
    connect(new_angle_button_, &QPushButton::clicked, this, [this] { new_angle_clicked(); });
    connect(end_button_, &QPushButton::clicked, this, [this] { end_clicked(); });

    // The model speaks in the window's language: its labels, notices and prompt.
    lesson_ = std::make_unique<Lesson>(model_, plot_->surface(), dialogs ? *dialogs : own_dialogs_);
    lesson_->set_texts(translated_lesson_texts());
    // Every mark explained: scales on the plot, the key beside it.
    show_legend_and_axes(*this, *plot_, model_);
    show_gradient_label();
    show_zoom_label();

    // A ray aimed by dragging on the plot is launched as a typed angle is;
    // the facts of the lesson's rays stand beside the plot and go into a
    // JSON file with the picture.
    new AimByDrag(
        plot_,
        [this]() -> std::optional<QPointF> {
            if (model_.state().rays_degrees.empty()) return std::nullopt;  // nothing run yet
            return QPointF(model_.state().source_x, model_.state().source_y);
        },
        [this](double degrees) {
            replay_->stop();
            lesson_->launch(degrees);
        });
    // The exact physics beside the picture: the overlays' controls, the
    // travel-time curve, then the table that grows with every ray. While
    // the thin layers are shown, the facts give the layered exits too.
    auto* overlays = new OverlayPanel(*lesson_, *plot_, this);
    add_to_side_panel(overlays);
    connect(gradient_bar_, &QScrollBar::sliderPressed, this, [this] { lesson_->set_gradient_dragging(true); });
    connect(gradient_bar_, &QScrollBar::sliderReleased, this, [this] { lesson_->set_gradient_dragging(false); });
    add_to_side_panel(overlays->travel_time_plot());
    auto* facts = new RayFactsTable(model_, *plot_);
    add_to_side_panel(facts);
    facts->follow_layers([overlays] { return overlays->overlays().layer_thickness; });
    connect(overlays, &OverlayPanel::overlays_changed, facts, &RayFactsTable::refresh);
    // The refraction survey: its controls, then its record section.
    auto* survey = new SurveyPanel(*lesson_, *plot_, *overlays->travel_time_plot(), *gradient_bar_, *gradient_label_);
    add_to_side_panel(survey);
    add_to_side_panel(survey->record_view());
    // The picks and the fitted curve are drawn over the travel-time curve.
    connect(survey, &SurveyPanel::survey_changed, overlays, [survey, overlays] {
        if (survey->survey_on() && !overlays->travel_times_shown()) overlays->show_travel_times(true);
    });
    survey->hide_in_mystery = [this, facts](bool hidden) {
        cursor_readout_->setVisible(!hidden);
        facts->setVisible(!hidden);
    };
    plot_->set_json_extra([this, overlays] {
        std::string members = lesson_->ray_facts_member(overlays->overlays().layer_thickness);
        const std::string survey_member = lesson_->survey_member(plot_->width(), plot_->height());
        if (!survey_member.empty()) members += ",\n" + survey_member;
        return members;
    });
}

MainWindow::~MainWindow() = default;

Settings MainWindow::settings() const {
    return Settings{static_cast<std::int16_t>(gradient_bar_->value()), static_cast<std::int16_t>(zoom_bar_->value())};
}

void MainWindow::show_gradient_label() {
    set_caption(gradient_label_, gradient_label_text(settings()), kGradientLabelDesign);
}

void MainWindow::show_zoom_label() { set_caption(zoom_label_, zoom_label_text(settings()), kZoomLabelDesign); }

void MainWindow::start_simulation() {
    show_over_screen();
    // The plot area repaints from its picture, so it keeps its image when
    // covered; there is nothing to switch on for that.
    lesson_->start(settings(), false);
}

void MainWindow::show_over_screen() {
    cover_available_screen(*this);
    const bool was_shown = isVisible();
    show();
    if (was_shown) raise();  // a rerun from the intro window brings it forward
    activateWindow();
    // The first show may tell the frame's size only now.
    cover_available_screen(*this);
    apply_layout(main_layout(size()));
}

void MainWindow::apply_layout(const MainLayout& layout) {
    plot_->setGeometry(layout.plot);
    gradient_bar_->setGeometry(layout.gradient_bar);
    gradient_label_->setGeometry(layout.gradient_label);
    zoom_label_->setGeometry(layout.zoom_label);
    fit_label(*gradient_label_, layout.gradient_label.size());
    fit_label(*zoom_label_, layout.zoom_label.size());
    cursor_readout_->setGeometry(layout.cursor_readout);
    side_panel_->setGeometry(layout.side_panel);
    presentation_look_->fit_sizes();
}

void MainWindow::add_to_side_panel(QWidget* part) {
    // Before the stretch that keeps the parts at the top.
    side_panel_column_->insertWidget(side_panel_column_->count() - 1, part);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plot_) {
        if (event->type() == QEvent::MouseMove) {
            const QPointF p = static_cast<QMouseEvent*>(event)->position();
            // The same mapping the plot is painted with.
            const ViewMapping view = ViewMapping::of(plot_->surface().picture(), plot_->width(), plot_->height());
            const double x = view.x_at(p.x());
            const double y = view.y_at(p.y());
            cursor_readout_->setText(QString::fromStdString(cursor_readout_text(x, y, model_.state())));
        } else if (event->type() == QEvent::Leave) {
            cursor_readout_->clear();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::gradient_changed() {
    replay_->stop();  // a replay shows the old picture; the new one is drawn in full
    show_gradient_label();
    show_over_screen();
    lesson_->change_gradient(settings());
}

void MainWindow::zoom_changed() {
    replay_->stop();
    show_zoom_label();
    lesson_->rezoom(settings().zoom);
}

void MainWindow::new_angle_clicked() {
    replay_->stop();
    lesson_->ask_new_angle();
}

void MainWindow::end_clicked() {
    if (end_action) end_action();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) closed_ = true;
}

}  // namespace diathlasi
