// Every mark explained: the scales on the plot, the key beside it, and both
// with a line of the settings in what is exported, saved and copied.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/constants.h"
#include "model/legend.h"
#include "model/wave_model.h"
#include "surface/core/picture_json.h"
#include "surface/qt/picture_export.h"
#include "ui/command_line.h"
#include "ui/handout.h"
#include "ui/headless.h"
#include "ui/legend_view.h"
#include "ui/main_window.h"
#include "ui/translated_texts.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::MainWindowParts;

QJsonArray operations_in(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll())["operations"].toArray();
}

QImage image_in(const QString& file) {
    QImage image;
    image.load(file);
    return image.convertToFormat(QImage::Format_RGB32);
}

// The texts of the key that are not the words of a row: the settings
// line, in the pieces it was cut into.
std::string settings_line_in(const QJsonArray& ops) {
    const LegendTexts t;
    const std::set<std::string> rows{t.source,        t.front_points,     t.front_lines, t.ray_down, t.ray_up,
                                     t.straight_ray,  t.launch_direction, t.exit_line,   t.surface,  t.no_speed,
                                     t.medium_layers, t.layered_ray,      t.exact_front, t.previous};
    std::string line;
    for (const QJsonValue& v : ops) {
        const QJsonObject op = v.toObject();
        if (op["layer"].toString() != "legend" || op["op"].toString() != "text") continue;
        const std::string text = op["text"].toString().toStdString();
        if (rows.count(text)) continue;
        line += (line.empty() ? "" : " · ") + text;
    }
    return line;
}

// The corner label's box: the left fifth and the top twentieth of the
// view, at the plot's scale of zoom 20 on a picture of `size`.
QRect corner_box(QSize size, const Picture& lesson) {
    const ViewMapping view = ViewMapping::of(lesson, size.width(), size.height());
    const Scale& s = lesson.scale();
    return QRectF(QPointF(0, 0), QPointF(view.x_px(s.left + s.width / 5), view.y_px(s.top + s.height / 20)))
        .toAlignedRect();
}

class HandoutExportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The export of the command line `args` (written to `file`), and the
    // lesson it draws, run here without the export.
    int run(const QString& file, std::vector<std::string> args) {
        args.push_back("--export");
        args.push_back(file.toStdString());
        const CommandLine cl = parse_command_line(args);
        EXPECT_FALSE(cl.error) << usage_message(cl);
        std::ostringstream err;
        const int status = run_export(cl, err);
        EXPECT_EQ(err.str(), "");
        return status;
    }

    Picture plain_lesson(const HeadlessLesson& lesson) {
        PlotSurface surface;
        std::ostringstream notices;
        run_headless_lesson(lesson, surface, notices);
        return surface.picture();
    }

    QTemporaryDir dir;
};

TEST_F(HandoutExportTest, JsonCarriesAxesAndLegendWithTheSettingsLineAndBareLeavesThemOut) {
    HeadlessLesson lesson;
    lesson.settings.gradient = 10;
    lesson.angles = {"45", "22,5"};
    const Picture plain = plain_lesson(lesson);
    const std::vector<std::string> args{"--gradient", "10", "--angle", "45", "--angle", "22,5"};

    const QString handout = dir.filePath("handout.json");
    ASSERT_EQ(run(handout, args), 0);
    const QJsonArray ops = operations_in(handout);
    std::map<QString, int> per_layer;
    QJsonArray lesson_ops;
    for (const QJsonValue& op : ops) {
        const QString layer = op.toObject()["layer"].toString();
        ++per_layer[layer];
        if (layer != "axes" && layer != "legend" && layer != "ray_labels") lesson_ops.append(op);
    }
    EXPECT_GT(per_layer["axes"], 10);
    EXPECT_GT(per_layer["legend"], 20);
    EXPECT_EQ(settings_line_in(ops), "συντελεστής ταχύτητας 0.10 · κλίμακα Χ 1.00 · γωνίες: -30°, 45°, 22.5°");
    // Each ray's angle near its end, over the lesson's marks.
    QStringList labels;
    for (const QJsonValue& op : ops)
        if (op.toObject()["layer"].toString() == "ray_labels") labels << op.toObject()["text"].toString();
    EXPECT_EQ(labels, (QStringList{"-30°", "45°", "22.5°"}));
    // The lesson's own operations are those of a plain picture, in order;
    // the scales lie on the medium, under every mark, and the key on top.
    const QJsonArray plain_ops =
        QJsonDocument::fromJson(QByteArray::fromStdString(picture_to_json(plain)))["operations"].toArray();
    EXPECT_EQ(lesson_ops, plain_ops);
    ASSERT_GT(ops.size(), 2);
    EXPECT_EQ(ops[0].toObject()["layer"].toString(), "medium");
    EXPECT_EQ(ops[1].toObject()["layer"].toString(), "axes");
    EXPECT_EQ(ops[ops.size() - 1].toObject()["layer"].toString(), "legend");

    std::vector<std::string> bare_args = args;
    bare_args.push_back("--bare");
    const QString bare = dir.filePath("bare.json");
    ASSERT_EQ(run(bare, bare_args), 0);
    QFile file(bare);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The drawing as the model made it, the rays' labels over it; the
    // rays' exact figures follow it.
    const QByteArray written = file.readAll();
    QJsonArray bare_ops;
    for (const QJsonValue& op : QJsonDocument::fromJson(written)["operations"].toArray())
        if (op.toObject()["layer"].toString() != "ray_labels") bare_ops.append(op);
    EXPECT_EQ(bare_ops, plain_ops);
    EXPECT_NE(written.indexOf("\"ray_facts\""), -1);
}

TEST_F(HandoutExportTest, PngShowsTheKeyBesideTheDrawingAndTheSettingsAboveIt) {
    HeadlessLesson lesson;
    // The ray that ran under the key when it stood in the corner.
    lesson.angles = {"-60"};
    const Picture plain = ui_testing::with_ray_labels(plain_lesson(lesson), Settings{}, lesson.angles, 800, 640);
    const QSize size(800, 640);
    const std::vector<std::string> args{"--size", "800x640", "--angle", "-60"};
    ASSERT_EQ(run(dir.filePath("handout.png"), args), 0);
    ASSERT_EQ(run(dir.filePath("bare.png"), {"--size", "800x640", "--angle", "-60", "--bare"}), 0);
    const QImage handout = image_in(dir.filePath("handout.png"));
    const QImage bare = image_in(dir.filePath("bare.png"));

    const RenderStyle style = default_render_style();
    EXPECT_EQ(bare, render_picture_image(plain, size, 1.0, style).convertToFormat(QImage::Format_RGB32));
    const std::string line = handout_settings_line(Settings{}, {-30, -60});
    EXPECT_EQ(line, "συντελεστής ταχύτητας 0.25 · κλίμακα Χ 1.00 · γωνίες: -30°, -60°");
    const Handout parts = handout_sheet(plain, size, line);
    const SheetLayout sheet = image_sheet(parts);
    ASSERT_EQ(handout.size(), QSize(int(sheet.width), int(sheet.height)));
    EXPECT_EQ(handout, render_sheet_image(parts, sheet, 1.0, style).convertToFormat(QImage::Format_RGB32));

    // The drawing is the lesson with its scales and nothing over it: pixel
    // for pixel what a picture without the key shows.
    const QRect drawing = to_qrectf(sheet.drawing.at).toRect();
    ASSERT_EQ(drawing.size(), size);
    EXPECT_EQ(handout.copy(drawing),
              render_picture_image(handout_picture(plain, size, "", {true, false}), size, 1.0, style)
                  .convertToFormat(QImage::Format_RGB32));
    // The corner label's pixels are the same with the scales and without.
    const QRect corner = corner_box(size, plain);
    ASSERT_GT(corner.width() * corner.height(), 1000);
    EXPECT_EQ(handout.copy(corner.translated(drawing.topLeft())), bare.copy(corner));
    // The key right of it, on its white paper in its grey frame, with the
    // ray's colour among its marks; the settings in the title above.
    const QRect key = to_qrectf(sheet.key.at).toRect();
    EXPECT_GE(key.left(), drawing.right() + int(kSheetGapPx));
    EXPECT_EQ(QColor(handout.pixel(key.topLeft())), QColor(90, 90, 90));
    EXPECT_EQ(QColor(handout.pixel(key.center())), QColor(Qt::white));
    int ray_pixels = 0;
    for (int y = key.top(); y <= key.bottom(); ++y)
        for (int x = key.left(); x <= key.right(); ++x)
            if (QColor(handout.pixel(x, y)) == QColor(kPlusHalfColor.r, kPlusHalfColor.g, kPlusHalfColor.b))
                ++ray_pixels;
    EXPECT_GT(ray_pixels, 10);
    EXPECT_EQ(sheet.title_panel.text_of(sheet.title_panel.ops().front()), line);
    EXPECT_LT(sheet.title.at.bottom(), drawing.top());
}

TEST_F(HandoutExportTest, SvgHasTheKeyBesideTheDrawingAndNothingOfTheDrawingBeyondIt) {
    ASSERT_EQ(run(dir.filePath("handout.svg"), {"--size", "800x640", "--angle", "-60"}), 0);
    QFile file(dir.filePath("handout.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    HeadlessLesson lesson;
    lesson.angles = {"-60"};
    const Handout parts = handout_sheet(plain_lesson(lesson), QSize(800, 640),
                                        handout_settings_line(Settings{}, {-30, -60}));
    const SheetLayout sheet = image_sheet(parts);
    EXPECT_TRUE(svg.contains(QStringLiteral("width=\"%1\" height=\"%2\"").arg(sheet.width).arg(sheet.height)));
    // The drawing, the title and the key, each in its place.
    for (const SheetPart* part : {&sheet.drawing, &sheet.title, &sheet.key})
        EXPECT_TRUE(svg.contains(QStringLiteral("transform=\"translate(%1 %2)\"").arg(part->at.x).arg(part->at.y)));
    EXPECT_TRUE(svg.contains(QString::fromStdString(handout_settings_line(Settings{}, {-30, -60}))));
    // Whatever the drawing lets through beyond its edge is covered before
    // the key: a white strip from the drawing's right edge.
    const PlanRect& d = sheet.drawing.at;
    EXPECT_TRUE(svg.contains(QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#ffffff\"/>")
                                 .arg(d.right())
                                 .arg(d.top())
                                 .arg(sheet.width - d.right())
                                 .arg(d.h)));
}

TEST(HandoutAxes, NeverCoverTheCornerLabelAtAnyZoomOrShape) {
    for (const int zoom : {1, 9, 20, 63, 100}) {
        for (const QSize size : {QSize(1344, 1080), QSize(500, 900), QSize(1600, 400)}) {
            SCOPED_TRACE(
                std::to_string(zoom) + " " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
            HeadlessLesson lesson;
            lesson.settings.zoom = static_cast<std::int16_t>(zoom);
            // No further ray: its white corner box would hide what lies under it.
            PlotSurface surface;
            std::ostringstream notices;
            run_headless_lesson(lesson, surface, notices);
            const Picture& plain = surface.picture();
            const RenderStyle style = default_render_style();
            const QImage without = render_picture_image(plain, size, 1.0, style);
            const QImage with = render_picture_image(handout_picture(plain, size, "", {true, false}), size, 1.0, style);
            EXPECT_NE(with, without);
            const QRect corner = corner_box(size, plain);
            EXPECT_EQ(with.copy(corner), without.copy(corner));
        }
    }
}

TEST(HandoutSettingsLine, AnglesAsGivenAndALongListCounted) {
    struct Case {
        Settings settings;
        std::vector<double> angles;
        const char* line;
    };
    const Case cases[] = {
        {Settings{25, 20}, {-30}, "συντελεστής ταχύτητας 0.25 · κλίμακα Χ 1.00 · γωνία: -30°"},
        {Settings{-10, 9},
         {-30, 45.5, 0.125, -1e-9},
         "συντελεστής ταχύτητας -0.10 · κλίμακα Χ 0.45 · γωνίες: -30°, 45.5°, 0.13°, 0°"},
        {Settings{0, 100}, {}, "συντελεστής ταχύτητας 0.00 · κλίμακα Χ 5.00"},
        {Settings{30, 1},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         "συντελεστής ταχύτητας 0.30 · κλίμακα Χ 0.05 · γωνίες: 1°, 2°, 3°, 4°, 5°, 6°, 7°, 8° … και 3 ακόμη"},
    };
    for (const Case& c : cases) EXPECT_EQ(handout_settings_line(c.settings, c.angles), c.line);
}

TEST(HandoutCommandLine, BareOnlyWithExportAndOnce) {
    EXPECT_TRUE(parse_command_line({"--export", "a.png", "--bare"}).bare);
    EXPECT_FALSE(parse_command_line({"--export", "a.png"}).bare);
    const struct {
        std::vector<std::string> args;
        UsageError::Kind kind;
    } faults[] = {
        {{"--bare"}, UsageError::Kind::OnlyWithExport},
        {{"--bare", "--bare", "--export", "a.png"}, UsageError::Kind::GivenTwice},
        {{"--bare=yes", "--export", "a.png"}, UsageError::Kind::UnwantedValue},
    };
    for (const auto& f : faults) {
        const CommandLine cl = parse_command_line(f.args);
        ASSERT_TRUE(cl.error) << f.args.front();
        EXPECT_EQ(cl.error->kind, f.kind) << f.args.front();
        EXPECT_EQ(cl.error->option, "--bare");
    }
    const std::string help = command_line_help();
    EXPECT_NE(help.find("--bare"), std::string::npos);
}

class HandoutWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(model, &dialogs);
        ui = MainWindowParts(*window);
        window->start_simulation();
        QApplication::processEvents();
    }

    static std::vector<std::string> texts_of(const Picture& p) {
        std::vector<std::string> out;
        for (const DrawOp& op : p.ops())
            if (op.kind == OpKind::Text) out.push_back(p.text_of(op));
        return out;
    }

    const Picture& picture() const { return ui.plot->surface().picture(); }
    QImage grab_plot() const { return ui.plot->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    WaveModel model;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    MainWindowParts ui;
};

TEST_F(HandoutWindowTest, TheKeyBesideThePlotShowsEveryMarkInItsColour) {
    auto* legend = window->findChild<LegendView*>("legend");
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    // Right of the plot, in the side panel.
    EXPECT_GE(legend->mapTo(window.get(), QPoint(0, 0)).x(), ui.plot->geometry().right());
    // Whole: shrunk in proportion where the column is narrow (this test's
    // screen is small), never cut.
    EXPECT_GT(legend->key_scale(), 0.5);
    EXPECT_LE(legend->key_scale(), 1.0);
    EXPECT_GE(legend->width() + 1, legend->key_scale() * legend->sizeHint().width());
    EXPECT_GE(legend->height() + 1, legend->key_scale() * legend->sizeHint().height());

    const Picture& key = legend->picture();
    const std::vector<std::string> texts = texts_of(key);
    const LegendTexts t;
    // The default lesson's marks, each once; none of a ray launched upward
    // or of a uniform medium, which the plot does not show.
    for (const std::string* s :
         {&t.source, &t.front_points, &t.front_lines, &t.ray_down, &t.launch_direction, &t.exit_line, &t.surface})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), *s), 1) << *s;
    for (const std::string* s : {&t.ray_up, &t.straight_ray, &t.no_speed})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), *s), 0) << *s;
    // No settings line beside the plot: the window's own labels say them.
    EXPECT_EQ(texts.size(), 7u);

    // Each colour of the lesson is painted in the widget: a pixel at least
    // half covered by it over the white paper (small dots are smoothed).
    // Painted at its own size, as a wide column shows it.
    LegendView natural(LegendTexts{});
    natural.resize(natural.sizeHint());
    EXPECT_EQ(natural.key_scale(), 1.0);
    const QImage image = natural.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto painted = [&image](Rgb c) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                for (int a = 50; a <= 100; ++a) {
                    const auto mix = [a](int colour) { return (255 * (100 - a) + colour * a) / 100; };
                    if (std::abs(qRed(p) - mix(c.r)) <= 3 && std::abs(qGreen(p) - mix(c.g)) <= 3 &&
                        std::abs(qBlue(p) - mix(c.b)) <= 3)
                        return true;
                }
            }
        return false;
    };
    for (const Rgb c : {kSourceColor, kFrontColor, kPlusHalfColor, kMinusHalfColor, kStraightRayColor, kMediumColor})
        EXPECT_TRUE(painted(c)) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    // Rows run from top to bottom.
    float last_y = -1;
    for (const DrawOp& op : key.ops()) {
        if (op.kind != OpKind::Text) continue;
        EXPECT_GT(op.y1, last_y);
        last_y = op.y1;
    }
}

TEST_F(HandoutWindowTest, AxesOnThePlotFollowTheZoomAndHideWithTheirLayer) {
    const std::vector<std::string> at20 = texts_of(ui.plot->axes_picture());
    ASSERT_FALSE(at20.empty());
    for (const DrawOp& op : ui.plot->axes_picture().ops()) EXPECT_EQ(op.layer, Layer::Axes);
    EXPECT_NE(std::find(at20.begin(), at20.end(), "βάθος ↓"), at20.end());
    EXPECT_NE(std::find(at20.begin(), at20.end(), "επιφάνεια"), at20.end());
    const QImage shown = grab_plot();

    ui.zoom_bar->setValue(60);
    QApplication::processEvents();
    const std::vector<std::string> at60 = texts_of(ui.plot->axes_picture());
    EXPECT_NE(at60, at20);
    // Three times the view: the deepest tick number grows.
    const auto deepest = [](const std::vector<std::string>& texts) {
        double most = 0;
        for (const std::string& s : texts) {
            try {
                most = std::max(most, std::stod(s));
            } catch (...) {
            }
        }
        return most;
    };
    EXPECT_GE(deepest(at60), 2.5 * deepest(at20));

    // What the plot shows is what its picture with the scales renders.
    const RenderStyle style = ui.plot->render_style();
    const QImage with_axes = grab_plot();
    EXPECT_EQ(with_axes,
              render_picture_image(ui.plot->shown_picture(), ui.plot->size(), ui.plot->devicePixelRatioF(), style)
                  .convertToFormat(QImage::Format_RGB32));
    ui.plot->set_layer_visible(Layer::Axes, false);
    const QImage without = grab_plot();
    EXPECT_NE(without, with_axes);
    // The lesson's picture with the labels of its rays.
    const Picture labelled = picture_of_layers(ui.plot->shown_picture(), LayerSet::all().without(Layer::Axes));
    EXPECT_EQ(without, render_picture_image(labelled, ui.plot->size(), ui.plot->devicePixelRatioF(), style)
                           .convertToFormat(QImage::Format_RGB32));
    // The corner label's pixels are the same either way.
    const QRect corner = corner_box(ui.plot->size(), picture());
    EXPECT_EQ(with_axes.copy(corner), without.copy(corner));
    EXPECT_NE(shown, with_axes);
}

TEST_F(HandoutWindowTest, ANewRayIsDrawnOverTheAxesAsTheWholePictureWould) {
    dialogs.reply("50");
    ui.new_angle_button->click();
    QApplication::processEvents();
    const RenderStyle style = ui.plot->render_style();
    EXPECT_EQ(grab_plot(),
              render_picture_image(ui.plot->shown_picture(), ui.plot->size(), ui.plot->devicePixelRatioF(), style)
                  .convertToFormat(QImage::Format_RGB32));
}

TEST_F(HandoutWindowTest, SavedAndCopiedPicturesAreHandoutsUnlessTheKeyIsHidden) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The plot of a common screen; the offscreen one is too small for a key.
    ui.plot->resize(1000, 800);
    dialogs.reply("45");
    ui.new_angle_button->click();
    QApplication::processEvents();
    const QString json = dir.filePath("handout.json");
    ASSERT_TRUE(ui.plot->save_picture_to(json).ok);
    const QJsonArray ops = operations_in(json);
    std::set<QString> layers;
    for (const QJsonValue& op : ops) layers.insert(op.toObject()["layer"].toString());
    EXPECT_TRUE(layers.count("axes") && layers.count("legend"));
    EXPECT_EQ(settings_line_in(ops), "συντελεστής ταχύτητας 0.25 · κλίμακα Χ 1.00 · γωνίες: -30°, 45°");

    const QString png = dir.filePath("handout.png");
    ASSERT_TRUE(ui.plot->save_picture_to(png).ok);
    QApplication::clipboard()->clear();
    ui.plot->copy_picture();
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image_in(png), copied);
    EXPECT_NE(copied, grab_plot());

    // With the key's layer hidden, what is saved is what the plot shows.
    ui.plot->set_layer_visible(Layer::Legend, false);
    ASSERT_TRUE(ui.plot->save_picture_to(png).ok);
    EXPECT_EQ(image_in(png), grab_plot());
    ASSERT_TRUE(ui.plot->save_picture_to(json).ok);
    layers.clear();
    for (const QJsonValue& op : operations_in(json)) layers.insert(op.toObject()["layer"].toString());
    EXPECT_TRUE(layers.count("axes"));
    EXPECT_FALSE(layers.count("legend"));
}

TEST(HandoutEnglish, KeyScalesAndSettingsLineInTheWindowsLanguage) {
    std::unique_ptr<QTranslator> english = install_translation(Language::English);
    ASSERT_NE(english, nullptr);
    const LegendTexts key = translated_legend_texts();
    const AxesTexts axes = translated_axes_texts();
    EXPECT_EQ(key.ray_down, "ray launched downward or vertically");
    EXPECT_EQ(axes.depth, "depth");
    EXPECT_EQ(handout_settings_line(Settings{}, {-30, 45}), "speed gradient 0.25 · zoom × 1.00 · angles: -30°, 45°");
    QCoreApplication::removeTranslator(english.get());
}

}  // namespace
}  // namespace diathlasi
