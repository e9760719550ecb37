#pragma once
// Whether the windows can open at all. Without a display, or with a platform
// that cannot start, Qt would abort with lines about platform plugins that
// tell a student nothing; the program says so in one line of its own and
// ends with kNoDisplayStatus instead.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QTranslator;

namespace diathlasi {

// The one line printed, and the exit status, when there is no display: the
// Greek words, and the same in the language of the installed translation.
extern const char* const kNoDisplayMessage;
std::string no_display_message();
// The same in the language of `translation` (Greek for null), which need not
// be installed: the line is wanted before there is an application to install
// it on.
std::string no_display_message(const QTranslator* translation);
inline constexpr int kNoDisplayStatus = 2;

// Looks up an environment variable; null when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// True when a platform is asked for (QT_QPA_PLATFORM or a -platform argument)
// or an X11 or Wayland display is set. Empty variables count as unset. Only a
// first look: whether that platform really starts is known when Qt tries it,
// under a PlatformStartGuard.
bool display_available(int argc, const char* const* argv, const EnvLookup& env);
bool display_available(int argc, const char* const* argv);

// The X display that the windows would open on, when X11 is the platform Qt
// takes first: the -display argument, or DISPLAY. Nothing when another
// platform comes first (-platform, QT_QPA_PLATFORM, a Wayland session).
struct XDisplayChoice {
    std::string display;           // as Qt passes it on to the X library; empty for none
    bool other_platforms = false;  // a platform list names others after X11
};
std::optional<XDisplayChoice> x_display_to_check(int argc, const char* const* argv, const EnvLookup& env);

// How an X server met the program's knock.
enum class XAnswer {
    Answers,  // a connection made: the windows can open
    Refuses,  // no connection: nothing listening, refused, not allowed
    Silent,   // accepted but no sound answer within the limit
};
// Connects to `display` as Qt would (the X library, with the user's
// authority file) and waits for the server's answer at most `limit` of wall
// time; a server that answers returns at once. A stopped server or one that
// answers garbage would otherwise keep Qt waiting for ever, before any
// window and with nothing said.
XAnswer x_server_answer(const std::string& display, std::chrono::milliseconds limit);

// Long enough for a working server on a busy machine, short enough that a
// student does not give up: a server answers in milliseconds when it does.
inline constexpr std::chrono::milliseconds kXAnswerLimit{6000};

// Put around the making of the application object. Qt ends the program with
// abort() when no platform plugin starts (a display that does not answer, a
// Wayland socket that is not there, a platform it does not have); while a
// guard lives, that end prints `line` alone and exits with kNoDisplayStatus.
// Qt's other messages meanwhile are held back, and handed on as usual when
// the guard ends with the application made. One guard at a time.
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(std::string line);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

// The program's arguments, ending with a null as argv does, without
// "-platform NAME" (or "--platform NAME"): for an export, which chooses its
// own platform whatever the line asks for.
std::vector<char*> without_platform_argument(int argc, char** argv);

}  // namespace diathlasi
