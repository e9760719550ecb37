// A picture is written whole or not at all, and only over an ordinary file:
// a full disk, a pipe or device in the file's place, a name the system cannot
// take as given, or a signal in the middle leave everything as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <sstream>

#include "surface/qt/export_formats.h"
#include "surface/qt/picture_export.h"
#include "surface/qt/plot_widget.h"
#include "surface/qt/replacing_file.h"
#include "ui/headless.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::FileSizeLimit;
using ui_testing::program_path;
using ui_testing::ProgramRun;
using ui_testing::run_program;

const QByteArray kOld = "the picture of last week";

QByteArray read_all(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_file(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray bytes_of(const QString& path) { return QFile::encodeName(path); }

// Started as run_program starts the program, without a display.
QProcessEnvironment without_display() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DIATHLASI_LANG"})
        env.remove(QLatin1String(name));
    return env;
}

// The handlers of the signals a named file is cleaned up on, set to their
// defaults while it lives (a test runner may have some of them ignored).
class DefaultSignalActions {
public:
    DefaultSignalActions() {
        for (std::size_t k = 0; k < 3; ++k) previous_[k] = std::signal(kSignals[k], SIG_DFL);
    }
    ~DefaultSignalActions() {
        for (std::size_t k = 0; k < 3; ++k) std::signal(kSignals[k], previous_[k]);
    }
    static constexpr int kSignals[3] = {SIGTERM, SIGINT, SIGHUP};

private:
    void (*previous_[3])(int);
};

bool is_fifo(const QString& path) {
    struct stat st {};
    return lstat(bytes_of(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

bool is_character_device(const char* path) {
    struct stat st {};
    return lstat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

class ExportSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        HeadlessLesson lesson;
        lesson.angles = {"45", "-30"};
        std::ostringstream notices;
        run_headless_lesson(lesson, surface, notices);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    ExportResult save(const QString& file) const {
        return export_picture(surface.picture(), file, {400, 300}, 1.0, default_render_style());
    }

    QTemporaryDir dir;
    PlotSurface surface;
};

// A device that takes `room` bytes and then fails every write, as a disk
// that fills part way.
class FillingDevice : public QIODevice {
public:
    explicit FillingDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }
    qint64 taken() const { return taken_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        if (taken_ + size > room_) {
            const qint64 part = room_ - taken_;
            taken_ = room_;
            return part > 0 ? part : -1;
        }
        taken_ += size;
        return size;
    }

private:
    qint64 room_;
    qint64 taken_ = 0;
};

TEST_F(ExportSafetyTest, AnOutputThatFillsPartWayIsSeenForEveryFormat) {
    const ExportRequest request{surface.picture(), {400, 300}, 1.0, default_render_style()};
    for (const ExportFormat& format : export_formats()) {
        SCOPED_TRACE(format.extension.toStdString());
        FillingDevice roomy(1 << 30);
        ASSERT_TRUE(write_picture(format, request, roomy));
        const qint64 whole = roomy.taken();
        ASSERT_GT(whole, 200);
        // Full at the start, in the middle, one byte short of the end.
        for (const qint64 room : {qint64(0), whole / 2, whole - 1}) {
            FillingDevice full(room);
            EXPECT_FALSE(write_picture(format, request, full)) << "room " << room;
        }
    }
}

// The same through the file system, from both the save dialog's function
// and export_picture, for each format: the file is not allowed to grow past
// a limit, as a disk that fills part way.
TEST_F(ExportSafetyTest, AFullDiskLeavesTheOldFileAndSaysSoInOneLine) {
    PlotWidget plot;
    plot.resize(400, 300);
    std::ostringstream notices;
    run_headless_lesson(HeadlessLesson{}, plot.surface(), notices);
    for (const ExportFormat& format : export_formats()) {
        const QString file = path("handout." + format.extension);
        SCOPED_TRACE(file.toStdString());
        write_file(file, kOld);
        ExportResult from_export, from_dialog;
        {
            const FileSizeLimit limit(1024);
            from_export = save(file);
            from_dialog = plot.save_picture_to(file);
        }
        for (const ExportResult& r : {from_export, from_dialog}) {
            EXPECT_FALSE(r.ok);
            EXPECT_TRUE(r.error.contains(file)) << r.error.toStdString();
            EXPECT_FALSE(r.error.contains('\n')) << r.error.toStdString();
        }
        EXPECT_EQ(read_all(file), kOld);
        // Nothing half-written beside it.
        EXPECT_EQ(entries(), QStringList{QFileInfo(file).fileName()});
        // With room enough the same saves succeed.
        EXPECT_TRUE(save(file).ok);
        EXPECT_NE(read_all(file), kOld);
        ASSERT_TRUE(QFile::remove(file));
    }
}

TEST_F(ExportSafetyTest, FromTheCommandLineAFullDiskEndsWithStatusOneAndTheOldFile) {
    for (const ExportFormat& format : export_formats()) {
        const QString file = path("handout." + format.extension);
        SCOPED_TRACE(file.toStdString());
        write_file(file, kOld);
        const ProgramRun run = run_program({"--angle", "45", "--export", file}, {}, [] { FileSizeLimit::apply(1024); });
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("diathlasi: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(file)) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("Unknown error")) << run.err.toStdString();
        EXPECT_EQ(read_all(file), kOld);
        EXPECT_EQ(entries(), QStringList{QFileInfo(file).fileName()});
        ASSERT_TRUE(QFile::remove(file));
    }
}

// As `ulimit -f` leaves it: the limit, and SIGXFSZ with its default action
// of ending the process (the test runner may have it ignored, and an
// ignored signal stays ignored in the program).
void file_size_limit_as_a_shell_sets_it() {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Every format of both outputs: the system's signal would end the program
// with nothing said and status 153.
TEST_F(ExportSafetyTest, UnderAShellsFileSizeLimitEveryFormatSaysSoInOneLine) {
    QList<QPair<QString, QString>> outputs;
    for (const ExportFormat& format : export_formats())
        outputs.append(qMakePair(QStringLiteral("--export"), "handout." + format.extension));
    outputs.append(qMakePair(QStringLiteral("--travel-times"), QStringLiteral("curve.csv")));
    outputs.append(qMakePair(QStringLiteral("--travel-times"), QStringLiteral("curve.png")));
    for (const auto& [option, name] : outputs) {
        const QString file = path(name);
        SCOPED_TRACE(file.toStdString());
        write_file(file, kOld);
        const ProgramRun run = run_program({"--angle", "45", "--angle", "-20", option, file}, {},
                                           file_size_limit_as_a_shell_sets_it);
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("diathlasi: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(file)) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_EQ(read_all(file), kOld);
        EXPECT_EQ(entries(), QStringList{name});
        ASSERT_TRUE(QFile::remove(file));
    }
}

// A name with a line break and a terminal's escape sequence in it, in a
// folder that is not there: the message stays one line and shows them.
TEST_F(ExportSafetyTest, AFailedWritesMessageShowsTheNameEscapedOnOneLine) {
    const QString name = QStringLiteral("nodir/a\nb\x1b[31m\u2028c.");
    QList<QPair<QString, QString>> outputs;
    for (const ExportFormat& format : export_formats())
        outputs.append(qMakePair(QStringLiteral("--export"), name + format.extension));
    outputs.append(qMakePair(QStringLiteral("--travel-times"), name + "csv"));
    outputs.append(qMakePair(QStringLiteral("--travel-times"), name + "svg"));
    for (const auto& [option, file] : outputs) {
        SCOPED_TRACE(file.toStdString());
        const ProgramRun run = run_program({option, path(file)});
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("diathlasi: ")) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith('\n')) << run.err.toStdString();
        for (const QChar raw : {QChar('\x1b'), QChar('\r'), QChar(0x2028)})
            EXPECT_FALSE(run.err.contains(raw)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("nodir/a\\nb\\x1b[31m\\u2028c."))) << run.err.toStdString();
    }
    EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();

    // The same words from the window's save, whose name comes from a dialog.
    const ExportResult r = save(path(name + "png"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.contains('\n')) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains(QChar('\x1b'))) << r.error.toStdString();
}

// Nodes that are not ordinary files, made in the test's folder; each is left
// as it was.
TEST_F(ExportSafetyTest, OnlyOrdinaryFilesAreReplaced) {
    ASSERT_EQ(mkfifo(bytes_of(path("pipe.png")).constData(), 0600), 0);
    ASSERT_EQ(symlink(bytes_of(path("pipe.png")).constData(), bytes_of(path("to-pipe.svg")).constData()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
    const bool can_make_devices = mknod(bytes_of(path("null.json")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    QStringList refused = {"pipe.png", "to-pipe.svg", "folder.pdf"};
    if (can_make_devices) refused << "null.json";
    const QStringList before = entries();
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        const ExportResult r = save(path(name));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(path(name))) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QStringLiteral("κανονικό αρχείο"))) << r.error.toStdString();
    }
    EXPECT_EQ(entries(), before);
    EXPECT_TRUE(is_fifo(path("pipe.png")));
    EXPECT_TRUE(QFileInfo(path("to-pipe.svg")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("folder.pdf")).isDir());
    if (can_make_devices) {
        EXPECT_TRUE(is_character_device(bytes_of(path("null.json")).constData()));
    }
}

TEST_F(ExportSafetyTest, ALinkToTheSystemsNullDeviceIsRefusedFromTheCommandLine) {
    ASSERT_TRUE(is_character_device("/dev/null"));
    ASSERT_EQ(symlink("/dev/null", bytes_of(path("fig.png")).constData()), 0);
    ASSERT_EQ(mkfifo(bytes_of(path("pipe.json")).constData(), 0600), 0);
    for (const QString& name : {QStringLiteral("fig.png"), QStringLiteral("pipe.json")}) {
        SCOPED_TRACE(name.toStdString());
        const ProgramRun run = run_program({"--export", path(name)});
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("diathlasi: ")) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
    EXPECT_TRUE(is_character_device("/dev/null"));
    EXPECT_EQ(QFileInfo(path("fig.png")).symLinkTarget(), QStringLiteral("/dev/null"));
    EXPECT_TRUE(is_fifo(path("pipe.json")));
    EXPECT_EQ(entries(), (QStringList{"fig.png", "pipe.json"}));
}

TEST_F(ExportSafetyTest, ALinkToAnOrdinaryFileWritesThatFileAndStays) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("pictures"));
    const QString real = path("pictures/real.json");
    write_file(real, kOld);
    ASSERT_EQ(chmod(bytes_of(real).constData(), 0640), 0);
    // A chain of two links, the first one relative.
    ASSERT_EQ(symlink("pictures/real.json", bytes_of(path("middle.json")).constData()), 0);
    ASSERT_EQ(symlink(bytes_of(path("middle.json")).constData(), bytes_of(path("link.json")).constData()), 0);

    ASSERT_TRUE(save(path("link.json")).ok);
    EXPECT_TRUE(QFileInfo(path("link.json")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("middle.json")).isSymLink());
    EXPECT_FALSE(QFileInfo(real).isSymLink());
    QJsonParseError error;
    QJsonDocument::fromJson(read_all(real), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    // The file keeps its permissions, and nothing else appears.
    struct stat st {};
    ASSERT_EQ(stat(bytes_of(real).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(path("pictures")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"real.json"});
    EXPECT_EQ(entries(), (QStringList{"link.json", "middle.json", "pictures"}));
}

TEST_F(ExportSafetyTest, ANameThatIsNotUtf8IsRefusedNotWrittenUnderAnother) {
    // Byte 0xFF, as a shell on a Latin-1 system would pass it; the shell
    // makes the name, since a QProcess argument is text.
    QProcess shell;
    shell.setProcessEnvironment(without_display());
    shell.start(QStringLiteral("/bin/sh"),
                {"-c", "exec \"$0\" --export \"$1/fig-$(printf '\\377').png\"", program_path(), dir.path()});
    ASSERT_TRUE(shell.waitForFinished(120000));
    const QString err = QString::fromUtf8(shell.readAllStandardError());
    EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(shell.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith("diathlasi: ")) << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("UTF-8")) << err.toStdString();
    EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();

    // In-process, the bytes reach the same check.
    const std::string name = bytes_of(path("fig-")).toStdString() + "\xff.json";
    EXPECT_FALSE(export_picture(surface.picture(), name, {400, 300}, 1.0, default_render_style()).ok);
    EXPECT_TRUE(entries().isEmpty());
    // A Greek name, in UTF-8, is fine.
    EXPECT_TRUE(export_picture(surface.picture(), bytes_of(path("εικόνα.json")).toStdString(), {400, 300}, 1.0,
                               default_render_style())
                    .ok);
    EXPECT_EQ(entries(), QStringList{"εικόνα.json"});
}

TEST_F(ExportSafetyTest, ANamedFileBeingWrittenIsRemovedBySignalsThatEndTheProgram) {
    const DefaultSignalActions defaults;
    const QString file = path("fig.svg");
    for (const int signal_number : DefaultSignalActions::kSignals) {
        SCOPED_TRACE(signal_number);
        write_file(file, kOld);
        ReplacingFile out(file, ReplacingFile::Temporary::Named);
        ASSERT_TRUE(out.open_for_replacing());
        ASSERT_FALSE(out.temporary_name().isEmpty());
        const QByteArray chunk(200000, 'x');
        ASSERT_EQ(out.write(chunk), chunk.size());
        ASSERT_EQ(entries().size(), 2);
        ASSERT_EQ(QFileInfo(QFile::decodeName(out.temporary_name())).size(), chunk.size());
        // The child shares the file being written and is ended by the signal
        // as the program would be.
        const pid_t child = fork();
        if (child == 0) {
            raise(signal_number);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
        EXPECT_EQ(entries(), QStringList{"fig.svg"});
        EXPECT_EQ(read_all(file), kOld);
        out.discard();
    }
}

TEST_F(ExportSafetyTest, ACommittedNamedFileTakesThePlaceOfTheOldAndTheSignalsAreAsBefore) {
    const DefaultSignalActions defaults;
    const QString file = path("fig.json");
    write_file(file, kOld);
    {
        ReplacingFile out(file, ReplacingFile::Temporary::Named);
        ASSERT_TRUE(out.open_for_replacing());
        struct sigaction during {};
        sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, SIG_DFL);
        ASSERT_EQ(out.write("new"), 3);
        ASSERT_TRUE(out.commit());
        EXPECT_TRUE(out.temporary_name().isEmpty());
    }
    EXPECT_EQ(read_all(file), QByteArray("new"));
    EXPECT_EQ(entries(), QStringList{"fig.json"});
    for (const int signal_number : DefaultSignalActions::kSignals) {
        struct sigaction after {};
        sigaction(signal_number, nullptr, &after);
        EXPECT_EQ(after.sa_handler, SIG_DFL) << signal_number;
    }
}

// The whole program, ended by SIGTERM while it writes a large picture, at a
// few moments: whether the signal came before, during or after the writing,
// the folder holds the old picture or the whole new one and nothing else.
TEST_F(ExportSafetyTest, TheProgramEndedBySignalLeavesNothingBehind) {
    const QString file = path("poster.png");
    int ended_by_signal = 0;
    for (const int delay_ms : {100, 300, 700, 1500, 3000}) {
        SCOPED_TRACE(delay_ms);
        write_file(file, kOld);
        QProcess program;
        program.setProcessEnvironment(without_display());
        program.start(program_path(), {"--angle", "45", "--export", file, "--size", "8192x8192"});
        ASSERT_TRUE(program.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(delay_ms));
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        ASSERT_TRUE(program.waitForFinished(120000));
        if (program.exitStatus() == QProcess::CrashExit) {
            ++ended_by_signal;
            EXPECT_EQ(read_all(file), kOld);
        } else {
            EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
            EXPECT_TRUE(read_all(file).startsWith("\x89PNG"));
        }
        EXPECT_EQ(entries(), QStringList{"poster.png"});
    }
    // At least one signal came while the program was at work.
    EXPECT_GT(ended_by_signal, 0);
}

}  // namespace
}  // namespace diathlasi
