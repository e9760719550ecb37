#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <map>
#include <string>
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
        std::vector<const char*> argv{"diathlasi"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const auto env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        SCOPED_TRACE(::testing::Message() << c.env.size() << " variables, " << c.args.size() << " arguments");
        EXPECT_EQ(display_available(static_cast<int>(argv.size()), argv.data(), env), c.available);
    }
}

TEST(DisplayCheck, ProgramWithoutADisplaySaysSoAndEndsWithStatusTwo) {
    const QString program = program_path();
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the diathlasi target first: " << program.toStdString();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, {});
    ASSERT_TRUE(process.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), kNoDisplayStatus);
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), QString::fromUtf8(kNoDisplayMessage) + "\n");
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(kNoDisplayMessage).contains(QStringLiteral("DISPLAY")));
}

// A display that is set but does not answer, or a platform that cannot
// start: Qt would abort with several lines of its own.
TEST(DisplayCheck, APlatformThatCannotStartEndsWithOneLine) {
    ASSERT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X99"))) << "an X server answers on :99 here";
    const auto english = load_translation(Language::English);
    ASSERT_NE(english, nullptr);
    const QString greek_line = QString::fromUtf8(kNoDisplayMessage) + "\n";
    const QString english_line = QString::fromStdString(no_display_message(english.get())) + "\n";
    const struct {
        QList<QPair<QString, QString>> env;
        QStringList args;
        QString line;
    } cases[] = {
        {{{"DISPLAY", ":99"}}, {}, greek_line},
        {{{"WAYLAND_DISPLAY", "nothing"}, {"QT_QPA_PLATFORM", "wayland"}}, {}, greek_line},
        {{{"QT_QPA_PLATFORM", "nonsense"}}, {}, greek_line},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {}, greek_line},
        {{}, {"-platform", "nonsense"}, greek_line},
        {{{"DISPLAY", ":99"}}, {"--platform", "nonsense", "--zoom", "5"}, greek_line},
        {{{"DISPLAY", ":99"}, {"DIATHLASI_LANG", "en"}}, {}, english_line},
        {{{"QT_QPA_PLATFORM", "nonsense"}}, {"--lang", "en"}, english_line},
    };
    for (const auto& c : cases) {
        QStringList described = c.args;
        for (const auto& [name, value] : c.env) described << name + "=" + value;
        SCOPED_TRACE(described.join(' ').toStdString());
        const ProgramRun run = run_program(c.args, c.env);
        EXPECT_EQ(run.status, kNoDisplayStatus) << run.err.toStdString();
        EXPECT_EQ(run.err, c.line);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

TEST(DisplayCheck, TheLineInAnUninstalledTranslation) {
    EXPECT_EQ(no_display_message(nullptr), kNoDisplayMessage);
    const auto english = load_translation(Language::English);
    ASSERT_NE(english, nullptr);
    const std::string line = no_display_message(english.get());
    EXPECT_NE(line, kNoDisplayMessage);
    EXPECT_EQ(line.rfind("diathlasi: ", 0), 0u) << line;
    // Loading it installed nothing: the installed language is still Greek.
    EXPECT_EQ(no_display_message(), kNoDisplayMessage);
    const auto installed = install_translation(Language::English);
    EXPECT_EQ(no_display_message(), line);
}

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
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        const std::vector<char*> kept = without_platform_argument(static_cast<int>(argv.size()), argv.data());
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.back(), nullptr);
        EXPECT_EQ(std::vector<std::string>(kept.begin(), kept.end() - 1), c.kept);
    }
}

std::vector<std::string> recorded_messages;
void record_message(QtMsgType, const QMessageLogContext& context, const QString& text) {
    recorded_messages.push_back(std::string(context.category ? context.category : "") + ": " + text.toStdString());
}

TEST(DisplayCheck, GuardHoldsQtsMessagesBackUntilTheApplicationIsMade) {
    recorded_messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(record_message);
    {
        const PlatformStartGuard guard("unused");
        qWarning("first");
        qInfo("second");
        EXPECT_TRUE(recorded_messages.empty());
    }
    qWarning("after");
    qInstallMessageHandler(before);
    EXPECT_EQ(recorded_messages, (std::vector<std::string>{"default: first", "default: second", "default: after"}));
}

TEST(DisplayCheckDeathTest, GuardTurnsQtsAbortIntoOneLineAndStatusTwo) {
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
