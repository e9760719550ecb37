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
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "model/lesson.h"
#include "surface/core/draw_plan.h"
#include "surface/core/format.h"
#include "surface/core/picture.h"
#include "surface/core/view_mapping.h"
#include "surface/qt/front_replay.h"
#include "surface/qt/plot_widget.h"
#include "ui/aim_by_drag.h"
#include "ui/form_geometry.h"
#include "ui/handout.h"
#include "ui/labels.h"
#include "ui/legend_view.h"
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

void set_caption(QLabel* label, const std::string& text, QSize room) {
    label->setText(QString::fromStdString(text));
    fit_label(*label, room);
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
    return l;
}

MainWindow::MainWindow(WaveModel& model, Dialogs* dialogs, Settings start)
    : end_action([] { QCoreApplication::exit(0); }), seconds_now([] {
          return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      }),
      model_(model), own_dialogs_(this) {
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
    // The column of parts beside the plot, in two stretches around the
    // gradient's label and bar; each scrolls when its parts are taller than
    // the screen leaves room for.
    const auto make_panel = [this](const char* name, QVBoxLayout*& column_layout) {
        auto* area = new QScrollArea(this);
        area->setObjectName(QString::fromLatin1(name));
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* column = new QWidget;
        column->setAutoFillBackground(false);
        column_layout = new QVBoxLayout(column);
        column_layout->setContentsMargins(0, 0, 0, 0);
        column_layout->addStretch(1);
        area->setWidget(column);
        area->viewport()->setAutoFillBackground(false);
        return area;
    };
    upper_panel_ = make_panel("upper_panel", upper_panel_column_);
    side_panel_ = make_panel("side_panel", side_panel_column_);
    replay_ = new FrontReplay(plot_);
    replay_->setObjectName(QStringLiteral("replay"));
    // Presentation mode (F6 on the plot): larger texts and controls besides
    // the plot's larger marks. The window is laid out again when it changes.
    const auto lay_out_again = [this] { apply_layout(main_layout(size())); };
    presentation_look_ = new PresentationLook(plot_, lay_out_again, this);
    // The parts beside the plot grow as far as the column has room for them
    // (lay_out_column).
    for (QWidget* part :
         std::initializer_list<QWidget*>{gradient_label_, zoom_label_, cursor_readout_, new_angle_button_, end_button_})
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

    connect(gradient_bar_, &QScrollBar::actionTriggered, this, [this](int action) {
        gradient_stepped_ = action != QAbstractSlider::SliderNoAction;
        // A step at the end of the bar changes nothing: the mark
        // goes with this event, not with a later value set by a program.
        QTimer::singleShot(0, this, [this] { gradient_stepped_ = false; });
    });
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
    auto* aim = new AimByDrag(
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
    overlays_ = overlays;
    add_to_side_panel(overlays);
    connect(gradient_bar_, &QScrollBar::sliderPressed, this, [this] { lesson_->set_gradient_dragging(true); });
    connect(gradient_bar_, &QScrollBar::sliderReleased, this, [this] { lesson_->set_gradient_dragging(false); });
    add_over_plot(overlays->travel_time_plot());
    // On a projector the small plot's numbers grow with the window's texts.
    const auto grow_curve = [curve = overlays->travel_time_plot()](bool on) {
        curve->set_size(on ? PresentationLook::kTextFactor : 1.0);
    };
    grow_curve(plot_->presentation());
    connect(plot_, &PlotWidget::presentation_changed, overlays->travel_time_plot(), grow_curve);
    auto* facts = new RayFactsTable(model_, *plot_);
    add_to_side_panel(facts);
    facts->follow_layers([overlays] { return overlays->overlays().layer_thickness; });
    connect(overlays, &OverlayPanel::overlays_changed, facts, &RayFactsTable::refresh);
    // The ray of the row picked is drawn heavier on the plot.
    // A click on or near a ray picks its row.
    aim->on_click([facts](QPointF at) { facts->pick_at(at); });
    connect(facts, &RayFactsTable::ray_picked, overlays, [this, overlays](std::optional<std::size_t> ray) {
        lesson_->set_highlighted_ray(ray);
        overlays->refresh();
    });
    // The refraction survey: its controls, then its record section.
    auto* survey = new SurveyPanel(*lesson_, *plot_, *overlays->travel_time_plot(), *gradient_bar_, *gradient_label_);
    add_to_side_panel(survey);
    add_to_side_panel(survey->record_view());
    // The picks and the fitted curve are drawn over the travel-time curve.
    connect(survey, &SurveyPanel::survey_changed, overlays, [survey, overlays] {
        if (survey->survey_on() && !overlays->travel_times_shown()) overlays->set_travel_times_shown(true);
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

// In presentation mode a label's room grows with its letters, so that its
// words break where they break in the normal look.
QSize MainWindow::label_room(const QRect& design) const {
    const double f = presentation_look_ && presentation_look_->on() ? PresentationLook::kTextFactor : 1.0;
    return QSize(qRound(design.width() * f), qRound(design.height() * f));
}

void MainWindow::show_gradient_label() {
    set_caption(gradient_label_, gradient_label_text(settings()), label_room(kGradientLabelDesign));
}

void MainWindow::show_zoom_label() {
    set_caption(zoom_label_, zoom_label_text(settings()), label_room(kZoomLabelDesign));
}

void MainWindow::start_simulation() {
    show_over_screen();
    // The plot area repaints from its picture, so it keeps its image when
    // covered; there is nothing to switch on for that.
    lesson_->start(settings(), false);
}

KeptLesson MainWindow::kept() const {
    KeptLesson k;
    k.start = lesson_->start_settings();
    k.steps = lesson_->steps();
    k.overlays = overlays_->overlays();
    k.travel_times = overlays_->travel_times_shown();
    return k;
}

void MainWindow::resume(const KeptLesson& lesson) {
    replay_->stop();
    // The bars show the start without running it; the lesson runs it once.
    for (QScrollBar* bar : {gradient_bar_, zoom_bar_}) bar->blockSignals(true);
    gradient_bar_->setValue(lesson.start.gradient);
    zoom_bar_->setValue(lesson.start.zoom);
    show_gradient_label();
    show_zoom_label();
    show_over_screen();
    lesson_->replay(lesson.start, lesson.steps);
    // Where the lesson's zooms left it.
    zoom_bar_->setValue(lesson_->settings().zoom);
    for (QScrollBar* bar : {gradient_bar_, zoom_bar_}) bar->blockSignals(false);
    show_zoom_label();
    // At the view the lesson ended with: the thickness slider takes its
    // place for that view.
    overlays_->set_overlays(lesson.overlays);
    overlays_->set_travel_times_shown(lesson.travel_times);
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
    fit_label(*gradient_label_, label_room(layout.gradient_label));
    fit_label(*zoom_label_, label_room(layout.zoom_label));
    presentation_look_->fit_sizes();
    lay_out_column();
}

void MainWindow::lay_out_for(QSize client) {
    resize(client);
    apply_layout(main_layout(size()));
}

namespace {

// Room between the parts beside the plot, and between them and the edges.
constexpr int kGap = 8;

int height_for(QWidget* part, int width) {
    const int h = part->hasHeightForWidth() ? part->heightForWidth(width) : -1;
    return h >= 0 ? h : part->sizeHint().height();
}

void put_in(QVBoxLayout* column, QWidget* part, int at) {
    if (column->indexOf(part) == at) return;
    // Moved to another panel a part is hidden until the event loop shows it
    // again; it is shown at once, as it was.
    const bool hidden = part->isHidden();
    column->removeWidget(part);
    column->insertWidget(at, part);
    part->setVisible(!hidden);
}

}  // namespace

void MainWindow::lay_out_column() {
    const QRect zoom = zoom_label_->geometry();
    const QRect gradient = gradient_label_->geometry().united(gradient_bar_->geometry());
    const int right = width() - kGap;
    // Beside the gradient's label and bar, from below the zoom label; the
    // readout first, two lines tall.
    const int upper_left = gradient.right() + 1 + kGap;
    const int readout_height = 2 * cursor_readout_->fontMetrics().lineSpacing() + 4;
    const QRect readout(upper_left, zoom.bottom() + 1 + kGap, std::max(right - upper_left, 1), readout_height);
    cursor_readout_->setGeometry(readout);
    const int upper_top = readout.bottom() + 1 + kGap;
    const QRect upper(upper_left, upper_top, readout.width(), std::max(gradient.bottom() + 1 - upper_top, 0));
    // Below them, the whole width of the column down to the bottom.
    const int lower_top = gradient.bottom() + 1 + kGap;
    const QRect lower(zoom.left(), lower_top, std::max(right - zoom.left(), 1),
                      std::max(height() - kGap - lower_top, 1));

    // In presentation mode their letters grow with the window's texts, as
    // far as the column has room for the widest of them: sizes follow the
    // letters, so the width at the normal size is the present one over the
    // present factor.
    const auto widest_part = [this] {
        int widest = 1;
        for (QWidget* part : side_parts_) widest = std::max(widest, part->minimumSizeHint().width());
        return widest;
    };
    const auto set_factor = [this](double factor) {
        if (std::abs(factor - side_text_factor_) <= 0.01) return;
        side_text_factor_ = factor;
        for (QScrollArea* panel : {upper_panel_, side_panel_}) panel->setFont(scaled_font(font(), factor));
    };
    // Room for the column's scroll bar, should it need one.
    const int room = lower.width() - side_panel_->verticalScrollBar()->sizeHint().width();
    if (!presentation_look_->on()) {
        set_factor(1);
    } else {
        set_factor(std::clamp(room * side_text_factor_ / widest_part(), 1.0, PresentationLook::kTextFactor));
        // Not every part grows evenly with its letters (a check box's box
        // keeps its size): a step or two more until the widest fits.
        for (int tries = 0; tries < 4 && side_text_factor_ > 1 && widest_part() > room; ++tries)
            set_factor(std::max(1.0, side_text_factor_ * room / widest_part() - 0.01));
    }

    // The parts in their order, beside the controls while they fit there;
    // the last one always below, where there is most room.
    std::vector<QWidget*> above, below;
    int used = 0;
    bool upper_full = false;
    for (std::size_t i = 0; i < side_parts_.size(); ++i) {
        QWidget* part = side_parts_[i];
        if (!upper_full && i + 1 < side_parts_.size()) {
            int h = part->isHidden() ? 0 : height_for(part, upper.width());
            // The key may be shrunk a little further to stay beside the
            // controls (a language with longer words makes it taller).
            if (auto* key = part->findChild<LegendView*>(); key && !part->isHidden()) {
                const int natural = key->natural_height_for_width(upper.width());
                const int others = h - key->heightForWidth(upper.width());
                const int room = upper.height() - used - others;
                const int limit = room < natural && room >= natural * 4 / 5 ? room : 0;
                key->set_height_limit(limit);
                h = others + (limit > 0 ? limit : natural);
            }
            // A part that scales to its width (the key) fits any width.
            // (but not below about half its size, where a wider place is better).
            const LegendView* shown_key = part->findChild<LegendView*>();
            if (shown_key && shown_key->isHidden()) shown_key = nullptr;
            const bool narrow_enough = part->isHidden() ||
                                       (shown_key ? upper.width() * 100 >= shown_key->minimumSizeHint().width() * 110
                                                  : part->hasHeightForWidth() ||
                                                        part->minimumSizeHint().width() <= upper.width());
            if (narrow_enough && used + h <= upper.height()) {
                used += h + (h > 0 ? kGap : 0);
                above.push_back(part);
                continue;
            }
            upper_full = true;
        }
        below.push_back(part);
    }
    for (std::size_t i = 0; i < above.size(); ++i) put_in(upper_panel_column_, above[i], static_cast<int>(i));
    for (std::size_t i = 0; i < below.size(); ++i) put_in(side_panel_column_, below[i], static_cast<int>(i));
    upper_panel_->setGeometry(upper);
    upper_panel_->setVisible(!above.empty() && upper.height() > 0);
    side_panel_->setGeometry(lower);

    // Over the plot: in the white band above the surface, right of the
    // buttons and below the replay's step label in the top-right corner.
    if (over_plot_) {
        const QRect plot = plot_->geometry();
        const std::int16_t s = settings().zoom;
        const Scale asked{static_cast<float>(-5 * s), static_cast<float>(2.5 * s), static_cast<float>(10 * s),
                          static_cast<float>(-10 * s)};
        const ViewMapping view(asked, plot.width(), plot.height());
        const int surface_row = plot.top() + static_cast<int>(std::floor(view.y_px(0)));
        int left = plot.left();
        for (const QWidget* w : {static_cast<QWidget*>(zoom_bar_), static_cast<QWidget*>(new_angle_button_),
                                 static_cast<QWidget*>(end_button_)})
            left = std::max(left, w->geometry().right() + 1 + 2 * kGap);
        // The replay's step label stands in the top-right corner, larger on
        // a projector.
        const double grown = presentation_look_->on() ? MarkScale::presentation().text_size : 1.0;
        const int step_label = QFontMetrics(scaled_font(plot_->font(), 1.25 * grown)).height() + kGap;
        const int top = plot.top() + 2 * kGap + step_label;
        // The surface's word is at the left edge, the scales' numbers below the line.
        const int bottom = surface_row - kGap;
        over_plot_->setGeometry(QRect(QPoint(left, top), QPoint(plot.right() - 2 * kGap, std::max(bottom, top))));
        over_plot_->raise();
    }
}

void MainWindow::add_to_side_panel(QWidget* part) {
    // Before the stretch that keeps the parts at the top; lay_out_column
    // moves it beside the controls when there is room.
    side_panel_column_->insertWidget(side_panel_column_->count() - 1, part);
    side_parts_.push_back(part);
    // A part that folds, or grows with new rows, asks for the column anew.
    part->installEventFilter(this);
}

void MainWindow::add_over_plot(QWidget* part) {
    part->setParent(this);
    over_plot_ = part;
    part->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != plot_ && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::ShowToParent ||
                             event->type() == QEvent::HideToParent)) {
        // After the part has settled: the column is laid out again once.
        if (!column_pending_) {
            column_pending_ = true;
            QTimer::singleShot(0, this, [this] {
                column_pending_ = false;
                lay_out_column();
            });
        }
    }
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
    // A step by keys, the wheel or the bar's arrows has a time, so that
    // steps in quick succession are one change; a value set otherwise is a
    // change of its own.
    std::optional<double> at;
    if (gradient_stepped_ && seconds_now) at = seconds_now();
    gradient_stepped_ = false;
    lesson_->change_gradient(settings(), at);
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
    // A slip of the button next to the new-angle one costs nothing: the next
    // start offers to go on. Nothing stops the end if it cannot be kept.
    keep_lesson(kept());
    if (end_action) end_action();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) closed_ = true;
}

}  // namespace diathlasi
