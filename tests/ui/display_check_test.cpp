#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <map>
#include <string>
#include <vector>

#include "ui/display_check.h"
#include "window_fixture.h"

namespace diathlasi {
namespace {

using ui_testing::program_path;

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

}  // namespace
}  // namespace diathlasi
