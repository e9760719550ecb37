// The overlays in the main window: each control brings its layers into what
// the plot shows and saves, the faint picture follows gradient changes, the
// travel-time curve follows the lesson, and the lesson's own picture stays
// as the model drew it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>
#include <set>

#include "model/lesson.h"
#include "model/physics.h"
#include "model/wave_model.h"
#include "surface/core/format.h"
#include "surface/core/view_mapping.h"
#include "ui/legend_view.h"
#include "ui/main_window.h"
#include "ui/overlay_panel.h"
#include "ui/ray_facts_table.h"
#include "ui/travel_time_plot.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::MainWindowParts;

class OverlayPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(model, &dialogs);
        window->start_simulation();
        ui = MainWindowParts(*window);
        panel = window->findChild<OverlayPanel*>(QStringLiteral("overlays"));
        ASSERT_NE(panel, nullptr);
        settle();
    }
    // The plot is brought up to date, overlays and all, once the drawing
    // handler has returned.
    static void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    QCheckBox* box(const char* name) const { return window->findChild<QCheckBox*>(QLatin1String(name)); }
    void change_gradient(int value) {
        ui.gradient_bar->setValue(value);
        settle();
    }
    // What the plot shows but the scales it draws under the lesson for its
    // size and the labels of the rays over it.
    Picture shown_without_axes() const {
        return picture_of_layers(ui.plot->shown_picture(),
                                 LayerSet::all().set(Layer::Axes, false).set(Layer::RayLabels, false));
    }
    static std::map<Layer, int> count_layers(const Picture& p) {
        std::map<Layer, int> n;
        for (const DrawOp& op : p.ops()) ++n[op.layer];
        return n;
    }
    // The layer names a JSON export of the plot holds.
    std::string saved_json() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("plot.json"));
        EXPECT_TRUE(ui.plot->save_picture_to(file).ok);
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll().toStdString();
    }

    WaveModel model;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainWindowParts ui;
    OverlayPanel* panel = nullptr;
};

TEST_F(OverlayPanelTest, EachControlShowsAndSavesItsLayersOnlyWhileOn) {
    // Off at first, but the comparison, which has nothing to show before a change.
    EXPECT_FALSE(box("layers")->isChecked());
    EXPECT_FALSE(box("exact_fronts")->isChecked());
    EXPECT_TRUE(box("previous")->isChecked());
    EXPECT_FALSE(box("travel_times_shown")->isChecked());
    const Picture lesson = ui.picture();
    EXPECT_EQ(shown_without_axes().size(), lesson.size());

    struct Case {
        const char* control;
        std::vector<Layer> layers;
    };
    for (const Case& c :
         {Case{"layers", {Layer::MediumLayers, Layer::LayeredRays}}, Case{"exact_fronts", {Layer::ExactFronts}}}) {
        SCOPED_TRACE(c.control);
        box(c.control)->setChecked(true);
        settle();
        std::map<Layer, int> shown = count_layers(ui.plot->shown_picture());
        std::string json = saved_json();
        for (const Layer l : c.layers) {
            EXPECT_GT(shown[l], 0) << layer_name(l);
            EXPECT_NE(json.find(std::string("\"layer\": \"") + layer_name(l) + "\""), std::string::npos);
        }
        // The model's picture is what it was.
        EXPECT_EQ(ui.picture().size(), lesson.size());
        box(c.control)->setChecked(false);
        settle();
        shown = count_layers(ui.plot->shown_picture());
        json = saved_json();
        for (const Layer l : c.layers) {
            EXPECT_EQ(shown[l], 0) << layer_name(l);
            EXPECT_EQ(json.find(std::string("\"layer\": \"") + layer_name(l) + "\""), std::string::npos);
        }
    }
}

TEST_F(OverlayPanelTest, TheGradientBeforeStaysFaintUntilTheNextChange) {
    auto faint_of = [](const Picture& p) { return previous_picture(p); };
    const Picture first = faint_of(ui.picture());
    change_gradient(10);
    const Picture shown = shown_without_axes();
    // The first lesson's front lines and rays, faint, under the new ones.
    const Picture previous = picture_of_layers(shown, LayerSet::none().with(Layer::Previous));
    ASSERT_EQ(previous.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(previous.ops()[i].x1, first.ops()[i].x1);
        EXPECT_EQ(previous.ops()[i].color, first.ops()[i].color);
    }
    // It lies under the new fronts: right after the medium.
    EXPECT_EQ(shown.ops()[0].layer, Layer::Medium);
    EXPECT_EQ(shown.ops()[1].layer, Layer::Previous);
    EXPECT_NE(saved_json().find("\"layer\": \"previous\""), std::string::npos);

    // A new ray or a zoom change is no gradient change.
    ui.zoom_bar->setValue(30);
    settle();
    EXPECT_EQ(picture_of_layers(ui.plot->shown_picture(), LayerSet::none().with(Layer::Previous)).size(), first.size());

    // The next change: the picture as last seen (at the new zoom) is the one to compare with.
    const Picture last_seen = faint_of(ui.picture());
    change_gradient(20);
    const Picture now = picture_of_layers(ui.plot->shown_picture(), LayerSet::none().with(Layer::Previous));
    ASSERT_EQ(now.size(), last_seen.size());
    EXPECT_EQ(now.ops().back().x2, last_seen.ops().back().x2);
    // A drag is one change: through every value it passes, the picture
    // from before it stays the one to compare with.
    const Picture before_drag = faint_of(ui.picture());
    ui.gradient_bar->setSliderDown(true);
    for (const int g : {21, 22, 23}) {
        ui.gradient_bar->setSliderPosition(g);
        settle();
        const Picture faint = picture_of_layers(ui.plot->shown_picture(), LayerSet::none().with(Layer::Previous));
        ASSERT_EQ(faint.size(), before_drag.size()) << g;
        EXPECT_EQ(faint.ops().back().x2, before_drag.ops().back().x2) << g;
    }
    ui.gradient_bar->setSliderDown(false);
    settle();
    // The next change compares with where the drag ended.
    const Picture drag_end = faint_of(ui.picture());
    change_gradient(5);
    const Picture after = picture_of_layers(ui.plot->shown_picture(), LayerSet::none().with(Layer::Previous));
    ASSERT_EQ(after.size(), drag_end.size());
    EXPECT_EQ(after.ops().back().x2, drag_end.ops().back().x2);

    box("previous")->setChecked(false);
    settle();
    EXPECT_EQ(count_layers(ui.plot->shown_picture())[Layer::Previous], 0);
    EXPECT_EQ(saved_json().find("\"layer\": \"previous\""), std::string::npos);
}

TEST_F(OverlayPanelTest, TheKeyExplainsTheOverlaysWhileTheyAreShown) {
    auto* key = window->findChild<LegendView*>();
    ASSERT_NE(key, nullptr);
    // Large enough for a saved picture to carry its key.
    ui.plot->resize(1344, 1080);
    const std::string exact = "ακριβές μέτωπο κύματος";
    const auto in_handout = [this, &exact] {
        const Picture saved = ui.plot->handout_picture();
        for (const DrawOp& op : saved.ops())
            if (op.kind == OpKind::Text && op.layer == Layer::Legend && saved.text_of(op) == exact) return true;
        return false;
    };
    const int height = key->sizeHint().height();
    for (const bool on : {true, false}) {
        box("exact_fronts")->setChecked(on);
        settle();
        // Beside the plot and in what it saves.
        EXPECT_EQ(key->accessibleDescription().contains(QString::fromStdString(exact)), on);
        EXPECT_EQ(key->sizeHint().height() > height, on);
        EXPECT_EQ(in_handout(), on);
    }
}

TEST_F(OverlayPanelTest, WhileTheLayersAreShownTheFactsGiveTheLayeredExits) {
    dialogs.reply("10");
    ui.new_angle_button->click();
    settle();
    auto* table = window->findChild<RayFactsTable*>();
    ASSERT_NE(table, nullptr);
    // The ray's exit through layers, from its own trace, as the table rounds it.
    const auto layered_exit = [this] {
        const SimulationState& s = model.state();
        return layered_exit_x(s.gradient, s.source_x, s.source_y, 10, *panel->overlays().layer_thickness);
    };
    const auto json_rays = [this] {
        return QJsonDocument::fromJson(QByteArray::fromStdString(saved_json())).object()["ray_facts"].toArray();
    };

    EXPECT_EQ(table->table()->model()->columnCount(), 6);
    EXPECT_FALSE(json_rays()[1].toObject().contains("layered_exit_x"));

    box("layers")->setChecked(true);
    settle();
    ASSERT_EQ(table->table()->model()->columnCount(), 7);
    ASSERT_EQ(table->table()->model()->rowCount(), 2);
    const std::optional<double> exit = layered_exit();
    ASSERT_TRUE(exit);
    EXPECT_EQ(table->cell(1, 6).toStdString(), format_number(*exit, "0.0"));
    EXPECT_TRUE(table->text().contains(QStringLiteral("έξοδος από στρώματα")));
    // The JSON carries it in double precision, for every ray.
    const QJsonArray rays = json_rays();
    ASSERT_EQ(rays.size(), 2);
    EXPECT_TRUE(rays[0].toObject().contains("layered_exit_x"));
    EXPECT_EQ(rays[1].toObject()["layered_exit_x"].toDouble(), *exit);

    // A thinner layer: the figures follow the slider.
    window->findChild<QSlider*>(QStringLiteral("layer_thickness"))->setValue(90);
    settle();
    ASSERT_TRUE(layered_exit());
    EXPECT_EQ(json_rays()[1].toObject()["layered_exit_x"].toDouble(), *layered_exit());
    EXPECT_EQ(table->cell(1, 6).toStdString(), format_number(*layered_exit(), "0.0"));

    box("layers")->setChecked(false);
    settle();
    EXPECT_EQ(table->table()->model()->columnCount(), 6);
    EXPECT_FALSE(json_rays()[1].toObject().contains("layered_exit_x"));
}

TEST_F(OverlayPanelTest, ThinnerLayersGiveMoreLayersAndRaysThatCloseOnTheArc) {
    // A ray that comes up inside the view: its polyline is drawn to its exit.
    dialogs.reply("10");
    ui.new_angle_button->click();
    box("layers")->setChecked(true);
    auto* slider = window->findChild<QSlider*>(QStringLiteral("layer_thickness"));
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->isEnabled());
    // The height the plot shows, in units and in pixels.
    const double units = std::fabs(ViewMapping::of(ui.picture(), ui.plot->width(), ui.plot->height()).height());
    const double pixels = ui.plot->height();
    EXPECT_GE(units, 200);
    int last_layers = 0;
    for (const int position : {0, 40, 80, 100}) {
        slider->setValue(position);
        settle();
        const double thickness = thickness_at(position, units, pixels);
        EXPECT_EQ(panel->overlays().layer_thickness, thickness);
        const std::map<Layer, int> n = count_layers(ui.plot->shown_picture());
        EXPECT_GT(n.at(Layer::MediumLayers), last_layers) << position;
        last_layers = n.at(Layer::MediumLayers);
        // The last ray's polyline comes up where layered_exit_x says.
        const SimulationState& s = model.state();
        const double exit = *layered_exit_x(s.gradient, s.source_x, s.source_y, 10, thickness);
        const Picture rays = picture_of_layers(ui.plot->shown_picture(), LayerSet::none().with(Layer::LayeredRays));
        ASSERT_FALSE(rays.empty());
        EXPECT_NEAR(rays.ops().back().x2, exit, 1e-3 * std::fabs(exit)) << position;
        EXPECT_EQ(rays.ops().back().y2, 0.0f);
    }
    // A pixel thick, from the surface (a quarter of the way down) to the bottom.
    EXPECT_GE(last_layers, 0.7 * pixels);
}

TEST_F(OverlayPanelTest, TravelTimeCurveFollowsTheGradientAndEveryNewRay) {
    TravelTimePlot* curve = panel->travel_time_plot();
    ASSERT_NE(curve, nullptr);
    EXPECT_FALSE(curve->isVisible());
    box("travel_times_shown")->setChecked(true);
    settle();
    EXPECT_TRUE(curve->isVisible());
    EXPECT_EQ(curve->data().ray_exits.size(), 1u);
    const std::size_t ops = curve->plot().surface().picture().size();
    EXPECT_GT(ops, 100u);
    for (const DrawOp& op : curve->plot().surface().picture().ops()) EXPECT_EQ(op.layer, Layer::TravelTimes);

    dialogs.reply("45");
    ui.new_angle_button->click();
    settle();
    ASSERT_EQ(curve->data().ray_exits.size(), 2u);
    const SimulationState& s = model.state();
    EXPECT_EQ(curve->data().ray_exits[1].x, *physics::ray_facts(s.gradient, s.source_x, s.source_y, 45).exit_x);

    const std::vector<TimePoint> before = curve->data().exact;
    change_gradient(5);
    ASSERT_FALSE(curve->data().exact.empty());
    EXPECT_EQ(curve->data().ray_exits.size(), 1u);  // a new lesson: the default ray
    const TimePoint p = curve->data().exact[curve->data().exact.size() / 2];
    EXPECT_EQ(p.t, *physics::first_arrival(0.05f, s.source_x, s.source_y, p.x));
    EXPECT_NE(p.t, before[before.size() / 2].t);
}

// The plot shows the faint picture and the overlays from the lesson's own
// pictures, never from copies: a lesson of a thousand rays with the faint
// one under it is held once. A new ray's layered polyline grows the same
// picture, and the plot adds it to what it shows.
TEST_F(OverlayPanelTest, TheFaintPictureAndTheOverlaysAreShownFromTheLessonsOwnPictures) {
    const auto pictures_with = [this](Layer layer) {
        std::set<const Picture*> found;
        const PictureView shown = ui.plot->shown_view();
        for (const PictureView::Run& run : shown.runs())
            for (std::size_t n = run.from; n < run.to; ++n)
                if (run.picture->ops()[n].layer == layer) found.insert(run.picture);
        return found;
    };
    change_gradient(10);
    const Picture* faint = window->lesson().previous();
    ASSERT_NE(faint, nullptr);
    EXPECT_EQ(pictures_with(Layer::Previous), std::set<const Picture*>{faint});
    const PictureView shown = ui.plot->shown_view();
    for (const PictureView::Run& run : shown.runs()) {
        if (run.picture->ops()[run.from].layer == Layer::Fronts) {
            EXPECT_EQ(run.picture, &ui.picture());
        }
    }

    box("layers")->setChecked(true);
    settle();
    const std::set<const Picture*> layered = pictures_with(Layer::LayeredRays);
    ASSERT_EQ(layered.size(), 1u);
    const std::size_t before = (*layered.begin())->size();
    dialogs.reply("-20");
    ui.new_angle_button->click();
    settle();
    EXPECT_EQ(pictures_with(Layer::LayeredRays), layered);
    EXPECT_GT((*layered.begin())->size(), before);
    EXPECT_EQ(pictures_with(Layer::Previous), std::set<const Picture*>{faint});
    // What the plot shows is still what the copy composed of the same parts shows.
    EXPECT_EQ(ui.plot->shown_view().size(), ui.plot->shown_picture().size());
}

TEST_F(OverlayPanelTest, TheLessonsPictureIsTheSameWithEveryOverlayOn) {
    dialogs.reply("60");
    ui.new_angle_button->click();
    settle();
    const Picture plain = ui.picture();
    panel->set_overlays(LessonOverlays{0.2, true, true});
    box("travel_times_shown")->setChecked(true);
    change_gradient(24);
    change_gradient(25);
    dialogs.reply("60");
    ui.new_angle_button->click();
    settle();
    const Picture& overlaid = ui.picture();
    ASSERT_EQ(overlaid.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const DrawOp &a = plain.ops()[i], &b = overlaid.ops()[i];
        ASSERT_TRUE(a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.layer == b.layer &&
                    a.color == b.color && a.width == b.width && a.style == b.style)
            << i;
    }
    // And everything the window shows is in what it saves.
    const std::map<Layer, int> shown = count_layers(ui.plot->shown_picture());
    for (const Layer l : {Layer::MediumLayers, Layer::LayeredRays, Layer::ExactFronts, Layer::Previous})
        EXPECT_GT(shown.at(l), 0) << layer_name(l);
}

TEST(TravelTimeCsv, WrittenTableReadsBackAndAFailureIsTold) {
    SimulationState s;
    s.gradient = 0.25f;
    s.source_x = -50;
    s.source_y = -50.100000746548176;
    s.rays_degrees = {-30};
    const TravelTimeData d = travel_time_data(s, -100, 100, 50);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.csv"));
    ASSERT_TRUE(save_travel_times_csv(d, file).ok);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const auto back = parse_travel_times_csv(in.readAll().toStdString());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), d.exact.size());
    for (std::size_t i = 0; i < back->size(); ++i) EXPECT_EQ((*back)[i].t, d.exact[i].t);
    const ExportResult bad = save_travel_times_csv(d, dir.filePath(QStringLiteral("missing/t.csv")));
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(bad.error.startsWith(QStringLiteral("Ο πίνακας δεν αποθηκεύτηκε"))) << bad.error.toStdString();
}

}  // namespace
}  // namespace diathlasi
