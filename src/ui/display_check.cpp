#include "ui/display_check.h"

#include <cstdlib>
#include <cstring>

#include <QCoreApplication>

namespace diathlasi {

const char* const kNoDisplayMessage = QT_TRANSLATE_NOOP(
    "diathlasi::DisplayCheck",
    "diathlasi: δεν βρέθηκε οθόνη (display) για να ανοίξουν τα παράθυρα· ορίστε DISPLAY ή QT_QPA_PLATFORM");

std::string no_display_message() {
    return QCoreApplication::translate("diathlasi::DisplayCheck", kNoDisplayMessage).toStdString();
}

bool display_available(int argc, const char* const* argv, const EnvLookup& env) {
    const auto set = [&](const char* name) {
        const char* v = env(name);
        return v != nullptr && *v != '\0';
    };
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
    // Qt takes "-platform NAME", also written with two dashes.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    }
    return false;
}

bool display_available(int argc, const char* const* argv) {
    return display_available(argc, argv, [](const char* name) { return std::getenv(name); });
}

}  // namespace diathlasi
