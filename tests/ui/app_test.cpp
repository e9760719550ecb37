#include <gtest/gtest.h>

#include <QPointer>

#include "ui/app.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::count_windows_named;
using ui_testing::RecordingDialogs;

class AppTest : public ::testing::Test {
protected:
    RecordingDialogs dialogs;
    App app{&dialogs};
};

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
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(app.intro().isVisible());
    EXPECT_EQ(count_windows_named("seismoi"), 1);
    // The one model draws on the new window's plot area.
    EXPECT_EQ(&app.model().surface(), &window->pictura->surface());
    EXPECT_EQ(app.model().gradient, 0.25f);
    EXPECT_FALSE(window->pictura->surface().picture().empty());
}

TEST_F(AppTest, ContinueAgainRerunsInTheSameWindow) {
    app.intro().Command1->click();
    MainWindow* first = app.main_window();
    ASSERT_NE(first, nullptr);
    const std::size_t one_run = first->pictura->surface().picture().size();

    app.intro().Command1->click();
    EXPECT_EQ(app.main_window(), first);
    EXPECT_EQ(count_windows_named("seismoi"), 1);
    // The second run drew over the first one's picture.
    EXPECT_EQ(first->pictura->surface().picture().size(), 2 * one_run);
}

TEST_F(AppTest, ClosedMainWindowIsMadeAnewFromItsDesignValues) {
    app.intro().Command1->click();
    QPointer<MainWindow> first = app.main_window();
    ASSERT_TRUE(first);
    first->kymatosyn->setValue(10);
    first->apomakrinsi->setValue(50);
    ASSERT_EQ(app.model().gradient, 0.1f);

    ASSERT_TRUE(first->close());
    EXPECT_EQ(app.main_window(), nullptr);
    // The model keeps its state while no window is open.
    EXPECT_EQ(app.model().gradient, 0.1f);

    app.intro().Command1->click();
    MainWindow* second = app.main_window();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first);  // the closed window is gone
    EXPECT_EQ(count_windows_named("seismoi"), 1);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->kymatosyn->value(), 25);
    EXPECT_EQ(second->apomakrinsi->value(), 20);
    EXPECT_EQ(app.model().gradient, 0.25f);
    EXPECT_EQ(second->Label2->text(), QStringLiteral("συντελεστής για ταχύτητα =0.25"));
    EXPECT_EQ(second->Label1->text(), QStringLiteral("κλίμακα Χ 1"));
    EXPECT_EQ(&app.model().surface(), &second->pictura->surface());
    EXPECT_EQ(second->pictura->surface().picture().scale(), (Scale{-100, 50, 200, -200}));

    // And it works as the first one did.
    second->kymatosyn->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(app.model().gradient, 0.26f);
}

}  // namespace
}  // namespace diathlasi
