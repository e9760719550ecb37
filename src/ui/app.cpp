#include "ui/app.h"

#include "ui/app_style.h"
#include "ui/kept_lesson.h"

namespace diathlasi {

App::App(Dialogs* dialogs, Settings start) : dialogs_(dialogs), start_(start) {
    // Before the first window, so that every window is drawn with it.
    install_app_style();
    // A lesson kept at the last end is offered beside the fresh start.
    std::function<void()> resume;
    if (kept_lesson()) resume = [this] { resume_lesson(); };
    intro_ = std::make_unique<IntroWindow>([this] { start_simulation(); }, resume);
}

App::~App() { delete main_.data(); }

MainWindow* App::main_window() const { return (main_ && !main_->closed()) ? main_.data() : nullptr; }

void App::resume_lesson() {
    const std::optional<KeptLesson> kept = kept_lesson();
    if (!kept) {
        start_simulation();
        return;
    }
    open_main_window();
    main_->resume(*kept);
}

void App::open_main_window() {
    if (!main_window()) {
        // A window closed by its frame waits for its deferred deletion; it
        // goes now, so that it detaches from the model before the new one
        // attaches.
        delete main_.data();
        main_ = new MainWindow(model_, dialogs_, start_);
    }
}

void App::start_simulation() {
    open_main_window();
    main_->start_simulation();
}

}  // namespace diathlasi
