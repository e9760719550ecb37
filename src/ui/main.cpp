#include <QApplication>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "ui/app.h"
#include "ui/command_line.h"
#include "ui/display_check.h"
#include "ui/headless.h"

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
    QApplication::setApplicationDisplayName(QStringLiteral("Διάθλαση"));
    QApplication::setApplicationVersion(QStringLiteral(DIATHLASI_VERSION));
}

}  // namespace

int main(int argc, char** argv) {
    const diathlasi::CommandLine cl = diathlasi::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (!cl.error.empty()) {
        std::cerr << "diathlasi: " << cl.error << '\n';
        return kUsageStatus;
    }
    if (cl.help) {
        std::cout << diathlasi::command_line_help();
        return 0;
    }
    if (cl.version) {
        std::cout << "diathlasi " << DIATHLASI_VERSION << '\n';
        return 0;
    }

    if (cl.export_file) {
        // A picture for a handout needs no screen at all.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quiet_qt_messages);
        QApplication app(argc, argv);
        set_identity();
        return diathlasi::run_export(cl, std::cerr);
    }

    if (!diathlasi::display_available(argc, argv)) {
        std::fprintf(stderr, "%s\n", diathlasi::kNoDisplayMessage);
        return diathlasi::kNoDisplayStatus;
    }
    QApplication app(argc, argv);
    set_identity();

    diathlasi::StartValues start;
    start.gradient = cl.gradient.value_or(start.gradient);
    start.zoom = cl.zoom.value_or(start.zoom);
    diathlasi::App program(nullptr, start);
    program.intro().show();
    return QApplication::exec();
}
