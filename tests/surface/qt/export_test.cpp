/*
 * Exports one lesson's picture through export_picture, which picks the file format by its
 * extension. JSON is read back operation by operation, and PNG pixels are checked where the plot's
 * scale puts the medium and the source mark. SVG and PDF are checked by their content, and failed
 * saves must leave the folder as it was. The table of formats, and the SVG writer against the
 * painter's own image, are tested as well. Each fixture test first runs a headless lesson at one
 * angle and saves into its own temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <array>
#include <sstream>

#include "surface/qt/export_formats.h"
#include "surface/qt/picture_export.h"
#include "ui/headless.h"

namespace diathlasi {
namespace {

constexpr Rgb kMedium{140, 195, 120};

class ExportTest : public ::testing::Test {
protected:
    // Any notice printed by the run fails the test, so the picture is that of a run without
    // complaints.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        HeadlessLesson lesson;
        lesson.angles = {"45"};
        std::ostringstream notices;
        run_headless_lesson(lesson, surface, notices);
        EXPECT_EQ(notices.str(), "");
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // The default size is 400x400 at a device pixel ratio of 1.0 with the default style.
    ExportResult save(const QString& file, QSize size = {400, 400}) const {
        return export_picture(surface.picture(), file, size, 1.0, default_render_style());
    }

    QTemporaryDir dir;
    PlotSurface surface;
};

QByteArray read_all(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads up to four named numbers as floats, matching the float fields of DrawOp exactly; a null
// name gives 0, so points and texts compare as four values with two trailing zeros.
std::array<float, 4> coords(const QJsonObject& o, const char* a, const char* b, const char* c, const char* d) {
    return {static_cast<float>(o[a].toDouble()), static_cast<float>(o[b].toDouble()),
            c ? static_cast<float>(o[c].toDouble()) : 0.0f, d ? static_cast<float>(o[d].toDouble()) : 0.0f};
}

TEST_F(ExportTest, JsonReadsBackToTheSamePicture) {
    const QString file = path("picture.json");
    ASSERT_TRUE(save(file).ok);
    QJsonParseError parse_error;
    const QJsonDocument doc = QJsonDocument::fromJson(read_all(file), &parse_error);
    ASSERT_EQ(parse_error.error, QJsonParseError::NoError) << parse_error.errorString().toStdString();

    const Picture& picture = surface.picture();
    const QJsonObject scale = doc["scale"].toObject();
    // Each value is narrowed to float before the exact comparison with the picture's scale.
    EXPECT_EQ(static_cast<float>(scale["left"].toDouble()), picture.scale().left);
    EXPECT_EQ(static_cast<float>(scale["top"].toDouble()), picture.scale().top);
    EXPECT_EQ(static_cast<float>(scale["right"].toDouble()), picture.scale().right());
    EXPECT_EQ(static_cast<float>(scale["bottom"].toDouble()), picture.scale().bottom());

    const QJsonArray ops = doc["operations"].toArray();
    ASSERT_EQ(static_cast<std::size_t>(ops.size()), picture.size());
    // More than 1000 operations shows the lesson actually drew its fronts and rays.
    ASSERT_GT(ops.size(), 1000);
    for (qsizetype k = 0; k < ops.size(); ++k) {
        const QJsonObject o = ops[k].toObject();
        const DrawOp& op = picture.ops()[static_cast<std::size_t>(k)];
        SCOPED_TRACE(k);
        const QString kind = o["op"].toString();
        EXPECT_EQ(o["layer"].toString().toStdString(), layer_name(op.layer));
        // Colour is compared only where the operation has one and is not a text.
        if (op.has_color && op.kind != OpKind::Text) {
            const QJsonArray c = o["color"].toArray();
            ASSERT_EQ(c.size(), 3);
            EXPECT_EQ((Rgb{static_cast<std::uint8_t>(c[0].toInt()), static_cast<std::uint8_t>(c[1].toInt()),
                           static_cast<std::uint8_t>(c[2].toInt())}),
                      op.color);
        }
        switch (op.kind) {
            case OpKind::Point:
                ASSERT_EQ(kind, "point");
                EXPECT_EQ(coords(o, "x", "y", nullptr, nullptr), (std::array<float, 4>{op.x1, op.y1, 0, 0}));
                EXPECT_EQ(o["width"].toInt(), op.width);
                break;
            case OpKind::Line:
                ASSERT_EQ(kind, "line");
                EXPECT_EQ(coords(o, "x1", "y1", "x2", "y2"), (std::array<float, 4>{op.x1, op.y1, op.x2, op.y2}));
                EXPECT_EQ(o["color"].isNull(), !op.has_color);
                EXPECT_EQ(o["width"].toInt(), op.width);
                EXPECT_EQ(o["style"].toInt(), static_cast<int>(op.style));
                break;
            case OpKind::Box:
                ASSERT_EQ(kind, "box");
                EXPECT_EQ(coords(o, "x1", "y1", "x2", "y2"), (std::array<float, 4>{op.x1, op.y1, op.x2, op.y2}));
                break;
            case OpKind::Text:
                ASSERT_EQ(kind, "text");
                EXPECT_EQ(coords(o, "x", "y", nullptr, nullptr), (std::array<float, 4>{op.x1, op.y1, 0, 0}));
                EXPECT_EQ(o["text"].toString().toStdString(), picture.text_of(op));
                // A font size of zero or less is written as null, as before any set_font_size in
                // the core JSON test.
                if (op.font_size > 0)
                    EXPECT_EQ(static_cast<float>(o["size"].toDouble()), op.font_size);
                else
                    EXPECT_TRUE(o["size"].isNull());
                break;
        }
    }
}

TEST_F(ExportTest, PngShowsTheMediumBelowTheSurfaceAndTheSourceMark) {
    const QString file = path("picture.png");
    ASSERT_TRUE(save(file).ok);
    QImage image;
    ASSERT_TRUE(image.load(file));
    ASSERT_EQ(image.size(), QSize(400, 400));
    // The plot spans (-100, 50)-(100, -150): the surface line is a quarter down.
    int medium_below = 0, medium_above = 0;
    for (int y = 0; y < 400; y += 4)
        for (int x = 0; x < 400; x += 4)
            if (y != 100 && image.pixelColor(x, y) == QColor(kMedium.r, kMedium.g, kMedium.b))
                (y > 100 ? medium_below : medium_above)++;
    // 100 × 75 / 3 = 2500 hits: about a third of the 100 sampled columns by 75 sampled rows below
    // the surface.
    EXPECT_GT(medium_below, 100 * 75 / 3);  // a third of the samples below the surface at least
    EXPECT_EQ(medium_above, 0);
    // The red source mark at (-50, -50.1), i.e. near pixel (100, 200).
    bool red = false;
    for (int y = 194; y <= 206; ++y)
        for (int x = 94; x <= 106; ++x) red = red || image.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(red);
}

TEST_F(ExportTest, PngAtADevicePixelRatioHasThatManyPixels) {
    // 300x200 at a ratio of 2.0 gives 600x400 device pixels.
    const QImage image = render_picture_image(surface.picture(), {300, 200}, 2.0, default_render_style());
    EXPECT_EQ(image.size(), QSize(600, 400));
}

TEST_F(ExportTest, SvgAndPdfAreVectorFiles) {
    const QString svg = path("picture.svg");
    const QString pdf = path("picture.pdf");
    ASSERT_TRUE(save(svg).ok);
    ASSERT_TRUE(save(pdf).ok);
    const QByteArray svg_bytes = read_all(svg);
    // The whole file must parse as XML and contain an svg element.
    QXmlStreamReader xml(svg_bytes);
    bool has_svg = false;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("svg")) has_svg = true;
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(has_svg);
    EXPECT_TRUE(svg_bytes.contains("#8cc378"));  // the medium colour, 140 195 120
    EXPECT_TRUE(read_all(pdf).startsWith("%PDF-"));
}

TEST_F(ExportTest, AFailedSaveSaysSoAndLeavesNoFile) {
    // The parent folder does not exist, so the save fails with a message and creates nothing.
    const QString missing_dir = path("no-such-folder/picture.png");
    const ExportResult r = save(missing_dir);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(QFile::exists(missing_dir));

    // An existing file stays as it was when the new picture cannot be made.
    const QString existing = path("old.png");
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old picture");
    }
    // A 0x10 size cannot be rendered. The old file keeps its bytes, and the entry list shows no
    // other file left behind.
    EXPECT_FALSE(save(existing, QSize(0, 10)).ok);
    EXPECT_EQ(read_all(existing), QByteArray("old picture"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.png"});
    EXPECT_FALSE(save(path("picture.gif")).ok);
}

TEST(ExportFormats, OneTableNamesTheFormatsForEveryUse) {
    QStringList extensions, filters;
    for (const ExportFormat& format : export_formats()) {
        extensions << format.extension;
        filters << format.dialog_filter();
        EXPECT_NE(format.write, nullptr);
    }
    // The table's order sets the order of both the extensions and the dialog filters.
    EXPECT_EQ(extensions, (QStringList{"png", "svg", "pdf", "json"}));
    EXPECT_EQ(filters, (QStringList{"Εικόνα PNG (*.png)", "Διανυσματική εικόνα SVG (*.svg)", "Έγγραφο PDF (*.pdf)",
                                    "Δεδομένα της εικόνας JSON (*.json)"}));
    // Joins with ", " and puts the given word before the last extension.
    EXPECT_EQ(export_extension_list(" ή "), ".png, .svg, .pdf ή .json");

    const struct {
        const char* name;
        const char* extension;  // null: none
    } cases[] = {
        {"fig.png", "png"},          {"/tmp/a.b/FIG.SVG", "svg"}, {"x.Pdf", "pdf"},
        {"data.json", "json"},       {"fig.gif", nullptr},        {"fig", nullptr},
        {"folder.png/fig", nullptr}, {"fig.png.txt", nullptr},
    };
    // Extensions match regardless of case. Only the suffix of the last path part counts, so
    // "folder.png/fig" and "fig.png.txt" have no format, while a dot in a folder name is ignored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExportFormat* format = export_format_for(QString::fromUtf8(c.name));
        if (c.extension) {
            ASSERT_NE(format, nullptr);
            EXPECT_EQ(format->extension, QString::fromUtf8(c.extension));
        } else {
            EXPECT_EQ(format, nullptr);
        }
    }
}

TEST_F(ExportTest, AnUnknownTypeIsRefusedWithTheAllowedOnes) {
    const ExportResult r = save(path("picture.gif"));
    EXPECT_FALSE(r.ok);
    // The message ends with the same list export_extension_list(" ή ") builds, inside parentheses.
    EXPECT_TRUE(r.error.endsWith("άγνωστος τύπος αρχείου (επιτρέπονται .png, .svg, .pdf, .json)"))
        << r.error.toStdString();
}

}  // namespace
}  // namespace diathlasi

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

#include "model/lesson_overlays.h"
#include "surface/qt/svg_writer.h"

namespace diathlasi {
namespace {

// How far an SVG file, drawn by an independent renderer, is from the
// painter's own image of the same picture: the share of pixels that differ
// by more than an eighth of the range in any channel once both are taken
// down to a quarter of their size. A renderer that smooths every edge puts
// a line's ink half a pixel further; a missing or misplaced mark still
// shows.
double share_unlike(const QByteArray& svg, const QImage& painted) {
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QImage drawn(painted.size(), QImage::Format_RGB32);
    // Magenta marks whatever the SVG leaves unpainted, so a missing background counts as unlike.
    drawn.fill(Qt::magenta);
    {
        QPainter painter(&drawn);
        renderer.render(&painter);
    }
    // Smooth scaling to a quarter averages each 4x4 block, blending away half-pixel shifts of
    // smoothed edges.
    const QSize quarter = painted.size() / 4;
    const QImage a =
        painted.convertToFormat(QImage::Format_RGB32).scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = drawn.scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 unlike = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 32 || std::abs(qGreen(p) - qGreen(q)) > 32 ||
                std::abs(qBlue(p) - qBlue(q)) > 32)
                ++unlike;
        }
    // The share counts quarter-size pixels: at 640x480 that is 160 × 120 = 19200, and the 0.02
    // limit allows 384 of them to differ.
    return static_cast<double>(unlike) / (static_cast<double>(a.width()) * a.height());
}

// SVG is written element by element as the picture is drawn, by the same
// rules as the painter: rasterised, it shows what the PNG shows, in plain
// and in presentation looks, with the overlays, a long corner label erased
// and dashed lines, at two sizes.
TEST(SvgWriter, ShowsWhatThePainterPaints) {
    PlotSurface surface;
    HeadlessLesson lesson;
    lesson.settings = Settings{-8, 30};
    lesson.angles = {"1e300", "35", "-50", "70"};
    std::ostringstream notices;
    const HeadlessOutcome outcome = run_headless_lesson(lesson, surface, notices);
    RenderStyle presentation = default_render_style();
    presentation.marks = MarkScale::presentation();
    for (const QSize size : {QSize(640, 480), QSize(300, 700)}) {
        LessonOverlays on;
        on.layer_thickness = 20;
        on.exact_fronts = true;
        const Picture previous = previous_picture(surface.picture());
        const OverlayPictures overlays = draw_lesson_overlays(on, outcome.state, surface.picture(), size.width(),
                                                              size.height(), &previous, "t");
        // The overlays' under part goes beneath the surface picture and the over part on top.
        const Picture picture = compose_picture(surface.picture(), overlays.under, overlays.over);
        ASSERT_TRUE(layers_in(picture).contains(Layer::ExactFronts));
        for (const RenderStyle& style : {default_render_style(), presentation}) {
            QBuffer svg;
            svg.open(QIODevice::WriteOnly);
            // The SVG is written for a target rectangle of the same size as the image it is
            // compared with.
            ASSERT_TRUE(write_picture_svg(picture, QRectF(QPointF(0, 0), QSizeF(size)), style, "t", svg));
            const double unlike = share_unlike(svg.data(), render_picture_image(picture, size, 1.0, style));
            EXPECT_LT(unlike, 0.02) << size.width() << "x" << size.height() << ", lines x" << style.marks.line_width;
        }
    }
}

// A picture of many operations is written without holding the document:
// what the device receives grows while the picture is drawn, and the writer
// keeps nothing of it.
TEST(SvgWriter, WritesAsItDraws) {
    // Counts the bytes, write calls and largest single write it receives, keeps none of the data,
    // and refuses reads.
    class Counting : public QIODevice {
    public:
        Counting() { open(QIODevice::WriteOnly); }
        qint64 written = 0, largest = 0;
        int writes = 0;

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char*, qint64 size) override {
            written += size;
            largest = std::max(largest, size);
            ++writes;
            return size;
        }
    } out;
    Picture picture;
    picture.set_scale(Scale{0, 0, 1000, 1000});
    // 100000 lines whose x1 cycles through 0..999, each crossing the square, with the style
    // cycling through three values by k % 3.
    for (int k = 0; k < 100000; ++k) {
        DrawOp op;
        op.kind = OpKind::Line;
        op.x1 = static_cast<float>(k % 1000);
        op.y1 = 0;
        op.x2 = 1000 - op.x1;
        op.y2 = 1000;
        op.style = static_cast<LineStyle>(k % 3);
        picture.add(op);
    }
    ASSERT_TRUE(write_picture_svg(picture, QRectF(0, 0, 500, 500), default_render_style(), "t", out));
    // More than 40 bytes per line reached the device, in over 1000 writes each under 1 MiB, so the
    // document arrived in pieces.
    EXPECT_GT(out.written, 100000 * 40);
    EXPECT_GT(out.writes, 1000);
    EXPECT_LT(out.largest, 1 << 20);
}

}  // namespace
}  // namespace diathlasi
