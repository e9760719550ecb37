/*
 * These tests exercise MainWindow on its own WaveModel and ScriptedDialogs. They cover its form
 * names and design geometry, how scroll bar values become Settings, label texts, the model's
 * gradient and the plot scale, and how runs and setting changes redraw the Picture held by the
 * plot's surface. Most tests move a scroll bar or click a button, then read model.state() and
 * picture(). The layout cases compare the window with main_layout for the client size. The
 * end-button test runs a whole App in a child process, because leaving its event loop affects the
 * test program.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <optional>

#include "model/wave_model.h"
#include "ui/app.h"
#include "ui/main_window.h"
#include "ui/translated_texts.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::count_boxes;
using ui_testing::MainWindowParts;
using ui_testing::prompt_texts;
using ui_testing::takes_clicks_at_its_centre;

// model and dialogs are declared before window, so the window, which draws on and asks through
// them, is destroyed first.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(model, &dialogs);
        ui = MainWindowParts(*window);
    }

    // Sets a scroll bar as a user would, so that its change event runs even
    // when the wanted value is the present one.
    static void set_value(QScrollBar* bar, int value) {
        // If the bar already holds the value, it is first moved one step away so the final
        // setValue still changes it and emits its change. The step goes down at the maximum to
        // stay in range; for example, zoom at 20 goes 21 then 20, and zoom at 100 goes 99 then
        // 100.
        if (bar->value() == value) bar->setValue(value == bar->maximum() ? value - 1 : value + 1);
        bar->setValue(value);
    }

    const Picture& picture() const { return ui.plot->surface().picture(); }

    WaveModel model;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainWindowParts ui;
};

TEST_F(MainWindowTest, ControlsHaveTheirDesignSettings) {
    EXPECT_EQ(window->objectName(), "seismoi");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ΔΙΑΘΛΑΣΗ ΣΕ ΜΕΤΑΒΛΗΤΟ "));
    // The count of 22 includes the trailing space of the title.
    EXPECT_EQ(window->windowTitle().size(), 22);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));

    // Every part was found by its form name (MainWindowParts); each name is
    // taken once, and there are no other scroll bars or buttons.
    for (const char* name : {"pictura", "kymatosyn", "apomakrinsi", "xana", "Command1", "Label2", "Label1"})
        EXPECT_EQ(window->findChildren<QWidget*>(QLatin1String(name)).size(), 1) << name;
    // Only direct children are counted, so scroll bars and buttons inside child widgets do not add
    // to the count.
    EXPECT_EQ(window->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
    EXPECT_EQ(window->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);

    struct Bar {
        QScrollBar* bar;
        Qt::Orientation orientation;
        int minimum, maximum, value;
        QRect design;
    };
    // The ranges, values and rectangles are the form's design settings; steps of 10 and 1 are
    // shared by both bars.
    for (const Bar& b : {Bar{ui.gradient_bar, Qt::Vertical, -10, 30, 25, QRect(448, 136, 25, 121)},
                         Bar{ui.zoom_bar, Qt::Horizontal, 1, 100, 20, QRect(424, 16, 129, 17)}}) {
        SCOPED_TRACE(b.bar->objectName().toStdString());
        EXPECT_EQ(b.bar->orientation(), b.orientation);
        EXPECT_EQ(b.bar->minimum(), b.minimum);
        EXPECT_EQ(b.bar->maximum(), b.maximum);
        EXPECT_EQ(b.bar->value(), b.value);
        EXPECT_EQ(b.bar->pageStep(), 10);
        EXPECT_EQ(b.bar->singleStep(), 1);
        EXPECT_TRUE(b.bar->hasTracking()) << "a drag acts live";
        EXPECT_EQ(b.bar->geometry(), b.design);
    }

    EXPECT_EQ(ui.plot->geometry(), QRect(8, 8, 409, 369));
    EXPECT_EQ(ui.new_angle_button->text(), QStringLiteral("Δώσε νέα τιμή για αρχική κλίση"));
    EXPECT_EQ(ui.new_angle_button->geometry(), QRect(424, 32, 145, 81));
    EXPECT_EQ(ui.end_button->text(), QStringLiteral("ΤΕΛΟΣ"));
    EXPECT_EQ(ui.end_button->geometry(), QRect(328, 32, 97, 57));
    for (QPushButton* b : {ui.new_angle_button, ui.end_button}) {
        EXPECT_EQ(b->font().family(), "DejaVu Sans");
        EXPECT_EQ(b->font().pointSizeF(), 13.5);
    }
    // A label may grow for its text, never shrink below its design size.
    EXPECT_EQ(ui.gradient_label->pos(), QPoint(440, 272));
    // The size checks are lower bounds, because a label may grow to fit its text.
    EXPECT_GE(ui.gradient_label->width(), 65);
    EXPECT_GE(ui.gradient_label->height(), 49);
    EXPECT_EQ(ui.zoom_label->pos(), QPoint(552, 8));
    EXPECT_GE(ui.zoom_label->width(), 105);
    EXPECT_GE(ui.zoom_label->height(), 33);
    for (QLabel* l : {ui.gradient_label, ui.zoom_label}) {
        EXPECT_TRUE(l->wordWrap());
        EXPECT_TRUE(l->autoFillBackground());
    }
    // The gradient label fills with the application's Button colour; the zoom label fills with
    // white.
    EXPECT_EQ(ui.gradient_label->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(ui.zoom_label->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(MainWindowTest, LabelsShowTheSettingsAndTheModelDrawsOnThePlot) {
    // {25, 20} are the bars' start values checked above.
    EXPECT_EQ(window->settings(), (Settings{25, 20}));
    // The gradient text is the bar value over 100 with two decimals: 25 gives 0.25. The zoom text
    // is the value over 20: 20 gives 1.00.
    EXPECT_EQ(ui.gradient_label->text(), QStringLiteral("συντελεστής για ταχύτητα =0.25"));
    EXPECT_EQ(ui.zoom_label->text(), QStringLiteral("κλίμακα Χ 1.00"));
    // The window is what the model draws on and asks through.
    EXPECT_EQ(&model.surface(), &ui.plot->surface());
    EXPECT_EQ(&model.dialogs(), &dialogs);
    // Nothing is run before the window is started.
    EXPECT_TRUE(picture().empty());
}

TEST_F(MainWindowTest, StartSettingsGoToTheScrollBarsAndTheLabels) {
    WaveModel other;
    // The third argument sets the bars at construction. -7 gives -0.07 and 63 gives 63 / 20 =
    // 3.15.
    MainWindow started(other, &dialogs, Settings{-7, 63});
    const MainWindowParts parts(started);
    EXPECT_EQ(parts.gradient_bar->value(), -7);
    EXPECT_EQ(parts.zoom_bar->value(), 63);
    EXPECT_EQ(started.settings(), (Settings{-7, 63}));
    EXPECT_EQ(parts.gradient_label->text(), QStringLiteral("συντελεστής για ταχύτητα =-0.07"));
    EXPECT_EQ(parts.zoom_label->text(), QStringLiteral("κλίμακα Χ 3.15"));
}

TEST_F(MainWindowTest, SettingsAreTheScrollValuesAndTheModelRunsWithThem) {
    ui.gradient_bar->setValue(-7);
    ui.zoom_bar->setValue(63);
    EXPECT_EQ(window->settings(), (Settings{-7, 63}));
    // The model's gradient is the bar value over 100: -7 gives -0.07.
    EXPECT_EQ(model.state().gradient, -0.07f);
    // The scale is {-5 z, 2.5 z, 10 z, -10 z} for zoom z; 63 gives {-315, 157.5, 630, -630}.
    EXPECT_EQ(picture().scale(), (Scale{-315, 157.5, 630, -630}));
}

TEST_F(MainWindowTest, GradientLabelFollowsTheScrollBar) {
    struct Case {
        int setting;
        float gradient;
        const char* text;
    };
    const Case cases[] = {
        {-10, -0.1f, "συντελεστής για ταχύτητα =-0.10"},
        {0, 0.0f, "συντελεστής για ταχύτητα =0.00"},
        {25, 0.25f, "συντελεστής για ταχύτητα =0.25"},
        {30, 0.3f, "συντελεστής για ταχύτητα =0.30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // set_value is used because 25 is already the start value, and the change must still run.
        set_value(ui.gradient_bar, c.setting);
        EXPECT_EQ(model.state().gradient, c.gradient);
        EXPECT_EQ(ui.gradient_label->text(), QString::fromUtf8(c.text));
    }
}

TEST_F(MainWindowTest, ZoomLabelScaleAndMediumFollowTheScrollBar) {
    struct Case {
        int zoom;
        const char* text;
    };
    // s / 20 with two decimals: the factor the view is enlarged by.
    const Case cases[] = {
        {1, "κλίμακα Χ 0.05"},  {9, "κλίμακα Χ 0.45"},   {20, "κλίμακα Χ 1.00"},
        {29, "κλίμακα Χ 1.45"}, {100, "κλίμακα Χ 5.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        const float s = static_cast<float>(c.zoom);
        // For example, zoom 20 expects {-100, 50, 200, -200}.
        const Scale view{-5 * s, 2.5f * s, 10 * s, -10 * s};

        // The zoom change redraws: cleared, scaled and the medium first.
        set_value(ui.zoom_bar, c.zoom);
        EXPECT_EQ(ui.zoom_label->text(), QString::fromUtf8(c.text));
        ASSERT_FALSE(picture().empty());
        EXPECT_EQ(picture().scale(), view);
        DrawOp medium = picture().ops().front();
        EXPECT_EQ(medium.kind, OpKind::Box);
        EXPECT_EQ(medium.color, kMediumColor);
        // Exactly one medium box means the zoom change cleared the picture before drawing.
        EXPECT_EQ(count_boxes(picture(), kMediumColor), 1u);

        // A whole run at this zoom scales and paints alike; the medium box is
        // twenty times the view and starts at the surface line.
        set_value(ui.gradient_bar, 25);
        ASSERT_FALSE(picture().empty());
        EXPECT_EQ(picture().scale(), view);
        medium = picture().ops().front();
        EXPECT_EQ(medium.kind, OpKind::Box);
        EXPECT_EQ(medium.color, kMediumColor);
        // The medium spans 200 z across against the view's 10 z, twenty times wider, and runs from
        // the surface line down 150 z. For example, at zoom 20 it spans x -2000 to 2000 and y 0 to
        // -3000.
        EXPECT_EQ(medium.x1, -100 * s);
        EXPECT_EQ(medium.y1, 0.0f);
        EXPECT_EQ(medium.x2, 100 * s);
        EXPECT_EQ(medium.y2, -150 * s);
        EXPECT_EQ(count_boxes(picture(), kMediumColor), 1u);
    }
}

TEST_F(MainWindowTest, ArrowsAndTroughClicksTakeEffectAtOnce) {
    // A single step adds 1 (25 to 26, gradient 0.26); the page step below takes off 10 (26 to 16).
    ui.gradient_bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(model.state().gradient, 0.26f);
    EXPECT_EQ(ui.gradient_label->text(), QStringLiteral("συντελεστής για ταχύτητα =0.26"));
    ui.gradient_bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(ui.gradient_label->text(), QStringLiteral("συντελεστής για ταχύτητα =0.16"));

    // A page step takes zoom from 20 to 30, which gives a factor of 1.50 and a scale of {-150, 75,
    // 300, -300}.
    ui.zoom_bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(ui.zoom_bar->value(), 30);
    EXPECT_EQ(ui.zoom_label->text(), QStringLiteral("κλίμακα Χ 1.50"));
    EXPECT_EQ(picture().scale(), (Scale{-150, 75, 300, -300}));
}

TEST_F(MainWindowTest, ADragIsFollowedLiveAndEndsAsTheReleaseAloneWould) {
    // A run is started first, so the drag has a whole picture to redraw.
    window->start_simulation();
    // While the thumb is dragged, the label and the whole picture follow it.
    ui.gradient_bar->setSliderDown(true);
    ui.gradient_bar->setSliderPosition(28);
    EXPECT_EQ(model.state().gradient, 0.28f);
    EXPECT_EQ(ui.gradient_label->text(), QStringLiteral("συντελεστής για ταχύτητα =0.28"));
    ui.gradient_bar->setSliderPosition(3);
    EXPECT_EQ(model.state().gradient, 0.03f);
    // Releasing the thumb at the last position keeps 0.03; no further change comes with the
    // release.
    ui.gradient_bar->setSliderDown(false);
    EXPECT_EQ(ui.gradient_label->text(), QStringLiteral("συντελεστής για ταχύτητα =0.03"));

    ui.zoom_bar->setSliderDown(true);
    ui.zoom_bar->setSliderPosition(60);
    EXPECT_EQ(ui.zoom_label->text(), QStringLiteral("κλίμακα Χ 3.00"));
    // The scale width is 10 times the zoom: 60 gives 600.
    EXPECT_EQ(picture().scale().width, 600.0f);
    ui.zoom_bar->setSliderPosition(45);
    ui.zoom_bar->setSliderDown(false);
    EXPECT_EQ(ui.zoom_label->text(), QStringLiteral("κλίμακα Χ 2.25"));

    // The same picture as a window whose bars were set once to the end values.
    WaveModel other;
    ScriptedDialogs other_dialogs;
    // This window starts at the drag's end gradient and then gets the end zoom in a single
    // setValue. Its picture must match the dragged one op by op in x1, y2 and layer.
    MainWindow direct(other, &other_dialogs, Settings{3, 20});
    direct.start_simulation();
    MainWindowParts(direct).zoom_bar->setValue(45);
    const Picture& a = picture();
    const Picture& b = MainWindowParts(direct).picture();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        ASSERT_EQ(a.ops()[k].x1, b.ops()[k].x1) << k;
        ASSERT_EQ(a.ops()[k].y2, b.ops()[k].y2) << k;
        ASSERT_EQ(a.ops()[k].layer, b.ops()[k].layer) << k;
    }
    EXPECT_EQ(a.scale(), b.scale());
}

TEST_F(MainWindowTest, GradientChangeStartsFromAClearedPlot) {
    // start_simulation does not clear, so two runs in a row leave two medium boxes.
    window->start_simulation();
    window->start_simulation();
    // Two runs without a change drew over each other.
    EXPECT_EQ(count_boxes(picture(), kMediumColor), 2u);

    // Any gradient change clears the plot before its run, leaving one medium box, drawn first.
    ui.gradient_bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(count_boxes(picture(), kMediumColor), 1u);
    EXPECT_EQ(picture().ops().front().kind, OpKind::Box);
    EXPECT_EQ(picture().ops().front().color, kMediumColor);
    EXPECT_TRUE(window->isVisible());
}

TEST(MainLayout, PlacesTheSettingsRightOfThePlot) {
    struct Case {
        QSize client;
        QRect plot, gradient_bar, gradient_label, zoom_label;
    };
    // x = 0.709 W for the settings; tops at 38 %, 27 % and 1 % of H.
    const Case cases[] = {
        {QSize(1920, 1080), QRect(8, 0, 1344, 1080), QRect(1361, 410, 25, 121), QRect(1361, 292, 65, 49),
         QRect(1361, 11, 105, 33)},
        {QSize(1024, 768), QRect(8, 0, 717, 768), QRect(726, 292, 25, 121), QRect(726, 207, 65, 49),
         QRect(726, 8, 105, 33)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client.width());
        const MainLayout l = main_layout(c.client);
        EXPECT_EQ(l.plot, c.plot);
        EXPECT_EQ(l.gradient_bar, c.gradient_bar);
        EXPECT_EQ(l.gradient_label, c.gradient_label);
        EXPECT_EQ(l.zoom_label, c.zoom_label);
    }
}

TEST_F(MainWindowTest, StartSimulationCoversTheScreenAndLaysOut) {
    window->start_simulation();
    // The frame must match the screen's available area exactly, while the window stays
    // unmaximized.
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->frameGeometry(), area);

    // Only the plot, the gradient bar and the two labels follow main_layout. The top band keeps
    // its design rectangles.
    const MainLayout expected = main_layout(window->size());
    EXPECT_EQ(ui.plot->geometry(), expected.plot);
    EXPECT_EQ(ui.gradient_bar->geometry(), expected.gradient_bar);
    EXPECT_EQ(ui.gradient_label->pos(), expected.gradient_label.topLeft());
    EXPECT_EQ(ui.zoom_label->pos(), expected.zoom_label.topLeft());
    // The top band keeps its design places.
    EXPECT_EQ(ui.zoom_bar->geometry(), QRect(424, 16, 129, 17));
    EXPECT_EQ(ui.new_angle_button->geometry(), QRect(424, 32, 145, 81));
    EXPECT_EQ(ui.end_button->geometry(), QRect(328, 32, 97, 57));
    // The whole picture of a run is there, medium first.
    ASSERT_FALSE(picture().empty());
    EXPECT_EQ(picture().ops().front().color, kMediumColor);
}

TEST_F(MainWindowTest, TopControlsStayUsableOverThePlot) {
    window->start_simulation();
    for (QWidget* control : std::initializer_list<QWidget*>{ui.zoom_bar, ui.new_angle_button, ui.end_button}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // They do lie over the plot area at full screen...
        ASSERT_TRUE(ui.plot->geometry().contains(control->geometry().center()));
        // ...and a click there reaches them, not the plot.
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(takes_clicks_at_its_centre(*window, *control));
    }
}

TEST_F(MainWindowTest, LayoutIsTheSameOnEveryRunAndIgnoresResizing) {
    window->start_simulation();
    const QRect plot = ui.plot->geometry(), gradient_bar = ui.gradient_bar->geometry();
    const QRect label2 = ui.gradient_label->geometry(), label1 = ui.zoom_label->geometry();

    // Halving the window must not move anything; the layout is set only when a run starts.
    window->resize(window->width() / 2, window->height() / 2);
    EXPECT_EQ(ui.plot->geometry(), plot);
    EXPECT_EQ(ui.gradient_bar->geometry(), gradient_bar);
    EXPECT_EQ(ui.gradient_label->geometry(), label2);
    EXPECT_EQ(ui.zoom_label->geometry(), label1);

    // A second run lays out for the same window size and must reproduce the first layout.
    window->start_simulation();
    EXPECT_EQ(ui.plot->geometry(), plot);
    EXPECT_EQ(ui.gradient_bar->geometry(), gradient_bar);
    EXPECT_EQ(ui.gradient_label->geometry(), label2);
    EXPECT_EQ(ui.zoom_label->geometry(), label1);
}

TEST_F(MainWindowTest, NewAngleButtonAsksForAnAngleAndTracesIt) {
    window->start_simulation();
    const std::size_t before = picture().size();
    // reply() supplies the answer the next prompt receives.
    dialogs.reply("45");
    ui.new_angle_button->click();
    EXPECT_EQ(prompt_texts(dialogs), (std::vector<std::string>{"Δώσε γωνία"}));
    // The new ray is added to the present picture.
    EXPECT_GT(picture().size(), before);
    // The launch angle is stored in radians, using the model's own pi: 45 x pi / 180.
    EXPECT_EQ(model.state().launch_angle, (45 * model.state().pi_value) / 180);
}

TEST(MainWindowRayLimit, TheRayBeyondTheLimitIsRefusedInTheWindowsLanguage) {
    struct Case {
        std::optional<Language> translation;
        std::string message;
    };
    for (const Case& c :
         {Case{std::nullopt,
               "Το μάθημα έχει ήδη 1000 νέες ακτίνες, όσες χωράει. Άλλαξε τον συντελεστή ταχύτητας για να "
               "ξεκινήσει από την αρχή."},
          Case{Language::English,
               "The lesson already has 1000 new rays, as many as it takes. Change the speed coefficient to start "
               "it afresh."}}) {
        SCOPED_TRACE(c.message);
        // nullopt keeps the default Greek texts. The translator is held for the whole case so the
        // window's message uses it.
        const auto translator = c.translation ? install_translation(*c.translation) : nullptr;
        WaveModel model;
        ScriptedDialogs dialogs;
        MainWindow window(model, &dialogs);
        const MainWindowParts ui(window);
        window.start_simulation();
        // Straight up: a ray of a few operations.
        for (std::size_t n = 0; n < kMaxNewRays; ++n) {
            dialogs.reply("90");
            ui.new_angle_button->click();
        }
        // The model holds one ray more than the clicks added.
        ASSERT_EQ(model.state().rays_degrees.size(), kMaxNewRays + 1);
        EXPECT_TRUE(dialogs.notices().empty());
        const std::size_t ops = ui.plot->surface().picture().size();
        dialogs.reply("90");
        ui.new_angle_button->click();
        // The refused click shows no prompt, so the prompt count stays at the limit. A single
        // notice is shown instead, and neither the rays nor the picture change.
        EXPECT_EQ(dialogs.prompts().size(), kMaxNewRays) << "no prompt beyond the limit";
        EXPECT_EQ(dialogs.notices(), std::vector<std::string>{c.message});
        EXPECT_EQ(model.state().rays_degrees.size(), kMaxNewRays + 1);
        EXPECT_EQ(ui.plot->surface().picture().size(), ops);
        // A new gradient starts the lesson afresh: rays are taken again.
        ui.gradient_bar->setValue(10);
        ui.new_angle_button->click();
        // Two rays remain: the one present after the restart plus the one this click added.
        EXPECT_EQ(model.state().rays_degrees.size(), 2u);
    }
}

TEST_F(MainWindowTest, EndButtonRunsTheEndAction) {
    int ends = 0;
    // Replacing end_action keeps the click from ending the test program.
    window->end_action = [&] { ++ends; };
    ui.end_button->click();
    EXPECT_EQ(ends, 1);
}

// Starts a lesson, presses the End button from the event loop and ends this
// process with the loop's status.
[[noreturn]] void press_end_in_a_running_program() {
    ScriptedDialogs dialogs;
    App app(&dialogs);
    app.intro().Command1->click();
    MainWindow* window = app.main_window();
    // Status 10 marks a missing main window, so it cannot pass as the expected 0.
    if (!window) std::_Exit(10);
    // A zero-delay timer fires only once exec() below has started the event loop.
    QTimer::singleShot(0, window, [window] {
        MainWindowParts(*window).end_button->click();
        // Reached only if the click left the loop running.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(11); }, Qt::QueuedConnection);
    });
    // The loop's return value becomes the process status; _Exit ends the process without running
    // destructors or exit handlers.
    std::_Exit(QApplication::exec());
}

// The real end action leaves the running event loop at once, with status 0.
// Run in a child process: ending the loop marks the test program as quitting.
TEST(MainWindowDeathTest, EndButtonEndsTheProgramWithStatusZero) {
    // The "threadsafe" style runs the child as a fresh run of the test program, not as a fork of
    // this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Any output is accepted; only an exit status of 0 passes.
    EXPECT_EXIT(press_end_in_a_running_program(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace diathlasi
