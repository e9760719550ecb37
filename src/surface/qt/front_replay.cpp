#include "surface/qt/front_replay.h"

#include <QAction>
#include <QKeyEvent>
#include <algorithm>

#include "surface/core/replay.h"
#include "surface/qt/plot_widget.h"

namespace diathlasi {

FrontReplay::FrontReplay(PlotWidget* plot) : QObject(plot), plot_(plot) {
    action_ = new QAction(tr("Κίνηση μετώπων"), plot);
    action_->setShortcut(QKeySequence(Qt::Key_F5));
    action_->setShortcutContext(Qt::WindowShortcut);
    action_->setShortcutVisibleInContextMenu(true);
    plot->addAction(action_);
    connect(action_, &QAction::triggered, this, &FrontReplay::start);
    timer_.setInterval(kFrameMillis);
    connect(&timer_, &QTimer::timeout, this, &FrontReplay::advance);
    plot->installEventFilter(this);
}

void FrontReplay::start() {
    frames_ = replay_frames(plot_->surface().picture());
    if (frames_.empty()) return;
    index_ = 0;
    active_ = true;
    paused_ = false;
    // The keys that steer the replay go to the plot.
    plot_->setFocus(Qt::OtherFocusReason);
    show_frame();
    timer_.start();
}

void FrontReplay::stop() {
    if (!active_) return;
    timer_.stop();
    active_ = false;
    paused_ = false;
    plot_->show_up_to_step(std::nullopt);
}

void FrontReplay::toggle_pause() {
    if (!active_) return;
    paused_ = !paused_;
    if (paused_)
        timer_.stop();
    else
        timer_.start();
}

void FrontReplay::step(int delta) {
    if (!active_ || !paused_) return;
    const auto last = static_cast<long>(frames_.size()) - 1;
    index_ = static_cast<std::size_t>(std::clamp(static_cast<long>(index_) + delta, 0L, last));
    show_frame();
}

int FrontReplay::shown_step() const { return active_ ? frames_[index_] : kNoStep; }

void FrontReplay::show_frame() { plot_->show_up_to_step(frames_[index_]); }

void FrontReplay::advance() {
    if (index_ + 1 >= frames_.size()) {
        stop();  // the last frame is the whole picture
        return;
    }
    ++index_;
    show_frame();
}

bool FrontReplay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plot_ && active_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Space: toggle_pause(); return true;
            case Qt::Key_Right: step(1); return true;
            case Qt::Key_Left: step(-1); return true;
            case Qt::Key_Escape: stop(); return true;
            default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace diathlasi
