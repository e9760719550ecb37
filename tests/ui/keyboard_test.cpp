// The keyboard: the focused control shows a ring, and Enter in the intro
// window continues.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "ui/app.h"
#include "ui/app_style.h"
#include "ui/intro_window.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

// How many pixels of the ring's band, just inside the edge, have the colour.
int band_pixels_of(const QImage& image, const QColor& color, int width) {
    // The whole image is scanned; each pixel is checked against the band test and then compared
    // with the colour exactly, so a blended edge pixel does not count.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A pixel is in the band when it lies fewer than `width` pixels from any edge; for
            // example, with width 2 on a 10x6 image, columns 0, 1, 8 and 9 and rows 0, 1, 4 and 5
            // are in it.
            const bool in_band = x < width || y < width || x >= image.width() - width || y >= image.height() - width;
            if (in_band && image.pixelColor(x, y) == color) ++n;
        }
    return n;
}

int band_size(const QImage& image, int width) {
    // The number of band pixels is the whole area minus the inner rectangle; for example, a 10x6
    // image with width 2 gives 60 - 6*2 = 48.
    return image.width() * image.height() - (image.width() - 2 * width) * (image.height() - 2 * width);
}

// Each test starts the real App, passes the intro and works on an active main window, so focus
// changes and the Active palette group apply to what is grabbed.
class FocusRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<App>(&dialogs);
        // Clicking the intro's continue button is what creates the main window; main_window() is
        // checked for null right after.
        app->intro().Command1->click();
        window = app->main_window();
        ASSERT_NE(window, nullptr);
        // Focus moves show in hasFocus() only on the active window, so the fixture waits until the
        // window is active.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // The control as drawn, at one pixel per device-independent pixel.
    static QImage look_of(QWidget* control) {
        // grab() renders at the screen's device pixel ratio; scaling back to the widget size makes
        // one image pixel one widget pixel, so kFocusRingWidth can be used as a pixel count. For
        // example, at ratio 2 a 100x20 control is grabbed at 200x40 and scaled to 100x20. RGB32
        // drops alpha so colours compare exactly.
        QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return image.scaled(control->size());
    }

    // Declared before app, so it is destroyed after the App that holds a pointer to it.
    ScriptedDialogs dialogs;
    std::unique_ptr<App> app;
    MainWindow* window = nullptr;
};

TEST_F(FocusRingTest, TheProgramsStyleDrawsIt) {
    EXPECT_NE(qobject_cast<FocusRingStyle*>(QApplication::style()), nullptr);
    // A second window set does not stack a second ring style.
    QStyle* style = QApplication::style();
    // Building a second App on the same dialogs must leave the application's style pointer as it
    // was.
    App another(&dialogs);
    EXPECT_EQ(QApplication::style(), style);
}

TEST_F(FocusRingTest, FocusedScrollBarsAndButtonsShowARing) {
    struct Case {
        const char* name;
        QWidget* control;
        QWidget* elsewhere;  // takes the focus away
    };
    // Each control is paired with another one that takes the focus first, so every control is
    // grabbed once unfocused and once focused.
    const Case cases[] = {
        {"kymatosyn", ui_testing::MainWindowParts(*window).gradient_bar,
         ui_testing::MainWindowParts(*window).end_button},
        {"apomakrinsi", ui_testing::MainWindowParts(*window).zoom_bar, ui_testing::MainWindowParts(*window).end_button},
        {"xana", ui_testing::MainWindowParts(*window).new_angle_button,
         ui_testing::MainWindowParts(*window).gradient_bar},
        {"Command1", ui_testing::MainWindowParts(*window).end_button,
         ui_testing::MainWindowParts(*window).gradient_bar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TabFocusReason moves the focus as a keyboard would, the reason a focus ring responds to.
        c.elsewhere->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(c.control->hasFocus());
        const QImage unfocused = look_of(c.control);
        c.control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(c.control->hasFocus());
        const QImage focused = look_of(c.control);

        EXPECT_NE(focused, unfocused);
        const QColor ring = c.control->palette().color(QPalette::Active, QPalette::Highlight);
        // The whole band just inside the edge is the ring; without focus
        // there is none.
        EXPECT_EQ(band_pixels_of(focused, ring, kFocusRingWidth), band_size(focused, kFocusRingWidth));
        EXPECT_LT(band_pixels_of(unfocused, ring, kFocusRingWidth), band_size(unfocused, kFocusRingWidth) / 4);
        // Inside the band the control looks as its style draws it.
        const QRect inside = focused.rect().adjusted(kFocusRingWidth + 1, kFocusRingWidth + 1, -kFocusRingWidth - 1,
                                                     -kFocusRingWidth - 1);
        EXPECT_LT(band_pixels_of(focused.copy(inside), ring, 1), band_size(focused.copy(inside), 1));
    }
}

TEST_F(FocusRingTest, TabReachesTheSettingsAndTheButtonsWithTheRing) {
    ui_testing::MainWindowParts(*window).gradient_bar->setFocus(Qt::TabFocusReason);
    // This is the expected Tab order starting from gradient_bar; each Tab must land on the next
    // entry.
    for (QWidget* next : {static_cast<QWidget*>(ui_testing::MainWindowParts(*window).zoom_bar),
                          static_cast<QWidget*>(ui_testing::MainWindowParts(*window).new_angle_button),
                          static_cast<QWidget*>(ui_testing::MainWindowParts(*window).end_button)}) {
        // Tab is sent to whichever widget holds the focus now, as a real key press would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
        const QImage look = look_of(next);
        const QColor ring = next->palette().color(QPalette::Active, QPalette::Highlight);
        // Pixels one in from the left edge and two up from the bottom, at mid-height and
        // mid-width, fall in the ring band.
        EXPECT_EQ(look.pixelColor(1, look.height() / 2), ring);
        EXPECT_EQ(look.pixelColor(look.width() / 2, look.height() - 2), ring);
    }
}

// The window is built but not shown; its continue callback only counts how often it ran.
class IntroKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<IntroWindow>([this] { ++continues; });
    }
    int continues = 0;
    std::unique_ptr<IntroWindow> window;
};

TEST_F(IntroKeysTest, ContinueIsTheDefaultButton) {
    EXPECT_TRUE(window->Command1->isDefault());
    EXPECT_TRUE(window->Command1->autoDefault());
}

TEST_F(IntroKeysTest, ReturnAndEnterContinueOtherKeysDoNot) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int continues_after;
    };
    // continues_after is cumulative, since the cases run in order on one window. Return, keypad
    // Enter and plain Enter raise the count to 1, 2 and 3; the later keys must leave it at 3.
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, 1}, {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 2},
        {"Enter", Qt::Key_Enter, Qt::NoModifier, 3},   {"Escape", Qt::Key_Escape, Qt::NoModifier, 3},
        {"a letter", Qt::Key_A, Qt::NoModifier, 3},    {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key goes to the window itself rather than to a focused child, since the window is
        // not shown.
        QTest::keyClick(window.get(), c.key, c.modifiers);
        EXPECT_EQ(continues, c.continues_after);
    }
}

TEST_F(IntroKeysTest, EnterOnTheShownWindowContinuesOnce) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The button has the focus as the window opens and takes the key itself.
    ASSERT_EQ(QApplication::focusWidget(), window->Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(continues, 1);
}

TEST(IntroApp, ReturnOpensTheMainWindow) {
    ScriptedDialogs dialogs;
    App app(&dialogs);
    ASSERT_EQ(app.main_window(), nullptr);
    // Return goes to the intro window directly; the main window must exist and be visible
    // afterwards.
    QTest::keyClick(&app.intro(), Qt::Key_Return);
    ASSERT_NE(app.main_window(), nullptr);
    EXPECT_TRUE(app.main_window()->isVisible());
}

}  // namespace
}  // namespace diathlasi
