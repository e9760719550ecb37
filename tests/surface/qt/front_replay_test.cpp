// "Κίνηση μετώπων": the replay of the last simulation in the real window.
// The step indicator lies over the plot, not in its picture: the pixels of
// the plot are compared outside it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTranslator>
#include <functional>
#include <memory>

#include "../../ui/window_fixture.h"
#include "model/wave_model.h"
#include "surface/core/picture_json.h"
#include "surface/core/replay.h"
#include "surface/qt/front_replay.h"
#include "surface/qt/picture_export.h"
#include "ui/main_window.h"
#include "ui/translated_texts.h"

namespace diathlasi {
namespace {

// `image` of the plot with what lies under the replay's indicator, while it
// shows, painted over in one colour.
QImage outside_indicator(QImage image, const FrontReplay& replay) {
    const QLabel* indicator = replay.indicator();
    if (indicator->isVisible()) {
        QPainter painter(&image);
        painter.fillRect(indicator->geometry(), Qt::magenta);
    }
    return image;
}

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
    QImage shown() const {
        return outside_indicator(plot->grab().toImage().convertToFormat(QImage::Format_RGB32), *ui.replay);
    }
    QImage expected(std::optional<int> group) const {
        // The window's plot shows its scales under every frame.
        // The rays' labels stay over every frame.
        const Picture labels = picture_of_layers(plot->shown_picture(), LayerSet::none().with(Layer::RayLabels));
        const Picture whole = compose_picture(
            picture_of_layers(plot->surface().picture(), plot->shown_layers()),
            plot->shown_layers().contains(Layer::Axes) ? plot->axes_picture() : Picture(), Picture());
        RenderStyle style;
        style.foreground = plot->palette().color(QPalette::WindowText);
        style.font = plot->font();
        const Picture frame = compose_picture(group ? picture_up_to(whole, *group) : whole, Picture(), labels);
        return outside_indicator(render_picture_image(frame, plot->size(), plot->devicePixelRatioF(), style)
                                     .convertToFormat(QImage::Format_RGB32),
                                 *ui.replay);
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
    // A copied picture carries the key wherever it fits; without it the copy
    // is the frame itself.
    plot->set_layer_visible(Layer::Legend, false);
    FrontReplay& replay = *ui.replay;
    replay.start();
    replay.toggle_pause();
    // The frames the replay stops at: the first, those that show something
    // new inside the plot without the labels, and the last.
    const std::vector<int> all = replay_frames(plot->surface().picture());
    const std::vector<bool> in_view = frames_in_view(plot->surface().picture(), all, plot->shown_layers(),
                                                     plot->width(), plot->height());
    std::vector<int> frames;
    for (std::size_t k = 0; k < all.size(); ++k)
        if (k == 0 || k + 1 == all.size() || in_view[k]) frames.push_back(all[k]);
    ASSERT_GT(frames.size(), 3u);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        ASSERT_EQ(plot->shown_step_limit(), frames[k]);
        EXPECT_EQ(shown(), expected(frames[k])) << "frame " << k;
        // What is copied is the frame shown.
        plot->copy_picture();
        EXPECT_EQ(outside_indicator(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), replay),
                  shown())
            << "frame " << k;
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
    const auto on_screen = [plot, &replay] {
        for (int n = 0; n < 5; ++n) QApplication::processEvents();
        const QPoint at = plot->mapTo(plot->window(), QPoint(0, 0));
        return outside_indicator(
            plot->screen()
                ->grabWindow(plot->window()->winId(), at.x(), at.y(), plot->width(), plot->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32),
            replay);
    };
    const auto expected = [plot, &replay](std::optional<int> step) {
        const Picture whole = picture_of_layers(plot->surface().picture(), plot->shown_layers());
        return outside_indicator(render_picture_image(step ? picture_up_to(whole, *step) : whole, plot->size(),
                                                      plot->devicePixelRatioF(), default_render_style())
                                     .convertToFormat(QImage::Format_RGB32),
                                 replay);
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

TEST_F(FrontReplayTest, ShowsTheStepAndThePauseOverThePlotNotInThePicture) {
    FrontReplay& replay = *ui.replay;
    QLabel* indicator = replay.indicator();
    const Picture before = plot->surface().picture();
    EXPECT_EQ(indicator->parentWidget(), plot);
    EXPECT_FALSE(indicator->isVisibleTo(plot));

    replay.start();
    EXPECT_TRUE(indicator->isVisibleTo(plot));
    EXPECT_EQ(indicator->text(), QStringLiteral("T = 0"));
    // In the top-right corner, inside the plot.
    const QRect at = indicator->geometry();
    EXPECT_TRUE(plot->rect().contains(at));
    EXPECT_LE(plot->width() - 1 - at.right(), 12);
    EXPECT_LE(at.top(), 12);
    EXPECT_GT(at.left(), plot->width() / 2);

    key(Qt::Key_Space);
    EXPECT_EQ(indicator->text(), QStringLiteral("T = 0 · παύση"));
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(indicator->text(), QStringLiteral("T = 2 · παύση"));
    key(Qt::Key_Space);
    EXPECT_EQ(indicator->text(), QStringLiteral("T = 2"));
    key(Qt::Key_Space);
    // The last frame adds the rays and stays at the last step.
    const std::vector<int> frames = replay_frames(plot->surface().picture());
    replay.step(static_cast<int>(frames.size()));
    EXPECT_EQ(replay.shown_step(), kNoStep);
    EXPECT_EQ(indicator->text(), QStringLiteral("T = %1 · παύση").arg(frames[frames.size() - 2]));

    // Larger in presentation mode, as the plot's own texts are.
    const double normal = indicator->font().pointSizeF();
    plot->set_presentation(true);
    EXPECT_NEAR(indicator->font().pointSizeF(), normal * MarkScale::presentation().text_size, 0.01);
    EXPECT_TRUE(plot->rect().contains(indicator->geometry()));
    plot->set_presentation(false);

    // The picture, and what is saved from it, know nothing of it.
    EXPECT_EQ(picture_to_json(plot->surface().picture()), picture_to_json(before));
    const Picture saved = plot->shown_picture();
    for (const DrawOp& op : saved.ops())
        if (op.kind == OpKind::Text) {
            EXPECT_EQ(saved.text_of(op).find("παύση"), std::string::npos);
        }

    key(Qt::Key_Escape);
    EXPECT_FALSE(indicator->isVisibleTo(plot));
}

TEST_F(FrontReplayTest, TheIndicatorSpeaksTheInterfacesLanguage) {
    const std::unique_ptr<QTranslator> english = install_translation(Language::English);
    ASSERT_NE(english, nullptr);
    ui.replay->start();
    ui.replay->toggle_pause();
    ui.replay->step(3);
    EXPECT_EQ(ui.replay->indicator()->text(), QStringLiteral("T = 3 · paused"));
}

// A plot of its own, 0..100 across and down, with steps inside and outside
// its view.
class ReplayViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        plot.resize(200, 200);
        PlotSurface& s = plot.surface();
        s.set_scale(0, 100, 100, 0);
        const auto point = [&s](int step, double x, double y) {
            s.set_layer(Layer::Fronts, static_cast<std::uint8_t>(step));
            s.draw_point(x, y, Rgb{0, 200, 0});
        };
        point(0, 50, 50);
        point(1, 60, 50);
        point(2, 300, 50);  // right of the view, inside a wider plot
        point(3, 900, 50);
        point(3, 50, 400);
        s.set_layer(Layer::Fronts, 4);
        s.draw_line(-50, 20, 150, 20);  // across the view, both ends outside
        point(5, -900, -900);
        point(6, 70, 50);
        s.set_layer(Layer::Rays);
        s.draw_line(900, 900, 950, 950);
        ASSERT_EQ(replay_frames(plot.surface().picture()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, kNoStep}));
    }
    std::vector<int> shown_while(const std::function<void()>& run) {
        std::vector<int> steps;
        const auto c = QObject::connect(&replay, &FrontReplay::frame_shown,
                                        [&steps](int step) { steps.push_back(step); });
        run();
        QObject::disconnect(c);
        return steps;
    }

    PlotWidget plot;
    FrontReplay replay{&plot};
};

TEST_F(ReplayViewTest, RunsOnFromOneStepInViewToTheNext) {
    const std::vector<int> steps = shown_while([this] {
        replay.start();
        QElapsedTimer clock;
        clock.start();
        while (replay.active() && clock.elapsed() < 60 * FrontReplay::kFrameMillis)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    });
    EXPECT_FALSE(replay.active());
    // The last frame is the whole picture, rays and all, wherever they lie.
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 4, 6, kNoStep}));
}

TEST_F(ReplayViewTest, StepsOverWhatShowsNothingBothWays) {
    replay.start();
    replay.toggle_pause();
    std::vector<int> steps = shown_while([this] {
        for (int n = 0; n < 5; ++n) replay.step(1);
        for (int n = 0; n < 5; ++n) replay.step(-1);
        replay.step(2);
    });
    EXPECT_EQ(steps, (std::vector<int>{1, 4, 6, kNoStep, kNoStep, 6, 4, 1, 0, 0, 4}));
    EXPECT_EQ(replay.indicator()->text(), QStringLiteral("T = 4 · παύση"));

    // Wider, the plot shows step 2 as well.
    plot.resize(800, 200);
    replay.step(-5);
    steps = shown_while([this] {
        replay.step(1);
        replay.step(1);
        replay.step(1);
    });
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 4}));
    // And the indicator keeps to the corner.
    EXPECT_LE(plot.width() - 1 - replay.indicator()->geometry().right(), 12);
}

}  // namespace
}  // namespace diathlasi
