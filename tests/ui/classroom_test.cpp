// Classroom use of the main window: the readout under the pointer and the
// keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>

#include "model/wave_model.h"
#include "ui/main_window.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::MainWindowParts;

TEST(CursorReadout, TellsPositionDepthAndSpeed) {
    const struct {
        std::int16_t setting;
        double x, y;
        const char* text;
    } cases[] = {
        {25, 12.3, -45.6, "x = 12.3  βάθος = 45.6  ταχύτητα = 25.9"},
        {25, 0, 0, "x = 0.0  βάθος = 0.0  ταχύτητα = 14.5"},  // the surface belongs to the medium
        {25, -50, 1e-9, "x = -50.0  πάνω από την επιφάνεια"},
        {25, -99.96, 50, "x = -100.0  πάνω από την επιφάνεια"},
        {0, 7.25, -1000, "x = 7.3  βάθος = 1000.0  ταχύτητα = 14.5"},
        {-10, 0.04, -200, "x = 0.0  βάθος = 200.0  ταχύτητα = -5.5"},
    };
    for (const auto& c : cases) {
        WaveModel model;
        model.init_state(Settings{c.setting, 20});
        EXPECT_EQ(cursor_readout_text(c.x, c.y, model.state()), c.text);
    }
}

class ClassroomTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(model, &dialogs);
        window->start_simulation();
        ui = MainWindowParts(*window);
    }
    void send_key(QWidget* w, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    // Moves the pointer over the middle of the plot, at a fraction of its height.
    void point_at(double height_fraction) {
        PlotWidget* plot = ui.plot;
        const QPointF at(plot->width() / 2.0, plot->height() * height_fraction);
        QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
    }

    WaveModel model;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainWindowParts ui;
};

TEST_F(ClassroomTest, PointerOverThePlotIsReadOffWithoutDrawing) {
    PlotWidget* plot = ui.plot;
    const std::size_t ops = plot->surface().picture().size();
    // A quarter down the plot is the surface line; three quarters down is
    // half way to the bottom edge of the view (-150 at the design zoom).
    point_at(0.75);
    EXPECT_EQ(ui.cursor_readout->text(), QStringLiteral("x = 0.0  βάθος = 100.0  ταχύτητα = 39.5"));
    EXPECT_TRUE(ui.cursor_readout->isVisible());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(plot, &leave);
    EXPECT_TRUE(ui.cursor_readout->text().isEmpty());
    EXPECT_EQ(plot->surface().picture().size(), ops);
}

TEST_F(ClassroomTest, TabGoesThroughTheSettingsThenTheButtons) {
    QWidget* const order[] = {ui.gradient_bar, ui.zoom_bar, ui.new_angle_button, ui.end_button};
    for (QWidget* w : order) EXPECT_EQ(w->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << w->objectName().toStdString();
    for (std::size_t k = 0; k + 1 < std::size(order); ++k) {
        // The next widget in the chain that takes Tab focus.
        QWidget* next = order[k]->nextInFocusChain();
        while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        EXPECT_EQ(next, order[k + 1]) << order[k]->objectName().toStdString();
    }
    EXPECT_FALSE(ui.gradient_bar->toolTip().isEmpty());
    EXPECT_FALSE(ui.zoom_bar->toolTip().isEmpty());
}

TEST_F(ClassroomTest, KeysMoveTheScrollBarsAndPressTheButtons) {
    send_key(ui.gradient_bar, Qt::Key_Down);
    EXPECT_EQ(ui.gradient_bar->value(), 26);
    EXPECT_EQ(ui.gradient_label->text(), QStringLiteral("συντελεστής για ταχύτητα =0.26"));
    EXPECT_EQ(model.state().gradient, 0.26f);

    send_key(ui.zoom_bar, Qt::Key_PageDown);
    EXPECT_EQ(ui.zoom_bar->value(), 30);
    EXPECT_EQ(ui.zoom_label->text(), QStringLiteral("κλίμακα Χ 2"));
    EXPECT_EQ(ui.plot->surface().scale_width(), 300.0f);

    dialogs.reply("");  // Cancel
    send_key(ui.new_angle_button, Qt::Key_Return);
    EXPECT_EQ(dialogs.prompts().size(), 1u);
}

}  // namespace
}  // namespace diathlasi
