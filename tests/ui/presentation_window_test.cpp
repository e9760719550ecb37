// Presentation mode in the main window: switched from the plot's menu or
// with F6, remembered between runs, larger texts and controls while on, and
// no change to what the command line exports.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <sstream>

#include "model/wave_model.h"
#include "surface/qt/picture_export.h"
#include "surface/qt/presentation_mode.h"
#include "surface/qt/settings_file.h"
#include "ui/command_line.h"
#include "ui/handout.h"
#include "ui/headless.h"
#include "ui/main_window.h"
#include "ui/presentation_look.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::MainWindowParts;

QAction* presentation_action(PlotWidget* plot) {
    for (QAction* a : plot->actions())
        if (a->text() == QStringLiteral("Λειτουργία παρουσίασης")) return a;
    return nullptr;
}

class PresentationWindowTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    void open() {
        window = std::make_unique<MainWindow>(model, &dialogs);
        window->start_simulation();
        ui = MainWindowParts(*window);
        action = presentation_action(ui.plot);
        ASSERT_NE(action, nullptr);
    }

    WaveModel model;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainWindowParts ui;
    QAction* action = nullptr;
};

TEST_F(PresentationWindowTest, IsACheckableActionOfThePlotWithAKeyOfItsOwn) {
    EXPECT_EQ(ui.plot->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(action->isCheckable());
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(ui.plot->presentation());
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
    // No other action of the window answers to the same key.
    QSet<QKeySequence> keys;
    int with_keys = 0;
    for (QWidget* w : window->findChildren<QWidget*>())
        for (QAction* a : w->actions())
            for (const QKeySequence& k : a->shortcuts()) {
                ++with_keys;
                EXPECT_FALSE(keys.contains(k)) << k.toString().toStdString();
                keys.insert(k);
            }
    EXPECT_GE(with_keys, 4);  // save, copy, replay, presentation

    action->trigger();
    EXPECT_TRUE(ui.plot->presentation());
    EXPECT_TRUE(action->isChecked());
    // Switched on the plot, the menu follows.
    ui.plot->set_presentation(false);
    EXPECT_FALSE(action->isChecked());
}

TEST_F(PresentationWindowTest, TheKeyWorksAnywhereInTheWindow) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // With a scroll bar focused, not the plot.
    ui.gradient_bar->setFocus();
    QTest::keyClick(ui.gradient_bar, Qt::Key_F6);
    EXPECT_TRUE(ui.plot->presentation());
    QTest::keyClick(ui.new_angle_button, Qt::Key_F6);
    EXPECT_FALSE(ui.plot->presentation());
}

TEST_F(PresentationWindowTest, LargerTextsAndControlsWhileOnAndTheSameAsBeforeAfter) {
    const QList<QWidget*> texts{ui.gradient_label, ui.zoom_label, ui.cursor_readout, ui.new_angle_button,
                                ui.end_button};
    std::vector<QFont> fonts;
    std::vector<QRect> places;
    for (QWidget* w : texts) fonts.push_back(w->font());
    const QList<QWidget*> controls{ui.gradient_bar, ui.zoom_bar,       ui.new_angle_button,
                                   ui.end_button,   ui.gradient_label, ui.zoom_label};
    for (QWidget* w : controls) places.push_back(w->geometry());
    const std::size_t ops = ui.picture().size();

    action->trigger();
    EXPECT_EQ(ui.picture().size(), ops);  // nothing drawn again
    for (int k = 0; k < texts.size(); ++k)
        EXPECT_NEAR(texts[k]->font().pointSizeF(), fonts[k].pointSizeF() * PresentationLook::kTextFactor, 0.01)
            << texts[k]->objectName().toStdString();
    const auto bar_checks = [&](const char* when) {
        const QRect gradient = ui.gradient_bar->geometry(), zoom = ui.zoom_bar->geometry();
        EXPECT_EQ(gradient.width(), qRound(places[0].width() * PresentationLook::kBarFactor)) << when;
        EXPECT_EQ(gradient.height(), places[0].height()) << when;
        EXPECT_EQ(zoom.height(), qRound(places[1].height() * PresentationLook::kBarFactor)) << when;
        EXPECT_EQ(zoom.width(), places[1].width()) << when;
        EXPECT_EQ(zoom.bottom(), places[1].bottom()) << when;
        EXPECT_GT(ui.new_angle_button->width(), places[2].width()) << when;
        EXPECT_GT(ui.end_button->height(), places[3].height()) << when;
        EXPECT_EQ(ui.end_button->geometry().right(), places[3].right()) << when;
        // The labels fit their larger texts.
        for (QLabel* label : {ui.gradient_label, ui.zoom_label})
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << when;
    };
    bar_checks("switched on");
    // A new simulation lays the window out again; it stays in the mode.
    ui.gradient_bar->setValue(ui.gradient_bar->value() + 1);
    bar_checks("after a gradient change");
    ui.gradient_bar->setValue(ui.gradient_bar->value() - 1);

    action->trigger();
    EXPECT_FALSE(ui.plot->presentation());
    for (int k = 0; k < texts.size(); ++k) EXPECT_EQ(texts[k]->font(), fonts[k]);
    for (int k = 0; k < controls.size(); ++k)
        EXPECT_EQ(controls[k]->geometry(), places[k]) << controls[k]->objectName().toStdString();
}

TEST_F(PresentationWindowTest, IsRememberedForTheNextRunInTheProgramsOwnSettings) {
    const QString file = PresentationMode::settings()->fileName();
    // The tests keep the settings in a folder of their own.
    EXPECT_FALSE(file.startsWith(QDir::homePath() + QStringLiteral("/.config"))) << file.toStdString();
    EXPECT_TRUE(file.endsWith(QStringLiteral("diathlasi/diathlasi.ini"))) << file.toStdString();
    EXPECT_FALSE(PresentationMode::remembered());

    action->trigger();
    EXPECT_TRUE(PresentationMode::remembered());
    EXPECT_TRUE(QFileInfo::exists(file));
    window.reset();
    open();
    EXPECT_TRUE(ui.plot->presentation());
    EXPECT_TRUE(action->isChecked());
    // Its look, from the start.
    EXPECT_NEAR(ui.new_angle_button->font().pointSizeF(), 13.5 * PresentationLook::kTextFactor, 0.01);

    action->trigger();
    window.reset();
    open();
    EXPECT_FALSE(ui.plot->presentation());
    EXPECT_FALSE(action->isChecked());
}

// The settings file as something else than an ordinary file of a few lines,
// or locked by someone else. What follows a Deadline ends the whole test
// program if it hangs (a pipe opened for reading waits for a writer for
// ever), so that a hang fails the test instead of stalling the run.
class Deadline {
public:
    explicit Deadline(unsigned seconds) { alarm(seconds); }
    ~Deadline() { alarm(0); }
};

class SettingsFaultTest : public PresentationWindowTest {
protected:
    void SetUp() override {
        file = settings_file::path();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    }
    QByteArray bytes(const QString& name) const { return QFile::encodeName(name); }
    int boxes_saying_not_saved() const {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == QLatin1String("settings_not_saved") && w->isVisible();
        return n;
    }
    // Switches the mode three times; only the first failure is told.
    void switch_three_times_told_once() {
        for (int k = 0; k < 3; ++k) {
            Deadline deadline(10);
            action->trigger();
            QApplication::processEvents();
        }
        EXPECT_TRUE(ui.plot->presentation());
        EXPECT_EQ(boxes_saying_not_saved(), 1);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("settings_not_saved")) w->close();
    }
    QString file;
};

TEST_F(SettingsFaultTest, AFileThatIsNotAnOrdinaryFileOfSensibleSizeIsNeverOpened) {
    const QByteArray on = "[plot]\npresentation=true\n";
    const auto make_fifo = [&] { ASSERT_EQ(mkfifo(bytes(file).constData(), 0600), 0); };
    struct Fault {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Fault> faults = {
        {"a named pipe", make_fifo},
        {"a link to a named pipe",
         [&] {
             const QString pipe = QFileInfo(file).path() + "/pipe";
             ASSERT_EQ(mkfifo(bytes(pipe).constData(), 0600), 0);
             ASSERT_EQ(symlink(bytes(pipe).constData(), bytes(file).constData()), 0);
         }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(file)); }},
        // Says "on", and would be read as such were its size not refused.
        {"a file too large",
         [&] {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(on);
             for (int k = 0; f.size() <= settings_file::kLargestFile; ++k)
                 f.write("key" + QByteArray::number(k) + "=value\n");
         }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        fault.make();
        const QFileInfo before(file);
        EXPECT_EQ(settings_file::state_of(file), settings_file::State::Unusable);
        {
            Deadline deadline(10);
            open();
        }
        EXPECT_FALSE(ui.plot->presentation());
        EXPECT_FALSE(action->isChecked());
        switch_three_times_told_once();
        // Left as it was.
        const QFileInfo after(file);
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.isDir(), before.isDir());
        window.reset();
        ASSERT_TRUE(QFileInfo(file).isDir() ? QDir(file).removeRecursively() : QFile::remove(file));
        QFile::remove(QFileInfo(file).path() + "/pipe");
    }
    // A file of a few lines is read as ever.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(on);
    f.close();
    open();
    EXPECT_TRUE(ui.plot->presentation());
}

TEST_F(SettingsFaultTest, ALockHeldElsewhereNeverFreezesTheWindow) {
    struct Fault {
        const char* what;
        std::function<void(const QString&)> make;
    };
    const std::vector<Fault> faults = {
        // As another computer that shares the home folder leaves it, just
        // now: its process cannot be asked after from here.
        {"a lock from another computer",
         [](const QString& lock) {
             QFile f(lock);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("4242\ndiathlasi\nanother-computer.example\n");
         }},
        {"a folder as the lock", [](const QString& lock) { ASSERT_TRUE(QDir().mkdir(lock)); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        const QString lock = file + ".lock";
        fault.make(lock);
        {
            Deadline deadline(10);
            open();
        }
        EXPECT_FALSE(ui.plot->presentation());
        switch_three_times_told_once();
        EXPECT_FALSE(PresentationMode::remembered());
        window.reset();

        // With the lock gone, the choice is kept again.
        ASSERT_TRUE(QFileInfo(lock).isDir() ? QDir(lock).removeRecursively() : QFile::remove(lock));
        open();
        action->trigger();
        EXPECT_TRUE(PresentationMode::remembered());
        EXPECT_EQ(boxes_saying_not_saved(), 0);
        action->trigger();
        window.reset();
    }
}

TEST(PresentationExport, TheCommandLineExportsTheNormalLookEvenWithTheModeOn) {
    PresentationMode::settings()->setValue(QLatin1String(PresentationMode::kSettingsKey), true);
    ASSERT_TRUE(PresentationMode::remembered());
    QTemporaryDir dir;
    CommandLine cl;
    cl.angles = {"-20"};
    cl.width = 400;
    cl.height = 300;
    cl.export_file = dir.filePath("fig.png").toStdString();
    std::ostringstream err;
    ASSERT_EQ(run_export(cl, err), 0) << err.str();

    PlotSurface surface;
    HeadlessLesson lesson;
    lesson.angles = cl.angles;
    const HeadlessOutcome outcome = run_headless_lesson(lesson, surface, err);
    // The handout draws from the picture it is given: it must outlive it.
    const Picture labelled = ui_testing::with_ray_labels(surface.picture(), lesson.settings, cl.angles, 400, 300);
    const Handout handout = handout_sheet(labelled, QSize(400, 300),
                                          handout_settings_line(outcome.settings, outcome.rays_degrees));
    const QImage normal = render_sheet_image(handout, image_sheet(handout), 1, default_render_style());
    EXPECT_EQ(QImage(dir.filePath("fig.png")).convertToFormat(QImage::Format_RGB32),
              normal.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace diathlasi
