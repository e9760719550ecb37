// Saving and copying what the plot area shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <sstream>

#include "../../ui/window_fixture.h"
#include "surface/qt/plot_widget.h"
#include "ui/headless.h"

namespace diathlasi {
namespace {

// Each test gets its own temporary directory and a 320 by 240 plot on which a headless lesson has
// already drawn the medium, fronts, labels and one ray at 30 degrees.
class PlotSaveTest : public ::testing::Test {
protected:
    // The lesson draws straight onto the plot's surface, so the plot has a full picture before any
    // test saves or copies it; the lesson's notices go into a stream that nothing reads.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        plot.resize(320, 240);
        HeadlessLesson lesson;
        lesson.angles = {"30"};
        std::ostringstream notices;
        run_headless_lesson(lesson, plot.surface(), notices);
    }
    QTemporaryDir dir;
    PlotWidget plot;
};

TEST_F(PlotSaveTest, ASavedPngIsWhatThePlotShows) {
    const QString file = dir.filePath("plot.png");
    // The extension chooses the format: a .png path writes a raster of the plot as it is painted.
    ASSERT_TRUE(plot.save_picture_to(file).ok);
    QImage saved;
    ASSERT_TRUE(saved.load(file));
    const QImage shown = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The saved image is in device pixels, so at a ratio of 2 it is 640 by 480.
    EXPECT_EQ(saved.size(), QSize(320, 240) * plot.devicePixelRatioF());
    // Both sides are brought to one pixel format before comparing, because a loaded PNG need not
    // come back in the format grab uses.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown);
}

TEST_F(PlotSaveTest, CopyPutsThePictureOnTheClipboard) {
    // Clearing first keeps an image left on the clipboard by an earlier test from passing for this
    // copy.
    QApplication::clipboard()->clear();
    plot.copy_picture();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              plot.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(PlotSaveTest, ContextMenuOffersSaveAndCopyWithTheirShortcuts) {
    // With this policy a right click lists the widget's own actions, which is why both actions
    // must be among them.
    EXPECT_EQ(plot.contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_TRUE(plot.actions().contains(plot.save_action()));
    ASSERT_TRUE(plot.actions().contains(plot.copy_action()));
    EXPECT_EQ(plot.save_action()->text(), QStringLiteral("Αποθήκευση εικόνας…"));
    EXPECT_EQ(plot.save_action()->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(plot.copy_action()->text(), QStringLiteral("Αντιγραφή εικόνας"));
    EXPECT_EQ(plot.copy_action()->shortcut(), QKeySequence(QKeySequence::Copy));
    // A window shortcut fires anywhere in the plot's window, not only while the plot has focus.
    EXPECT_EQ(plot.save_action()->shortcutContext(), Qt::WindowShortcut);
}

TEST_F(PlotSaveTest, VectorFilesOfThePlot) {
    ASSERT_TRUE(plot.save_picture_to(dir.filePath("plot.svg")).ok);
    ASSERT_TRUE(plot.save_picture_to(dir.filePath("plot.pdf")).ok);
    QFile pdf(dir.filePath("plot.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    // The directory does not exist, so the save reports failure and leaves no file behind.
    EXPECT_FALSE(plot.save_picture_to(dir.filePath("missing/plot.png")).ok);
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/plot.png")));
}

// The dialog lists every kind of file there is, and a name typed without an
// extension takes the one of the kind chosen.
TEST_F(PlotSaveTest, TheSaveDialogOffersEveryFormatAndCompletesTheName) {
    // Each case gives the filter picked, the name typed and the file that must then exist.
    const struct {
        const char* filter;
        const char* typed;
        const char* written;
    } cases[] = {
        {"Δεδομένα της εικόνας JSON (*.json)", "handout", "handout.json"},
        {"Διανυσματική εικόνα SVG (*.svg)", "vector", "vector.svg"},
        {"Έγγραφο PDF (*.pdf)", "fig.png", "fig.png"},  // an extension of its own wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList offered;
        // The callback runs on the dialog that save_picture opens, records what it offers, then
        // fills in the choice.
        ui_testing::when_open<QFileDialog>([&](QFileDialog& dialog) {
            offered = dialog.nameFilters();
            dialog.selectNameFilter(QString::fromUtf8(c.filter));
            dialog.selectFile(dir.filePath(QString::fromUtf8(c.typed)));
            static_cast<QDialog&>(dialog).accept();  // as the Save button does
        });
        plot.save_picture();
        EXPECT_EQ(offered, (QStringList{"Εικόνα PNG (*.png)", "Διανυσματική εικόνα SVG (*.svg)", "Έγγραφο PDF (*.pdf)",
                                        "Δεδομένα της εικόνας JSON (*.json)"}));
        // In the third case the PDF filter is picked, yet the typed .png name is written
        // unchanged.
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromUtf8(c.written))));
    }
    QFile json(dir.filePath("handout.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    QJsonParseError error;
    // Parsing only checks that the written data is well-formed JSON.
    QJsonDocument::fromJson(json.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    // Exactly three files: no case wrote a second name such as one with the filter's extension
    // appended.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"fig.png", "handout.json", "vector.svg"}));
}

// What is saved or copied is what the plot shows: hidden layers stay out.
TEST_F(PlotSaveTest, HiddenLayersAreLeftOutOfWhatIsSavedAndCopied) {
    const QImage whole = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
    plot.set_layer_visible(Layer::Fronts, false);
    plot.set_layer_visible(Layer::Labels, false);
    const QImage shown = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // If hiding changed nothing the comparisons below could not tell shown layers from hidden
    // ones.
    ASSERT_NE(shown, whole);

    const QString png = dir.filePath("plot.png");
    ASSERT_TRUE(plot.save_picture_to(png).ok);
    QImage saved;
    ASSERT_TRUE(saved.load(png));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown);

    QApplication::clipboard()->clear();
    plot.copy_picture();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);

    // The data names only the layers shown, and holds every operation of them.
    const QString json = dir.filePath("plot.json");
    ASSERT_TRUE(plot.save_picture_to(json).ok);
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Counts the saved operations by the name in their layer field.
    const QJsonArray ops = QJsonDocument::fromJson(file.readAll())["operations"].toArray();
    std::map<QString, int> per_layer;
    for (const QJsonValue& op : ops) ++per_layer[op.toObject()["layer"].toString()];
    const Picture& picture = plot.surface().picture();
    // The picture still holds the hidden layers' operations, so its per-layer counts are the
    // expected totals.
    const auto count = [&picture](Layer layer) {
        return static_cast<int>(std::count_if(picture.ops().begin(), picture.ops().end(),
                                              [layer](const DrawOp& op) { return op.layer == layer; }));
    };
    // Only two keys may appear: fronts and labels are hidden, and every medium and ray operation
    // must be present.
    EXPECT_EQ(per_layer, (std::map<QString, int>{{QStringLiteral("medium"), count(Layer::Medium)},
                                                 {QStringLiteral("rays"), count(Layer::Rays)}}));

    // Shown again, they are saved again.
    plot.set_layer_visible(Layer::Fronts, true);
    plot.set_layer_visible(Layer::Labels, true);
    // Saving to the same path replaces the earlier file, which now must match the unhidden image.
    ASSERT_TRUE(plot.save_picture_to(png).ok);
    ASSERT_TRUE(saved.load(png));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), whole);
}

}  // namespace
}  // namespace diathlasi
