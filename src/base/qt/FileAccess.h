// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <sys/types.h>

namespace zensoria {

class Dialogs;

// --- Paths -----------------------------------------------------------------

// A file name on Linux is bytes, not text. So that a name that is not valid
// UTF-8 still reaches the file system exactly as it was given, each byte of
// an invalid sequence travels inside a QString as the lone surrogate
// U+DC80 .. U+DCFF and becomes that byte again on the way out. Valid names
// convert as QFile would convert them.
QString pathFromBytes(QByteArrayView bytes);
QByteArray pathToBytes(QStringView path);
// The same appended to `out`.
void appendPathBytes(QByteArray &out, QStringView path);
// For showing a path: each byte that pathFromBytes kept apart as U+FFFD.
QString pathForDisplay(const QString &path);

// True when both paths name existing files and these are one and the same
// file (device and inode), however they are reached: symbolic links, hard
// links, "..", a second mount of the same folder.
bool isSameExistingFile(const QString &a, const QString &b);

// True when a new file written to either path (through NewFile) would be the
// same file: the same existing file, or the same name in the same folder
// once the links at the end of the paths and in their folders are followed,
// also for files that do not exist yet (a dangling link, a linked folder).
bool isSameWriteTarget(const QString &a, const QString &b);

enum class FileKind { Missing, Regular, Directory, Other };
// What is at the path, following symbolic links.
FileKind fileKind(const QString &path);

// --- The seam of system calls ------------------------------------------------

// Every system call of the file access below goes through the one instance
// in force. The default passes straight to the system; a test derives from
// it and makes a real call fail (a write that stops after some bytes with
// ENOSPC, a rename with EXDEV), or does something between two calls.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;
    virtual int open(int dirFd, const char *path, int flags, mode_t mode);
    virtual int stat(int dirFd, const char *path, struct stat *st, int flags);
    virtual int fstat(int fd, struct stat *st);
    virtual ssize_t read(int fd, void *buffer, size_t count);
    virtual ssize_t write(int fd, const void *buffer, size_t count);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(int dirFd, const char *from, const char *to);
    virtual int unlink(int dirFd, const char *name);
    // Gives the unnamed (O_TMPFILE) file open as `fd` the name `name` in the folder.
    virtual int link(int fd, int dirFd, const char *name);
};
// nullptr puts the system's own calls back.
void setSystemCalls(SystemCalls *calls);

// The steps of every file access of the data file and the HTML report.
enum class FileStep { Open, Create, Read, Write, Commit, Close };

// Asked before each step; answering true makes the step fail as a disk would.
// The coarse companion of SystemCalls: tests use it to walk every step of the
// question-and-retry sequence.
using FileFaultHook = std::function<bool(FileStep step, const QString &path)>;
void setFileFaultHook(FileFaultHook hook); // an empty hook removes it

// --- Reading -------------------------------------------------------------------

// An existing plain file, opened for reading or for reading and writing
// (nothing is written through it then: it only shows that the file may be
// written). Opening never creates a file, never waits (a named pipe swapped
// in at the last moment does not hang it) and accepts nothing but a plain
// file: the opened descriptor itself is checked.
class ExistingFile {
public:
    enum class Mode { Read, ReadWrite };
    explicit ExistingFile(QString path);
    ~ExistingFile();
    ExistingFile(const ExistingFile &) = delete;
    ExistingFile &operator=(const ExistingFile &) = delete;

    bool open(Mode mode = Mode::Read);
    // The size when it was opened.
    qint64 size() const { return m_size; }
    // At most `maxBytes` from the start; nothing when reading fails.
    std::optional<QByteArray> read(qint64 maxBytes);
    // The same into `buffer`, which holds at least `maxBytes`: the number of
    // bytes read (fewer only at the end of the file), -1 when reading fails.
    qint64 readInto(char *buffer, qint64 maxBytes);
    bool close();
    // Why the failed step failed, in German.
    QString reason() const { return m_reason; }

private:
    bool fail(int error);

    QString m_path;
    int m_fd = -1;
    qint64 m_size = 0;
    QString m_reason;
};

// What readRegularFile does with a file larger than its limit.
enum class Oversize { Refuse, ReadStart };

// The content of a plain file of at most `maxBytes` bytes (or, with
// ReadStart, its first `maxBytes`), read without waiting and with a bound.
// On failure nothing, and `reason` (when given) says why, in German.
std::optional<QByteArray> readRegularFile(
    const QString &path, qint64 maxBytes, Oversize oversize = Oversize::Refuse, QString *reason = nullptr);

// --- Writing -------------------------------------------------------------------

// A file written anew: into a temporary file beside it, synced, then renamed
// over the target and the folder synced. Until commit() succeeds an old file
// at the path stays byte for byte as it was; whatever fails is reported. The
// temporary file is unnamed while it is written (O_TMPFILE, where the file
// system has it), so a save killed then leaves nothing; before the rename it
// is named ".<name>.zensoria-XXXXXXXX" and locked. What a save killed just
// then leaves is thus recognisable, and the next save of the same target
// removes it once it is unlocked and older than a minute.
class NewFile {
public:
    explicit NewFile(QString path);
    ~NewFile(); // drops the temporary file unless committed
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    bool create();
    bool write(QByteArrayView data);
    bool commit();
    // Why the failed step failed, in German.
    QString reason() const { return m_reason; }

private:
    bool fail(const QString &reason);
    bool failWith(int error);
    void discard();
    int openNamed(mode_t mode);
    bool linkNamed();

    QString m_path;
    QByteArray m_directory; // where the target and the temporary file live
    QByteArray m_name;      // the target's name in it
    QByteArray m_tempName;
    int m_dirFd = -1;
    int m_fd = -1;
    qint64 m_written = 0;
    QString m_reason;
};

// The prefix of the temporary files of a target called `name`.
QByteArray temporaryFilePrefix(QByteArrayView name);

// create, write, commit; throws Failure "<what> „<path>“ konnte nicht
// gespeichert werden: <reason>" when a step fails.
void writeNewFile(const QString &path, QByteArrayView data, const QString &what);

// What a save came to. The caller tells the user: the success message when
// the file was written, nothing when the replacement was declined, the
// standard error report with the reason when the last attempt failed.
struct SaveOutcome {
    enum class Kind { Written, Declined, Failed };
    Kind kind = Kind::Written;
    QString text; // Written: the success message; Failed: why, in German

    bool written() const { return kind == Kind::Written; }
};

// The one save sequence of "Speichern" and "Speichern als HTML": probe the
// path (opened as `probe` asks), on an existing file ask whether to replace
// it and stop on No (Declined); write (Written, with `savedMessage`). A
// failed probe counts as no file. A failed write after Yes gets one more
// attempt; what that last attempt fails with is the outcome's reason.
struct SaveRequest {
    QString path;
    QByteArray data;
    QString what; // "Die Datei", "Die HTML-Seite"
    QString savedMessage;
    ExistingFile::Mode probe = ExistingFile::Mode::Read;
};
SaveOutcome saveAfterAsking(Dialogs &dialogs, const SaveRequest &request);

} // namespace zensoria
