/*
 * Animates the plot front by front. start takes the frames of the current picture from
 * replay_frames, and a timer moves through them with advance. Each frame is shown through the
 * plot's show_up_to_step, while a label in the top-right corner names the step. An event filter on
 * the plot lets Space pause, the arrow keys step while paused, and Escape stop, but only while a
 * replay runs. stop hands the whole picture back by passing no step.
 */
#include "surface/qt/front_replay.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cstdlib>

#include "surface/core/replay.h"
#include "surface/qt/plot_widget.h"

namespace diathlasi {

// The plot is the parent, so this object, the action and the label all go away with it.
FrontReplay::FrontReplay(PlotWidget* plot) : QObject(plot), plot_(plot) {
    action_ = new QAction(tr("Κίνηση μετώπων"), plot);
    action_->setShortcut(QKeySequence(Qt::Key_F5));
    // A window shortcut makes F5 work wherever the focus is in the plot's window.
    action_->setShortcutContext(Qt::WindowShortcut);
    action_->setShortcutVisibleInContextMenu(true);
    plot->addAction(action_);
    connect(action_, &QAction::triggered, this, &FrontReplay::start);
    timer_.setInterval(kFrameMillis);
    connect(&timer_, &QTimer::timeout, this, &FrontReplay::advance);
    // Watches the plot's resizes, to move the label, and its key presses, to steer the replay.
    plot->installEventFilter(this);

    indicator_ = new QLabel(plot);
    indicator_->setObjectName(QStringLiteral("replay_step"));
    indicator_->setTextFormat(Qt::PlainText);
    indicator_->setMargin(4);
    indicator_->setAutoFillBackground(true);
    QPalette palette = indicator_->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 255, 230));
    palette.setColor(QPalette::WindowText, Qt::black);
    indicator_->setPalette(palette);
    // The plot's pointer readout and menu work under it as everywhere else.
    indicator_->setAttribute(Qt::WA_TransparentForMouseEvents);
    indicator_->hide();
    connect(plot, &PlotWidget::presentation_changed, this, [this] { show_indicator(); });
}

void FrontReplay::start() {
    frames_ = replay_frames(plot_->surface().picture());
    // A picture with no operations outside the backdrop has no frames, so nothing starts.
    if (frames_.empty()) return;
    index_ = 0;
    active_ = true;
    paused_ = false;
    indicator_->show();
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
    indicator_->hide();
    // No step means the plot shows its whole picture again.
    plot_->show_up_to_step(std::nullopt);
}

void FrontReplay::toggle_pause() {
    if (!active_) return;
    paused_ = !paused_;
    if (paused_)
        timer_.stop();
    else
        timer_.start();
    show_indicator();
}

void FrontReplay::step(int delta) {
    // Stepping by hand works only while paused; otherwise the timer moves the frames.
    if (!active_ || !paused_) return;
    // Moves one frame at a time, so every single move skips the frames that draw nothing in view.
    for (int n = 0; n < std::abs(delta); ++n) index_ = next_frame(index_, delta < 0 ? -1 : 1);
    show_frame();
}

// kNoStep when no replay runs.
int FrontReplay::shown_step() const { return active_ ? frames_[index_] : kNoStep; }

void FrontReplay::show_frame() {
    plot_->show_up_to_step(frames_[index_]);
    show_indicator();
    emit frame_shown(frames_[index_]);
}

void FrontReplay::advance() {
    if (index_ + 1 >= frames_.size()) {
        stop();  // the last frame is the whole picture
        return;
    }
    index_ = next_frame(index_, 1);
    show_frame();
}

std::size_t FrontReplay::next_frame(std::size_t from, int direction) {
    const std::size_t last = frames_.size() - 1;
    // At either end the frame stays where it is.
    if (direction > 0 ? from >= last : from == 0) return from;
    // Asked afresh: the plot may have been resized or a layer hidden since.
    const std::vector<bool> in_view = frames_in_view(plot_->surface().picture(), frames_, plot_->shown_layers(),
                                                     plot_->width(), plot_->height());
    // The loop stops at 0 and at last, so the first and last frames are never skipped. For
    // example, with frames {0, 1, 2, kNoStep} where frame 1 is out of view, moving forward from 0
    // lands on 2.
    std::size_t k = direction > 0 ? from + 1 : from - 1;
    while (k > 0 && k < last && !in_view[k]) k = direction > 0 ? k + 1 : k - 1;
    return k;
}

void FrontReplay::show_indicator() {
    if (!active_) return;
    // The last frame adds the rays to the steps before it: it still stands
    // at the last step.
    int step = frames_[index_];
    // A kNoStep frame that is the only frame has no earlier step to name, so the label is hidden.
    if (step == kNoStep) {
        if (index_ == 0) {
            indicator_->hide();
            return;
        }
        step = frames_[index_ - 1];
    }
    indicator_->setText(paused_ ? tr("T = %1 · παύση").arg(step) : tr("T = %1").arg(step));
    // A little larger than the plot's texts, and as much larger again as
    // they are in presentation mode.
    QFont font = plot_->font();
    font.setBold(true);
    // pointSizeF is not positive when the font is sized in pixels; the size is then left as it is.
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * 1.25 * plot_->render_style().marks.text_size);
    indicator_->setFont(font);
    indicator_->show();
    indicator_->raise();
    place_indicator();
}

void FrontReplay::place_indicator() {
    constexpr int kMargin = 6;
    indicator_->adjustSize();
    // Top-right corner, held at x = 0 when the plot is narrower than the label.
    indicator_->move(std::max(0, plot_->width() - indicator_->width() - kMargin), kMargin);
}

bool FrontReplay::eventFilter(QObject* watched, QEvent* event) {
    // Placing the label again on every resize keeps it in the corner; the label stays hidden while
    // no replay runs.
    if (watched == plot_ && event->type() == QEvent::Resize) place_indicator();
    if (watched == plot_ && active_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Space: toggle_pause(); return true;
            case Qt::Key_Right: step(1); return true;
            case Qt::Key_Left: step(-1); return true;
            case Qt::Key_Escape: stop(); return true;
            default: break;
        }
    }
    // Other keys, and all events while no replay runs, go on to the plot.
    return QObject::eventFilter(watched, event);
}

}  // namespace diathlasi
