#pragma once
// The simulation window: the plot area, the gradient and zoom scroll bars
// with their labels, the new-angle button and the End button. It draws
// nothing itself; the wave model draws on the plot area, run with the
// settings the scroll bars show.
//
// The widgets are private. Each has the object name of the form it comes
// from (pictura, kymatosyn, apomakrinsi, xana, Command1, Label2, Label1),
// by which tests and accessibility tools find it.

#include <QRect>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/settings.h"
#include "model/wave_model.h"
#include "surface/qt/qt_dialogs.h"
#include "ui/kept_lesson.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace diathlasi {

class FrontReplay;
class Lesson;
class OverlayPanel;
class PlotWidget;
class PresentationLook;

// The texts of the two setting labels.
std::string gradient_label_text(const Settings& settings);
std::string zoom_label_text(const Settings& settings);

// Where start_simulation puts the plot area, the gradient scroll bar and the
// two labels, in pixels, for a client area of the given size. The readout
// and the parts beside the plot are placed around them as they then stand.
struct MainLayout {
    QRect plot, gradient_bar, gradient_label, zoom_label;
};
MainLayout main_layout(QSize client);

// What the line beside the plot says about the point under the pointer, in
// plot units: where it is, how deep, and the wave speed there. Where the
// speed law gives no positive speed it says that the model does not hold.
std::string cursor_readout_text(double x, double y, const SimulationState& state);

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The model outlives the window and is attached to it while the window
    // lives. `dialogs` replaces the window's own modal dialogs when given;
    // `start` is where the scroll bars stand at first.
    explicit MainWindow(WaveModel& model, Dialogs* dialogs = nullptr, Settings start = {});
    ~MainWindow() override;

    // The settings as the scroll bars stand: what the model runs with.
    Settings settings() const;

    // The lesson the window runs, to read: its faint picture and its
    // overlays' parts are the very pictures the plot shows.
    const Lesson& lesson() const { return *lesson_; }

    // Lays the window out over the screen and runs a whole simulation.
    void start_simulation();

    // The lesson as it stands, to keep when it ends.
    KeptLesson kept() const;
    // Lays the window out over the screen and runs `lesson` again: its
    // start, its rays and zooms in their order, its overlays.
    void resume(const KeptLesson& lesson);

    // What the End button does; it ends the program unless replaced.
    std::function<void()> end_action;

    // The time in seconds, on a clock that only runs forward, by which
    // gradient changes in quick succession are told to be one change; the
    // steady clock unless replaced.
    std::function<double()> seconds_now;

    // True once the window has been closed by its frame; it is then deleted
    // and a later start needs a new window.
    bool closed() const { return closed_; }

    // Adds a part to the column right of the plot, in the order of the
    // calls: beside the gradient's label and bar while there is room, below
    // them for the rest (the last part always there). The window owns it
    // from then on.
    void add_to_side_panel(QWidget* part);
    // Puts a part in the white band of the plot above the surface, right of
    // the buttons there: never over the medium.
    void add_over_plot(QWidget* part);

    // Resizes the window to `client` and lays it out for that size, as it
    // is laid out over a screen of that size.
    void lay_out_for(QSize client);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The handlers of the scroll bars and buttons.
    void gradient_changed();
    void zoom_changed();
    void new_angle_clicked();
    void end_clicked();

    QSize label_room(const QRect& design) const;
    void show_gradient_label();
    void show_zoom_label();
    void apply_layout(const MainLayout& layout);
    // The readout and the parts beside the plot, around the settings' controls
    // as they stand.
    void lay_out_column();
    // Shows the window over the screen, laid out for its size.
    void show_over_screen();

    WaveModel& model_;
    QtDialogs own_dialogs_;
    bool closed_ = false;
    bool gradient_stepped_ = false;
    bool column_pending_ = false;  // the column is laid out again after the present event  // the user moved the
                                   // gradient bar (not a program)
    // What the bars and buttons do to the lesson; the model draws on the plot.
    std::unique_ptr<Lesson> lesson_;

    PlotWidget* plot_;
    QScrollBar* gradient_bar_;
    QScrollBar* zoom_bar_;
    QPushButton* new_angle_button_;
    QPushButton* end_button_;
    QLabel* gradient_label_;
    QLabel* zoom_label_;
    QLabel* cursor_readout_;
    OverlayPanel* overlays_ = nullptr;
    QScrollArea* upper_panel_;  // beside the gradient's label and bar
    QVBoxLayout* upper_panel_column_;
    QScrollArea* side_panel_;  // below them, down to the bottom
    QVBoxLayout* side_panel_column_;
    std::vector<QWidget*> side_parts_;  // in their order
    QWidget* over_plot_ = nullptr;
    double side_text_factor_ = 1;  // the parts' letters against the normal look
    FrontReplay* replay_;          // "Κίνηση μετώπων" on the plot
    PresentationLook* presentation_look_ =
        nullptr;  // "Λειτουργία παρουσίασης" on the plot, and the window's look in it
};

}  // namespace diathlasi
