// The contrast palette wherever the picture is painted: the exports of the
// command line, the plot in the window and in presentation mode, the key
// beside it, and the choice remembered in the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <sstream>

#include "model/constants.h"
#include "model/legend.h"
#include "model/palette.h"
#include "surface/qt/plot_widget.h"
#include "surface/qt/settings_file.h"
#include "ui/command_line.h"
#include "ui/handout.h"
#include "ui/headless.h"
#include "ui/legend_view.h"
#include "ui/translated_texts.h"

namespace diathlasi {
namespace {

using Kind = UsageError::Kind;

// Counts pixels whose colour is exactly c, comparing only the low 24 bits so the alpha byte plays
// no part; a pixel blended at an edge is not counted, so the tests compare only solid strokes.
std::size_t pixels_of(const QImage& image, Rgb c) {
    std::size_t n = 0;
    const QRgb want = qRgb(c.r, c.g, c.b);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (want & 0xffffff)) ++n;
    return n;
}

// With no --palette the lesson's colours are used, and the value is read both as a separate
// argument and after "=", with --export or with --travel-times as the file written.
TEST(PaletteOption, IsReadAndItsFaultsTold) {
    EXPECT_EQ(parse_command_line({"--export", "a.png"}).palette, Palette::Lesson);
    EXPECT_EQ(parse_command_line({"--palette", "contrast", "--export", "a.png"}).palette, Palette::Contrast);
    EXPECT_EQ(parse_command_line({"--palette=contrast", "--travel-times", "t.svg"}).palette, Palette::Contrast);
    struct Bad {
        std::vector<std::string> args;
        Kind kind;
    };
    // The faults: a name that is neither lesson nor contrast, a palette with nothing exported, and
    // the option given twice even with different values; b.args[1] in the trace is the value given
    // in the first two cases.
    for (const Bad& b :
         {Bad{{"--palette", "high", "--export", "a.png"}, Kind::UnknownPalette},
          Bad{{"--palette", "contrast"}, Kind::OnlyWithExport},
          Bad{{"--palette", "lesson", "--palette", "contrast", "--export", "a.png"}, Kind::GivenTwice}}) {
        const CommandLine cl = parse_command_line(b.args);
        ASSERT_TRUE(cl.error) << b.args[1];
        EXPECT_EQ(cl.error->kind, b.kind) << usage_message(cl);
    }
    // The message quotes the rejected value and names both allowed palettes with their
    // descriptions.
    EXPECT_EQ(usage_message(parse_command_line({"--palette", "high", "--export", "a.png"})),
              "άγνωστα χρώματα «high»: επιτρέπονται lesson (του μαθήματος) και contrast (υψηλή αντίθεση)");
}

class PaletteExport : public ::testing::Test {
protected:
    std::string path(const char* name) const { return dir.filePath(QLatin1String(name)).toStdString(); }
    static QByteArray read(const std::string& file) {
        QFile in(QString::fromStdString(file));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file;
        return in.readAll();
    }
    // An ASSERT here ends only this helper, not the calling test, so a failed export still leaves
    // the caller to run on and fail at its own checks.
    void run(std::vector<std::string> args) {
        const CommandLine cl = parse_command_line(args);
        ASSERT_FALSE(cl.error) << usage_message(cl);
        std::ostringstream err;
        ASSERT_EQ(run_export(cl, err), 0) << err.str();
    }
    QTemporaryDir dir;
};

// Each format is exported twice from the same arguments, once in the lesson's colours and once in
// the contrast palette, and the two files are compared.
TEST_F(PaletteExport, RepaintsThePictureButTheJsonKeepsTheLessonsColours) {
    const Rgb medium = palette_color(Palette::Contrast, kMediumColor);
    const Rgb ray = palette_color(Palette::Contrast, kPlusHalfColor);
    for (const char* ext : {"png", "svg", "json"}) {
        const std::string own = path((std::string("own.") + ext).c_str());
        const std::string contrast = path((std::string("contrast.") + ext).c_str());
        run({"--angle", "-30", "--layers", "3", "--export", own});
        run({"--angle", "-30", "--layers", "3", "--palette", "contrast", "--export", contrast});
        // The palette changes only how the picture is painted, so the JSON export is the same byte
        // for byte.
        if (std::string_view(ext) == "json") {
            EXPECT_EQ(read(own), read(contrast));
        } else if (std::string_view(ext) == "svg") {
            // QColor::name gives the "#rrggbb" form, matched as a substring of the SVG text.
            const auto hex = [](Rgb c) { return QColor(c.r, c.g, c.b).name().toUtf8(); };
            EXPECT_FALSE(read(own).contains(hex(medium)));
            EXPECT_TRUE(read(contrast).contains(hex(medium)));
            EXPECT_TRUE(read(contrast).contains(hex(ray)));
            EXPECT_FALSE(read(contrast).contains(hex(kMediumColor)));
        } else {
            const QImage a(QString::fromStdString(own)), b(QString::fromStdString(contrast));
            ASSERT_EQ(a.size(), b.size());
            // The same pixels, in the palette's colour.
            EXPECT_GT(pixels_of(a, kMediumColor), 100u);
            EXPECT_EQ(pixels_of(b, kMediumColor), 0u);
            // Equal counts mean the contrast medium fills exactly the pixels the lesson's medium
            // did, which holds only because the two images were checked to be the same size.
            EXPECT_EQ(pixels_of(b, medium), pixels_of(a, kMediumColor));
            EXPECT_GT(pixels_of(b, ray), 50u);
        }
    }
}

// The widget keeps one palette for the window and one for presentation mode; the contrast action
// shows and switches whichever of the two is in use.
TEST(PalettePlot, PresentationModeShowsTheContrastPaletteAndTheMenuSwitchesIt) {
    PlotWidget plot;
    EXPECT_EQ(plot.color_palette(), Palette::Lesson);
    EXPECT_FALSE(plot.contrast_action()->isChecked());
    EXPECT_EQ(plot.contrast_action()->text(), QString::fromUtf8("Υψηλή αντίθεση"));
    plot.set_presentation(true);
    EXPECT_EQ(plot.color_palette(), Palette::Contrast);
    EXPECT_EQ(plot.render_style().palette, Palette::Contrast);
    EXPECT_TRUE(plot.contrast_action()->isChecked());
    // Switched off in presentation mode: the window's own stays as it was.
    plot.contrast_action()->trigger();
    EXPECT_EQ(plot.color_palette(), Palette::Lesson);
    plot.set_presentation(false);
    EXPECT_EQ(plot.color_palette(), Palette::Lesson);
    plot.contrast_action()->trigger();
    EXPECT_EQ(plot.render_style().palette, Palette::Contrast);
    EXPECT_EQ(plot.presentation_palette(), Palette::Lesson);
}

// The settings file is shared between tests, so the palettes found here depend on what earlier
// tests left, and the last line restores window lesson and presentation contrast.
TEST(PalettePlot, TheChoiceIsRemembered) {
    {
        PlotWidget plot;
        remember_palette(plot);
        EXPECT_EQ(plot.presentation_palette(), Palette::Contrast);
        plot.set_color_palettes(Palette::Contrast, Palette::Lesson);
    }
    // After the first widget is gone, the settings file reads "contrast" under kPaletteKey, and a
    // new widget takes window contrast and presentation lesson from it.
    EXPECT_EQ(settings_file::value(QLatin1String(kPaletteKey), QString()).toString(), QStringLiteral("contrast"));
    PlotWidget again;
    remember_palette(again);
    EXPECT_EQ(again.window_palette(), Palette::Contrast);
    EXPECT_EQ(again.presentation_palette(), Palette::Lesson);
    // Left as the next test finds it.
    again.set_color_palettes(Palette::Lesson, Palette::Contrast);
}

// The key, sized to its hint and grabbed as an image, has no pixel of the contrast ray colour
// until its palette is switched; afterwards it has some and none of the lesson's ray colour.
TEST(PaletteKey, TheKeyIsPaintedInThePlotsPalette) {
    LegendView key(translated_legend_texts());
    key.set_rows(LegendRows(LayerSet::all()));
    key.resize(key.sizeHint());
    const Rgb ray = palette_color(Palette::Contrast, kPlusHalfColor);
    EXPECT_EQ(pixels_of(key.grab().toImage(), ray), 0u);
    key.set_color_palette(Palette::Contrast);
    const QImage contrast = key.grab().toImage();
    EXPECT_GT(pixels_of(contrast, ray), 3u);
    EXPECT_EQ(pixels_of(contrast, kPlusHalfColor), 0u);
}

}  // namespace
}  // namespace diathlasi
