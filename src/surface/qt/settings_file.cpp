#include "surface/qt/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <cerrno>

namespace diathlasi::settings_file {

QString path() {
    // Where QSettings keeps a user's INI files on this system.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/diathlasi/diathlasi.ini");
}

State state_of(const QString& file) {
    // Opened without waiting, so that a pipe answers at once, and asked what
    // it is through the opened file itself.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? State::Absent : State::Unusable;
    struct stat st {};
    const bool ordinary = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLargestFile;
    ::close(fd);
    return ordinary ? State::Usable : State::Unusable;
}

std::unique_ptr<QSettings> open_for_reading() {
    const QString file = path();
    if (state_of(file) == State::Unusable) return nullptr;
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

QVariant value(const QString& key, const QVariant& fallback) {
    const std::unique_ptr<QSettings> settings = open_for_reading();
    return settings ? settings->value(key, fallback) : fallback;
}

namespace {

// Opens the file for writing once its lock could be had in time; null
// when it cannot be used, made or locked.
std::unique_ptr<QSettings> open_for_writing() {
    const QString file = path();
    // QSettings reads the file again before it writes.
    if (state_of(file) == State::Unusable) return nullptr;
    if (!QDir().mkpath(QFileInfo(file).path())) return nullptr;
    {
        // QSettings would wait for the lock as long as it takes: a lock left
        // by another computer is taken for stale only after half a minute,
        // and a folder in its place never. A short try first; the lock is
        // let go at once, for QSettings to take it again.
        QLockFile lock(file + QStringLiteral(".lock"));
        if (!lock.tryLock(static_cast<int>(kLockWait.count()))) return nullptr;
    }
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

bool written(QSettings& settings) {
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace

bool set_value(const QString& key, const QVariant& value) {
    const std::unique_ptr<QSettings> settings = open_for_writing();
    if (!settings) return false;
    settings->setValue(key, value);
    return written(*settings);
}

bool set_group(const QString& group, const std::vector<std::pair<QString, QVariant>>& values) {
    const std::unique_ptr<QSettings> settings = open_for_writing();
    if (!settings) return false;
    settings->remove(group);
    settings->beginGroup(group);
    for (const auto& [key, value] : values) settings->setValue(key, value);
    settings->endGroup();
    return written(*settings);
}

}  // namespace diathlasi::settings_file
