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

#include "model/settings.h"
#include "model/wave_model.h"
#include "surface/qt/qt_dialogs.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace diathlasi {

class FrontReplay;
class Lesson;
class PlotWidget;
class PresentationLook;

// The texts of the two setting labels.
std::string gradient_label_text(const Settings& settings);
std::string zoom_label_text(const Settings& settings);

// Where start_simulation puts the plot area, the gradient scroll bar, the
// two labels and the pointer readout, in pixels, for a client area of the
// given size.
struct MainLayout {
    QRect plot, gradient_bar, gradient_label, zoom_label;
    QRect cursor_readout;  // right of the plot, below the gradient scroll bar
    QRect side_panel;      // below the readout, down to the bottom: the legend and the lesson's facts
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

    // What the End button does; it ends the program unless replaced.
    std::function<void()> end_action;

    // True once the window has been closed by its frame; it is then deleted
    // and a later start needs a new window.
    bool closed() const { return closed_; }

    // Adds a part to the column right of the plot, below the readout, in
    // the order of the calls. The window owns it from then on.
    void add_to_side_panel(QWidget* part);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The handlers of the scroll bars and buttons.
    void gradient_changed();
    void zoom_changed();
    void new_angle_clicked();
    void end_clicked();

    void show_gradient_label();
    void show_zoom_label();
    void apply_layout(const MainLayout& layout);
    // Shows the window over the screen, laid out for its size.
    void show_over_screen();

    WaveModel& model_;
    QtDialogs own_dialogs_;
    bool closed_ = false;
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
    QScrollArea* side_panel_;
    QVBoxLayout* side_panel_column_;
    FrontReplay* replay_;                  // "Κίνηση μετώπων" on the plot
    PresentationLook* presentation_look_;  // "Λειτουργία παρουσίασης" on the plot, and the window's look in it
};

}  // namespace diathlasi
