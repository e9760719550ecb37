#include <QApplication>
#include <QTranslator>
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

// What ends the program before any window or picture: a fault in the line,
// the help, or no display. A translation needs an application to be
// installed on, and the windows' one cannot start without a display, so a
// plain core application holds it here; the line is read again under it,
// for its messages in the chosen language.
int tell_and_end(int argc, char** argv, const std::vector<std::string>& args,
                 const diathlasi::LanguageChoice& language) {
    QCoreApplication core(argc, argv);
    const std::unique_ptr<QTranslator> translation = diathlasi::install_translation(language.language);
    const diathlasi::CommandLine cl = diathlasi::parse_command_line(args);
    if (!cl.error.empty() || !language.error.empty()) {
        std::cerr << "diathlasi: " << (cl.error.empty() ? language.error : cl.error) << '\n';
        return kUsageStatus;
    }
    if (cl.help) {
        std::cout << diathlasi::command_line_help();
        return 0;
    }
    std::cerr << diathlasi::no_display_message() << '\n';
    return diathlasi::kNoDisplayStatus;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const diathlasi::CommandLine cl = diathlasi::parse_command_line(args);
    const diathlasi::LanguageChoice language = diathlasi::choose_language(cl.language, std::getenv("DIATHLASI_LANG"));
    const bool sound = cl.error.empty() && language.error.empty();
    if (sound && !cl.help && cl.version) {
        std::cout << "diathlasi " << DIATHLASI_VERSION << '\n';
        return 0;
    }
    if (!sound || cl.help) return tell_and_end(argc, argv, args, language);

    if (cl.export_file) {
        // A picture for a handout needs no screen at all.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quiet_qt_messages);
        QApplication app(argc, argv);
        const std::unique_ptr<QTranslator> translation = diathlasi::install_translation(language.language);
        set_identity();
        return diathlasi::run_export(cl, std::cerr);
    }

    if (!diathlasi::display_available(argc, argv)) return tell_and_end(argc, argv, args, language);
    QApplication app(argc, argv);
    // Before any window is made: every text is looked up as the window is built.
    const std::unique_ptr<QTranslator> translation = diathlasi::install_translation(language.language);
    set_identity();

    diathlasi::Settings start;
    if (cl.gradient) start.gradient = static_cast<std::int16_t>(*cl.gradient);
    if (cl.zoom) start.zoom = static_cast<std::int16_t>(*cl.zoom);
    diathlasi::App program(nullptr, start);
    program.intro().show();
    return QApplication::exec();
}
