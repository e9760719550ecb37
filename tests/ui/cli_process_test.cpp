// The program started from the command line, as a teacher making pictures
// for a handout would: no display, files written or refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::program_path;
using ui_testing::ProgramRun;
using ui_testing::run_program;


class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFileInfo(program_path()).isExecutable()) << program_path().toStdString();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }
    QTemporaryDir dir;
};

TEST_F(CliTest, ExportsAPictureWithoutADisplay) {
    const ProgramRun run = run_program({"--gradient", "10", "--angle", "45", "--export", path("fig.png")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();  // nothing to report
    QImage image;
    ASSERT_TRUE(image.load(path("fig.png")));
    EXPECT_EQ(image.size(), QSize(1344, 1080));

    const ProgramRun sized = run_program({"--zoom", "5", "--rezoom", "40", "--export", path("small.svg"), "--size", "320x240"});
    EXPECT_EQ(sized.status, 0) << sized.err.toStdString();
    EXPECT_TRUE(QFileInfo(path("small.svg")).size() > 0);
}

TEST_F(CliTest, BadInvocationsEndWithStatusTwoAndWriteNothing) {
    const QList<QStringList> cases = {
        {"--frobnicate", "--export", path("a.png")},
        {"--gradient", "31", "--export", path("a.png")},
        {"--zoom", "0", "--export", path("a.png")},
        {"--angle", "abc", "--export", path("a.png")},
        {"--export", path("a.gif")},
        {"--export", path("a.png"), "--size", "0x10"},
    };
    for (const QStringList& args : cases) {
        const ProgramRun run = run_program(args);
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.startsWith("diathlasi: ")) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(files().isEmpty());
    }
}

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
    EXPECT_TRUE(help.out.contains("--export"));
    const ProgramRun version = run_program({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("diathlasi ")) << version.out.toStdString();
}

}  // namespace
}  // namespace diathlasi
