#include "window_fixture.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace diathlasi::ui_testing {

int count_windows_named(const char* name) {
    int n = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) ++n;
    return n;
}

QString program_path() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../diathlasi"); }

ProgramRun run_program(const QStringList& args, const QList<QPair<QString, QString>>& set_env) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DIATHLASI_LANG"})
        env.remove(QLatin1String(name));
    for (const auto& [name, value] : set_env) env.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program_path(), args);
    ProgramRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace diathlasi::ui_testing
