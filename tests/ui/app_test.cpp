/*
 * Tests how App joins the intro window, the main window and the one shared model. A click on the
 * intro's Command1 creates the main window the first time and reruns in that same window
 * afterwards, with the intro left visible behind it. Closing the main window drops it, and the
 * next click builds a fresh one from its design values, rebinding the model's surface to the new
 * plot. Main windows are counted by the object name "seismoi".
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "ui/app.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::count_windows_named;
using ui_testing::MainWindowParts;

// Each test gets its own App wired to scripted dialogs. The dialogs member is declared first, so
// it is built before app takes its address and destroyed after it.
class AppTest : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    App app{&dialogs};
};

// Before any click, main_window() is null and no window named "seismoi" exists.
TEST_F(AppTest, OnlyTheIntroWindowExistsAtStart) {
    EXPECT_EQ(app.main_window(), nullptr);
    EXPECT_EQ(count_windows_named("seismoi"), 0);
    EXPECT_EQ(app.intro().objectName(), "eisagogi");
}

TEST_F(AppTest, ContinueOpensTheMainWindowOverTheIntroWindow) {
    app.intro().show();
    app.intro().Command1->click();
    MainWindow* window = app.main_window();
    ASSERT_NE(window, nullptr);
    const MainWindowParts ui(*window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(app.intro().isVisible());
    EXPECT_EQ(count_windows_named("seismoi"), 1);
    // The one model draws on the new window's plot area.
    EXPECT_EQ(&app.model().surface(), &ui.plot->surface());
    // The gradient is the bar value divided by 100: the default bar of 25 gives 0.25.
    EXPECT_EQ(app.model().state().gradient, 0.25f);
    EXPECT_FALSE(ui.plot->surface().picture().empty());
}

TEST_F(AppTest, ContinueAgainRerunsInTheSameWindow) {
    app.intro().Command1->click();
    MainWindow* first = app.main_window();
    ASSERT_NE(first, nullptr);
    const MainWindowParts first_ui(*first);
    // This is the count of draw operations after one run; a second run that draws on top must
    // exactly double it.
    const std::size_t one_run = first_ui.plot->surface().picture().size();

    app.intro().Command1->click();
    EXPECT_EQ(app.main_window(), first);
    EXPECT_EQ(count_windows_named("seismoi"), 1);
    // The second run drew over the first one's picture.
    EXPECT_EQ(first_ui.plot->surface().picture().size(), 2 * one_run);
}

TEST_F(AppTest, ClosedMainWindowIsMadeAnewFromItsDesignValues) {
    app.intro().Command1->click();
    QPointer<MainWindow> first = app.main_window();
    ASSERT_TRUE(first);
    const MainWindowParts first_ui(*first);
    // A bar value of 10 gives a gradient of 0.1.
    first_ui.gradient_bar->setValue(10);
    first_ui.zoom_bar->setValue(50);
    ASSERT_EQ(app.model().state().gradient, 0.1f);

    ASSERT_TRUE(first->close());
    EXPECT_EQ(app.main_window(), nullptr);
    // The model keeps its state while no window is open.
    EXPECT_EQ(app.model().state().gradient, 0.1f);

    app.intro().Command1->click();
    MainWindow* second = app.main_window();
    ASSERT_NE(second, nullptr);
    const MainWindowParts second_ui(*second);
    // QPointer becomes null when its widget is destroyed, so this proves the closed window was
    // deleted, not merely hidden.
    EXPECT_FALSE(first);  // the closed window is gone
    EXPECT_EQ(count_windows_named("seismoi"), 1);
    EXPECT_TRUE(second->isVisible());
    // The new window starts from 25 and 20, not from the 10 and 50 the old one was left at, and it
    // pushes 0.25 back into the model.
    EXPECT_EQ(second_ui.gradient_bar->value(), 25);
    EXPECT_EQ(second_ui.zoom_bar->value(), 20);
    EXPECT_EQ(app.model().state().gradient, 0.25f);
    EXPECT_EQ(second_ui.gradient_label->text(), QStringLiteral("συντελεστής για ταχύτητα =0.25"));
    EXPECT_EQ(second_ui.zoom_label->text(), QStringLiteral("κλίμακα Χ 1.00"));
    EXPECT_EQ(&app.model().surface(), &second_ui.plot->surface());
    EXPECT_EQ(second_ui.plot->surface().picture().scale(), (Scale{-100, 50, 200, -200}));

    // And it works as the first one did.
    second_ui.gradient_bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One single step up from 25 gives 26, so a gradient of 0.26, which shows the new bar is
    // connected to the model.
    EXPECT_EQ(app.model().state().gradient, 0.26f);
}

}  // namespace
}  // namespace diathlasi
