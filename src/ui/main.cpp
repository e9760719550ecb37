#include <QApplication>
#include <QTranslator>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ui/app.h"
#include "ui/command_line.h"
#include "ui/display_check.h"
#include "ui/headless.h"
#include "ui/translated_texts.h"

namespace {

constexpr int kUsageStatus = 2;

// A headless export keeps standard error for what matters to its user: the
// model's notices and a failure. Qt's own chatter (missing runtime folders
// and the like) is left out; its real errors still come through.
void quiet_qt_messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << "diathlasi: " << message.toStdString() << '\n';
}

void set_identity() {
    QApplication::setApplicationName(QStringLiteral("diathlasi"));
    QApplication::setApplicationDisplayName(diathlasi::application_display_name());
    QApplication::setApplicationVersion(QStringLiteral(DIATHLASI_VERSION));
    // Lets the desktop match the window to the installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.diathlasi.diathlasi"));
}

// The application object, made under a guard: a platform that cannot start
// ends the program with `no_display` alone instead of Qt's abort.
std::unique_ptr<QApplication> start_application(int& argc, char** argv, const std::string& no_display) {
    const diathlasi::PlatformStartGuard guard(no_display);
    return std::make_unique<QApplication>(argc, argv);
}

// A fault in the line, or the help: told in the interface's language, which
// needs an application to be installed on. The windows' one would need a
// display, so a plain core application holds it.
int tell_and_end(int argc, char** argv, const diathlasi::CommandLine& cl, const diathlasi::LanguageChoice& language) {
    QCoreApplication core(argc, argv);
    const std::unique_ptr<QTranslator> translation = diathlasi::install_translation(language.language);
    if (cl.error || !language.error.empty()) {
        std::cerr << "diathlasi: " << (cl.error ? diathlasi::usage_message(*cl.error) : language.error) << '\n';
        return kUsageStatus;
    }
    std::cout << diathlasi::command_line_help();
    return 0;
}

// --export: a picture for a handout needs no screen at all, whatever the
// environment or a -platform argument ask for.
int export_picture(int argc, char** argv, const diathlasi::CommandLine& cl, std::unique_ptr<QTranslator> translation,
                   const std::string& no_display) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> qt_argv = diathlasi::without_platform_argument(argc, argv);
    int qt_argc = static_cast<int>(qt_argv.size()) - 1;
    qInstallMessageHandler(quiet_qt_messages);
    const std::unique_ptr<QApplication> app = start_application(qt_argc, qt_argv.data(), no_display);
    const std::unique_ptr<QTranslator> installed = diathlasi::install_translation(std::move(translation));
    set_identity();
    return diathlasi::run_export(cl, std::cerr);
}

int open_windows(int argc, char** argv, const diathlasi::CommandLine& cl, std::unique_ptr<QTranslator> translation,
                 const std::string& no_display) {
    if (!diathlasi::display_available(argc, argv)) {
        std::cerr << no_display << '\n';
        return diathlasi::kNoDisplayStatus;
    }
    // Qt would wait for ever on an X server that accepts and never answers.
    if (const auto x = diathlasi::x_display_to_check(argc, argv, [](const char* name) { return std::getenv(name); })) {
        const diathlasi::XAnswer answer = diathlasi::x_server_answer(x->display, diathlasi::kXAnswerLimit);
        // A refusal leaves Qt the platforms named after X11, if any.
        if (answer == diathlasi::XAnswer::Silent || (answer == diathlasi::XAnswer::Refuses && !x->other_platforms)) {
            std::cerr << no_display << '\n';
            // The thread still waiting on the server is left to the system.
            std::cerr.flush();
            std::_Exit(diathlasi::kNoDisplayStatus);
        }
    }
    const std::unique_ptr<QApplication> app = start_application(argc, argv, no_display);
    // Before any window is made: every text is looked up as the window is built.
    const std::unique_ptr<QTranslator> installed = diathlasi::install_translation(std::move(translation));
    set_identity();

    diathlasi::Settings start;
    if (cl.gradient) start.gradient = static_cast<std::int16_t>(*cl.gradient);
    if (cl.zoom) start.zoom = static_cast<std::int16_t>(*cl.zoom);
    diathlasi::App program(nullptr, start);
    program.intro().show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // Under a limit on the size of files (ulimit -f) the system would end the
    // program at the first write past it, saying nothing. Ignored, the write
    // fails with EFBIG instead and is told as any failed write: the old file
    // stays and one line says why.
    std::signal(SIGXFSZ, SIG_IGN);
    // Read once; a fault is kept as values and put into words only once the
    // interface's language is installed.
    const diathlasi::CommandLine cl = diathlasi::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    const diathlasi::LanguageChoice language = diathlasi::choose_language(cl.language, std::getenv("DIATHLASI_LANG"));
    const bool sound = !cl.error && language.error.empty();
    if (sound && !cl.help && cl.version) {
        std::cout << "diathlasi " << DIATHLASI_VERSION << '\n';
        return 0;
    }
    if (!sound || cl.help) return tell_and_end(argc, argv, cl, language);

    // Read before there is an application: the line for a platform that
    // cannot start is needed while the application is being made.
    std::unique_ptr<QTranslator> translation = diathlasi::load_translation(language.language);
    const std::string no_display = diathlasi::no_display_message(translation.get());
    if (cl.export_file || cl.travel_times_file || cl.seismograms_file || cl.survey_file || cl.mystery_file)
        return export_picture(argc, argv, cl, std::move(translation), no_display);
    return open_windows(argc, argv, cl, std::move(translation), no_display);
}
