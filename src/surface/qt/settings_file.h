#pragma once
// The user's settings of the program: an INI file in the user's folder of
// settings ($XDG_CONFIG_HOME, or ~/.config), diathlasi/diathlasi.ini.
//
// Nothing there may hold the window up. The file is read only when it is an
// ordinary file (a link to one is followed) of at most kLargestFile bytes: a
// pipe, a device or a folder in its place, or a file grown huge, would keep
// the window from opening or freeze it on every save. Anything else reads
// as the defaults. Saving waits for the file's lock (diathlasi.ini.lock,
// which another copy of the program holds while it writes) only for
// kLockWait; a lock held longer, or left by a computer that shares the
// folder, means the choice is not saved this time.

#include <QSettings>
#include <QString>
#include <QVariant>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace diathlasi::settings_file {

// Far more than the few lines the program writes.
inline constexpr qint64 kLargestFile = 64 * 1024;
// Long enough for another copy of the program to finish writing a few lines.
inline constexpr std::chrono::milliseconds kLockWait{200};

QString path();

enum class State {
    Absent,    // nothing there yet: the defaults, and a save makes the file
    Usable,    // an ordinary file of sensible size
    Unusable,  // anything else; never opened
};
// Looks without waiting: a pipe is not opened for reading.
State state_of(const QString& file);

// The settings as QSettings reads them, when the file can be used; null
// otherwise.
std::unique_ptr<QSettings> open_for_reading();

// The value kept under `key`, or `fallback` when there is none or the file
// cannot be used.
QVariant value(const QString& key, const QVariant& fallback);

// Keeps `value` under `key`; false when it could not be saved (the file
// unusable, its lock held, the folder not writable).
bool set_value(const QString& key, const QVariant& value);

// Replaces everything kept under `group` with `values` (keys within the
// group), in one write; false as for set_value.
bool set_group(const QString& group, const std::vector<std::pair<QString, QVariant>>& values);

}  // namespace diathlasi::settings_file
