#pragma once
// The simulation window: the plot area, the gradient and zoom scroll bars
// with their labels, the new-angle button and the End button. It draws
// nothing itself; the wave model draws on the plot area.

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "model/wave_model.h"
#include "surface/core/interaction.h"
#include "surface/qt/plot_widget.h"
#include "surface/qt/qt_dialogs.h"

namespace diathlasi {

class FrontReplay;

// The texts of the two setting labels.
std::string gradient_label_text(float gradient);
std::string zoom_label_text(std::int16_t zoom);

// Where start_simulation puts the plot area, the gradient scroll bar and the
// two labels, in pixels, for a client area of the given size.
// The scroll bars' values when the window is made: the design values, or
// those asked for on the command line.
struct StartValues {
    int gradient = 25;
    int zoom = 20;
};

struct MainLayout {
    QRect pictura, kymatosyn, Label2, Label1;
    QRect cursor_readout;  // right of the plot, below the gradient scroll bar
};
MainLayout main_layout(QSize client);

// What the line beside the plot says about the point under the pointer, in
// plot units: where it is, how deep, and the wave speed there.
std::string cursor_readout_text(double x, double y, const WaveModel& model);

class MainWindow : public QWidget, public Controls {
    Q_OBJECT
public:
    // The model outlives the window and is attached to it while the window
    // lives. `dialogs` replaces the window's own modal dialogs when given.
    explicit MainWindow(WaveModel& model, Dialogs* dialogs = nullptr, StartValues start = {});
    ~MainWindow() override;

    // Controls: the model reads the two settings from the scroll bars.
    std::int16_t gradient_setting() const override;
    std::int16_t zoom_setting() const override;

    // Lays the window out over the screen and runs a whole simulation.
    void start_simulation();

    void Form_Load();
    void kymatosyn_Change();
    void apomakrinsi_Change();
    void xana_Click();
    void Command1_Click();

    // What the End button does; it ends the program unless replaced.
    std::function<void()> end_action;

    // True once the window has been closed by its frame; it is then deleted
    // and a later start needs a new window.
    bool closed() const { return closed_; }

    PlotWidget* pictura;
    QScrollBar* kymatosyn;
    QScrollBar* apomakrinsi;
    QPushButton* xana;
    QPushButton* Command1;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* cursor_readout;
    FrontReplay* replay;  // "Κίνηση μετώπων" on the plot

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply_layout(const MainLayout& layout);

    WaveModel& model_;
    QtDialogs own_dialogs_;
    bool closed_ = false;
};

}  // namespace diathlasi
