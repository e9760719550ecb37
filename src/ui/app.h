#pragma once
// The program's windows and its one wave model. The model lives as long as
// the program; the main window may be closed and made anew, the model's
// state stays.

#include <QPointer>
#include <memory>

#include "model/wave_model.h"
#include "ui/intro_window.h"
#include "ui/main_window.h"

namespace diathlasi {

class App {
public:
    // `dialogs` replaces the main window's own modal dialogs when given.
    explicit App(Dialogs* dialogs = nullptr, Settings start = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    WaveModel& model() { return model_; }
    IntroWindow& intro() { return *intro_; }
    // The open main window, or null before the first start and after it was
    // closed.
    MainWindow* main_window() const;

    // Makes the main window when there is none, its scroll bars at the start
    // settings, and runs a simulation in it. What the intro window's Continue
    // does.
    void start_simulation();
    // The same with the lesson kept at the last end, run again (a fresh
    // start when there is none any more): what the intro window's button
    // for it does.
    void resume_lesson();

private:
    void open_main_window();

    WaveModel model_;
    Dialogs* dialogs_;
    Settings start_;
    std::unique_ptr<IntroWindow> intro_;
    QPointer<MainWindow> main_;
};

}  // namespace diathlasi
