#include "surface/qt/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace diathlasi {

namespace {

// --- Removing the named file when a signal ends the program -------------
//
// The handler may only call async-signal-safe functions and read what was
// fully written before it was armed: the name sits in a static buffer, and
// the flag that arms it is set after the name and cleared before it changes.

constexpr int kCleanedSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr std::size_t kSignalCount = sizeof kCleanedSignals / sizeof kCleanedSignals[0];

char g_temporary_name[4096];
std::atomic<bool> g_armed{false};
static_assert(std::atomic<bool>::is_always_lock_free);
struct sigaction g_previous[kSignalCount];
bool g_installed[kSignalCount];

extern "C" void remove_temporary_and_end(int signal_number) {
    // Once the file has been renamed into place this name is gone, so a
    // signal that comes after the commit removes nothing.
    if (g_armed.load()) unlink(g_temporary_name);
    for (std::size_t k = 0; k < kSignalCount; ++k)
        if (kCleanedSignals[k] == signal_number) sigaction(signal_number, &g_previous[k], nullptr);
    // Delivered as soon as this handler returns, with the action it had
    // before: as a rule the default one, which ends the program.
    raise(signal_number);
}

// Makes `name` the file a signal removes. False when it does not fit or
// another file is looked after already.
bool arm(const QByteArray& name) {
    if (g_armed.load() || static_cast<std::size_t>(name.size()) >= sizeof g_temporary_name) return false;
    std::memcpy(g_temporary_name, name.constData(), static_cast<std::size_t>(name.size()) + 1);
    g_armed.store(true);
    for (std::size_t k = 0; k < kSignalCount; ++k) {
        g_installed[k] = false;
        struct sigaction current {};
        if (sigaction(kCleanedSignals[k], nullptr, &current) != 0) continue;
        // An ignored signal (nohup) stays ignored: it ends nothing.
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) continue;
        struct sigaction ours {};
        ours.sa_handler = remove_temporary_and_end;
        sigemptyset(&ours.sa_mask);
        for (const int other : kCleanedSignals) sigaddset(&ours.sa_mask, other);
        g_installed[k] = sigaction(kCleanedSignals[k], &ours, &g_previous[k]) == 0;
    }
    return true;
}

void disarm() {
    g_armed.store(false);
    for (std::size_t k = 0; k < kSignalCount; ++k)
        if (g_installed[k]) sigaction(kCleanedSignals[k], &g_previous[k], nullptr);
}

// --- The rest --------------------------------------------------------------

// Big enough that a writer handing over a few bytes at a time costs few
// system calls.
constexpr qsizetype kPendingLimit = 64 * 1024;

QByteArray folder_of(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray random_suffix() {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(".");
    for (int k = 0; k < 6; ++k) suffix += kLetters[QRandomGenerator::global()->bounded(62)];
    return suffix;
}

}  // namespace

ReplacingFile::ReplacingFile(const QString& target, Temporary temporary) : target_(target), temporary_(temporary) {}

ReplacingFile::~ReplacingFile() {
    if (!committed_) discard();
}

bool ReplacingFile::fail(Fault fault, int error_number) {
    if (fault_ == Fault::None) {
        fault_ = fault;
        error_number_ = error_number;
    }
    return false;
}

QString ReplacingFile::error_text() const {
    if (fault_ == Fault::NotOrdinaryFile) return tr("δεν είναι κανονικό αρχείο και δεν αντικαθίσταται");
    switch (error_number_) {
        case ENOSPC: return tr("ο δίσκος γέμισε");
        case EDQUOT: return tr("εξαντλήθηκε ο χώρος που σας αναλογεί στον δίσκο");
        case EFBIG: return tr("το αρχείο ξεπερνά το μέγιστο επιτρεπόμενο μέγεθος");
        case EACCES:
        case EPERM: return tr("δεν επιτρέπεται η εγγραφή εκεί");
        case EROFS: return tr("ο δίσκος είναι μόνο για ανάγνωση");
        case ENOENT: return tr("ο φάκελος δεν υπάρχει");
        case ENOTDIR: return tr("μέρος της διαδρομής δεν είναι φάκελος");
        case ENAMETOOLONG: return tr("το όνομα είναι πολύ μεγάλο");
        case ELOOP: return tr("οι συντομεύσεις του ονόματος κάνουν κύκλο");
        case EIO: return tr("σφάλμα του δίσκου κατά την εγγραφή");
        default: return QString::fromLocal8Bit(std::strerror(error_number_));
    }
}

bool ReplacingFile::make_named(unsigned mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = final_path_ + random_suffix();
        // Armed before the file exists: a signal right after its creation
        // still finds its name.
        armed_ = arm(name);
        temporary_name_ = name;
        fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0) return true;
        const int error = errno;
        release_name();
        if (error != EEXIST) return fail(Fault::System, error);
    }
    return fail(Fault::System, EEXIST);
}

bool ReplacingFile::open_for_replacing() {
    if (isOpen() || fd_ >= 0) return false;
    fault_ = Fault::None;
    error_number_ = 0;
    committed_ = false;

    // The ordinary file that is meant: links followed one by one, as the
    // system would, down to a file that is not a link or does not exist.
    QByteArray path = QFile::encodeName(target_);
    if (path.isEmpty()) return fail(Fault::System, ENOENT);
    struct stat st {};
    bool exists = false;
    for (int depth = 0;; ++depth) {
        if (depth == 40) return fail(Fault::System, ELOOP);
        if (::lstat(path.constData(), &st) != 0) {
            if (errno != ENOENT) return fail(Fault::System, errno);
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            break;
        }
        QByteArray link(static_cast<qsizetype>(st.st_size > 0 ? st.st_size : 4095) + 1, '\0');
        const ssize_t n = ::readlink(path.constData(), link.data(), static_cast<std::size_t>(link.size()));
        if (n < 0) return fail(Fault::System, errno);
        if (n >= link.size()) return fail(Fault::System, ENAMETOOLONG);
        link.truncate(n);
        path = link.startsWith('/') ? link : folder_of(path) + '/' + link;
    }
    if (exists) {
        if (!S_ISREG(st.st_mode)) return fail(Fault::NotOrdinaryFile);
        if (::access(path.constData(), W_OK) != 0) return fail(Fault::System, errno);
    }
    final_path_ = path;
    // A new file gets what the user's umask allows; an existing one keeps
    // its permissions, set once the file is no longer open to others.
    const unsigned mode = exists ? 0600 : 0666;

    if (temporary_ == Temporary::AnonymousWherePossible)
        fd_ = ::open(folder_of(final_path_).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd_ < 0 && !make_named(mode)) return false;
    if (exists && ::fchmod(fd_, st.st_mode & 07777) != 0) {
        const int error = errno;
        discard();
        return fail(Fault::System, error);
    }
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ReplacingFile::write_out(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(Fault::System, errno);
        }
        if (n == 0) return fail(Fault::System, ENOSPC);
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReplacingFile::flush_pending() {
    const bool ok = write_out(pending_.constData(), static_cast<std::size_t>(pending_.size()));
    pending_.clear();
    return ok;
}

qint64 ReplacingFile::readData(char*, qint64) { return -1; }

qint64 ReplacingFile::writeData(const char* data, qint64 size) {
    if (failed() || fd_ < 0) return -1;
    if (pending_.size() + size > kPendingLimit && !flush_pending()) return -1;
    if (size >= kPendingLimit) {
        if (!write_out(data, static_cast<std::size_t>(size))) return -1;
    } else {
        pending_.append(data, static_cast<qsizetype>(size));
    }
    return size;
}

void ReplacingFile::close_descriptor() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool ReplacingFile::commit() {
    if (!isOpen() || fd_ < 0) return false;
    QIODevice::close();
    const auto give_up = [this](bool = false) {
        discard();
        return false;
    };
    if (failed() || !flush_pending()) return give_up();
    // Written through to the disk before it takes the old file's place: a
    // crash just after must not leave an empty file under the old name.
    if (::fsync(fd_) != 0 && errno != EINVAL) return give_up(fail(Fault::System, errno));

    if (temporary_name_.isEmpty()) {
        // An anonymous file gets a name of its own first; from then on a
        // signal must remove it like any named one.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        bool linked = false;
        for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
            const QByteArray name = final_path_ + random_suffix();
            armed_ = arm(name);
            temporary_name_ = name;
            linked = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
            if (!linked) {
                const int error = errno;
                release_name();
                if (error != EEXIST) return give_up(fail(Fault::System, error));
            }
        }
        if (!linked) return give_up(fail(Fault::System, EEXIST));
    }
    if (::close(fd_) != 0) {
        fd_ = -1;
        return give_up(fail(Fault::System, errno));
    }
    fd_ = -1;
    if (::rename(temporary_name_.constData(), final_path_.constData()) != 0) return give_up(fail(Fault::System, errno));
    release_name();
    committed_ = true;
    return true;
}

void ReplacingFile::discard() {
    if (isOpen()) QIODevice::close();
    close_descriptor();
    pending_.clear();
    if (!temporary_name_.isEmpty()) ::unlink(temporary_name_.constData());
    release_name();
}

void ReplacingFile::release_name() {
    if (armed_) disarm();
    armed_ = false;
    temporary_name_.clear();
}

}  // namespace diathlasi
