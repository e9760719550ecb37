// Classroom use of the main window: the readout under the pointer and the
// keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "model/wave_model.h"
#include "surface/core/view_mapping.h"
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
        // With a negative gradient the law runs out of speed at depth 145:
        // just above it the speed is small but positive, from there down the
        // law gives 0 or less and the model does not hold.
        {-10, 3, -140, "x = 3.0  βάθος = 140.0  ταχύτητα = 0.5"},
        {-10, 3, -145, "x = 3.0  βάθος = 145.0  εδώ το μοντέλο δεν ισχύει (ταχύτητα ≤ 0)"},
        {-10, 0.04, -200, "x = 0.0  βάθος = 200.0  εδώ το μοντέλο δεν ισχύει (ταχύτητα ≤ 0)"},
        {-1, 0, -1500, "x = 0.0  βάθος = 1500.0  εδώ το μοντέλο δεν ισχύει (ταχύτητα ≤ 0)"},
    };
    for (const auto& c : cases) {
        WaveModel model;
        model.init_state(Settings{c.setting, 20});
        EXPECT_EQ(cursor_readout_text(c.x, c.y, model.state()), c.text);
    }
}

TEST(CursorReadout, TheSpeedLawItselfKeepsItsValuesBelowZero) {
    // Only the readout declines to show them; the model's law is unchanged.
    WaveModel model;
    model.init_state(Settings{-10, 20});
    EXPECT_LT(model.wave_speed(-145), 0);
    EXPECT_GT(model.wave_speed(-145), -1e-6);  // about -2.2e-7
    EXPECT_NEAR(model.wave_speed(-200), -5.5, 1e-6);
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
    // Points at (x, y) in plot units, through the mapping the plot is painted with.
    void point_at(double x, double y) {
        PlotWidget* plot = ui.plot;
        const ViewMapping view = ViewMapping::of(plot->surface().picture(), plot->width(), plot->height());
        const QPointF at(view.x_px(x), view.y_px(y));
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
    point_at(0, -100);
    EXPECT_EQ(ui.cursor_readout->text(), QStringLiteral("x = 0.0  βάθος = 100.0  ταχύτητα = 39.5"));
    EXPECT_TRUE(ui.cursor_readout->isVisible());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(plot, &leave);
    EXPECT_TRUE(ui.cursor_readout->text().isEmpty());
    EXPECT_EQ(plot->surface().picture().size(), ops);
}

TEST_F(ClassroomTest, BelowTheDepthOfNoSpeedTheReadoutSaysTheModelDoesNotHold) {
    ui.gradient_bar->setValue(-10);
    // The speed law reaches 0 at depth 145.
    point_at(0, -148);
    EXPECT_TRUE(ui.cursor_readout->text().endsWith(QStringLiteral("εδώ το μοντέλο δεν ισχύει (ταχύτητα ≤ 0)")))
        << ui.cursor_readout->text().toStdString();
    EXPECT_FALSE(ui.cursor_readout->text().contains(QStringLiteral("-")));
    // Higher up the speed is read off as before.
    point_at(0, -100);
    EXPECT_EQ(ui.cursor_readout->text(), QStringLiteral("x = 0.0  βάθος = 100.0  ταχύτητα = 4.5"));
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

    send_key(ui.zoom_bar, Qt::Key_PageUp);
    EXPECT_EQ(ui.zoom_bar->value(), 30);
    EXPECT_EQ(ui.zoom_label->text(), QStringLiteral("κλίμακα Χ 1.50"));
    EXPECT_EQ(ui.plot->surface().scale_width(), 300.0f);

    dialogs.reply("");  // Cancel
    send_key(ui.new_angle_button, Qt::Key_Return);
    EXPECT_EQ(dialogs.prompts().size(), 1u);
}

// Where the style draws a scroll bar's thumb, along the bar: its centre's x
// on a horizontal bar, its y on a vertical one.
int thumb_position(const QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    return bar.orientation() == Qt::Horizontal ? thumb.center().x() : thumb.center().y();
}

TEST_F(ClassroomTest, EachKeyMovesTheValueAndTheThumbTheSameWay) {
    // The zoom bar's minimum is at its left, the gradient bar's at its top:
    // a larger value puts the thumb further right or further down.
    struct Case {
        const char* bar;
        Qt::Key key;
        int presses;
        int from, to;
    };
    const Case cases[] = {
        {"apomakrinsi", Qt::Key_Right, 5, 20, 25},  {"apomakrinsi", Qt::Key_Left, 5, 20, 15},
        {"apomakrinsi", Qt::Key_Up, 5, 20, 25},     {"apomakrinsi", Qt::Key_Down, 5, 20, 15},
        {"apomakrinsi", Qt::Key_PageUp, 1, 20, 30}, {"apomakrinsi", Qt::Key_PageDown, 1, 20, 10},
        {"apomakrinsi", Qt::Key_Home, 1, 20, 1},    {"apomakrinsi", Qt::Key_End, 1, 20, 100},
        {"kymatosyn", Qt::Key_Down, 5, 10, 15},     {"kymatosyn", Qt::Key_Up, 5, 10, 5},
        {"kymatosyn", Qt::Key_PageDown, 1, 10, 20}, {"kymatosyn", Qt::Key_PageUp, 1, 10, 0},
        {"kymatosyn", Qt::Key_Home, 1, 10, -10},    {"kymatosyn", Qt::Key_End, 1, 10, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bar) + " key " + QKeySequence(c.key).toString().toStdString());
        QScrollBar* bar = window->findChild<QScrollBar*>(QLatin1String(c.bar));
        ASSERT_NE(bar, nullptr);
        bar->setValue(c.from);
        const int thumb_before = thumb_position(*bar);
        for (int n = 0; n < c.presses; ++n) QTest::keyClick(bar, c.key);
        EXPECT_EQ(bar->value(), c.to);
        const int moved = thumb_position(*bar) - thumb_before;
        EXPECT_TRUE(c.to > c.from ? moved > 0 : moved < 0) << "the thumb moved by " << moved;
    }
    // The settings follow the keys.
    EXPECT_EQ(window->settings(), (Settings{30, 100}));
}

TEST_F(ClassroomTest, TheWheelKeepsTheScrollBarsOwnDirection) {
    // Turning the wheel toward oneself scrolls right or down, to larger values.
    for (QScrollBar* bar : {ui.zoom_bar, ui.gradient_bar}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        const int before = bar->value();
        const QPointF at(5, 5);
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        EXPECT_GT(bar->value(), before);
    }
}

}  // namespace
}  // namespace diathlasi
