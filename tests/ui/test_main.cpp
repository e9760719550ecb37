// Window tests run on Qt's offscreen platform, also when ctest lists them.
// The program's settings (presentation mode) are kept in a folder of the
// test run's own, never in the user's, and start empty in every test.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "surface/qt/settings_file.h"

namespace {

// Whatever a test left in the settings' folder (a pipe, a lock) is gone
// before the next one starts.
class FreshSettings : public ::testing::EmptyTestEventListener {
public:
    explicit FreshSettings(QString config) : folder_(std::move(config) + QStringLiteral("/diathlasi")) {}

private:
    void OnTestStart(const ::testing::TestInfo&) override { QDir(folder_).removeRecursively(); }
    QString folder_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir config;
    if (!config.isValid()) return 1;
    // For the programs the tests start as well as for this one.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    if (QFileInfo(diathlasi::settings_file::path()).path() != config.path() + QStringLiteral("/diathlasi")) return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Διάθλαση"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings(config.path()));
    return RUN_ALL_TESTS();
}
