// The plot widget keeps the picture rendered and adds only what was drawn
// since its last paint. Whatever path a paint takes, the widget must show
// exactly what render_picture draws for the whole picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <memory>

#include "model/wave_model.h"
#include "surface/qt/picture_export.h"
#include "surface/qt/plot_widget.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {


class PlotCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        plot = std::make_unique<PlotWidget>();
        plot->resize(420, 300);
        model.attach(&plot->surface(), &dialogs);
    }
    void TearDown() override { model.attach(nullptr, nullptr); }

    RenderStyle style() const {
        RenderStyle s;
        s.foreground = plot->palette().color(QPalette::WindowText);
        s.font = plot->font();
        return s;
    }
    QImage shown() const { return plot->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage rendered() const {
        return render_picture_image(plot->surface().picture(), plot->size(), plot->devicePixelRatioF(), style())
            .convertToFormat(QImage::Format_RGB32);
    }
    void new_ray(const char* degrees) {
        dialogs.reply(degrees);
        model.ask_launch_angle(settings);
    }

    Settings settings;
    ScriptedDialogs dialogs;
    WaveModel model;
    std::unique_ptr<PlotWidget> plot;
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

// What the window itself holds for the plot: the offscreen platform hands out
// its backing store.
QImage on_screen(QWidget& plot) {
    const QPoint at = plot.mapTo(plot.window(), QPoint(0, 0));
    return plot.screen()
        ->grabWindow(plot.window()->winId(), at.x(), at.y(), plot.width(), plot.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A fresh picture is painted straight onto the window, where the repeated
// dots of a zoom redraw are cut short by reading the window's pixels back.
// The plot sits inside a window at an offset, so those pixels lie elsewhere
// than the plot's own coordinates say.
TEST(PlotOnScreen, TheWindowShowsWhatRenderPictureDraws) {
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
        return render_picture_image(plot->surface().picture(), plot->size(), plot->devicePixelRatioF(),
                                    default_render_style())
            .convertToFormat(QImage::Format_RGB32);
    };

    model.run_simulation(settings);
    QApplication::processEvents();
    EXPECT_EQ(on_screen(*plot), expected()) << "after a run";

    settings.zoom = 27;
    model.redraw_plot(settings);  // thousands of dots on (0, 0)
    QApplication::processEvents();
    EXPECT_EQ(on_screen(*plot), expected()) << "after a zoom change";

    dialogs.reply("-20");
    model.ask_launch_angle(settings);
    QApplication::processEvents();
    EXPECT_EQ(on_screen(*plot), expected()) << "after a new ray";
    model.attach(nullptr, nullptr);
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

}  // namespace
}  // namespace diathlasi
