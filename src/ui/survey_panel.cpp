/*
 * Puts the refraction survey on screen and turns the student's presses into changes held by the
 * lesson. RecordSectionView draws the record section it is handed and turns presses, drags and
 * finger holds on its plot into pick_set and pick_removed signals. SurveyPanel passes those
 * signals, its controls and the geophone edits made on the main plot to the lesson, then refresh
 * pushes the new survey to the record section, the travel-time plot and the fit label. Both
 * classes filter their plot's mouse events with a MarkDrag, so a drag and the menu after a removal
 * are handled only once. The refreshing_ flag keeps the panel's own setValue calls from counting
 * as the student's edits.
 */
#include "ui/survey_panel.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "model/survey_picture.h"
#include "surface/core/view_mapping.h"
#include "surface/qt/plot_widget.h"
#include "surface/qt/qt_dialogs.h"
#include "ui/survey_files.h"
#include "ui/travel_time_plot.h"

namespace diathlasi {

namespace {

// How near, in pixels, the pointer must come to a geophone, a trace or a
// pick to take hold of it.
constexpr double kReachPx = 8;
// How long a finger rests on the record section to remove a pick, as the
// right button does, and how far it may stray meanwhile: the page's too.
constexpr int kLongPressMs = 600;
// The stray is measured as |dx| + |dy|: moving 5 px right and 4 px down (9) already counts as a
// drag.
constexpr double kFingerSlopPx = 8;

// The layers a mystery hides: everything that shows the medium's gradient.
constexpr Layer kHiddenInMystery[] = {Layer::Fronts, Layer::Rays, Layer::Labels, Layer::MediumLayers,
                                      Layer::LayeredRays, Layer::ExactFronts, Layer::Previous, Layer::RayCompletion,
                                      Layer::NoSpeed, Layer::RayLabels, Layer::RayHighlight,
                                      // The key of a saved picture, with its settings line.
                                      Layer::Legend};

}  // namespace

RecordSectionView::RecordSectionView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("record_section"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    plot_ = new PlotWidget(this);
    plot_->setObjectName(QStringLiteral("record_section_plot"));
    plot_->setMinimumHeight(300);
    // The plot's save and copy actions stay available, but without keyboard shortcuts.
    plot_->save_action()->setShortcut(QKeySequence());
    plot_->copy_action()->setShortcut(QKeySequence());
    column->addWidget(plot_);
    // The filter sees the plot's mouse events before the plot does, so a pick can take them for
    // itself.
    plot_->installEventFilter(this);
    long_press_ = new QTimer(this);
    long_press_->setSingleShot(true);
    long_press_->setInterval(kLongPressMs);
    // If the finger is still down once the hold has lasted kLongPressMs, it acts as a right press
    // at the place it went down, which removes the pick there.
    connect(long_press_, &QTimer::timeout, this, [this] {
        // A lift or a move past the slop clears finger_ and stops the timer; this guard covers a
        // timeout that arrives after that.
        if (!finger_) return;
        press(*finger_, PressButton::Right);
        // No menu follows a finger's removal to be kept away.
        drag_.swallow_menu = false;
        finger_.reset();
    });
    setToolTip(
        tr("Σεισμογράμματα: ένα ίχνος για κάθε γεώφωνο, ο χρόνος προς τα κάτω. Κλικ ή άγγιγμα πάνω σε ίχνος: "
           "ανάγνωση της πρώτης άφιξης· σύρσιμο: μετακίνηση· δεξί κλικ ή παρατεταμένο άγγιγμα: διαγραφή."));
}

// Keeps a copy of the survey (or of its absence) and draws it again.
void RecordSectionView::show_survey(const std::optional<Survey>& survey) {
    survey_ = survey;
    redraw();
}

// The surface is emptied first, so with no survey the record section is left blank.
void RecordSectionView::redraw() {
    PlotSurface& surface = plot_->surface();
    surface.clear();
    if (survey_) draw_record_section(surface, *survey_, plot_->width(), plot_->height(), translated_survey_texts());
}

// The record layout depends on the pixel size, so every resize draws the section again.
void RecordSectionView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    redraw();
}

// Uses the same record_layout as press, so a press at the returned point lands on that pick. It is
// empty when there is no survey or the geophone is past the last one.
std::optional<QPointF> RecordSectionView::pick_point(std::size_t geophone, double t) const {
    if (!survey_ || geophone >= survey_->geophones.size()) return std::nullopt;
    const RecordLayout l = record_layout(*survey_, plot_->width(), plot_->height());
    return QPointF(l.px_of_x(survey_->geophones[geophone]), l.px_of_t(t));
}

namespace {

// The events a survey mark is handled by. Only these reach the plot's own
// members: the others come also while the plot is being torn down, when it is
// no longer a plot.
bool is_mark_event(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::ContextMenu: return true;
        default: return false;
    }
}

}  // namespace

// The release ends a drag only while one is in progress; otherwise it is not used here. A removal
// sets swallow_menu, so the ContextMenu event that follows a right press is used once and the flag
// is cleared.
bool MarkDrag::finishes(const QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && index) {
        index.reset();
        return true;
    }
    if (event->type() == QEvent::ContextMenu && swallow_menu) {
        swallow_menu = false;
        return true;
    }
    return false;
}

// The layout is worked out from the plot's current size, as in redraw, so a press reads the same
// geometry that was drawn.
bool RecordSectionView::press(QPointF at, PressButton button) {
    if (!survey_) return false;
    // What a press takes hold of is the lesson's rule, the page's too.
    const RecordLayout l = record_layout(*survey_, plot_->width(), plot_->height());
    const RecordPress p = record_press(*survey_, l, at.x(), at.y(), button, kRecordReachPx);
    // A pick also starts a drag on that geophone, so later moves slide the pick along its trace.
    if (p.kind == RecordPress::Kind::Pick) {
        drag_.index = p.geophone;
        emit pick_set(p.geophone, p.t);
        return true;
    }
    // The menu that the same right press brings is to be used, not shown.
    if (p.kind == RecordPress::Kind::Remove) {
        drag_.swallow_menu = true;
        emit pick_removed(p.geophone);
        return true;
    }
    // Nothing was hit: the caller passes the event on.
    return false;
}

bool RecordSectionView::eventFilter(QObject* watched, QEvent* event) {
    // Only events on the plot with a survey shown are handled here, and only the event types that
    // is_mark_event lets through.
    if (watched != plot_ || !survey_ || !is_mark_event(event)) return QWidget::eventFilter(watched, event);
    // A ContextMenu event is not a QMouseEvent, so mouse is null for it; every other event that
    // gets this far is a mouse event.
    const auto* mouse = event->type() == QEvent::ContextMenu ? nullptr : static_cast<QMouseEvent*>(event);
    // A finger that has not yet picked, dragged or been held long enough.
    if (finger_ && mouse) {
        // A quick tap picks at the place where the finger went down. The drag that press starts is
        // dropped at once, because the finger is already up.
        if (event->type() == QEvent::MouseButtonRelease) {
            long_press_->stop();
            const QPointF at = *finger_;
            finger_.reset();
            press(at, PressButton::Left);
            drag_.index.reset();
            return true;
        }
        // Small wobbles are used and ignored. Past the slop, the pick is made at the place the
        // finger went down, and if it took hold, the event goes on so that the drag moves the pick
        // to where the finger is now.
        if (event->type() == QEvent::MouseMove) {
            const QPointF d = mouse->position() - *finger_;
            if (std::fabs(d.x()) + std::fabs(d.y()) < kFingerSlopPx) return true;
            long_press_->stop();
            const QPointF at = *finger_;
            finger_.reset();
            if (!press(at, PressButton::Left)) return true;
        }
    }
    // Only the drag below uses the layout.
    const RecordLayout l = record_layout(*survey_, plot_->width(), plot_->height());
    // This runs after the finger handling, so a tap's release has already been used and does not
    // reach finishes.
    if (drag_.finishes(event)) return true;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // A finger's press waits: it becomes a pick when lifted or moved, or a removal when
            // held.
            if (mouse->button() == Qt::LeftButton && mouse->pointerType() == QPointingDevice::PointerType::Finger) {
                finger_ = mouse->position();
                long_press_->start();
                return true;
            }
            // Other buttons pass through untouched.
            if (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton) break;
            if (press(mouse->position(), mouse->button() == Qt::LeftButton ? PressButton::Left : PressButton::Right))
                return true;
            break;
        }
        case QEvent::MouseMove:
            // The dragged pick stays on its geophone; only its time follows the pointer's row.
            if (drag_.index) {
                emit pick_set(*drag_.index, record_time_at(l, mouse->position().y()));
                return true;
            }
            break;
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// All five references are kept, not owned; the header requires them to outlive the panel.
SurveyPanel::SurveyPanel(Lesson& lesson, PlotWidget& plot, TravelTimePlot& times, QScrollBar& gradient_bar,
                         QLabel& gradient_label, QWidget* parent)
    : QWidget(parent), lesson_(lesson), plot_(plot), times_(times), gradient_bar_(gradient_bar),
      gradient_label_(gradient_label) {
    setObjectName(QStringLiteral("survey"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 4, 0, 4);

    survey_box_ = new QCheckBox(tr("Σεισμική διασκόπηση"), this);
    survey_box_->setObjectName(QStringLiteral("survey_shown"));
    survey_box_->setToolTip(
        tr("Γεώφωνα στην επιφάνεια καταγράφουν τα κύματα· από τις πρώτες αφίξεις στα σεισμογράμματα βρίσκεται ο "
           "συντελεστής ταχύτητας"));
    count_box_ = new QSpinBox(this);
    count_box_->setObjectName(QStringLiteral("geophone_count"));
    // At least one geophone is always asked for; removing geophones on the plot also stops at one.
    count_box_->setRange(1, kMaxGeophones);
    count_box_->setValue(kDefaultGeophones);
    count_box_->setToolTip(
        tr("Πόσα γεώφωνα, σε ίσες αποστάσεις στο πλάτος του σχεδίου. Στο σχέδιο: κλικ στην "
           "επιφάνεια προσθέτει γεώφωνο, σύρσιμο το μετακινεί, δεξί κλικ το αφαιρεί."));
    noise_box_ = new QDoubleSpinBox(this);
    noise_box_->setObjectName(QStringLiteral("survey_noise"));
    noise_box_->setRange(0, kMaxNoise);
    noise_box_->setDecimals(2);
    noise_box_->setSingleStep(0.01);
    noise_box_->setToolTip(tr("Θόρυβος στα σεισμογράμματα (1: το πλάτος του κύματος που ανεβαίνει κατακόρυφα)"));
    seed_box_ = new QSpinBox(this);
    seed_box_->setObjectName(QStringLiteral("survey_seed"));
    // open_mystery clamps a file's seed to this upper bound before showing it.
    seed_box_->setRange(0, 999999);
    seed_box_->setValue(1);
    seed_box_->setToolTip(tr("Ο σπόρος του θορύβου: ίδιος σπόρος, ίδιος θόρυβος"));
    fit_v0_box_ = new QCheckBox(tr("και η ταχύτητα στην επιφάνεια v₀"), this);
    fit_v0_box_->setObjectName(QStringLiteral("fit_v0"));
    auto_pick_button_ = new QPushButton(tr("Αυτόματη ανάγνωση"), this);
    auto_pick_button_->setObjectName(QStringLiteral("auto_pick"));
    auto_pick_button_->setToolTip(tr("Διαβάζει τις πρώτες αφίξεις από τα ίχνη, με λόγο ενέργειας"));
    clear_picks_button_ = new QPushButton(tr("Καθάρισμα αναγνώσεων"), this);
    clear_picks_button_->setObjectName(QStringLiteral("clear_picks"));
    mystery_button_ = new QPushButton(tr("Μυστήριο μέσο"), this);
    mystery_button_->setObjectName(QStringLiteral("mystery"));
    mystery_button_->setToolTip(
        tr("Κρύβει τον συντελεστή που δείχνει τώρα η μπάρα, τα μέτωπα και τις ακτίνες: η τάξη τον βρίσκει από τις "
           "πρώτες αφίξεις"));
    reveal_button_ = new QPushButton(tr("Αποκάλυψη"), this);
    reveal_button_->setObjectName(QStringLiteral("reveal"));
    // Reveal is enabled only during a mystery, by start_mystery.
    reveal_button_->setEnabled(false);
    save_mystery_button_ = new QPushButton(tr("Αποθήκευση μυστηρίου…"), this);
    save_mystery_button_->setObjectName(QStringLiteral("save_mystery"));
    save_mystery_button_->setToolTip(tr("Ένα αρχείο για την τάξη: το μέσο με τον συντελεστή της μπάρας, κρυμμένο"));
    open_mystery_button_ = new QPushButton(tr("Άνοιγμα μυστηρίου…"), this);
    open_mystery_button_->setObjectName(QStringLiteral("open_mystery"));
    fit_label_ = new QLabel(this);
    fit_label_->setObjectName(QStringLiteral("survey_fit"));
    fit_label_->setWordWrap(true);

    grid->addWidget(survey_box_, 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("γεώφωνα"), this), 1, 0);
    grid->addWidget(count_box_, 1, 1);
    grid->addWidget(new QLabel(tr("θόρυβος"), this), 2, 0);
    grid->addWidget(noise_box_, 2, 1);
    grid->addWidget(new QLabel(tr("σπόρος"), this), 3, 0);
    grid->addWidget(seed_box_, 3, 1);
    grid->addWidget(fit_v0_box_, 4, 0, 1, 2);
    grid->addWidget(auto_pick_button_, 5, 0);
    grid->addWidget(clear_picks_button_, 5, 1);
    grid->addWidget(mystery_button_, 6, 0);
    grid->addWidget(reveal_button_, 6, 1);
    grid->addWidget(save_mystery_button_, 7, 0);
    grid->addWidget(open_mystery_button_, 7, 1);
    grid->addWidget(fit_label_, 8, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    // Created with no parent: the side panel is to take it through record_view(), and the
    // destructor deletes it if nothing did.
    record_ = new RecordSectionView;
    record_->hide();

    // These controls stay disabled until the survey is turned on by set_survey_on.
    for (QWidget* w :
         {static_cast<QWidget*>(count_box_), static_cast<QWidget*>(noise_box_), static_cast<QWidget*>(seed_box_),
          static_cast<QWidget*>(fit_v0_box_), static_cast<QWidget*>(auto_pick_button_),
          static_cast<QWidget*>(clear_picks_button_), static_cast<QWidget*>(mystery_button_)})
        w->setEnabled(false);

    connect(survey_box_, &QCheckBox::toggled, this, [this](bool on) { set_survey_on(on); });
    // set_positions and open_mystery set the count themselves under refreshing_, so their changes
    // do not reset the positions.
    connect(count_box_, &QSpinBox::valueChanged, this, [this] {
        // A count spreads the geophones evenly again.
        if (refreshing_) return;
        settings_changed();
    });
    connect(noise_box_, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!refreshing_) settings_changed();
    });
    connect(seed_box_, &QSpinBox::valueChanged, this, [this] {
        if (!refreshing_) settings_changed();
    });
    // The v₀ choice is never set by the panel, so it needs no refreshing_ check.
    connect(fit_v0_box_, &QCheckBox::toggled, this, [this] { settings_changed(); });
    connect(auto_pick_button_, &QPushButton::clicked, this, [this] { auto_pick(); });
    connect(clear_picks_button_, &QPushButton::clicked, this, [this] {
        // The lesson works with the plot's pixel size when it clears the picks.
        lesson_.clear_survey_picks(plot_.width(), plot_.height());
        refresh();
        emit survey_changed();
    });
    // The mystery hides the gradient the bar stands at when the button is pressed.
    connect(mystery_button_, &QPushButton::clicked, this, [this] { start_mystery(gradient_bar_.value()); });
    connect(reveal_button_, &QPushButton::clicked, this, [this] { reveal(); });
    connect(save_mystery_button_, &QPushButton::clicked, this, [this] {
        const QStringList filters{tr("Μυστήριο μέσο (*.mystery)")};
        QString chosen = filters.front();
        QString file = ask_save_file_name(window(), tr("Αποθήκευση μυστηρίου"), QStringLiteral("mystery.mystery"),
                                          filters, &chosen);
        // An empty name means the dialog was cancelled.
        if (!file.isEmpty()) save_mystery(file);
    });
    connect(open_mystery_button_, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(window(), tr("Άνοιγμα μυστηρίου"), QString(),
                                                          tr("Μυστήριο μέσο (*.mystery)"));
        if (!file.isEmpty()) open_mystery(file);
    });
    connect(record_, &RecordSectionView::pick_set, this, [this](std::size_t g, double t) { set_pick(g, t); });
    // A removal comes through as a pick set to nothing.
    connect(record_, &RecordSectionView::pick_removed, this, [this](std::size_t g) { set_pick(g, std::nullopt); });
    // Geophone positions come from the drawn picture's range, so the survey is refreshed after
    // each drawing of the main plot.
    connect(&plot_, &PlotWidget::picture_drawn, this, [this] { refresh(); });
    plot_.installEventFilter(this);
}

// A parent that took record_ deletes it; otherwise it would be left over.
SurveyPanel::~SurveyPanel() {
    if (!record_->parent()) delete record_;
}

bool SurveyPanel::survey_on() const { return survey_box_->isChecked(); }

// When the box differs, setChecked emits toggled, which calls back here with the box now matching;
// the work below then runs only once.
void SurveyPanel::set_survey_on(bool on) {
    if (survey_box_->isChecked() != on) {
        survey_box_->setChecked(on);  // comes back here through toggled
        return;
    }
    for (QWidget* w :
         {static_cast<QWidget*>(count_box_), static_cast<QWidget*>(noise_box_), static_cast<QWidget*>(seed_box_),
          static_cast<QWidget*>(fit_v0_box_), static_cast<QWidget*>(auto_pick_button_),
          static_cast<QWidget*>(clear_picks_button_), static_cast<QWidget*>(mystery_button_)})
        w->setEnabled(on);
    record_->setVisible(on);
    // Turning the survey off during a mystery reveals it first, so nothing stays hidden.
    if (!on && mystery_) reveal();
    settings_changed();
}

// When the box is off, the lesson loses the survey. When it is on, the settings start from the
// lesson's current ones, or the defaults if there are none.
void SurveyPanel::settings_changed() {
    if (!survey_box_->isChecked()) {
        lesson_.set_survey(std::nullopt);
    } else {
        SurveySettings s = lesson_.survey_settings().value_or(SurveySettings{});
        // A changed count, or a survey that is new, drops the explicit positions, so the geophones
        // are spread evenly. For example, going from 12 to 13 puts all 13 at even spacing.
        if (count_box_->value() != s.count || !lesson_.survey_settings()) s.positions.reset();
        s.count = count_box_->value();
        s.noise = noise_box_->value();
        s.seed = static_cast<std::uint64_t>(seed_box_->value());
        s.fit_v0 = fit_v0_box_->isChecked();
        lesson_.set_survey(s);
        // The class picks for itself, until it asks for the automatic reading.
        if (!lesson_.survey_picks())
            lesson_.set_survey_picks(
                std::vector<std::optional<double>>(geophone_positions().size(), std::optional<double>()));
    }
    refresh();
    emit survey_changed();
}

// The lesson computes the survey with the plot's pixel size.
std::optional<Survey> SurveyPanel::survey() const { return lesson_.survey(plot_.width(), plot_.height()); }

// Empty with no survey settings; otherwise survey_geophones places them within the travel-time
// range of the picture now drawn.
std::vector<double> SurveyPanel::geophone_positions() const {
    const auto& s = lesson_.survey_settings();
    if (!s) return {};
    const auto [x_from, x_to] = travel_time_range(plot_.surface().picture(), plot_.width(), plot_.height());
    return survey_geophones(*s, x_from, x_to);
}

// Picks are matched to geophones by exact position, because unchanged entries are copies of the
// positions before. With [10, 20, 30] and picks [a, b, c], moving the middle one to 25 gives [a,
// none, c], and adding one at 15 gives [a, none, b, c]. Where positions are equal, the last match
// wins.
void SurveyPanel::set_positions(std::vector<double> positions) {
    auto s = lesson_.survey_settings();
    if (!s) return;
    // The picks stay with their geophones.
    const std::vector<double> before = geophone_positions();
    auto picks = lesson_.survey_picks().value_or(std::vector<std::optional<double>>(before.size()));
    std::vector<std::optional<double>> kept(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        for (std::size_t j = 0; j < before.size() && j < picks.size(); ++j)
            if (before[j] == positions[i]) kept[i] = picks[j];
    s->count = static_cast<int>(positions.size());
    s->positions = std::move(positions);
    lesson_.set_survey(s);
    lesson_.set_survey_picks(std::move(kept));
    // Without the flag, the count box's handler would run settings_changed and throw away the
    // positions just set.
    refreshing_ = true;
    count_box_->setValue(s->count);
    refreshing_ = false;
    refresh();
    emit survey_changed();
}

// An index past the current geophones is ignored, such as one from a signal that arrives after the
// count has shrunk.
void SurveyPanel::set_pick(std::size_t geophone, std::optional<double> t) {
    if (geophone >= geophone_positions().size()) return;
    lesson_.set_survey_pick(geophone, t, plot_.width(), plot_.height());
    refresh();
    emit survey_changed();
}

// Without a survey nothing is read; otherwise the picks read from the traces replace the current
// ones.
void SurveyPanel::auto_pick() {
    if (!lesson_.survey_settings()) return;
    lesson_.read_survey_picks(plot_.width(), plot_.height());
    refresh();
    emit survey_changed();
}

// Hides (true) or shows every layer in kHiddenInMystery, the gradient bar and its label, and calls
// hide_in_mystery if it is set.
void SurveyPanel::show_hidden(bool hidden) {
    for (const Layer layer : kHiddenInMystery) plot_.set_layer_visible(layer, !hidden);
    gradient_bar_.setVisible(!hidden);
    gradient_label_.setVisible(!hidden);
    if (hide_in_mystery) hide_in_mystery(hidden);
}

// The survey is turned on first, so there are geophones to size the empty picks by. truth_ is
// cleared so that no true curve is passed to the travel-time plot until the reveal, and the bar is
// set only after it is hidden.
void SurveyPanel::start_mystery(int gradient_setting) {
    set_survey_on(true);
    mystery_ = true;
    truth_.reset();
    show_hidden(true);
    gradient_bar_.setValue(gradient_setting);
    mystery_button_->setEnabled(false);
    reveal_button_->setEnabled(true);
    lesson_.set_survey_picks(std::vector<std::optional<double>>(geophone_positions().size(), std::optional<double>()));
    refresh();
}

// Outside a mystery this does nothing. The true gradient is taken from the lesson's settings, and
// refresh passes it to the travel-time plot beside the estimate.
void SurveyPanel::reveal() {
    if (!mystery_) return;
    mystery_ = false;
    truth_ = lesson_.settings().gradient_value();
    show_hidden(false);
    // After a reveal caused by turning the survey off, the mystery button stays disabled.
    mystery_button_->setEnabled(survey_on());
    reveal_button_->setEnabled(false);
    refresh();
}

// The gradient comes from the bar; without survey settings the file gets the MysteryLesson's own
// default survey. toStdString gives the name as UTF-8 bytes.
bool SurveyPanel::save_mystery(const QString& file_name) {
    MysteryLesson m;
    m.gradient_setting = gradient_bar_.value();
    if (lesson_.survey_settings()) m.survey = *lesson_.survey_settings();
    const ExportResult result = write_mystery_file(file_name.toStdString(), m);
    if (!result.ok) show_message(window(), result.error, QMessageBox::Warning);
    return result.ok;
}

// A file that cannot be opened and one that does not parse get the same warning and a false
// result.
bool SurveyPanel::open_mystery(const QString& file_name) {
    QFile file(file_name);
    // A mystery is a few lines: anything much longer is not one.
    std::optional<MysteryLesson> m;
    // At most 64 KiB is read; read_mystery_file receives only that much.
    if (file.open(QIODevice::ReadOnly)) m = read_mystery_file(file.read(64 * 1024).toStdString());
    if (!m) {
        show_message(window(), tr("Το «%1» δεν είναι αρχείο μυστηρίου.").arg(quoted_file_name(file_name)),
                     QMessageBox::Warning);
        return false;
    }
    // The boxes are set without their handlers running. The seed box can show at most 999999, but
    // the lesson below gets the file's own seed.
    refreshing_ = true;
    count_box_->setValue(m->survey.count);
    noise_box_->setValue(m->survey.noise);
    seed_box_->setValue(static_cast<int>(std::min<std::uint64_t>(m->survey.seed, 999999)));
    refreshing_ = false;
    // This may apply settings from the boxes, but the lesson's survey is then replaced with the
    // file's, positions included.
    set_survey_on(true);
    SurveySettings s = m->survey;
    // The file's fit choice is not used; the panel's box decides.
    s.fit_v0 = fit_v0_box_->isChecked();
    lesson_.set_survey(s);
    start_mystery(m->gradient_setting);
    return true;
}

// Nothing is done before the main plot has drawn a picture, because the geophones need its range.
void SurveyPanel::refresh() {
    if (plot_.surface().picture().empty()) return;
    // The geophones on the plot.
    bool changed = false;
    const OverlayPictures& shown = lesson_.view_overlays(plot_.width(), plot_.height(), &changed);
    // The overlays are handed to the plot only when the lesson reports a change.
    if (changed) plot_.set_overlays(shown.under, shown.over);
    const auto s = survey();
    record_->show_survey(s);
    const SimulationState& st = lesson_.state();
    // The truth is passed only after a reveal, and only while a survey exists.
    times_.show_survey(s, st.source_x, st.source_y, s && truth_ ? truth_ : std::nullopt);
    fit_label_->setText(s ? QString::fromStdString(fit_text(s->fit, translated_survey_texts())) : QString());
}

// Only while the survey is on, and only for mark events on the main plot. The mapping gets at
// least 1 px each way, so a plot with no size still has a mapping.
bool SurveyPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &plot_ || !survey_on() || !is_mark_event(event)) return QWidget::eventFilter(watched, event);
    const ViewMapping view = ViewMapping::of(plot_.surface().picture(), std::max(plot_.width(), 1),
                                             std::max(plot_.height(), 1));
    // The geophone whose mark lies under the pointer: the mark stands on the
    // surface line, about ten pixels high.
    const auto geophone_at = [&](QPointF p) -> std::optional<std::size_t> {
        const std::vector<double> g = geophone_positions();
        const double surface_px = view.y_px(0);
        // The band runs from 12 px above the surface line to 3 px below it.
        if (p.y() < surface_px - 12 || p.y() > surface_px + 3) return std::nullopt;
        std::optional<std::size_t> best;
        double nearest = kReachPx;
        for (std::size_t i = 0; i < g.size(); ++i) {
            const double d = std::fabs(view.x_px(g[i]) - p.x());
            // With <=, a tie goes to the later geophone: with marks at 100 and 110 px, a pointer
            // at 105 takes the one at 110.
            if (d <= nearest) {
                nearest = d;
                best = i;
            }
        }
        return best;
    };
    if (drag_.finishes(event)) return true;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPointF p = e->position();
            const auto hit = geophone_at(p);
            if (e->button() == Qt::RightButton && hit) {
                std::vector<double> g = geophone_positions();
                // The last geophone is never removed; the press then passes on as usual.
                if (g.size() <= 1) break;
                g.erase(g.begin() + static_cast<std::ptrdiff_t>(*hit));
                // The context menu that the same right press brings is to be used, not shown.
                drag_.swallow_menu = true;
                set_positions(std::move(g));
                return true;
            }
            if (e->button() != Qt::LeftButton) break;
            if (hit) {
                drag_.index = hit;
                return true;
            }
            // A click on the surface line adds a geophone there.
            if (std::fabs(p.y() - view.y_px(0)) <= 4) {
                std::vector<double> g = geophone_positions();
                if (static_cast<int>(g.size()) >= kMaxGeophones) break;
                const double x = view.x_at(p.x());
                // upper_bound puts x after any equal positions, so a list that is in ascending
                // order stays that way.
                g.insert(std::upper_bound(g.begin(), g.end(), x), x);
                set_positions(std::move(g));
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            // Each move writes all the positions again. The moved geophone's position no longer
            // matches its old one, so set_positions drops its pick.
            if (drag_.index) {
                std::vector<double> g = geophone_positions();
                // An index past the current list is ignored, but the move is still used.
                if (*drag_.index < g.size()) {
                    g[*drag_.index] = view.x_at(static_cast<QMouseEvent*>(event)->position().x());
                    set_positions(std::move(g));
                }
                return true;
            }
            break;
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace diathlasi
