#pragma once
// The real main window driven as a benchmark drives it: every prompt for a
// new angle answered with the same angle, and a count of the paint events
// the plot area receives, so that an interaction is timed until the plot has
// been repainted.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "model/wave_model.h"
#include "surface/qt/plot_widget.h"
#include "ui/main_window.h"

namespace diathlasi::bench {

class AngleDialogs : public Dialogs {
public:
    void show_notice(const std::string&) override {}
    std::string ask_text(const std::string&, const std::string&, const std::string&) override { return "-40"; }
};

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    long paints = 0;
};

// The window's parts, found by their form names.
template <typename T>
T* part(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "the main window has no %s\n", name);
        std::exit(1);
    }
    return found;
}

struct WindowRig {
    WindowRig() {
        window = std::make_unique<MainWindow>(model, &dialogs);
        plot = part<PlotWidget>(*window, "pictura");
        gradient_bar = part<QScrollBar>(*window, "kymatosyn");
        zoom_bar = part<QScrollBar>(*window, "apomakrinsi");
        new_angle_button = part<QPushButton>(*window, "xana");
        plot->installEventFilter(&counter);
        window->start_simulation();
        repainted();
    }

    // Processes events until the plot area has been painted once more.
    bool repainted() {
        const long before = counter.paints;
        for (int n = 0; n < 1000 && counter.paints == before; ++n) QCoreApplication::processEvents();
        return counter.paints != before;
    }

    // Each moves its bar by one, back and forth.
    void change_gradient() { gradient_bar->setValue(gradient_bar->value() == 25 ? 24 : 25); }
    void change_zoom() { zoom_bar->setValue(zoom_bar->value() == 20 ? 21 : 20); }
    void new_angle() { new_angle_button->click(); }
    // A drag of the gradient thumb, one value a step, back and forth over
    // the bar's range: the bar tracks the thumb, so every step is a whole
    // simulation run. `each` checks that a step was drawn.
    template <typename Each>
    void drag_gradient(benchmark::State& state, Each each) {
        gradient_bar->setSliderDown(true);
        int value = gradient_bar->value(), step = 1;
        for (auto _ : state) {
            if (value + step > gradient_bar->maximum() || value + step < gradient_bar->minimum()) step = -step;
            value += step;
            gradient_bar->setSliderPosition(value);
            each(state);
        }
        gradient_bar->setSliderDown(false);
    }
    // A new ray, timed; every 20 rays the lesson starts afresh, untimed, as
    // a lesson would after a while: otherwise a picture of thousands of rays
    // would be measured.
    void new_angle_in_short_lessons(benchmark::State& state) {
        if (++rays_in_lesson == 20) {
            state.PauseTiming();
            change_gradient();
            repainted();
            rays_in_lesson = 0;
            state.ResumeTiming();
        }
        new_angle();
    }
    int rays_in_lesson = 0;

    WaveModel model;
    AngleDialogs dialogs;
    PaintCounter counter;
    std::unique_ptr<MainWindow> window;
    PlotWidget* plot = nullptr;
    QScrollBar* gradient_bar = nullptr;
    QScrollBar* zoom_bar = nullptr;
    QPushButton* new_angle_button = nullptr;
};

// The offscreen platform says at every gradient change that it cannot raise
// a window; thousands of changes would bury the results under that line.
inline QtMessageHandler qt_handler = nullptr;
inline void quiet_about_raise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support raise()"))) return;
    if (qt_handler) qt_handler(type, context, message);
}

// Qt's offscreen platform with one screen and no window frames, so that the
// window's client area is the whole screen: 3840x2160 device pixels at
// device pixel ratio 2 (1920x1080 logical, and the window's backing store
// has every device pixel), or with `scale` "1" 1920x1080 at ratio 1. (The
// platform's own "dpr" setting reports the ratio but keeps the backing store
// at logical size, so it would measure a quarter of the pixels.) The screen's
// file goes into `dir`. The complaint about raising windows is kept quiet.
// Call before the application is made.
inline void use_bench_screen(const QTemporaryDir& dir, const QByteArray& scale = "2") {
    qt_handler = qInstallMessageHandler(quiet_about_raise);
    const QString file = dir.filePath(QStringLiteral("screens.json"));
    QFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
        const int w = scale == "1" ? 1920 : 3840, h = scale == "1" ? 1080 : 2160;
        out.write(QStringLiteral(R"({"windowFrameMargins": false,
                      "screens": [{"name": "bench", "x": 0, "y": 0, "width": %1, "height": %2,
                                   "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                      .arg(w)
                      .arg(h)
                      .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", scale);
}

}  // namespace diathlasi::bench
