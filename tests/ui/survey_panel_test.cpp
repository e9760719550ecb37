// The refraction survey in the main window: its geophones on the plot, the
// record section where the class picks the first arrivals, the automatic
// reading, the fit over the travel-time curve, and the mystery medium.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "model/physics.h"
#include "model/wave_model.h"
#include "surface/core/view_mapping.h"
#include "ui/main_window.h"
#include "ui/ray_facts_table.h"
#include "ui/survey_panel.h"
#include "ui/travel_time_plot.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::MainWindowParts;

// Counts the draw operations on one layer of a picture. An empty picture gives 0.
int count_layer(const Picture& p, Layer layer) {
    int n = 0;
    for (const DrawOp& op : p.ops()) n += op.layer == layer;
    return n;
}

// Builds a whole MainWindow for each test and reaches its parts by object name.
class SurveyPanelTest : public ::testing::Test {
protected:
    // The window is built over model, and the simulation starts before MainWindowParts collects
    // the widgets. If the panel named "survey" is missing, the ASSERT stops this test's setup.
    void SetUp() override {
        window = std::make_unique<MainWindow>(model, &dialogs);
        window->start_simulation();
        ui = MainWindowParts(*window);
        panel = window->findChild<SurveyPanel*>(QStringLiteral("survey"));
        ASSERT_NE(panel, nullptr);
        settle();
    }
    // Five rounds of processEvents let queued signals and repaints run. Tests call it after each
    // input before reading any state.
    static void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    // The survey on, its record section 500 x 400 pixels.
    void show_record() {
        // Switches the survey on and fixes the record view at 500×400, so the points from
        // pick_point fall on a known-size widget.
        child<QCheckBox>("survey_shown")->setChecked(true);
        panel->record_view()->resize(500, 400);
        settle();
    }
    template <typename T>
    T* child(const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }
    // An empty optional while the survey is off. Each call reads the panel again, so it sees
    // changes made since the last call.
    std::optional<Survey> survey() const { return panel->survey(); }
    const Picture& times_picture() const {
        return window->findChild<TravelTimePlot*>(QStringLiteral("travel_times"))->plot().surface().picture();
    }
    // The pixel of the main plot at a point of the model.
    QPoint plot_pixel(double x, double y) const {
        // Maps model coordinates onto the plot's current size and rounds them to the nearest
        // pixel.
        const ViewMapping view = ViewMapping::of(ui.picture(), ui.plot->width(), ui.plot->height());
        return QPoint(static_cast<int>(std::lround(view.x_px(x))), static_cast<int>(std::lround(view.y_px(y))));
    }

    WaveModel model;
    // Any dialog the test has not scripted answers Cancel.
    ScriptedDialogs dialogs{ScriptedDialogs::WhenNoReply::Cancel};
    // model is declared before window, so it is destroyed after the window that refers to it.
    std::unique_ptr<MainWindow> window;
    MainWindowParts ui;
    SurveyPanel* panel = nullptr;
};

// The survey is off at start; the checkbox turns it on and off, and the spin box sets the count.
TEST_F(SurveyPanelTest, OffUntilAskedForThenGeophonesStandOnThePlot) {
    EXPECT_EQ(count_layer(ui.plot->shown_picture(), Layer::Geophones), 0);
    EXPECT_FALSE(survey());
    child<QCheckBox>("survey_shown")->setChecked(true);
    settle();
    ASSERT_TRUE(survey());
    EXPECT_EQ(survey()->geophones.size(), static_cast<std::size_t>(kDefaultGeophones));
    EXPECT_GT(count_layer(ui.plot->shown_picture(), Layer::Geophones), 0);
    EXPECT_TRUE(panel->record_view()->isVisibleTo(window.get()));
    // More than 100 seismogram operations means the traces are drawn.
    EXPECT_GT(count_layer(panel->record_view()->plot().surface().picture(), Layer::Seismograms), 100);
    // The class picks for itself: nothing picked yet, and a word instead of a number.
    const auto unpicked = survey();
    ASSERT_TRUE(unpicked);
    // Nothing is picked until the class picks, so the fit label shows the too-few-picks text.
    for (const auto& p : unpicked->picks) EXPECT_FALSE(p);
    EXPECT_EQ(child<QLabel>("survey_fit")->text().toStdString(), SurveyTexts{}.too_few_picks);
    // The count from the side panel.
    child<QSpinBox>("geophone_count")->setValue(20);
    settle();
    EXPECT_EQ(survey()->geophones.size(), 20u);
    child<QCheckBox>("survey_shown")->setChecked(false);
    settle();
    EXPECT_EQ(count_layer(ui.plot->shown_picture(), Layer::Geophones), 0);
}

// The automatic reading fits k to about 0.25 within 1e-3 at the default gradient.
TEST_F(SurveyPanelTest, TheAutomaticReadingFitsTheGradientOverTheTravelTimes) {
    child<QCheckBox>("survey_shown")->setChecked(true);
    settle();
    child<QPushButton>("auto_pick")->click();
    settle();
    const auto s = survey();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->fit.ok());
    EXPECT_NEAR(s->fit.k, 0.25, 1e-3);
    EXPECT_NE(child<QLabel>("survey_fit")->text().indexOf(QStringLiteral("εκτίμηση")), -1);
    // One pick mark per geophone, both on the travel-time plot and on the record section.
    EXPECT_EQ(count_layer(times_picture(), Layer::Picks), kDefaultGeophones);
    EXPECT_GT(count_layer(times_picture(), Layer::SurveyFit), 10);
    EXPECT_EQ(count_layer(panel->record_view()->plot().surface().picture(), Layer::Picks), kDefaultGeophones);
    // Another gradient: the old picks mean nothing there.
    ui.gradient_bar->setValue(10);
    settle();
    const auto unpicked = survey();
    ASSERT_TRUE(unpicked);
    for (const auto& p : unpicked->picks) EXPECT_FALSE(p);
}

// A left click on trace 5 at its arrival time makes a pick there. A drag moves it, and a
// right-button press removes it.
TEST_F(SurveyPanelTest, APickIsMadeMovedAndRemovedOnTheRecordSection) {
    show_record();
    const auto s = survey();
    ASSERT_TRUE(s && s->arrivals[5]);
    const double t = *s->arrivals[5];
    QWidget* record = &panel->record_view()->plot();
    // pick_point turns a trace index and a time into a point on the record widget.
    const QPointF at = *panel->record_view()->pick_point(5, t);
    QTest::mouseClick(record, Qt::LeftButton, {}, at.toPoint());
    settle();
    ASSERT_TRUE(survey()->picks[5]);
    // Within the time a pixel of the record spans.
    EXPECT_NEAR(*survey()->picks[5], t, 2 * s->record.duration() / 300);
    // Dragged later.
    const QPointF later = *panel->record_view()->pick_point(5, t + 1);
    QTest::mousePress(record, Qt::LeftButton, {}, at.toPoint());
    // A hand-built move, so the event reports the left button as held while nothing is pressed or
    // released.
    QMouseEvent move(QEvent::MouseMove, later, record->mapToGlobal(later), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(record, &move);
    QTest::mouseRelease(record, Qt::LeftButton, {}, later.toPoint());
    settle();
    EXPECT_NEAR(*survey()->picks[5], t + 1, 2 * s->record.duration() / 300);
    // Removed with the right button.
    QTest::mousePress(record, Qt::RightButton, {}, later.toPoint());
    settle();
    EXPECT_FALSE(survey()->picks[5]);
}

// The same pick, move and remove, made with touch-device mouse events instead of a mouse.
TEST_F(SurveyPanelTest, AFingerPicksWhenItLiftsMovesAPickAndRemovesItWhenHeldStill) {
    show_record();
    const auto s = survey();
    ASSERT_TRUE(s && s->arrivals[5]);
    const double t = *s->arrivals[5];
    const double row = 2 * s->record.duration() / 300;
    QWidget* record = &panel->record_view()->plot();
    // Created once for the whole process and reused on later runs.
    static QPointingDevice* finger = QTest::createTouchDevice();
    // The left button counts as held except on release, and a move presses no button. Each event
    // is tagged with the touch device and followed by settle.
    const auto send = [&](QEvent::Type type, QPointF at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, record->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, {}, finger);
        QApplication::sendEvent(record, &e);
        settle();
    };
    const QPointF at = *panel->record_view()->pick_point(5, t);
    // Down: nothing yet; up: the pick.
    send(QEvent::MouseButtonPress, at);
    EXPECT_FALSE(survey()->picks[5]);
    send(QEvent::MouseButtonRelease, at);
    ASSERT_TRUE(survey()->picks[5]);
    EXPECT_NEAR(*survey()->picks[5], t, row);
    // A drag moves it.
    const QPointF later = *panel->record_view()->pick_point(5, t + 1);
    send(QEvent::MouseButtonPress, at);
    send(QEvent::MouseMove, later);
    send(QEvent::MouseButtonRelease, later);
    EXPECT_NEAR(*survey()->picks[5], t + 1, row);
    // Held still on it, it goes.
    send(QEvent::MouseButtonPress, later);
    // Holding still for 900 ms removes the pick before the finger lifts. The release that follows
    // must not put it back.
    QTest::qWait(900);
    EXPECT_FALSE(survey()->picks[5]);
    send(QEvent::MouseButtonRelease, later);
    EXPECT_FALSE(survey()->picks[5]);
}

TEST_F(SurveyPanelTest, APickLaterThanTheCurveStaysWithinTheTravelTimePlot) {
    show_record();
    const auto s = survey();
    ASSERT_TRUE(s);
    double latest = 0;
    for (const auto& a : s->arrivals)
        if (a) latest = std::max(latest, *a);
    // A pick near the record's end, well after any arrival.
    QWidget* record = &panel->record_view()->plot();
    // 97% of the record's length, asserted to be more than 10% past the latest arrival, so the
    // pick lies above the curve.
    const double late = 0.97 * s->record.duration();
    ASSERT_GT(late, 1.1 * latest);
    QTest::mouseClick(record, Qt::LeftButton, {}, panel->record_view()->pick_point(3, late)->toPoint());
    settle();
    ASSERT_TRUE(survey()->picks[3]);
    const double pick = *survey()->picks[3];
    double top = 0;
    // Finds the top of the time axis the same way as the command-line test.
    for (const DrawOp& op : times_picture().ops())
        if (op.kind == OpKind::Line && op.layer == Layer::TravelTimes && op.x1 == op.x2 && op.y1 == 0 && op.y2 > 0)
            top = op.y2;
    // The axis must reach at least as high as the late pick, and that pick is the only one drawn.
    EXPECT_GE(top, pick);
    EXPECT_EQ(count_layer(times_picture(), Layer::Picks), 1);
}

TEST_F(SurveyPanelTest, GeophonesAreAddedMovedAndRemovedOnThePlot) {
    child<QCheckBox>("survey_shown")->setChecked(true);
    settle();
    const std::vector<double> before = survey()->geophones;
    // A click on the surface line between two geophones adds one there.
    const double x = (before[3] + before[4]) / 2;
    QTest::mouseClick(ui.plot, Qt::LeftButton, {}, plot_pixel(x, 0));
    settle();
    ASSERT_EQ(survey()->geophones.size(), before.size() + 1);
    EXPECT_NEAR(survey()->geophones[4], x, 1);
    EXPECT_EQ(child<QSpinBox>("geophone_count")->value(), static_cast<int>(before.size()) + 1);
    // Dragged along the surface.
    const QPoint from = plot_pixel(survey()->geophones[4], 0) - QPoint(0, 4);
    const QPoint to = from + QPoint(6, 0);
    QTest::mousePress(ui.plot, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), ui.plot->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(ui.plot, &move);
    QTest::mouseRelease(ui.plot, Qt::LeftButton, {}, to);
    settle();
    EXPECT_GT(survey()->geophones[4], x);
    // The right button takes it away.
    QTest::mousePress(ui.plot, Qt::RightButton, {}, plot_pixel(survey()->geophones[4], 0) - QPoint(0, 4));
    settle();
    EXPECT_EQ(survey()->geophones, before);
}

// Where a ray comes back to the surface a click picks the ray, until the
// survey is on: there a click on the surface line adds a geophone, and only
// that.
TEST_F(SurveyPanelTest, AClickOnTheSurfaceLineAddsAGeophoneAndPicksNoRay) {
    const SimulationState& st = model.state();
    ASSERT_FALSE(st.rays_degrees.empty());
    // The surface point where the first ray comes back, if it does.
    const auto exit = physics::ray_facts(st.gradient, st.source_x, st.source_y, st.rays_degrees[0]).exit_x;
    ASSERT_TRUE(exit);
    auto* facts = window->findChild<RayFactsTable*>();
    ASSERT_NE(facts, nullptr);
    // Zoomed out until the ray comes back in view.
    for (int z = ui.zoom_bar->value(); plot_pixel(*exit, 0).x() > ui.plot->width() - 20 && z < ui.zoom_bar->maximum();
         z += 4) {
        ui.zoom_bar->setValue(z);
        settle();
    }
    const QPoint at = plot_pixel(*exit, 0);
    ASSERT_LT(at.x(), ui.plot->width() - 20);
    QTest::mouseClick(ui.plot, Qt::LeftButton, {}, at);
    settle();
    EXPECT_EQ(facts->selected_ray(), std::optional<std::size_t>(0));
    facts->select_ray(std::nullopt);

    child<QCheckBox>("survey_shown")->setChecked(true);
    settle();
    const std::vector<double> before = survey()->geophones;
    const ViewMapping view = ViewMapping::of(ui.picture(), ui.plot->width(), ui.plot->height());
    // No geophone within 8 pixels of the click, so the click adds one instead of grabbing an
    // existing one.
    for (const double g : before) ASSERT_GT(std::fabs(view.x_px(g) - at.x()), 8) << "a geophone stands there already";
    QTest::mouseClick(ui.plot, Qt::LeftButton, {}, at);
    settle();
    EXPECT_EQ(survey()->geophones.size(), before.size() + 1);
    EXPECT_FALSE(facts->selected_ray());
    // Away from the surface line, near the ray, a click picks it again.
    QTest::mouseClick(ui.plot, Qt::LeftButton, {}, plot_pixel(st.source_x, st.source_y));
    settle();
    EXPECT_EQ(facts->selected_ray(), std::optional<std::size_t>(0));
}

TEST_F(SurveyPanelTest, AMysteryHidesTheGradientUntilItIsRevealed) {
    ui.gradient_bar->setValue(15);
    settle();
    // The button is enabled before start_mystery(15). The mystery turns the survey on, hides the
    // gradient bar, its label and the cursor readout, and stops drawing fronts and rays.
    child<QPushButton>("mystery")->setEnabled(true);
    panel->start_mystery(15);
    settle();
    EXPECT_TRUE(panel->survey_on());
    EXPECT_FALSE(ui.gradient_bar->isVisibleTo(window.get()));
    EXPECT_FALSE(ui.gradient_label->isVisibleTo(window.get()));
    EXPECT_FALSE(ui.cursor_readout->isVisibleTo(window.get()));
    EXPECT_EQ(count_layer(ui.plot->shown_picture(), Layer::Fronts), 0);
    EXPECT_EQ(count_layer(ui.plot->shown_picture(), Layer::Rays), 0);
    EXPECT_GT(count_layer(ui.plot->shown_picture(), Layer::Geophones), 0);
    panel->auto_pick();
    settle();
    child<QPushButton>("reveal")->click();
    settle();
    EXPECT_TRUE(ui.gradient_bar->isVisibleTo(window.get()));
    EXPECT_GT(count_layer(ui.plot->shown_picture(), Layer::Fronts), 0);
    // The truth beside the class's estimate.
    bool truth = false;
    // After reveal, the travel-time plot shows the true coefficient 0.15 for gradient 15.
    for (const std::string& t : times_picture().texts()) truth = truth || t == "αληθινός συντελεστής 0.15";
    EXPECT_TRUE(truth);
}

TEST_F(SurveyPanelTest, AMysteryFileBringsBackTheHiddenMediumAndItsSurvey) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("class.mystery"));
    child<QCheckBox>("survey_shown")->setChecked(true);
    // Sixteen geophones at gradient -5, saved to a temporary folder.
    child<QSpinBox>("geophone_count")->setValue(16);
    ui.gradient_bar->setValue(-5);
    settle();
    ASSERT_TRUE(panel->save_mystery(file));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    // Neither the setting -5 nor its coefficient appears plainly; "0.05" would also match "-0.05".
    EXPECT_FALSE(text.contains("-5\n"));
    EXPECT_FALSE(text.contains("0.05"));

    // Another window, as a student's.
    WaveModel other_model;
    // A second window over its own model, sharing the scripted dialogs. Opening the file restores
    // gradient -5 and the 16 geophones, with the bar still hidden.
    MainWindow other(other_model, &dialogs);
    other.start_simulation();
    settle();
    auto* other_panel = other.findChild<SurveyPanel*>(QStringLiteral("survey"));
    ASSERT_TRUE(other_panel->open_mystery(file));
    settle();
    EXPECT_TRUE(other_panel->mystery());
    EXPECT_EQ(other.settings().gradient, -5);
    ASSERT_TRUE(other_panel->survey());
    EXPECT_EQ(other_panel->survey()->geophones.size(), 16u);
    EXPECT_FALSE(MainWindowParts(other).gradient_bar->isVisibleTo(&other));
}

}  // namespace
}  // namespace diathlasi
