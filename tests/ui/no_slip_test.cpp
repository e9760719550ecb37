// No slip loses a lesson: the window's keys work wherever the focus is, the
// End button keeps the lesson for the next start, and steps of the gradient
// by keys in quick succession are one change for the faint picture.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <memory>

#include "model/overlays.h"
#include "surface/core/picture.h"
#include "surface/qt/presentation_mode.h"
#include "surface/qt/settings_file.h"
#include "ui/app.h"
#include "ui/kept_lesson.h"
#include "ui/overlay_panel.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::MainWindowParts;

// Checks through the real main window that a lesson is not lost: the window's shortcuts fire from
// every focusable part, End keeps the lesson in the settings file for the next App to offer, a
// kept lesson's text reads back and drops bad pieces, an oversize lesson is refused, and quick
// gradient steps count as one change for the faint picture. The fixture builds an App with
// scripted dialogs, opens the main window through the intro's Command1 button, makes the window's
// end action do nothing and waits until the window is active. The helpers drain pending events,
// keep only the Previous layer of what the plot shows, and compare pictures by op kind, end
// points, layer and text, and nothing else. A second App in the same test reads the settings file
// the first one wrote.
void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Takes the plot's shown picture and keeps only its Layer::Previous ops, which is the faint
// picture the gradient tests compare.
Picture faint_shown(const PlotWidget& plot) {
    return picture_of_layers(plot.shown_picture(), LayerSet::none().with(Layer::Previous));
}

// The sizes are checked first so that indexing b with a's index stays in range; text is compared
// only for Text ops, since other ops carry none.
bool same_texts_and_places(const Picture& a, const Picture& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const DrawOp &x = a.ops()[i], &y = b.ops()[i];
        if (x.kind != y.kind || x.x1 != y.x1 || x.y1 != y.y1 || x.x2 != y.x2 || x.y2 != y.y2 || x.layer != y.layer)
            return false;
        if (x.kind == OpKind::Text && a.text_of(x) != b.text_of(y)) return false;
    }
    return true;
}

class NoSlipTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<App>(&dialogs);
        app->intro().Command1->click();
        window = app->main_window();
        ASSERT_NE(window, nullptr);
        // An empty end action lets End be clicked in a test without the window's usual ending,
        // while what End keeps can still be read back through kept_lesson.
        window->end_action = [] {};
        ui = MainWindowParts(*window);
        window->activateWindow();
        // Key clicks reach window shortcuts only when this window is active, so the tests stop
        // here if it never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<App> app;
    MainWindow* window = nullptr;
    MainWindowParts ui;
};

TEST_F(NoSlipTest, TheWindowsKeysWorkWhereverTheFocusIs) {
    // Every part beside the plot in view, the table with rows.
    window->findChild<QCheckBox*>(QStringLiteral("travel_times_shown"))->setChecked(true);
    window->findChild<QCheckBox*>(QStringLiteral("layers"))->setChecked(true);
    // The queued reply is the answer the next angle dialog gets, so the click adds a ray at 45
    // degrees and the ray table gets rows to select.
    dialogs.reply("45");
    ui.new_angle_button->click();
    settle();
    window->findChild<QTableView*>(QStringLiteral("ray_facts"))->selectRow(0);

    // The saving dialog is not opened: only that the key reaches the action.
    QObject::disconnect(ui.plot->save_action(), &QAction::triggered, ui.plot, nullptr);
    QSignalSpy saved(ui.plot->save_action(), &QAction::triggered);
    QSignalSpy copied(ui.plot->copy_action(), &QAction::triggered);
    QAction* presentation = window->findChild<PresentationMode*>()->action();
    QSignalSpy presented(presentation, &QAction::triggered);
    QSignalSpy replayed(ui.replay->action(), &QAction::triggered);

    QList<QWidget*> focusable;
    // Only visible, enabled widgets that take Tab focus are tried; giving focus to any other would
    // fail the focus assertion below rather than test a shortcut.
    for (QWidget* w : window->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) focusable << w;
    ASSERT_GE(focusable.size(), 10);  // the bars, the buttons, the switches, the slider, the table
    for (QWidget* w : focusable) {
        // The object name, or the class name when it is empty, labels each failure with the widget
        // that held the focus.
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName();
        w->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), w) << name.toStdString();
        // Counts are taken per widget so each expectation below is the change caused by this
        // widget's keys alone.
        const int before[] = {static_cast<int>(saved.size()), static_cast<int>(copied.size()),
                              static_cast<int>(presented.size()), static_cast<int>(replayed.size())};
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_F6);
        QTest::keyClick(w, Qt::Key_F6);  // back as it was
        QTest::keyClick(w, Qt::Key_F5);
        EXPECT_EQ(saved.size(), before[0] + 1) << "Ctrl+S with the focus on " << name.toStdString();
        EXPECT_EQ(copied.size(), before[1] + 1) << "Ctrl+C with the focus on " << name.toStdString();
        // F6 is pressed twice per widget, so two triggers are expected and the next widget starts
        // with presentation mode as before.
        EXPECT_EQ(presented.size(), before[2] + 2) << "F6 with the focus on " << name.toStdString();
        EXPECT_EQ(replayed.size(), before[3] + 1) << "F5 with the focus on " << name.toStdString();
        // F5 started a replay; stopping it keeps it from running on while the next widget is
        // tried.
        ui.replay->stop();
    }
}

TEST_F(NoSlipTest, EndKeepsTheLessonAndTheNextStartOffersIt) {
    // Nothing kept yet: the intro window offers only the fresh start.
    EXPECT_TRUE(app->intro().resume_button->isHidden());

    // The gradient is set before any new ray, so it belongs to the lesson's start; the angle 40,
    // the zoom 31 and the angle -72.5 after it are the three steps, and with the ray Command1
    // begins with there are three rays.
    ui.gradient_bar->setValue(12);
    dialogs.reply("40");
    ui.new_angle_button->click();
    ui.zoom_bar->setValue(31);
    dialogs.reply("-72.5");
    ui.new_angle_button->click();
    auto* panel = window->findChild<OverlayPanel*>(QStringLiteral("overlays"));
    ASSERT_NE(panel, nullptr);
    panel->set_overlays(LessonOverlays{std::nullopt, true, false});
    panel->set_travel_times_shown(true);
    settle();
    const Picture lesson = ui.picture();
    const std::vector<double> rays = app->model().state().rays_degrees;
    ASSERT_EQ(rays.size(), 3u);

    // End must write the lesson at once: the start of gradient 12 with zoom 20, and the three
    // steps.
    ui.end_button->click();
    const std::optional<KeptLesson> kept = kept_lesson();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->start, (Settings{12, 20}));
    EXPECT_EQ(kept->steps.size(), 3u);

    // The next start: a new program with the same settings file.
    app.reset();
    app = std::make_unique<App>(&dialogs);
    QAbstractButton* resume = app->intro().resume_button;
    EXPECT_FALSE(resume->isHidden());
    EXPECT_EQ(resume->text(), QStringLiteral("Συνέχεια του προηγούμενου μαθήματος"));
    // Nothing of the intro window covers it, nor it them.
    for (QWidget* other : {static_cast<QWidget*>(app->intro().Command1), static_cast<QWidget*>(app->intro().Label1),
                           static_cast<QWidget*>(app->intro().Label4), static_cast<QWidget*>(app->intro().ray_toggle)})
        EXPECT_FALSE(resume->geometry().intersects(other->geometry())) << other->objectName().toStdString();
    EXPECT_TRUE(app->intro().rect().contains(resume->geometry()));

    resume->click();
    window = app->main_window();
    ASSERT_NE(window, nullptr);
    ui = MainWindowParts(*window);
    settle();
    EXPECT_EQ(ui.gradient_bar->value(), 12);
    EXPECT_EQ(ui.zoom_bar->value(), 31);
    // The label's 1.55 matches the zoom value 31 divided by 20.
    EXPECT_EQ(ui.zoom_label->text(), QStringLiteral("κλίμακα Χ 1.55"));
    EXPECT_EQ(app->model().state().rays_degrees, rays);
    // The resumed picture is compared by texts and places, not as whole pictures.
    EXPECT_TRUE(same_texts_and_places(ui.picture(), lesson));
    panel = window->findChild<OverlayPanel*>(QStringLiteral("overlays"));
    EXPECT_EQ(panel->overlays(), (LessonOverlays{std::nullopt, true, false}));
    EXPECT_TRUE(panel->travel_times_shown());

    // Continue still starts afresh, as always.
    app->intro().Command1->click();
    // Command1 still gives one ray, not the three kept.
    EXPECT_EQ(app->model().state().rays_degrees.size(), 1u);
}

TEST_F(NoSlipTest, AKeptLessonReadsBackAndWhatCannotBeRunIsPassedOver) {
    // The values sit near edges: an angle in exponent form, one close to -180, a zoom of 1 and a
    // fractional layer thickness, so the read-back must keep them as written.
    const KeptLesson lesson{Settings{-10, 100},
                            {LessonStep{"1e-07", 0}, LessonStep{std::nullopt, 1}, LessonStep{"-179.99", 0}},
                            LessonOverlays{0.125, false, true},
                            false};
    ASSERT_TRUE(keep_lesson(lesson));
    EXPECT_EQ(kept_lesson(), lesson);

    // Angle steps are written as "a" with their reply, zoom steps as "z" with their zoom, joined
    // by semicolons.
    EXPECT_EQ(steps_text(lesson.steps), "a1e-07;z1;a-179.99");
    // Pieces a hand may have written: only angles and zooms in range stay.
    const std::vector<LessonStep> read = steps_of_text("a30;;z0;z101;zz;q5;a;aabc;z7;a-5");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].reply, "30");
    EXPECT_EQ(read[1].zoom, 7);
    EXPECT_EQ(read[2].reply, "-5");

    // Settings out of range are no lesson to run.
    settings_file::set_value(QStringLiteral("lesson/gradient"), 31);
    EXPECT_FALSE(kept_lesson().has_value());
}

TEST_F(NoSlipTest, ALessonTooLongForTheSettingsFileIsNotKept) {
    KeptLesson lesson;
    lesson.start = Settings{25, 20};
    // 3000 angle and zoom pairs make 6000 steps, more than the settings file may hold, so
    // keep_lesson fails and nothing is read back.
    for (int i = 0; i < 3000; ++i) {
        lesson.steps.push_back(LessonStep{"-12.345678901234", 0});
        lesson.steps.push_back(LessonStep{std::nullopt, static_cast<std::int16_t>(1 + i % 100)});
    }
    EXPECT_FALSE(keep_lesson(lesson));
    EXPECT_FALSE(kept_lesson().has_value());
    // The longest a lesson of 1000 rays can be is kept.
    lesson.steps.resize(2000);
    for (LessonStep& step : lesson.steps)
        if (step.reply) step.reply = "-0.00012345678901234567";
    EXPECT_TRUE(keep_lesson(lesson));
    ASSERT_TRUE(kept_lesson().has_value());
    EXPECT_EQ(kept_lesson()->steps.size(), 2000u);
    EXPECT_LE(QFileInfo(settings_file::path()).size(), settings_file::kLargestFile);
}

TEST_F(NoSlipTest, StepsOfTheGradientByKeysWithinASecondAreOneChange) {
    double now = 100;
    // The window reads time through this clock, so the test sets every gap between steps exactly.
    window->seconds_now = [&now] { return now; };
    ui.gradient_bar->setFocus();
    Lesson at_25;
    at_25.start(Settings{25, 20});
    // The faint picture expected after quick steps is the previous picture of a lesson at gradient
    // 25, where the steps began.
    const Picture before = previous_picture(at_25.picture());
    // Down raises the gradient: 0.26, 0.27, 0.28, a moment apart.
    for (int i = 0; i < 3; ++i) {
        // Three clicks 0.3 seconds apart take the bar from 25 to 28 within one second, so they are
        // one change and the faint picture stays at 25.
        QTest::keyClick(ui.gradient_bar, Qt::Key_Down);
        now += 0.3;
        settle();
    }
    EXPECT_EQ(ui.gradient_bar->value(), 28);
    EXPECT_TRUE(same_texts_and_places(faint_shown(*ui.plot), before));
    // The wheel counts the same.
    QWheelEvent wheel(QPointF(5, 5), ui.gradient_bar->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ui.gradient_bar, &wheel);
    settle();
    ASSERT_NE(ui.gradient_bar->value(), 28);
    EXPECT_TRUE(same_texts_and_places(faint_shown(*ui.plot), before));

    // After a pause the next step is a change of its own.
    const int paused_at = ui.gradient_bar->value();
    Lesson at_pause;
    at_pause.start(Settings{static_cast<std::int16_t>(paused_at), 20});
    // Now 1.5 seconds have passed since the last step, so the Up key begins a new change and the
    // faint picture must become the one at the paused value.
    now += 1.5;
    QTest::keyClick(ui.gradient_bar, Qt::Key_Up);
    settle();
    EXPECT_TRUE(same_texts_and_places(faint_shown(*ui.plot), previous_picture(at_pause.picture())));
}

}  // namespace
}  // namespace diathlasi
