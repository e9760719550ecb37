// "Κίνηση μετώπων": the replay of the last simulation in the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScreen>
#include <memory>

#include "model/wave_model.h"
#include "surface/core/replay.h"
#include "surface/qt/front_replay.h"
#include "surface/qt/picture_export.h"
#include "ui/main_window.h"
#include "../../ui/window_fixture.h"

namespace diathlasi {
namespace {


class FrontReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(model, &dialogs);
        window->start_simulation();
        ui = ui_testing::MainWindowParts(*window);
        plot = ui.plot;
    }
    void key(int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(plot, &press);
    }
    // What the plot shows, and what it should show for a part of the picture.
    QImage shown() const { return plot->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage expected(std::optional<int> group) const {
        // The window's plot shows its scales under every frame.
        const Picture whole = compose_picture(
            picture_of_layers(plot->surface().picture(), plot->shown_layers()),
            plot->shown_layers().contains(Layer::Axes) ? plot->axes_picture() : Picture(), Picture());
        RenderStyle style;
        style.foreground = plot->palette().color(QPalette::WindowText);
        style.font = plot->font();
        return render_picture_image(group ? picture_up_to(whole, *group) : whole, plot->size(),
                                    plot->devicePixelRatioF(), style)
            .convertToFormat(QImage::Format_RGB32);
    }

    WaveModel model;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    ui_testing::MainWindowParts ui;
    PlotWidget* plot = nullptr;
};

TEST_F(FrontReplayTest, IsOfferedInTheContextMenuWithF5) {
    QAction* action = ui.replay->action();
    ASSERT_TRUE(plot->actions().contains(action));
    EXPECT_EQ(action->text(), QStringLiteral("Κίνηση μετώπων"));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F5));
    action->trigger();
    EXPECT_TRUE(ui.replay->active());
}

TEST_F(FrontReplayTest, StepsThroughTheFramesShowingOnlyTheStepsSoFar) {
    const std::size_t ops = plot->surface().picture().size();
    const double deepest = model.state().deepest_y;
    FrontReplay& replay = *ui.replay;
    replay.start();
    EXPECT_EQ(plot->shown_step_limit(), 0);
    EXPECT_EQ(shown(), expected(0));
    EXPECT_NE(shown(), expected(std::nullopt));  // step 0 alone is not the whole picture

    key(Qt::Key_Space);
    EXPECT_TRUE(replay.paused());
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(plot->shown_step_limit(), 2);
    EXPECT_EQ(shown(), expected(2));
    key(Qt::Key_Left);
    EXPECT_EQ(plot->shown_step_limit(), 1);
    key(Qt::Key_Left);
    key(Qt::Key_Left);  // not before step 0
    EXPECT_EQ(plot->shown_step_limit(), 0);

    key(Qt::Key_Escape);
    EXPECT_FALSE(replay.active());
    EXPECT_EQ(plot->shown_step_limit(), std::nullopt);
    EXPECT_EQ(shown(), expected(std::nullopt));
    // Nothing was drawn or recomputed.
    EXPECT_EQ(plot->surface().picture().size(), ops);
    EXPECT_EQ(model.state().deepest_y, deepest);
}

TEST_F(FrontReplayTest, RunsOnByItselfAndEndsWithTheWholePicture) {
    FrontReplay& replay = *ui.replay;
    replay.start();
    const std::size_t frames = replay_frames(plot->surface().picture()).size();
    QElapsedTimer clock;
    clock.start();
    // About ten frames a second; generous room for a slow machine.
    while (replay.active() && clock.elapsed() < static_cast<qint64>(frames) * FrontReplay::kFrameMillis * 10)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(replay.active());
    EXPECT_EQ(shown(), expected(std::nullopt));
}

TEST_F(FrontReplayTest, AnyChangeEndsTheReplayFirst) {
    FrontReplay& replay = *ui.replay;
    replay.start();
    ui.zoom_bar->setValue(30);
    EXPECT_FALSE(replay.active());
    EXPECT_EQ(shown(), expected(std::nullopt));

    replay.start();
    ui.gradient_bar->setValue(10);
    EXPECT_FALSE(replay.active());

    replay.start();
    dialogs.reply("");
    ui.new_angle_button->click();
    EXPECT_FALSE(replay.active());
}

TEST_F(FrontReplayTest, AHiddenLayerStaysHiddenInEveryFrame) {
    dialogs.reply("-30");
    ui.new_angle_button->click();
    plot->set_layer_visible(Layer::Labels, false);
    FrontReplay& replay = *ui.replay;
    replay.start();
    replay.toggle_pause();
    const std::vector<int> frames = replay_frames(plot->surface().picture());
    ASSERT_GT(frames.size(), 3u);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        ASSERT_EQ(plot->shown_step_limit(), frames[k]);
        EXPECT_EQ(shown(), expected(frames[k])) << "frame " << k;
        // What is copied is the frame shown.
        plot->copy_picture();
        EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown()) << "frame " << k;
        replay.step(1);
    }
    // Shown again in the middle of a replay.
    replay.step(-2);
    plot->set_layer_visible(Layer::Labels, true);
    EXPECT_EQ(shown(), expected(plot->shown_step_limit()));
    replay.stop();
    EXPECT_EQ(shown(), expected(std::nullopt));
}

// The frames reach the window through the event loop, as the timer shows
// them. (In the main window other controls lie over the plot, so a plot of
// its own here.)
TEST(FrontReplayOnScreen, TheWindowShowsEachFrame) {
    QWidget window;
    window.resize(460, 340);
    auto* plot = new PlotWidget(&window);
    plot->setGeometry(9, 11, 420, 300);
    FrontReplay replay(plot);
    Settings settings{25, 20};
    ScriptedDialogs dialogs;
    WaveModel model;
    model.attach(&plot->surface(), &dialogs);
    model.run_simulation(settings);
    window.show();
    const auto on_screen = [plot] {
        for (int n = 0; n < 5; ++n) QApplication::processEvents();
        const QPoint at = plot->mapTo(plot->window(), QPoint(0, 0));
        return plot->screen()
            ->grabWindow(plot->window()->winId(), at.x(), at.y(), plot->width(), plot->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto expected = [plot](std::optional<int> step) {
        const Picture whole = picture_of_layers(plot->surface().picture(), plot->shown_layers());
        return render_picture_image(step ? picture_up_to(whole, *step) : whole, plot->size(),
                                    plot->devicePixelRatioF(), default_render_style())
            .convertToFormat(QImage::Format_RGB32);
    };

    replay.start();
    replay.toggle_pause();
    EXPECT_EQ(on_screen(), expected(0));
    replay.step(1);
    EXPECT_EQ(on_screen(), expected(1));
    plot->set_layer_visible(Layer::Medium, false);
    replay.step(1);
    EXPECT_EQ(on_screen(), expected(2));
    replay.stop();
    EXPECT_EQ(on_screen(), expected(std::nullopt));
    model.attach(nullptr, nullptr);
}

}  // namespace
}  // namespace diathlasi
