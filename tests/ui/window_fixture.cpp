#include "window_fixture.h"

#include <QApplication>

namespace diathlasi::ui_testing {

int count_windows_named(const char* name) {
    int n = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) ++n;
    return n;
}

QString program_path() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../diathlasi"); }

}  // namespace diathlasi::ui_testing
