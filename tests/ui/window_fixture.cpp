/*
 * Helpers for the window tests. They find the main window's widgets by type and object name,
 * collect the prompts a ScriptedDialogs asked, and count top-level windows. They also run the
 * built program as a child process with a trimmed environment, cap file sizes while a
 * FileSizeLimit lives, and lay a view's ray labels over a lesson's plain picture. The
 * FileSizeLimit constructor saves the current soft limit and SIGXFSZ handler, and its destructor
 * puts both back.
 */
#include "window_fixture.h"

#include <sys/resource.h>
#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <stdexcept>

#include "model/lesson.h"

namespace diathlasi::ui_testing {

namespace {

template <typename T>
T* part(const QWidget& window, const char* name) {
    // findChild searches all descendants, not only direct children, so a widget nested inside
    // layouts or containers is still found.
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found) throw std::runtime_error(std::string("the window has no part named ") + name);
    return found;
}

}  // namespace

MainWindowParts::MainWindowParts(const QWidget& window)
    : plot(part<PlotWidget>(window, "pictura")), gradient_bar(part<QScrollBar>(window, "kymatosyn")),
      zoom_bar(part<QScrollBar>(window, "apomakrinsi")), new_angle_button(part<QPushButton>(window, "xana")),
      end_button(part<QPushButton>(window, "Command1")), gradient_label(part<QLabel>(window, "Label2")),
      zoom_label(part<QLabel>(window, "Label1")), cursor_readout(part<QLabel>(window, "cursor_readout")),
      replay(part<FrontReplay>(window, "replay")) {}

std::vector<std::string> prompt_texts(const ScriptedDialogs& dialogs) {
    std::vector<std::string> out;
    for (const ScriptedDialogs::Prompt& p : dialogs.prompts()) out.push_back(p.prompt);
    return out;
}

int count_windows_named(const char* name) {
    int n = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) ++n;
    return n;
}

// The program is expected one directory above the test binary's directory.
QString program_path() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../diathlasi"); }

ProgramRun run_program(const QStringList& args, const QList<QPair<QString, QString>>& set_env,
                       const std::function<void()>& in_child) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these removed, the child starts with no display and no language chosen, even if the
    // test run has them set.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DIATHLASI_LANG"})
        env.remove(QLatin1String(name));
    // The given variables are inserted after the removals, so a test can put back any of them,
    // such as DIATHLASI_LANG.
    for (const auto& [name, value] : set_env) env.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(env);
    if (in_child) process.setChildProcessModifier(in_child);
    process.start(program_path(), args);
    ProgramRun run;
    // A start failure, a crash or a run longer than 120 seconds returns status -1 with empty out
    // and err.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void FileSizeLimit::apply(long bytes) {
    // Without this the system would end the process at the first write past
    // the limit instead of failing the write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes; the hard limit is written back as it was read.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::FileSizeLimit(long bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previous_soft_ = static_cast<long>(limit.rlim_cur);
    // Installing SIG_IGN here is how the old handler is read; apply then sets SIG_IGN again.
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    apply(bytes);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(previous_soft_);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous_handler_);
}

Picture with_ray_labels(const Picture& plain, const Settings& settings, const std::vector<std::string>& angles,
                        int width, int height) {
    Lesson lesson;
    lesson.start(settings);
    // Every angle must be accepted, that is, give an empty message; a rejected one fails the test
    // but the rest still run.
    for (const std::string& angle : angles) EXPECT_EQ(lesson.new_angle(angle), "");
    Picture out = plain;
    lesson.view_picture(false, width, height).for_each([&out](const Picture& p, const DrawOp& op) {
        // Only RayLabels ops are copied, each with its text, so the view's other marks never reach
        // the result.
        if (op.layer == Layer::RayLabels) out.add_text(op, p.text_of(op));
    });
    return out;
}

}  // namespace diathlasi::ui_testing
