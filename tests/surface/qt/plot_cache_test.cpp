// The plot widget keeps the picture rendered in an image and adds only what
// was drawn since. Whatever changed, the widget must show exactly what
// render_picture draws for the picture, less its hidden layers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

#include "../../ui/window_fixture.h"
#include "model/wave_model.h"
#include "plot_rig.h"
#include "surface/qt/picture_export.h"
#include "surface/qt/plot_widget.h"

namespace diathlasi {
namespace {

class PlotCacheTest : public PlotRig {
protected:
    RenderStyle style() const { return plot->render_style(); }
    QImage rendered(LayerSet layers = LayerSet::all()) const {
        return image_of(picture_of_layers(plot->surface().picture(), layers), style());
    }
};

TEST_F(PlotCacheTest, ShowsTheWholeRenderAfterARunAndAfterEachNewRay) {
    model.run_simulation(settings);
    ASSERT_EQ(shown(), rendered());

    // Each ray is added to what the widget already has.
    for (const char* degrees : {"45", "-10", "-60"}) {
        const std::size_t before = plot->surface().picture().size();
        new_ray(degrees);
        ASSERT_GT(plot->surface().picture().size(), before);
        EXPECT_EQ(shown(), rendered()) << "after the ray at " << degrees;
    }
}

TEST_F(PlotCacheTest, ANewRayShowsUpOnThePlot) {
    model.run_simulation(settings);
    const QImage before = shown();
    new_ray("45");
    // Not the image of before: the new segments are on it.
    EXPECT_NE(shown(), before);
}

TEST_F(PlotCacheTest, ShowsTheWholeRenderAfterAZoomChangeAndAGradientChange) {
    model.run_simulation(settings);
    new_ray("30");
    ASSERT_EQ(shown(), rendered());

    // The zoom redraw clears the picture and draws as many operations again.
    settings.zoom = 33;
    model.redraw_plot(settings);
    EXPECT_EQ(shown(), rendered());

    // A gradient change clears and draws more than there was before.
    plot->surface().clear();
    settings.gradient = 0;
    model.run_simulation(settings);
    EXPECT_EQ(shown(), rendered());
}

TEST_F(PlotCacheTest, ANewScaleWithoutAClearRendersEverythingAfresh) {
    model.run_simulation(settings);
    ASSERT_EQ(shown(), rendered());
    // The operations drawn so far map elsewhere under another scale.
    plot->surface().set_scale(-50, 25, 50, -75);
    plot->surface().draw_line(-10, -10, 10, 10);
    EXPECT_EQ(shown(), rendered());
}

TEST_F(PlotCacheTest, FollowsResizesAndPaletteChanges) {
    model.run_simulation(settings);
    ASSERT_EQ(shown(), rendered());

    plot->resize(300, 420);
    EXPECT_EQ(shown().size(), QSize(300, 420) * plot->devicePixelRatioF());
    EXPECT_EQ(shown(), rendered());

    // The front lines and labels are in the foreground colour.
    QPalette red = plot->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    plot->setPalette(red);
    ASSERT_EQ(style().foreground, QColor(Qt::red));
    EXPECT_EQ(shown(), rendered());
}

TEST_F(PlotCacheTest, OnScreenRepaintsKeepShowingTheWholeRender) {
    plot->show();
    model.run_simulation(settings);
    QApplication::processEvents();
    new_ray("-45");
    QApplication::processEvents();
    plot->update(QRect(10, 10, 50, 40));  // a part uncovered
    QApplication::processEvents();
    EXPECT_EQ(shown(), rendered());
}

const Layer kLayers[] = {Layer::Medium, Layer::Fronts, Layer::Rays, Layer::Labels};

TEST_F(PlotCacheTest, AHiddenLayerIsLeftOutAndComesBackWithoutAnyRedraw) {
    model.run_simulation(settings);
    new_ray("-35");
    const Picture& picture = plot->surface().picture();
    const std::size_t ops = picture.size();
    const std::uint64_t generation = picture.generation();
    const QImage whole = shown();
    ASSERT_EQ(whole, rendered());

    for (const Layer layer : kLayers) {
        plot->set_layer_visible(layer, false);
        EXPECT_EQ(plot->shown_layers(), LayerSet::all().without(layer));
        const QImage hidden = shown();
        EXPECT_EQ(hidden, rendered(LayerSet::all().without(layer))) << layer_name(layer);
        EXPECT_NE(hidden, whole) << layer_name(layer) << " shows nothing of its own";

        plot->set_layer_visible(layer, true);
        EXPECT_EQ(plot->shown_layers(), LayerSet::all());
        EXPECT_EQ(shown(), whole) << layer_name(layer);
    }
    // The model drew nothing again: the picture is the one it was.
    EXPECT_EQ(picture.size(), ops);
    EXPECT_EQ(picture.generation(), generation);
}

TEST_F(PlotCacheTest, SeveralLayersHiddenAtOnce) {
    model.run_simulation(settings);
    new_ray("20");
    plot->set_layer_visible(Layer::Medium, false);
    plot->set_layer_visible(Layer::Labels, false);
    EXPECT_EQ(shown(), rendered(LayerSet::none().with(Layer::Fronts).with(Layer::Rays)));
    plot->set_layer_visible(Layer::Fronts, false);
    plot->set_layer_visible(Layer::Rays, false);
    EXPECT_EQ(
        plot->shown_layers(),
        LayerSet::all().without(Layer::Medium).without(Layer::Labels).without(Layer::Fronts).without(Layer::Rays));
    // Nothing but the background.
    QImage white(shown().size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(shown(), white);
}

TEST_F(PlotCacheTest, WhatIsDrawnWhileALayerIsHiddenFollowsTheLayersShown) {
    model.run_simulation(settings);
    plot->set_layer_visible(Layer::Rays, false);
    ASSERT_EQ(shown(), rendered(LayerSet::all().without(Layer::Rays)));
    // The ray goes into the picture and stays out of sight; its label and
    // the corner box show.
    const QImage before = shown();
    new_ray("-50");
    EXPECT_EQ(shown(), rendered(LayerSet::all().without(Layer::Rays)));
    EXPECT_NE(shown(), before);
    plot->set_layer_visible(Layer::Rays, true);
    EXPECT_EQ(shown(), rendered());

    // And rays added over a picture without its fronts.
    plot->set_layer_visible(Layer::Fronts, false);
    ASSERT_EQ(shown(), rendered(LayerSet::all().without(Layer::Fronts)));
    new_ray("10");
    EXPECT_EQ(shown(), rendered(LayerSet::all().without(Layer::Fronts)));

    // A new run with the layer still hidden.
    settings.zoom = 26;
    model.redraw_plot(settings);
    EXPECT_EQ(shown(), rendered(LayerSet::all().without(Layer::Fronts)));
}

// However large the window is made, the image the plot is painted from and
// the picture it copies stay within a bound; below it the plot keeps its
// full ratio.
TEST_F(PlotCacheTest, TheImageAndTheCopyStayBoundedAtAHugeSize) {
    model.run_simulation(settings);
    new_ray("30");
    ASSERT_EQ(plot->image_bytes(), 0);  // nothing painted yet
    ASSERT_EQ(shown(), rendered());
    EXPECT_EQ(plot->image_bytes(), qsizetype{420} * 300 * 4);

    plot->resize(32767, 32767);
    // A strip down the left edge painted, as a window shows a part of
    // itself: it is painted from the whole image, which is made for it.
    QImage strip(300, 32767, QImage::Format_RGB32);
    strip.fill(Qt::magenta);
    plot->render(&strip, QPoint(), QRegion(0, 0, 300, 32767));
    EXPECT_GT(plot->image_bytes(), 0);
    EXPECT_LE(plot->image_bytes(), kMaxWindowImagePixels * 4);
    // The strip shows the picture: the white above the surface and the
    // medium's colour below it, nothing left unpainted.
    EXPECT_EQ(strip.pixel(0, 0), qRgb(255, 255, 255));
    int medium = 0, unpainted = 0;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            if (strip.pixel(x, y) == qRgb(140, 195, 120)) ++medium;
            if (strip.pixel(x, y) == qRgb(255, 0, 255)) ++unpainted;
        }
    EXPECT_GT(medium, 1000);
    EXPECT_EQ(unpainted, 0);

    // Ctrl+C at that size.
    QAction* copy = nullptr;
    for (QAction* action : plot->actions())
        if (action->shortcut() == QKeySequence(QKeySequence::Copy)) copy = action;
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
    EXPECT_LE(copied.sizeInBytes(), kMaxWindowImagePixels * 4);

    // Back to a usual size: the full ratio again.
    plot->resize(420, 300);
    EXPECT_EQ(shown(), rendered());
    EXPECT_EQ(plot->image_bytes(), qsizetype{420} * 300 * 4);
}

// What the window itself holds for the plot: the offscreen platform hands out
// its pixels. Unlike a grab, which paints the whole plot, these come from the
// repaints the event loop made, each of the part that changed.
QImage on_screen(QWidget& plot) {
    const QPoint at = plot.mapTo(plot.window(), QPoint(0, 0));
    return plot.screen()
        ->grabWindow(plot.window()->winId(), at.x(), at.y(), plot.width(), plot.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The plot sits inside a window at an offset, as in the main window; after
// each change the event loop runs and the window must show the whole render.
TEST(PlotOnScreen, TheWindowShowsWhatRenderPictureDrawsAfterEveryChange) {
    QWidget window;
    window.resize(460, 340);
    auto* plot = new PlotWidget(&window);
    plot->setGeometry(13, 7, 420, 300);
    Settings settings;
    ScriptedDialogs dialogs;
    WaveModel model;
    model.attach(&plot->surface(), &dialogs);
    window.show();
    const auto expected = [&] {
        return render_picture_image(picture_of_layers(plot->surface().picture(), plot->shown_layers()), plot->size(),
                                    plot->devicePixelRatioF(), default_render_style())
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto settle = [] {
        for (int n = 0; n < 5; ++n) QApplication::processEvents();
    };

    model.run_simulation(settings);
    settle();
    EXPECT_EQ(on_screen(*plot), expected()) << "after a run";

    // Each ray repaints only the part of the plot it crosses.
    for (const char* degrees : {"-20", "-70", "15", "-89"}) {
        dialogs.reply(degrees);
        model.ask_launch_angle(settings);
        settle();
        EXPECT_EQ(on_screen(*plot), expected()) << "after the ray at " << degrees;
    }

    settings.zoom = 27;
    model.redraw_plot(settings);  // thousands of dots on (0, 0)
    settle();
    EXPECT_EQ(on_screen(*plot), expected()) << "after a zoom change";

    plot->set_layer_visible(Layer::Fronts, false);
    settle();
    EXPECT_EQ(on_screen(*plot), expected()) << "with the fronts hidden";
    dialogs.reply("-40");
    model.ask_launch_angle(settings);
    settle();
    EXPECT_EQ(on_screen(*plot), expected()) << "after a ray with the fronts hidden";
    plot->set_layer_visible(Layer::Fronts, true);
    settle();
    EXPECT_EQ(on_screen(*plot), expected()) << "with the fronts shown again";

    plot->update(QRect(10, 10, 50, 40));  // a part uncovered
    settle();
    EXPECT_EQ(on_screen(*plot), expected()) << "after a part was uncovered";
    model.attach(nullptr, nullptr);
}

// A change of device pixel ratio needs a second screen of another ratio,
// which the offscreen platform has only when started with it: the test runs
// itself again in a program of its own, on two screens.
constexpr const char* kTwoScreens = "DIATHLASI_TEST_TWO_SCREENS";

void follows_a_move_to_a_screen_of_another_ratio() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(screens[0]->devicePixelRatio(), 1.0);
    ASSERT_EQ(screens[1]->devicePixelRatio(), 2.0);
    PlotWidget plot;
    plot.resize(300, 200);
    plot.setScreen(screens[0]);
    plot.show();
    Settings settings{25, 20};
    ScriptedDialogs dialogs;
    WaveModel model;
    model.attach(&plot.surface(), &dialogs);
    model.run_simulation(settings);
    QApplication::processEvents();
    const auto shown = [&] { return plot.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto rendered = [&] {
        return render_picture_image(plot.surface().picture(), plot.size(), plot.devicePixelRatioF(),
                                    default_render_style())
            .convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_EQ(plot.devicePixelRatioF(), 1.0);
    ASSERT_EQ(shown().size(), QSize(300, 200));
    EXPECT_EQ(shown(), rendered());

    plot.setScreen(screens[1]);
    QApplication::processEvents();
    ASSERT_EQ(plot.devicePixelRatioF(), 2.0);
    EXPECT_EQ(shown().size(), QSize(600, 400));
    EXPECT_EQ(shown(), rendered());
    dialogs.reply("-25");
    model.ask_launch_angle(settings);
    EXPECT_EQ(shown(), rendered()) << "a new ray at the new ratio";

    plot.setScreen(screens[0]);
    QApplication::processEvents();
    ASSERT_EQ(plot.devicePixelRatioF(), 1.0);
    EXPECT_EQ(shown(), rendered()) << "back on the first screen";
    model.attach(nullptr, nullptr);
}

TEST(PlotOnTwoScreens, FollowsAMoveToAScreenOfAnotherRatio) {
    if (qEnvironmentVariableIsSet(kTwoScreens)) {
        follows_a_move_to_a_screen_of_another_ratio();
        return;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    {
        QFile out(config);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(R"({"screens": [{"name": "one", "x": 0, "y": 0, "width": 800, "height": 600, "dpr": 1},
                                  {"name": "two", "x": 800, "y": 0, "width": 800, "height": 600, "dpr": 2}]})");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QLatin1String(kTwoScreens), QStringLiteral("1"));
    QProcess self;
    self.setProcessEnvironment(env);
    self.setProcessChannelMode(QProcess::MergedChannels);
    self.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=PlotOnTwoScreens.FollowsAMoveToAScreenOfAnotherRatio")});
    ASSERT_TRUE(self.waitForFinished(120000));
    const QString out = QString::fromUtf8(self.readAll());
    EXPECT_EQ(self.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(self.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QLatin1String("[  PASSED  ] 1 test"))) << out.toStdString();
}

}  // namespace
}  // namespace diathlasi
