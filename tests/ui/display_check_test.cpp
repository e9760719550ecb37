/*
 * Tests how the program finds out that it has no usable display, and how it then says so. The pure
 * checks display_available and x_display_to_check are fed argument lists and a lambda that stands
 * in for getenv. The built program is run as a child process with its display variables removed,
 * pointed at numbers nobody serves, or pointed at a FakeXServer, and its status, stderr and stdout
 * are compared. FakeXServer listens on a Unix socket and serves from its own thread, so
 * x_server_answer can be timed against each way a server can behave. PlatformStartGuard is checked
 * to hold Qt's messages back and to turn Qt's fatal abort into one line with status two.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QTranslator>

#include "ui/display_check.h"
#include "ui/translated_texts.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::program_path;
using ui_testing::ProgramRun;
using ui_testing::run_program;

TEST(DisplayCheck, FindsADisplayOrAPlatform) {
    struct Case {
        std::map<std::string, std::string> env;
        std::vector<const char*> args;
        bool available;
    };
    const Case cases[] = {
        {{}, {}, false},
        {{{"DISPLAY", ":0"}}, {}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        // Set but empty is as good as unset.
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, {}, false},
        {{{"HOME", "/root"}, {"XDG_SESSION_TYPE", "x11"}}, {}, false},
        {{}, {"-platform", "offscreen"}, true},
        {{}, {"--platform", "vnc"}, true},
        // A -platform without a name asks for nothing.
        {{}, {"-platform"}, false},
        {{}, {"offscreen"}, false},
    };
    for (const Case& c : cases) {
        // argv[0] is the program name, so display_available sees the arguments as a real main
        // would. The case's own arguments follow it.
        std::vector<const char*> argv{"diathlasi"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Stands in for getenv. A name that is not in the case's map gives nullptr, which is how
        // an unset variable is modelled. A name that is present gives its value, which may be an
        // empty string.
        const auto env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        // The trace gives only the two counts, so several cases with the same counts look alike in
        // a failure message.
        SCOPED_TRACE(::testing::Message() << c.env.size() << " variables, " << c.args.size() << " arguments");
        EXPECT_EQ(display_available(static_cast<int>(argv.size()), argv.data(), env), c.available);
    }
}

// Runs the built program with no arguments, after removing the three display variables from the
// inherited environment. It must end normally with kNoDisplayStatus, write exactly
// kNoDisplayMessage and a newline to stderr, and write nothing to stdout.
TEST(DisplayCheck, ProgramWithoutADisplaySaysSoAndEndsWithStatusTwo) {
    const QString program = program_path();
    // program_path gives where the built program should be. The test stops here with a hint when
    // that file is not an executable.
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the diathlasi target first: " << program.toStdString();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, {});
    // A sixty-second bound on the wait. A child that hangs looking for a display fails here
    // instead of blocking the whole suite.
    ASSERT_TRUE(process.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), kNoDisplayStatus);
    // Pins the constant's value as well as the program's use of it, so a change to
    // kNoDisplayStatus shows up here.
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), QString::fromUtf8(kNoDisplayMessage) + "\n");
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    // The one line must name DISPLAY, so the user learns which variable to set.
    EXPECT_TRUE(QString::fromUtf8(kNoDisplayMessage).contains(QStringLiteral("DISPLAY")));
}

// A display that is set but does not answer, or a platform that cannot
// start: Qt would abort with several lines of its own.
TEST(DisplayCheck, APlatformThatCannotStartEndsWithOneLine) {
    // A display nobody serves here (a test machine may run a virtual X server
    // on the usual numbers).
    int free_display = 99;
    // Starting at 99, a number is skipped if its socket under /tmp/.X11-unix exists or its lock
    // file exists. For example, with X99 and X100 present, the test uses :101. The search gives up
    // before reaching 999.
    while (free_display < 999 && (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free_display)) ||
                                  QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(free_display))))
        ++free_display;
    ASSERT_LT(free_display, 999) << "every display number is taken here";
    const QString unserved = QStringLiteral(":%1").arg(free_display);
    // Loaded but not installed. The expected English line comes from the same catalogue that the
    // child uses when it is asked for English, while this process stays Greek.
    const auto english = load_translation(Language::English);
    ASSERT_NE(english, nullptr);
    const QString greek_line = QString::fromUtf8(kNoDisplayMessage) + "\n";
    const QString english_line = QString::fromStdString(no_display_message(english.get())) + "\n";
    // Each case holds extra environment settings, arguments and the exact stderr line expected.
    // Every case expects kNoDisplayStatus and an empty stdout. Only the two cases that choose
    // English, one through DIATHLASI_LANG and one through --lang, expect the English line; the
    // rest expect the Greek default.
    const struct {
        QList<QPair<QString, QString>> env;
        QStringList args;
        QString line;
    } cases[] = {
        {{{"DISPLAY", unserved}}, {}, greek_line},
        {{{"WAYLAND_DISPLAY", "nothing"}, {"QT_QPA_PLATFORM", "wayland"}}, {}, greek_line},
        {{{"QT_QPA_PLATFORM", "nonsense"}}, {}, greek_line},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {}, greek_line},
        {{}, {"-platform", "nonsense"}, greek_line},
        {{{"DISPLAY", unserved}}, {"--platform", "nonsense", "--zoom", "5"}, greek_line},
        {{{"DISPLAY", unserved}, {"DIATHLASI_LANG", "en"}}, {}, english_line},
        {{{"QT_QPA_PLATFORM", "nonsense"}}, {"--lang", "en"}, english_line},
    };
    for (const auto& c : cases) {
        QStringList described = c.args;
        // The trace lists the arguments first and then NAME=value pairs, so a failing case reads
        // roughly as it would be typed.
        for (const auto& [name, value] : c.env) described << name + "=" + value;
        SCOPED_TRACE(described.join(' ').toStdString());
        const ProgramRun run = run_program(c.args, c.env);
        EXPECT_EQ(run.status, kNoDisplayStatus) << run.err.toStdString();
        EXPECT_EQ(run.err, c.line);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// Which X display the windows would open on, as Qt chooses its platform.
TEST(DisplayCheck, TheXDisplayIsCheckedOnlyWhenQtWouldTakeX11First) {
    // x_display_to_check gives nullopt when Qt would not try X11 first. Otherwise it gives the
    // display to check and whether other platforms follow in the list. A -display argument
    // replaces DISPLAY, an xcb entry with a colon suffix still counts as xcb, and xcb with DISPLAY
    // unset gives an empty display. A Wayland session gives nullopt only when WAYLAND_DISPLAY is
    // also set.
    const struct {
        std::map<std::string, std::string> env;
        std::vector<const char*> args;
        std::optional<std::string> display;
        bool other_platforms;
    } cases[] = {
        {{{"DISPLAY", ":0"}}, {"diathlasi"}, ":0", false},
        {{{"DISPLAY", ":0"}}, {"diathlasi", "-display", "other:3"}, "other:3", false},
        {{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb"}}, {"diathlasi"}, ":0", false},
        {{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb:nodpi"}}, {"diathlasi"}, ":0", false},
        {{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb;offscreen"}}, {"diathlasi"}, ":0", true},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {"diathlasi"}, "", false},
        {{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "offscreen"}}, {"diathlasi"}, std::nullopt, false},
        {{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland;xcb"}}, {"diathlasi"}, std::nullopt, false},
        {{{"DISPLAY", ":0"}}, {"diathlasi", "-platform", "offscreen"}, std::nullopt, false},
        // The last -platform counts, and wins over the environment.
        {{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "offscreen"}},
         {"diathlasi", "-platform", "minimal", "--platform", "xcb"},
         ":0",
         false},
        {{{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         {"diathlasi"},
         std::nullopt,
         false},
        {{{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "wayland"}}, {"diathlasi"}, ":0", false},
    };
    for (const auto& c : cases) {
        const auto env = [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        // Unlike the first test, each case's args already begin with the program name, so they are
        // passed as they stand.
        const auto choice = x_display_to_check(static_cast<int>(c.args.size()), c.args.data(), env);
        // The trace shows the expected display, or "(no X)" for a case that expects nullopt.
        SCOPED_TRACE(c.display.value_or("(no X)"));
        // ASSERT rather than EXPECT because the dereferences below need a value. A mismatch here
        // ends the test instead of reading an empty optional.
        ASSERT_EQ(choice.has_value(), c.display.has_value());
        // Both sides are empty, so nothing further is compared.
        if (!choice) continue;
        EXPECT_EQ(choice->display, *c.display);
        EXPECT_EQ(choice->other_platforms, c.other_platforms);
    }
}

// A pretend X server on a Unix socket, as a real one listens at
// /tmp/.X11-unix/X<n>: it accepts every connection and then stays silent,
// answers garbage, answers as a server does, or hangs up at once.
class FakeXServer {
public:
    // Silent accepts a connection and never writes. Garbage waits for the client's first bytes and
    // then sends an HTTP error line. Answers waits the same way and then sends the setup reply
    // below. HangsUp closes each connection as soon as it is accepted.
    enum class Manner { Silent, Garbage, Answers, HangsUp };

    // Tries display numbers 271 to 399 in turn. It takes the first number that has neither a
    // socket nor a lock file and on which bind and listen both succeed. serve starts on a thread
    // only when a number was bound; listening() reports the outcome. The 01777 mode makes the
    // directory world-writable with the sticky bit set, and a failure because it already exists is
    // ignored.
    explicit FakeXServer(Manner manner) : manner_(manner) {
        ::mkdir("/tmp/.X11-unix", 01777);
        for (int n = 271; n < 400 && listener_ < 0; ++n) {
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(n);
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (::access(path.c_str(), F_OK) == 0 || ::access(lock.c_str(), F_OK) == 0) continue;
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // snprintf cuts the path to the size of sun_path and always ends it with a terminator.
            std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
            // On failure the descriptor is closed and the next number is tried. Once listener_ is
            // set, the loop condition ends the search.
            if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd, 16) == 0) {
                listener_ = fd;
                path_ = path;
                display_ = ":" + std::to_string(n);
            } else {
                ::close(fd);
            }
        }
        if (listener_ >= 0) thread_ = std::thread([this] { serve(); });
    }
    // stop_ ends serve's loop at its next check. The join comes before any descriptor is closed,
    // so the thread has ended before its sockets go. The socket file is unlinked last, which
    // leaves the display number free again.
    ~FakeXServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (const int fd : clients_) ::close(fd);
        if (listener_ >= 0) ::close(listener_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    // Copying is deleted because the running thread has captured this, and because the object owns
    // descriptors and a socket file.
    FakeXServer(const FakeXServer&) = delete;
    FakeXServer& operator=(const FakeXServer&) = delete;

    bool listening() const { return listener_ >= 0; }
    const std::string& display() const { return display_; }

private:
    // Polls the listener every 50 ms, so stop_ is noticed. Except under HangsUp, accepted clients
    // stay open in clients_ until the object is destroyed. A Silent server therefore keeps each
    // client connected and waiting.
    void serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // A timeout, an error or an interrupted poll just loops back to check stop_.
            if (::poll(&p, 1, 50) <= 0) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            if (manner_ == Manner::HangsUp) {
                ::close(client);
                continue;
            }
            clients_.push_back(client);
            // A server speaks only once it has the client's first request
            // (which the X library may send after it has started reading).
            if (manner_ != Manner::Silent) {
                pollfd request{client, POLLIN, 0};
                char bytes[256];
                // Waits up to ten seconds for the client's first request and reads at most 256
                // bytes of it. The bytes are thrown away, and after a timeout the server replies
                // anyway.
                if (::poll(&request, 1, 10000) == 1) (void)!::recv(client, bytes, sizeof bytes, 0);
            }
            if (manner_ == Manner::Garbage) {
                const char garbage[] = "HTTP/1.1 400 Bad Request\r\n\r\n";
                (void)!::send(client, garbage, sizeof garbage - 1, MSG_NOSIGNAL);
            } else if (manner_ == Manner::Answers) {
                // Success, protocol 11.0, then the smallest setup: no vendor,
                // no screens, no formats (little-endian, as the client asks).
                unsigned char reply[8 + 32] = {1, 0, 11, 0, 0, 0, 8, 0};
                reply[8 + 8] = 0xff;  // resource_id_mask 0x001fffff
                reply[8 + 9] = 0xff;
                reply[8 + 10] = 0x1f;
                reply[8 + 6] = 0x20;   // resource_id_base 0x00200000
                reply[8 + 18] = 0xff;  // maximum_request_length
                reply[8 + 19] = 0xff;
                (void)!::send(client, reply, sizeof reply, MSG_NOSIGNAL);
            }
        }
    }

    // Fixed at construction; serve reads it on every accepted connection.
    Manner manner_;
    // Stays -1 until a number is bound, and listening() tests exactly this.
    int listener_ = -1;
    std::string path_, display_;
    // Only the serve thread appends here, and the destructor reads the list only after the join.
    std::vector<int> clients_;
    // Atomic because the destructor sets it while serve reads it on the other thread.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Runs x_server_answer against a new FakeXServer for each manner. Only a silent server should use
// up the short limit, giving Silent. Garbage may be anything except Answers. A proper setup reply
// must give Answers well inside the two-minute limit, and a hang-up must give Refuses on every one
// of twenty tries. A display number with no socket is refused as well.
TEST(DisplayCheck, AnXServerThatAnswersOrRefusesIsKnownAtOnceOneThatDoesNotWithinTheLimit) {
    using Manner = FakeXServer::Manner;
    // A limit that only a silent server reaches, and one so long that the
    // test would be seen to wait were the answer not taken at once.
    const std::chrono::milliseconds short_limit(1500), long_limit(120000);
    for (const auto manner : {Manner::Silent, Manner::Garbage, Manner::Answers, Manner::HangsUp}) {
        // Each manner gets its own server, built and destroyed inside the loop, so no connection
        // from an earlier manner lingers.
        const FakeXServer server(manner);
        ASSERT_TRUE(server.listening());
        switch (manner) {
            case Manner::Silent: EXPECT_EQ(x_server_answer(server.display(), short_limit), XAnswer::Silent); break;
            // Silent and Refuses are both accepted here; only Answers would be wrong.
            case Manner::Garbage: EXPECT_NE(x_server_answer(server.display(), short_limit), XAnswer::Answers); break;
            case Manner::Answers: EXPECT_EQ(x_server_answer(server.display(), long_limit), XAnswer::Answers); break;
            // Without this process ended by SIGPIPE, however often.
            case Manner::HangsUp:
                // Twenty separate connections, each closed by the server as soon as it is
                // accepted.
                for (int k = 0; k < 20; ++k) EXPECT_EQ(x_server_answer(server.display(), long_limit), XAnswer::Refuses);
                break;
        }
    }
    // Nobody there: refused.
    EXPECT_EQ(x_server_answer(":398", std::chrono::seconds(60)), XAnswer::Refuses);
}

// Qt would wait for ever, before any window and with nothing said.
TEST(DisplayCheck, ADisplayThatAcceptsAndSaysNothingEndsWithOneLine) {
    // For a silent server and for one that sends garbage, runs the program with DISPLAY pointing
    // at it, once in Greek and once with DIATHLASI_LANG=en. Each run must end with
    // kNoDisplayStatus, the one line in the chosen language, and an empty stdout.
    const auto english = load_translation(Language::English);
    ASSERT_NE(english, nullptr);
    for (const auto manner : {FakeXServer::Manner::Silent, FakeXServer::Manner::Garbage}) {
        // The server outlives both runs of the inner loop, so both runs connect to the same fake
        // display.
        const FakeXServer server(manner);
        ASSERT_TRUE(server.listening());
        for (const bool in_english : {false, true}) {
            QList<QPair<QString, QString>> env{{"DISPLAY", QString::fromStdString(server.display())}};
            if (in_english) env.append(qMakePair(QStringLiteral("DIATHLASI_LANG"), QStringLiteral("en")));
            const ProgramRun run = run_program({}, env);
            EXPECT_EQ(run.status, kNoDisplayStatus) << run.err.toStdString();
            // The English line comes from the loaded but uninstalled translation, the Greek line
            // from kNoDisplayMessage.
            const std::string line = in_english ? no_display_message(english.get()) : std::string(kNoDisplayMessage);
            EXPECT_EQ(run.err, QString::fromStdString(line) + "\n");
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        }
    }
}

// With nullptr, no_display_message gives the Greek constant. With a loaded English translator it
// gives a different line, still starting with "diathlasi: ". With no argument it follows the
// installed translation: Greek before install_translation, English after it.
TEST(DisplayCheck, TheLineInAnUninstalledTranslation) {
    EXPECT_EQ(no_display_message(nullptr), kNoDisplayMessage);
    const auto english = load_translation(Language::English);
    ASSERT_NE(english, nullptr);
    const std::string line = no_display_message(english.get());
    EXPECT_NE(line, kNoDisplayMessage);
    // rfind starting at position 0 can only match at the beginning, so this is a prefix check.
    EXPECT_EQ(line.rfind("diathlasi: ", 0), 0u) << line;
    // Loading it installed nothing: the installed language is still Greek.
    EXPECT_EQ(no_display_message(), kNoDisplayMessage);
    // Kept in a named variable so the translation stays installed through the last check.
    const auto installed = install_translation(Language::English);
    EXPECT_EQ(no_display_message(), line);
}

// without_platform_argument returns argv without each -platform or --platform and the value after
// it, ending with a nullptr. Options that only look alike, such as -platformtheme, are kept.
// argv[0] is kept even when it reads -platform: in the fourth case, "-platform x" is removed and
// the leading "-platform" stays.
TEST(DisplayCheck, ExportDropsThePlatformArgument) {
    const struct {
        std::vector<const char*> args;
        std::vector<std::string> kept;
    } cases[] = {
        {{"diathlasi", "-platform", "xcb", "--export", "a.png"}, {"diathlasi", "--export", "a.png"}},
        {{"diathlasi", "--zoom", "5", "--platform", "vnc"}, {"diathlasi", "--zoom", "5"}},
        {{"diathlasi", "-platformtheme", "gtk3", "-style", "Fusion"},
         {"diathlasi", "-platformtheme", "gtk3", "-style", "Fusion"}},
        {{"-platform", "-platform", "x"}, {"-platform"}},  // the program's own name is no option
        {{"diathlasi"}, {"diathlasi"}},
    };
    for (const auto& c : cases) {
        std::vector<char*> argv;
        // const_cast gives the array the char** shape that main's argv has.
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        const std::vector<char*> kept = without_platform_argument(static_cast<int>(argv.size()), argv.data());
        // Even an argv holding only the program name yields the terminating nullptr, so back() has
        // an element to read.
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.back(), nullptr);
        // Compares everything before the terminator, turning each char* into a string.
        EXPECT_EQ(std::vector<std::string>(kept.begin(), kept.end() - 1), c.kept);
    }
}

// Filled by record_message once the guard test installs it as Qt's message handler. Each entry is
// the category, a colon and the text.
std::vector<std::string> recorded_messages;
void record_message(QtMsgType, const QMessageLogContext& context, const QString& text) {
    // A null category is written as an empty string.
    recorded_messages.push_back(std::string(context.category ? context.category : "") + ": " + text.toStdString());
}

// While a PlatformStartGuard lives, Qt's warnings and info messages do not reach the installed
// handler. When the guard is destroyed, the held messages come out in their original order, before
// any later message. The handler that was in place before is restored before the comparison.
TEST(DisplayCheck, GuardHoldsQtsMessagesBackUntilTheApplicationIsMade) {
    recorded_messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(record_message);
    {
        // The argument is the line the guard writes when the platform fails fatally, as the death
        // test below shows. This test never gets that far.
        const PlatformStartGuard guard("unused");
        qWarning("first");
        qInfo("second");
        EXPECT_TRUE(recorded_messages.empty());
    }
    qWarning("after");
    qInstallMessageHandler(before);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(recorded_messages, (std::vector<std::string>{"default: first", "default: second", "default: after"}));
}

// In a child process under a guard, a qWarning and then Qt's fatal message about platform plugins
// must end the child with kNoDisplayStatus. The guard's line must be the last thing on stderr.
TEST(DisplayCheckDeathTest, GuardTurnsQtsAbortIntoOneLineAndStatusTwo) {
    // The threadsafe style runs the death test by re-executing the test binary in the child,
    // instead of only forking the current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const PlatformStartGuard guard("diathlasi: one line");
            qWarning("qt.qpa.xcb: could not connect to display :99");
            qFatal(
                "This application failed to start because no Qt platform plugin could be initialized.\n"
                "Available platform plugins are: offscreen, xcb.");
        },
        // The line ends what the program wrote; what Qt wanted to say is not after it.
        ::testing::ExitedWithCode(kNoDisplayStatus), "(^|\n)diathlasi: one line\n$");
}

}  // namespace
}  // namespace diathlasi
