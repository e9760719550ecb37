#include "ui/display_check.h"

#include <pthread.h>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QTranslator>

namespace diathlasi {

const char* const kNoDisplayMessage = QT_TRANSLATE_NOOP(
    "diathlasi::DisplayCheck",
    "diathlasi: δεν βρέθηκε οθόνη (display) για να ανοίξουν τα παράθυρα· ορίστε DISPLAY ή QT_QPA_PLATFORM");

std::string no_display_message() {
    return QCoreApplication::translate("diathlasi::DisplayCheck", kNoDisplayMessage).toStdString();
}

std::string no_display_message(const QTranslator* translation) {
    const QString words = translation ? translation->translate("diathlasi::DisplayCheck", kNoDisplayMessage)
                                      : QString();
    return words.isEmpty() ? std::string(kNoDisplayMessage) : words.toStdString();
}

namespace {

bool is_platform_argument(const char* arg) {
    return std::strcmp(arg, "-platform") == 0 || std::strcmp(arg, "--platform") == 0;
}

// A message of Qt's held back while the application is being made.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

// The guard's state: a message handler is a plain function.
struct GuardState {
    std::mutex mutex;
    std::string line;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};

GuardState& guard_state() {
    static GuardState state;
    return state;
}

void hold_or_end(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    GuardState& state = guard_state();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (type == QtFatalMsg) {
        // Qt would abort right after this returns. Nothing of the half-made
        // application is to be cleaned up: end here, with the one line.
        const std::string out = state.line + '\n';
        std::fwrite(out.data(), 1, out.size(), stderr);
        std::fflush(stderr);
        std::_Exit(kNoDisplayStatus);
    }
    const auto copy = [](const char* s) { return s ? std::string(s) : std::string(); };
    state.held.push_back(
        {type, copy(context.file), copy(context.function), copy(context.category), context.line, text});
}

}  // namespace

PlatformStartGuard::PlatformStartGuard(std::string line) {
    GuardState& state = guard_state();
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.line = std::move(line);
        state.held.clear();
    }
    state.previous = qInstallMessageHandler(hold_or_end);
}

PlatformStartGuard::~PlatformStartGuard() {
    GuardState& state = guard_state();
    qInstallMessageHandler(state.previous);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        held.swap(state.held);
    }
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                         m.function.empty() ? nullptr : m.function.c_str(),
                                         m.category.empty() ? nullptr : m.category.c_str());
        state.previous(m.type, context, m.text);
    }
}

bool display_available(int argc, const char* const* argv, const EnvLookup& env) {
    const auto set = [&](const char* name) {
        const char* v = env(name);
        return v != nullptr && *v != '\0';
    };
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
    // Qt takes "-platform NAME", also written with two dashes.
    for (int i = 1; i + 1 < argc; ++i) {
        if (is_platform_argument(argv[i])) return true;
    }
    return false;
}

bool display_available(int argc, const char* const* argv) {
    return display_available(argc, argv, [](const char* name) { return std::getenv(name); });
}

std::optional<XDisplayChoice> x_display_to_check(int argc, const char* const* argv, const EnvLookup& env) {
    const auto get = [&](const char* name) -> std::string {
        const char* v = env(name);
        return v ? std::string(v) : std::string();
    };
    // Qt takes the last -platform argument, then QT_QPA_PLATFORM; a list is
    // tried in order, "name:options" by name.
    std::string platforms = get("QT_QPA_PLATFORM");
    std::string display = get("DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        if (is_platform_argument(argv[i])) platforms = argv[i + 1];
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0) display = argv[i + 1];
    }
    XDisplayChoice choice;
    if (platforms.empty()) {
        // Qt opens a Wayland session's display first.
        if (get("XDG_SESSION_TYPE") == "wayland" && !get("WAYLAND_DISPLAY").empty()) return std::nullopt;
    } else {
        const std::string first = platforms.substr(0, platforms.find(';'));
        if (first.substr(0, first.find(':')) != "xcb") return std::nullopt;
        choice.other_platforms = platforms.find(';') != std::string::npos;
    }
    choice.display = display;
    return choice;
}

namespace {

// Shared with the thread that connects, which may outlive the wait.
struct XKnock {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<bool> connected;
};

}  // namespace

XAnswer x_server_answer(const std::string& display, std::chrono::milliseconds limit) {
    auto knock = std::make_shared<XKnock>();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The X library has no time limit of its own: it connects on a thread
    // of its own, left behind if the server never answers (the program
    // ends then).
    std::thread([knock, display] {
        // A server that closes the connection before the X library has
        // written to it would end the whole program with SIGPIPE, saying
        // nothing. Blocked on this thread, the write fails instead.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        xcb_connection_t* c = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
        const bool connected = xcb_connection_has_error(c) == 0;
        xcb_disconnect(c);
        const std::lock_guard<std::mutex> lock(knock->mutex);
        knock->connected = connected;
        knock->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(knock->mutex);
    if (!knock->done.wait_until(lock, deadline, [&] { return knock->connected.has_value(); })) return XAnswer::Silent;
    return *knock->connected ? XAnswer::Answers : XAnswer::Refuses;
}

std::vector<char*> without_platform_argument(int argc, char** argv) {
    std::vector<char*> kept;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && is_platform_argument(argv[i])) {
            ++i;  // and its name
            continue;
        }
        kept.push_back(argv[i]);
    }
    kept.push_back(nullptr);
    return kept;
}

}  // namespace diathlasi
