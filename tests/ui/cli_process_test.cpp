// The program started from the command line, as a teacher making pictures
// for a handout would: no display, files written or refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "surface/core/sheet.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::program_path;
using ui_testing::ProgramRun;
using ui_testing::run_program;

// Each test gets a fresh temporary folder. SetUp stops the test early if that folder could not be
// made or the built program is not executable, so later failures come from the program's behaviour
// and not from the setup.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFileInfo(program_path()).isExecutable()) << program_path().toStdString();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Lists only regular files in the folder. The refusal tests use it to show that no output,
    // complete or partial, was written.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }
    QTemporaryDir dir;
};

TEST_F(CliTest, ExportsAPictureWithoutADisplay) {
    const ProgramRun run = run_program({"--gradient", "10", "--angle", "45", "--export", path("fig.png")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();  // nothing to report
    QImage image;
    ASSERT_TRUE(image.load(path("fig.png")));
    // A handout: the plot of 1344x1080 with the settings above it and the
    // key beside it.
    EXPECT_GT(image.width(), 1344 + 200);
    EXPECT_GE(image.height(), 1080 + 2 * kImageMarginPx);

    // An SVG is not loaded back as an image, so for the custom 320x240 size the test only checks
    // that a non-empty file appeared.
    const ProgramRun sized = run_program(
        {"--zoom", "5", "--rezoom", "40", "--export", path("small.svg"), "--size", "320x240"});
    EXPECT_EQ(sized.status, 0) << sized.err.toStdString();
    EXPECT_TRUE(QFileInfo(path("small.svg")).size() > 0);
}

// Each case runs in its own process. Status 2 marks a refused command line, while status 1 (tested
// further down) marks a file that could not be written.
TEST_F(CliTest, BadInvocationsEndWithStatusTwoAndWriteNothing) {
    const QList<QStringList> cases = {
        {"--frobnicate", "--export", path("a.png")},
        {"--gradient", "31", "--export", path("a.png")},
        {"--zoom", "0", "--export", path("a.png")},
        {"--angle", "abc", "--export", path("a.png")},
        {"--export", path("a.gif")},
        {"--export", path("a.png"), "--size", "0x10"},
        // An option that counts once, given twice, is no silent choice.
        {"--zoom", "5", "--zoom", "5", "--export", path("a.png")},
        {"--export", path("a.png"), "--export=" + path("b.png")},
        {"--lang", "en", "--lang", "el", "--export", path("a.png")},
        // Values that would break the line or fill the screen.
        {"--zoom", "1\n2", "--export", path("a.png")},
        {"--angle", "x\x1b[2J\r\ny", "--export", path("a.png")},
        {"--export", path(QString(5000, 'f') + "\n.gif")},
        {"--gradient", QString(100000, '9'), "--export", path("a.png")},
        {"--help=\n", "--export", path("a.png")},
        // The curve would silently replace the picture.
        {"--export", path("a.png"), "--travel-times", dir.path() + "/./a.png"},
    };
    for (const QStringList& args : cases) {
        const ProgramRun run = run_program(args);
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.startsWith("diathlasi: ")) << run.err.toStdString();
        // There must be exactly one newline, at the end. The cases that carry line breaks,
        // terminal escapes, or 5000- and 100000-character values pass only if the program escapes
        // and shortens what it quotes.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        // The folder is never emptied between cases. So a case that writes a file makes this check
        // fail for itself and for every case after it.
        EXPECT_TRUE(files().isEmpty());
    }
}

TEST_F(CliTest, AtMostAThousandAngles) {
    QStringList args{"--export", path("many.json")};
    // k % 80 - 40 cycles through -40..39, so the 1000 angles repeat values. Only their count
    // matters here.
    for (int k = 0; k < 1000; ++k) args << QStringLiteral("--angle=%1").arg(k % 80 - 40);
    const ProgramRun most = run_program(args);
    EXPECT_EQ(most.status, 0) << most.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("many.json")));

    // args[1] is the export path. Moving it to more.json and adding one more angle gives 1001
    // angles without touching the earlier output.
    args[1] = path("more.json");
    args << QStringLiteral("--angle=1");
    // DIATHLASI_LANG=en switches the message to English, so the whole text can be compared
    // exactly.
    const ProgramRun more = run_program(args, {{"DIATHLASI_LANG", "en"}});
    EXPECT_EQ(more.status, 2);
    EXPECT_EQ(more.err, QStringLiteral("diathlasi: at most 1000 --angle options can be given\n"));
    EXPECT_FALSE(QFileInfo::exists(path("more.json")));
}

// 1e-400 is below the smallest double. The byte-for-byte comparison with the "0" export shows it
// is read as zero, not refused and not turned into some other angle.
TEST_F(CliTest, AnAngleTooSmallForADoubleIsZero) {
    const ProgramRun tiny = run_program({"--angle", "1e-400", "--export", path("tiny.json")});
    EXPECT_EQ(tiny.status, 0) << tiny.err.toStdString();
    const ProgramRun zero = run_program({"--angle", "0", "--export", path("zero.json")});
    EXPECT_EQ(zero.status, 0) << zero.err.toStdString();
    QFile a(path("tiny.json")), b(path("zero.json"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

// --export needs no display, whatever the environment or the line ask for.
TEST_F(CliTest, ExportsWhateverPlatformIsAskedFor) {
    // Each case asks for a bogus or display-bound platform, through the environment, the
    // arguments, or both. The export must succeed quietly every time.
    const struct {
        QList<QPair<QString, QString>> env;
        QStringList args;
    } cases[] = {
        {{}, {"-platform", "nonsense"}},
        {{}, {"--platform", "xcb"}},
        {{{"QT_QPA_PLATFORM", "nonsense"}}, {}},
        {{{"DISPLAY", ":99"}}, {}},
        {{{"WAYLAND_DISPLAY", "nothing"}, {"QT_QPA_PLATFORM", "wayland"}}, {"-platform", "wayland"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        // ++n names the outputs fig1.png, fig2.png and so on, so one case cannot pass by reusing
        // another case's image.
        const QString file = path(QStringLiteral("fig%1.png").arg(++n));
        const ProgramRun run = run_program(c.args + QStringList{"--export", file}, c.env);
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        QImage image;
        EXPECT_TRUE(image.load(file));
    }
}

// missing-folder does not exist, so the write cannot succeed. Listing AllEntries shows that no
// folder or stray file was created either.
TEST_F(CliTest, AnUnwritableFileEndsWithStatusOneAndLeavesNothing) {
    const QString target = path("missing-folder/fig.png");
    const ProgramRun run = run_program({"--export", target});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(target)) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(CliTest, HelpAndVersion) {
    const ProgramRun help = run_program({"--help"});
    EXPECT_EQ(help.status, 0);
    // Help is written to the standard output, not the error stream, and it must mention --export.
    EXPECT_TRUE(help.out.contains("--export"));
    const ProgramRun version = run_program({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("diathlasi ")) << version.out.toStdString();
}

}  // namespace
}  // namespace diathlasi
