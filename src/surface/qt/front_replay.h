#pragma once
// Replays the plot's picture step by step, so that students see a front move
// and bend: step 0, then each step's points with its front line and label,
// then the ray. It shows the very operations the simulation drew and changes
// nothing in the picture or the model. A small label in the plot's top-right
// corner, over the picture and not in it, tells the step shown ("T = 12")
// and that the replay is paused. Steps whose operations all fall outside the
// plot's view are passed over at once: they would show nothing new.

#include <QObject>
#include <QTimer>
#include <vector>

class QAction;
class QLabel;

namespace diathlasi {

class PlotWidget;

class FrontReplay : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameMillis = 100;  // about ten steps a second

    explicit FrontReplay(PlotWidget* plot);

    // "Κίνηση μετώπων" (F5), in the plot's context menu.
    QAction* action() const { return action_; }

    // Starts from step 0 (again, if running).
    void start();
    // Ends the replay and shows the whole picture.
    void stop();
    void toggle_pause();
    // One step forward or back, past steps that show nothing new on the
    // plot; only while paused.
    void step(int delta);

    bool active() const { return active_; }
    bool paused() const { return paused_; }
    // The last step shown now (see replay_frames); kNoStep when the whole picture shows.
    int shown_step() const;

    // The step indicator over the plot; hidden when no replay runs.
    QLabel* indicator() const { return indicator_; }

signals:
    // Each frame as it is shown: the last step it shows (see replay_frames).
    void frame_shown(int step);

protected:
    // Space pauses and resumes, the arrows step while paused, Escape ends.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_frame();
    void advance();
    // The frame after (direction 1) or before (-1) `from` that shows
    // something new inside the plot, or the last (the first) frame.
    std::size_t next_frame(std::size_t from, int direction);
    void show_indicator();
    void place_indicator();

    PlotWidget* plot_;
    QAction* action_;
    QTimer timer_;
    std::vector<int> frames_;
    QLabel* indicator_;
    std::size_t index_ = 0;
    bool active_ = false;
    bool paused_ = false;
};

}  // namespace diathlasi
