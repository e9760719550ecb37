#include "ui/app.h"

#include "ui/app_style.h"

namespace diathlasi {

App::App(Dialogs* dialogs, Settings start) : dialogs_(dialogs), start_(start) {
    // Before the first window, so that every window is drawn with it.
    install_app_style();
    intro_ = std::make_unique<IntroWindow>([this] { start_simulation(); });
}

App::~App() { delete main_.data(); }

MainWindow* App::main_window() const { return (main_ && !main_->closed()) ? main_.data() : nullptr; }

void App::start_simulation() {
    if (!main_window()) {
        // A window closed by its frame waits for its deferred deletion; it
        // goes now, so that it detaches from the model before the new one
        // attaches.
        delete main_.data();
        main_ = new MainWindow(model_, dialogs_, start_);
    }
    main_->start_simulation();
}

}  // namespace diathlasi
