#pragma once
// A file written beside its target and put in the target's place only when
// complete: until commit() the old file stays as it was, and whatever goes
// wrong (a full disk, a signal) leaves no half-written file behind.
//
// Only an ordinary file is replaced. A link is followed and the file it
// leads to is written, the link kept; a target that is anything else (a
// folder, a pipe, a device) is refused before anything is written.
//
// The new contents go into an anonymous file where the file system has them,
// so that even a killed program leaves nothing; elsewhere into a file named
// `target.XXXXXX`. While a named file exists, SIGTERM, SIGINT and SIGHUP
// remove it before ending the program as they would have. One such file is
// looked after at a time, which is all the program ever writes at once.

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace diathlasi {

class ReplacingFile : public QIODevice {
    Q_OBJECT
public:
    enum class Temporary { AnonymousWherePossible, Named };

    explicit ReplacingFile(const QString& target, Temporary temporary = Temporary::AnonymousWherePossible);
    // Discards whatever was not committed.
    ~ReplacingFile() override;

    // Checks the target and makes the new file beside it; false, with
    // error_text(), when the target is refused or nothing can be made.
    bool open_for_replacing();
    // Puts the complete new file in the target's place; false, with the old
    // file untouched and the new one removed, when any write failed or the
    // replacing itself does.
    bool commit();
    // Throws the new file away.
    void discard();

    // Whether a write, the opening or the commit failed, and why, in the
    // interface's language.
    bool failed() const { return fault_ != Fault::None; }
    QString error_text() const;

    // The name the new file has while it is written: empty for an anonymous
    // one. For tests.
    const QByteArray& temporary_name() const { return temporary_name_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 max_size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    enum class Fault { None, NotOrdinaryFile, System };

    bool fail(Fault fault, int error_number = 0);
    bool write_out(const char* data, std::size_t size);
    bool flush_pending();
    bool make_named(unsigned mode);
    void close_descriptor();
    // Forgets the temporary name, and stops looking after it on signals.
    void release_name();

    QString target_;
    Temporary temporary_;
    QByteArray final_path_;      // the ordinary file that is replaced
    QByteArray temporary_name_;  // while a named file exists
    QByteArray pending_;         // written, not yet handed to the system
    int fd_ = -1;
    bool committed_ = false;
    bool armed_ = false;  // the signal handlers know temporary_name_
    Fault fault_ = Fault::None;
    int error_number_ = 0;
};

}  // namespace diathlasi
