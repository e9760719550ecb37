#pragma once
// The refraction survey in the window: a group in the side panel that turns
// it on and sets its geophones, noise and seed; the record section below it,
// where a student picks the first arrivals by clicking (and moves a pick by
// dragging it, removes it with the right button) or has them read
// automatically; the picks and the fitted curve over the travel-time curve;
// the geophones on the main plot, where a click on the surface line adds
// one, a drag moves one and the right button removes one. «Μυστήριο μέσο»
// hides the gradient until «Αποκάλυψη». What the survey finds is the
// lesson's to say; this only wires the controls to it.

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "model/lesson.h"
#include "model/survey.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTimer;

namespace diathlasi {

class PlotWidget;
class TravelTimePlot;

// The record section on screen, a plot of its own: it shows what it is
// handed and reports the student's clicks.
// A mark on a plot moved with the left button and removed with the right:
// the mark being dragged, and whether the menu of a removal is to be left out.
struct MarkDrag {
    std::optional<std::size_t> index;
    bool swallow_menu = false;
    // Ends a drag when the button is let go, and keeps the menu of a removal
    // from showing; true: the event is used.
    bool finishes(const QEvent* event);
};

class RecordSectionView : public QWidget {
    Q_OBJECT
public:
    explicit RecordSectionView(QWidget* parent = nullptr);
    void show_survey(const std::optional<Survey>& survey);
    PlotWidget& plot() const { return *plot_; }
    // The pixel of the plot where the pick of `geophone` is drawn, for tests
    // and for drags: (trace's column, the time's row).
    std::optional<QPointF> pick_point(std::size_t geophone, double t) const;

signals:
    // A pick put (or moved) at time t on a geophone's trace, or removed.
    void pick_set(std::size_t geophone, double t);
    void pick_removed(std::size_t geophone);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    // A press at `at`, as record_press reads it; true when it took hold.
    bool press(QPointF at, PressButton button);
    PlotWidget* plot_;
    std::optional<Survey> survey_;
    MarkDrag drag_;
    // A finger on the record: it picks when it lifts or starts to drag, and
    // removes the pick under it when held still (long_press_).
    std::optional<QPointF> finger_;
    QTimer* long_press_;
};

class SurveyPanel : public QWidget {
    Q_OBJECT
public:
    // Watches `plot`, on which `lesson` draws, and draws the picks over
    // `times`; hides `gradient_bar` and `gradient_label` for a mystery. All
    // outlive the panel.
    SurveyPanel(Lesson& lesson, PlotWidget& plot, TravelTimePlot& times, QScrollBar& gradient_bar,
                QLabel& gradient_label, QWidget* parent = nullptr);
    ~SurveyPanel() override;

    // The record section, for the side panel (shown while the survey is on).
    RecordSectionView* record_view() const { return record_; }

    // Turns the survey on or off, as its check box does.
    void set_survey_on(bool on);
    bool survey_on() const;
    // The survey as it stands, for the plot's view.
    std::optional<Survey> survey() const;

    // «Αυτόματη ανάγνωση»: the picks read off the traces.
    void auto_pick();
    // «Μυστήριο μέσο»: the medium at `gradient_setting`, hidden, with the
    // survey on; «Αποκάλυψη» shows it again with the truth beside the estimate.
    void start_mystery(int gradient_setting);
    void reveal();
    bool mystery() const { return mystery_; }
    // The mystery as a file to hand out (the gradient the bar stands at, the
    // survey's settings), and a mystery opened from one; false with a
    // message shown when the file cannot be written or read.
    bool save_mystery(const QString& file_name);
    bool open_mystery(const QString& file_name);
    // Whatever else of the window tells the gradient (the pointer's
    // readout, the facts of the rays), hidden (true) and shown again.
    std::function<void(bool)> hide_in_mystery;

signals:
    // The survey changed: on or off, its settings, a pick, the medium.
    void survey_changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void settings_changed();
    void set_pick(std::size_t geophone, std::optional<double> t);
    // The geophones as positions, taken from the count when they were
    // spread evenly.
    std::vector<double> geophone_positions() const;
    void set_positions(std::vector<double> positions);
    void show_hidden(bool hidden);

    Lesson& lesson_;
    PlotWidget& plot_;
    TravelTimePlot& times_;
    QScrollBar& gradient_bar_;
    QLabel& gradient_label_;
    QCheckBox* survey_box_;
    QSpinBox* count_box_;
    QDoubleSpinBox* noise_box_;
    QSpinBox* seed_box_;
    QCheckBox* fit_v0_box_;
    QPushButton* auto_pick_button_;
    QPushButton* clear_picks_button_;
    QPushButton* mystery_button_;
    QPushButton* reveal_button_;
    QPushButton* save_mystery_button_;
    QPushButton* open_mystery_button_;
    QLabel* fit_label_;
    RecordSectionView* record_;
    bool mystery_ = false;
    std::optional<double> truth_;
    // A geophone being dragged on the main plot.
    MarkDrag drag_;
    bool refreshing_ = false;
};

}  // namespace diathlasi
