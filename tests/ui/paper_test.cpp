// A PDF handout as it comes out of a printer: on A4 or Letter, blank
// margins, the settings as a title, the drawing as large as the page allows
// and the key beside or below it, never over it. The pages are read back by
// the PDF tools of poppler: their size by pdfinfo, their look by pdftoppm.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/constants.h"
#include "model/wave_model.h"
#include "surface/core/scripted_dialogs.h"
#include "surface/core/sheet.h"
#include "ui/command_line.h"
#include "ui/headless.h"
#include "ui/main_window.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

// The page's size in points, as pdfinfo reads it from the file.
QSizeF page_points(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000) || info.exitCode() != 0) return {};
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(out);
    if (!m.hasMatch()) return {};
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

// The first page printed at 96 dots an inch (a dot a pixel of the sheet),
// without smoothing, so that every mark keeps its own colour.
QImage printed(const QString& pdf, const QString& stem) {
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-aa"),
                                              QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                              QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
    QImage image(stem + QStringLiteral(".png"));
    return image.convertToFormat(QImage::Format_RGB32);
}

bool is(QRgb p, Rgb c) { return qRed(p) == c.r && qGreen(p) == c.g && qBlue(p) == c.b; }
bool white(QRgb p) { return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255; }

// What a look at the printed page finds.
struct PrintedPage {
    QRect drawing;  // the medium: rows with a long run of its colour
    QRect key;      // the key's grey frame
    QRect ink;      // everything not white
    int ray_pixels = 0;
    int longest_white_in_medium = 0;
};

PrintedPage look_at(const QImage& page) {
    PrintedPage found;
    const Rgb frame{90, 90, 90};
    for (int y = 0; y < page.height(); ++y) {
        int medium_in_row = 0;
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            if (!white(p)) found.ink |= QRect(x, y, 1, 1);
            if (is(p, frame)) found.key |= QRect(x, y, 1, 1);
            if (is(p, kMediumColor)) ++medium_in_row;
        }
        // The key's sample of the medium is a short stroke; the drawing's
        // medium runs across the whole drawing.
        if (medium_in_row >= 200) {
            int first = page.width(), last = -1;
            for (int x = 0; x < page.width(); ++x)
                if (is(page.pixel(x, y), kMediumColor)) {
                    first = std::min(first, x);
                    last = x;
                }
            found.drawing |= QRect(first, y, last - first + 1, 1);
        }
    }
    for (int y = found.drawing.top(); y <= found.drawing.bottom(); ++y) {
        int run = 0;
        for (int x = found.drawing.left(); x <= found.drawing.right(); ++x) {
            const QRgb p = page.pixel(x, y);
            if (is(p, kPlusHalfColor) || is(p, kMinusHalfColor)) ++found.ray_pixels;
            run = white(p) ? run + 1 : 0;
            found.longest_white_in_medium = std::max(found.longest_white_in_medium, run);
        }
    }
    return found;
}

class PaperTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The command line's export of `args` to `name`, in this test's folder.
    QString exported(const QString& name, std::vector<std::string> args) {
        const QString file = dir.filePath(name);
        args.push_back("--export");
        args.push_back(file.toStdString());
        const CommandLine cl = parse_command_line(args);
        EXPECT_FALSE(cl.error) << usage_message(cl);
        std::ostringstream err;
        EXPECT_EQ(run_export(cl, err), 0);
        EXPECT_EQ(err.str(), "");
        return file;
    }

    QTemporaryDir dir;
};

// Upright or on its side, the paper asked for, in points.
void expect_paper(QSizeF points, QSizeF paper) {
    const double shorter = std::min(points.width(), points.height());
    const double longer = std::max(points.width(), points.height());
    EXPECT_NEAR(shorter, paper.width(), 0.5);
    EXPECT_NEAR(longer, paper.height(), 0.5);
}

TEST_F(PaperTest, APdfIsOnA4OrOnLetterAskedFor) {
    const QSizeF a4(595.28, 841.89), letter(612, 792);
    const struct {
        const char* name;
        std::vector<std::string> args;
        QSizeF paper;
    } cases[] = {
        {"a4.pdf", {}, a4},
        {"letter.pdf", {"--paper", "letter"}, letter},
        {"a4-asked.pdf", {"--paper=a4", "--size", "500x900"}, a4},
        {"bare-letter.pdf", {"--bare", "--paper", "letter"}, letter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = exported(QString::fromLatin1(c.name), c.args);
        const QSizeF points = page_points(pdf);
        ASSERT_FALSE(points.isEmpty()) << "pdfinfo could not read " << c.name;
        expect_paper(points, c.paper);
    }
    // A wide picture is printed on a page on its side.
    const QSizeF wide = page_points(exported(QStringLiteral("wide.pdf"), {"--size", "1600x400"}));
    EXPECT_GT(wide.width(), wide.height());
}

TEST_F(PaperTest, ThePrintedPageHasMarginsATitleTheDrawingAndTheKeyBesideIt) {
    for (const char* paper : {"a4", "letter"}) {
        SCOPED_TRACE(paper);
        const QString name = QStringLiteral("page-%1").arg(QLatin1String(paper));
        // The rays of the fault: the -60° one ran under the key.
        const QString pdf = exported(name + QStringLiteral(".pdf"),
                                     {"--angle", "-60", "--angle", "45", "--paper", paper});
        const QImage page = printed(pdf, dir.filePath(name));
        ASSERT_FALSE(page.isNull()) << "pdftoppm could not print the page";
        const Paper p = *paper_named(paper);
        expect_paper(QSizeF(page.width(), page.height()), QSizeF(paper_width(p), paper_height(p)));

        const PrintedPage found = look_at(page);
        ASSERT_FALSE(found.drawing.isEmpty());
        ASSERT_FALSE(found.key.isEmpty());
        // Blank margins: nothing printed within them.
        const int margin = int(kPaperMarginPx) - 1;
        EXPECT_TRUE(page.rect().adjusted(margin, margin, -margin, -margin).contains(found.ink))
            << found.ink.x() << "," << found.ink.y() << " " << found.ink.width() << "x" << found.ink.height();
        // The key beside the drawing, not over it, and whole: a box of its
        // own size.
        EXPECT_FALSE(found.key.intersects(found.drawing));
        EXPECT_GT(found.key.width(), 200);
        EXPECT_GT(found.key.height(), 100);
        EXPECT_TRUE(found.key.left() > found.drawing.right() || found.key.top() > found.drawing.bottom());
        // Nothing white lies on the medium as the key's paper did: only the
        // gaps between marks.
        EXPECT_LT(found.longest_white_in_medium, 150);
        // The drawing is there, its rays in their colours, and large: more
        // than half the page across.
        EXPECT_GT(found.ray_pixels, 100);
        EXPECT_GT(found.drawing.width(), page.width() / 2);
        // The title at the top, in the band under the top margin, above
        // the drawing and the key.
        int title_ink = 0;
        for (int y = margin; y < margin + 25; ++y)
            for (int x = 0; x < page.width(); ++x) title_ink += white(page.pixel(x, y)) ? 0 : 1;
        EXPECT_GT(title_ink, 200);
        EXPECT_GT(found.drawing.top(), margin + 25);
        EXPECT_GT(found.key.top(), margin + 25);
    }
}

TEST_F(PaperTest, TheWindowsSavedPdfIsTheCommandLinesPage) {
    WaveModel model;
    ScriptedDialogs dialogs;
    auto window = std::make_unique<MainWindow>(model, &dialogs);
    const ui_testing::MainWindowParts ui(*window);
    window->start_simulation();
    ui.plot->resize(1000, 800);
    dialogs.reply("-60");
    ui.new_angle_button->click();
    QApplication::processEvents();
    // The window prints on the system's paper; here, on Letter as asked.
    ui.plot->set_paper(Paper::Letter);
    const QString saved = dir.filePath("window.pdf");
    ASSERT_TRUE(ui.plot->save_picture_to(saved).ok);
    expect_paper(page_points(saved), QSizeF(612, 792));

    const QString exported_pdf = exported(QStringLiteral("command-line.pdf"),
                                          {"--size", "1000x800", "--angle", "-60", "--paper", "letter"});
    const QImage from_window = printed(saved, dir.filePath("window"));
    const QImage from_command_line = printed(exported_pdf, dir.filePath("command-line"));
    ASSERT_FALSE(from_window.isNull());
    EXPECT_EQ(from_window, from_command_line);
}

TEST(PaperCommandLine, OnlyForAPdfAndOnlyA4OrLetter) {
    EXPECT_EQ(parse_command_line({"--export", "a.pdf"}).paper, Paper::A4);
    EXPECT_EQ(parse_command_line({"--export", "a.PDF", "--paper", "letter"}).paper, Paper::Letter);
    // The travel-time curve and the record section are printed too.
    EXPECT_EQ(parse_command_line({"--travel-times", "t.pdf", "--paper", "letter"}).paper, Paper::Letter);
    EXPECT_EQ(parse_command_line({"--export", "a.png", "--seismograms", "s.pdf", "--paper", "letter"}).paper,
              Paper::Letter);
    const struct {
        std::vector<std::string> args;
        UsageError::Kind kind;
        const char* message;
    } faults[] = {
        {{"--paper", "letter"},
         UsageError::Kind::PaperOnlyForPdf,
         "η --paper ισχύει μόνο όταν γράφεται αρχείο .pdf (με --export, --travel-times ή --seismograms)"},
        {{"--export", "a.png", "--paper", "a4"},
         UsageError::Kind::PaperOnlyForPdf,
         "η --paper ισχύει μόνο όταν γράφεται αρχείο .pdf (με --export, --travel-times ή --seismograms)"},
        {{"--export", "a.pdf", "--paper", "A3"},
         UsageError::Kind::UnknownPaper,
         "άγνωστο χαρτί «A3»: επιτρέπονται a4 και letter"},
        {{"--export", "a.pdf", "--paper", "a4", "--paper", "a4"}, UsageError::Kind::GivenTwice, nullptr},
    };
    for (const auto& f : faults) {
        const CommandLine cl = parse_command_line(f.args);
        ASSERT_TRUE(cl.error) << f.args.back();
        EXPECT_EQ(cl.error->kind, f.kind) << f.args.back();
        if (f.message) {
            EXPECT_EQ(usage_message(cl), f.message);
        }
    }
    const std::string help = command_line_help();
    EXPECT_NE(help.find("[--paper a4|letter]"), std::string::npos);
    EXPECT_NE(help.find("  --paper a4|letter"), std::string::npos);
}

}  // namespace
}  // namespace diathlasi
