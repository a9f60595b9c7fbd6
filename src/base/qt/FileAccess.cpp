// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/qt/FileAccess.h"

#include "base/Utf8.h"
#include "base/qt/Dialogs.h"
#include "base/qt/Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

// --- Paths -------------------------------------------------------------------

QString pathFromBytes(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    const std::string_view text(bytes.data(), size_t(bytes.size()));
    for (size_t i = 0; i < text.size();) {
        // The one UTF-8 decoder: overlong forms, UTF-16 surrogates and code
        // points beyond U+10FFFF are no UTF-8, their bytes are kept one by one.
        const base::Utf8Char c = base::decodeUtf8(text, i);
        if (!c.valid) {
            out += QChar(char16_t(0xDC00 + c.code));
        } else if (c.code >= 0x10000) {
            out += QChar(QChar::highSurrogate(c.code));
            out += QChar(QChar::lowSurrogate(c.code));
        } else {
            out += QChar(char16_t(c.code));
        }
        i += c.length;
    }
    return out;
}

namespace {

bool isKeptByte(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

void appendUtf8(QByteArray &out, char32_t code)
{
    std::string bytes;
    base::appendUtf8(bytes, code);
    out.append(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

QByteArray pathToBytes(QStringView path)
{
    QByteArray out;
    out.reserve(path.size());
    appendPathBytes(out, path);
    return out;
}

void appendPathBytes(QByteArray &out, QStringView path)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        if (c < 0x80) {
            out += char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < path.size() && path.at(i + 1).isLowSurrogate()) {
            appendUtf8(out, QChar::surrogateToUcs4(c, path.at(i + 1).unicode()));
            ++i;
        } else if (isKeptByte(c)) {
            out += char(c - 0xDC00);
        } else if (QChar::isSurrogate(c)) {
            appendUtf8(out, 0xFFFD); // what QFile would make of it
        } else {
            appendUtf8(out, c);
        }
    }
}

QString pathForDisplay(const QString &path)
{
    QString out = path;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < out.size() && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (QChar::isSurrogate(c))
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

// --- The seam ------------------------------------------------------------------

namespace {

SystemCalls &systemCalls()
{
    static SystemCalls real;
    return real;
}

SystemCalls *&callsInForce()
{
    static SystemCalls *calls = nullptr;
    return calls;
}

SystemCalls &sys()
{
    SystemCalls *calls = callsInForce();
    return calls ? *calls : systemCalls();
}

FileFaultHook &faultHook()
{
    static FileFaultHook hook;
    return hook;
}

bool injected(FileStep step, const QString &path)
{
    const FileFaultHook &hook = faultHook();
    return hook && hook(step, path);
}

// An injected step failure stands for a disk that reports an I/O error.
constexpr int kInjectedError = EIO;

} // namespace

int SystemCalls::open(int dirFd, const char *path, int flags, mode_t mode)
{
    return ::openat(dirFd, path, flags, mode);
}

int SystemCalls::stat(int dirFd, const char *path, struct stat *st, int flags)
{
    return ::fstatat(dirFd, path, st, flags);
}

int SystemCalls::fstat(int fd, struct stat *st)
{
    return ::fstat(fd, st);
}

ssize_t SystemCalls::read(int fd, void *buffer, size_t count)
{
    return ::read(fd, buffer, count);
}

ssize_t SystemCalls::write(int fd, const void *buffer, size_t count)
{
    return ::write(fd, buffer, count);
}

int SystemCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int SystemCalls::close(int fd)
{
    return ::close(fd);
}

int SystemCalls::rename(int dirFd, const char *from, const char *to)
{
    return ::renameat(dirFd, from, dirFd, to);
}

int SystemCalls::unlink(int dirFd, const char *name)
{
    return ::unlinkat(dirFd, name, 0);
}

int SystemCalls::link(int fd, int dirFd, const char *name)
{
    // An O_TMPFILE file is linked through its /proc entry; AT_EMPTY_PATH
    // would need a capability that an ordinary user lacks.
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, proc.constData(), dirFd, name, AT_SYMLINK_FOLLOW);
}

void setSystemCalls(SystemCalls *calls)
{
    callsInForce() = calls;
}

void setFileFaultHook(FileFaultHook hook)
{
    faultHook() = std::move(hook);
}

// --- Shared helpers ------------------------------------------------------------

namespace {

// The cause of a failed call as the user is told it; lower case, as it
// follows a colon in the failure text.
QString causeOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return u"der Datenträger ist voll"_s;
    case EFBIG:
        return u"die Datei wäre größer, als das System einer Datei erlaubt"_s;
    case EROFS:
        return u"der Datenträger ist schreibgeschützt"_s;
    case EACCES:
    case EPERM:
        return u"der Zugriff wurde verweigert"_s;
    case ENOENT:
        return u"die Datei oder ihr Ordner existiert nicht"_s;
    case ENOTDIR:
        return u"ein Teil des Pfades ist kein Ordner"_s;
    case EISDIR:
        return u"an dieser Stelle steht ein Ordner"_s;
    case ENAMETOOLONG:
        return u"der Dateiname ist zu lang"_s;
    case ELOOP:
        return u"der Pfad enthält zu viele symbolische Verknüpfungen"_s;
    case EMFILE:
    case ENFILE:
        return u"es sind zu viele Dateien geöffnet"_s;
    case ENOMEM:
        return u"der Arbeitsspeicher reicht nicht aus"_s;
    case EXDEV:
        return u"die neue Fassung liegt auf einem anderen Datenträger als die Datei"_s;
    case EBUSY:
    case ETXTBSY:
        return u"die Datei wird gerade benutzt"_s;
    case EINVAL:
        return u"der Dateiname ist unzulässig"_s;
    case EIO:
        return u"beim Zugriff auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten"_s;
    default:
        return u"ein Systemfehler ist aufgetreten (Nummer %1)"_s.arg(error);
    }
}

// A call that a signal may interrupt is simply made again.
template <typename Call> auto again(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

// A path for the system: bytes without a NUL inside (a NUL would cut it).
std::optional<QByteArray> systemPath(const QString &path)
{
    QByteArray bytes = pathToBytes(path);
    if (bytes.isEmpty() || bytes.contains('\0'))
        return std::nullopt;
    return bytes;
}

bool statPath(const QString &path, struct stat &st)
{
    const std::optional<QByteArray> bytes = systemPath(path);
    return bytes && ::stat(bytes->constData(), &st) == 0;
}

} // namespace

bool isSameExistingFile(const QString &a, const QString &b)
{
    struct stat sa { };
    struct stat sb { };
    return statPath(a, sa) && statPath(b, sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

FileKind fileKind(const QString &path)
{
    struct stat st { };
    if (!statPath(path, st))
        return FileKind::Missing;
    if (S_ISREG(st.st_mode))
        return FileKind::Regular;
    return S_ISDIR(st.st_mode) ? FileKind::Directory : FileKind::Other;
}

// --- Reading -------------------------------------------------------------------

ExistingFile::ExistingFile(QString path) : m_path(std::move(path))
{
}

ExistingFile::~ExistingFile()
{
    if (m_fd >= 0)
        sys().close(m_fd);
}

bool ExistingFile::fail(int error)
{
    if (error == 0)
        m_reason = u"das ist keine gewöhnliche Datei"_s;
    else
        m_reason = causeOf(error);
    if (m_fd >= 0) {
        sys().close(m_fd);
        m_fd = -1;
    }
    return false;
}

bool ExistingFile::open(Mode mode)
{
    if (injected(FileStep::Open, m_path))
        return fail(kInjectedError);
    const std::optional<QByteArray> path = systemPath(m_path);
    if (!path)
        return fail(m_path.isEmpty() ? ENOENT : EINVAL);
    // Only a plain file counts: a device is no data file, and some devices
    // act on being opened. Checked before the open and on the opened
    // descriptor, since the name may be given to something else in between.
    struct stat st { };
    if (sys().stat(AT_FDCWD, path->constData(), &st, 0) != 0)
        return fail(errno);
    if (!S_ISREG(st.st_mode))
        return fail(S_ISDIR(st.st_mode) ? EISDIR : 0);
    // Never waits: a named pipe swapped in opens at once and is then refused.
    const int flags = (mode == Mode::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    m_fd = again([&] { return sys().open(AT_FDCWD, path->constData(), flags, 0); });
    if (m_fd < 0)
        return fail(errno);
    if (sys().fstat(m_fd, &st) != 0)
        return fail(errno);
    if (!S_ISREG(st.st_mode))
        return fail(S_ISDIR(st.st_mode) ? EISDIR : 0);
    m_size = st.st_size;
    return true;
}

std::optional<QByteArray> ExistingFile::read(qint64 maxBytes)
{
    QByteArray data(std::max<qint64>(maxBytes, 0), Qt::Uninitialized);
    const qint64 got = readInto(data.data(), maxBytes);
    if (got < 0)
        return std::nullopt;
    data.truncate(got);
    return data;
}

qint64 ExistingFile::readInto(char *buffer, qint64 maxBytes)
{
    // A failed read leaves the file open: close() still follows it.
    if (injected(FileStep::Read, m_path)) {
        m_reason = causeOf(kInjectedError);
        return -1;
    }
    if (m_fd < 0 || maxBytes < 0)
        return -1;
    qint64 got = 0;
    while (got < maxBytes) {
        const ssize_t n = again([&] { return sys().read(m_fd, buffer + got, size_t(maxBytes - got)); });
        if (n < 0) {
            m_reason = causeOf(errno);
            return -1;
        }
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

bool ExistingFile::close()
{
    const bool fault = injected(FileStep::Close, m_path);
    if (m_fd < 0)
        return fail(EBADF);
    // Linux frees the descriptor even when close reports an error, so it is
    // never closed twice.
    const int result = sys().close(m_fd);
    const int error = errno;
    m_fd = -1;
    if (fault)
        return fail(kInjectedError);
    if (result != 0 && error != EINTR)
        return fail(error);
    return true;
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, Oversize oversize, QString *reason)
{
    const auto failed = [&](const QString &why) -> std::optional<QByteArray> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const auto tooLarge = [&] { return u"die Datei ist größer als %1 Bytes"_s.arg(maxBytes); };
    ExistingFile file(path);
    if (!file.open())
        return failed(file.reason());
    if (oversize == Oversize::Refuse && file.size() > maxBytes)
        return failed(tooLarge());
    // One byte more than allowed shows a file that grew after it was opened.
    const qint64 bound = oversize == Oversize::Refuse ? maxBytes + 1 : maxBytes;
    std::optional<QByteArray> data = file.read(bound);
    const QString readError = file.reason();
    const bool closed = file.close();
    if (!data)
        return failed(readError);
    if (!closed)
        return failed(file.reason());
    if (data->size() > maxBytes)
        return failed(tooLarge());
    return data;
}

// --- Writing -------------------------------------------------------------------

namespace {

constexpr qsizetype kNameMax = 255;
constexpr qsizetype kRandomLength = 8;
constexpr const char kTempMarker[] = ".zensoria-";
// A leftover is removed only when nobody has touched it for this long.
constexpr time_t kLeftoverAge = 60;

QByteArray randomSuffix()
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray out(kRandomLength, Qt::Uninitialized);
    for (char &c : out)
        c = kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet - 1))];
    return out;
}

bool isTemporaryOf(const QByteArray &entry, const QByteArray &prefix)
{
    if (!entry.startsWith(prefix) || entry.size() != prefix.size() + kRandomLength)
        return false;
    for (qsizetype i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry.at(i);
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Removes what killed saves of this target left behind: only a plain file of
// the temporary name, untouched for a minute and not locked by a save that is
// still writing it. Anything unexpected leaves the file where it is.
void removeLeftovers(int dirFd, const QByteArray &prefix)
{
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!isTemporaryOf(name, prefix))
            continue;
        struct stat st { };
        if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || now - st.st_mtime < kLeftoverAge)
            continue;
        const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened { };
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev
            && opened.st_ino == st.st_ino)
            ::unlinkat(dirFd, name.constData(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Follows symbolic links at the end of the path, so that a save through a
// link replaces the file it points to, not the link (a link to nothing gives
// the path where the new file goes).
std::optional<QByteArray> resolvedTarget(QByteArray path, int &error)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st { };
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n < 0 || n >= link.size()) {
            error = n < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        link.truncate(n);
        if (link.startsWith('/')) {
            path = link;
        } else {
            const qsizetype slash = path.lastIndexOf('/');
            path = slash < 0 ? link : path.left(slash + 1) + link;
        }
    }
    error = ELOOP;
    return std::nullopt;
}

} // namespace

bool isSameWriteTarget(const QString &a, const QString &b)
{
    if (isSameExistingFile(a, b))
        return true;
    // Where the writer puts each new file: the folder (by identity) and the
    // name in it, after the links at the end of the path.
    const auto place = [](const QString &path, struct stat &folder, QByteArray &name) {
        const std::optional<QByteArray> given = systemPath(path);
        int error = 0;
        const std::optional<QByteArray> target = given ? resolvedTarget(*given, error) : std::nullopt;
        if (!target)
            return false;
        const qsizetype slash = target->lastIndexOf('/');
        const QByteArray directory = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target->left(slash);
        name = target->mid(slash + 1);
        return ::stat(directory.constData(), &folder) == 0;
    };
    struct stat fa { };
    struct stat fb { };
    QByteArray na, nb;
    return place(a, fa, na) && place(b, fb, nb) && fa.st_dev == fb.st_dev && fa.st_ino == fb.st_ino && na == nb;
}

QByteArray temporaryFilePrefix(QByteArrayView name)
{
    // A long name is shortened so that the temporary name still fits.
    const qsizetype room = kNameMax - 1 - qsizetype(sizeof kTempMarker - 1) - kRandomLength;
    return '.' + name.first(std::min(name.size(), room)).toByteArray() + kTempMarker;
}

NewFile::NewFile(QString path) : m_path(std::move(path))
{
}

NewFile::~NewFile()
{
    discard();
}

void NewFile::discard()
{
    if (m_fd >= 0) {
        sys().close(m_fd);
        m_fd = -1;
    }
    if (!m_tempName.isEmpty()) {
        // If even this fails, the next save of the target removes it.
        sys().unlink(m_dirFd, m_tempName.constData());
        m_tempName.clear();
    }
    if (m_dirFd >= 0) {
        sys().close(m_dirFd);
        m_dirFd = -1;
    }
}

bool NewFile::fail(const QString &reason)
{
    m_reason = reason;
    discard();
    return false;
}

bool NewFile::failWith(int error)
{
    return fail(causeOf(error));
}

bool NewFile::create()
{
    discard();
    m_written = 0;
    if (injected(FileStep::Create, m_path))
        return failWith(kInjectedError);
    if (m_path.isEmpty())
        return fail(u"es ist kein Dateiname angegeben"_s);
    const std::optional<QByteArray> given = systemPath(m_path);
    if (!given)
        return failWith(EINVAL);
    int error = 0;
    const std::optional<QByteArray> target = resolvedTarget(*given, error);
    if (!target)
        return failWith(error);

    // What is there now: only a plain file or nothing is replaced, since the
    // rename would put a plain file in place of a folder, a named pipe or a
    // device (as root even /dev/null).
    struct stat old { };
    const bool exists = sys().stat(AT_FDCWD, target->constData(), &old, 0) == 0;
    if (!exists && errno != ENOENT)
        return failWith(errno);
    if (exists && S_ISDIR(old.st_mode))
        return failWith(EISDIR);
    if (exists && !S_ISREG(old.st_mode))
        return fail(u"an dieser Stelle steht keine gewöhnliche Datei"_s);
    if (exists && ::access(target->constData(), W_OK) != 0) {
        if (errno == EACCES || errno == EPERM)
            return fail(u"die Datei ist schreibgeschützt"_s);
        return failWith(errno);
    }

    const qsizetype slash = target->lastIndexOf('/');
    m_directory = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target->left(slash);
    m_name = target->mid(slash + 1);
    if (m_name.isEmpty() || m_name == "." || m_name == "..")
        return failWith(EISDIR);

    m_dirFd =
        again([&] { return sys().open(AT_FDCWD, m_directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (m_dirFd < 0) {
        if (errno == ENOENT) {
            const QString folder = QFileInfo(pathFromBytes(*target)).absolutePath();
            return fail(u"der Ordner „%1“ existiert nicht"_s.arg(QDir::toNativeSeparators(folder)));
        }
        return failWith(errno);
    }

    removeLeftovers(m_dirFd, temporaryFilePrefix(m_name));

    // A new file gets the usual permissions (the umask applies); a replaced
    // one keeps its own, set before anyone can see the new content.
    const mode_t mode = exists ? 0600 : 0666;
    // Written unnamed where the file system allows it, so that a save killed
    // while writing leaves nothing behind; it gets its name only when complete.
    if (::access("/proc/self/fd", X_OK) == 0) {
        m_fd = again([&] { return sys().open(m_dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); });
        if (m_fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return failWith(errno);
    }
    if (m_fd < 0) {
        m_fd = openNamed(mode);
        if (m_fd < 0)
            return failWith(errno);
    }
    // The lock tells a later save that this file is still being written. A
    // file system without locks leaves only the age to protect it.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    if (exists) {
        // Root saving a user's file keeps it the user's; where that fails it stays root's.
        if (::geteuid() == 0 && ::fchown(m_fd, old.st_uid, old.st_gid) != 0) { }
        if (::fchmod(m_fd, old.st_mode & 07777) != 0)
            return failWith(errno);
    }
    return true;
}

// A temporary file under a new name of the program's own beside the target.
int NewFile::openNamed(mode_t mode)
{
    const QByteArray prefix = temporaryFilePrefix(m_name);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = prefix + randomSuffix();
        const int fd = again([&] {
            return sys().open(m_dirFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        });
        if (fd >= 0)
            m_tempName = name;
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives the unnamed temporary file its name beside the target. It stays
// locked through the same open file, so no other save takes it for a leftover.
bool NewFile::linkNamed()
{
    const QByteArray prefix = temporaryFilePrefix(m_name);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = prefix + randomSuffix();
        if (sys().link(m_fd, m_dirFd, name.constData()) == 0) {
            m_tempName = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

bool NewFile::write(QByteArrayView data)
{
    if (injected(FileStep::Write, m_path))
        return failWith(kInjectedError);
    if (m_fd < 0)
        return fail(m_reason);
    const char *p = data.data();
    qsizetype left = data.size();
    // Beyond the process's file-size limit the kernel would not only refuse
    // the write but send SIGXFSZ, which ends a program that does not ignore
    // it: such a write is refused here before it is made.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && rlim_t(m_written + left) > limit.rlim_cur)
        return failWith(EFBIG);
    while (left > 0) {
        const ssize_t n = again([&] { return sys().write(m_fd, p, size_t(left)); });
        if (n < 0)
            return failWith(errno);
        if (n == 0)
            return failWith(ENOSPC); // nothing taken and no error: no room
        p += n;
        left -= n;
        m_written += n;
    }
    return true;
}

bool NewFile::commit()
{
    if (injected(FileStep::Commit, m_path))
        return failWith(kInjectedError);
    if (m_fd < 0)
        return fail(m_reason);
    // The content must be on the disk before the name points to it;
    // a full disk or a quota often shows only here.
    if (again([&] { return sys().fsync(m_fd); }) != 0)
        return failWith(errno);
    if (m_tempName.isEmpty() && !linkNamed())
        return failWith(errno);
    const int closed = sys().close(m_fd);
    const int closeError = errno;
    m_fd = -1;
    if (closed != 0 && closeError != EINTR)
        return failWith(closeError);
    if (sys().rename(m_dirFd, m_tempName.constData(), m_name.constData()) != 0)
        return failWith(errno);
    m_tempName.clear();
    // The new name survives a crash only once the folder is synced. Some
    // file systems cannot sync a folder at all (EINVAL): nothing to wait for.
    const int synced = again([&] { return sys().fsync(m_dirFd); });
    const int syncError = errno;
    sys().close(m_dirFd);
    m_dirFd = -1;
    if (synced != 0 && syncError != EINVAL && syncError != EROFS)
        return fail(u"die neue Fassung steht an ihrem Platz, aber nicht sicher auf dem Datenträger: %1"_s.arg(
            causeOf(syncError)));
    return true;
}

void writeNewFile(const QString &path, QByteArrayView data, const QString &what)
{
    NewFile file(path);
    if (file.create() && file.write(data) && file.commit())
        return;
    throw Failure(u"%1 „%2“ konnte nicht gespeichert werden: %3"_s.arg(what, path, file.reason()));
}

SaveOutcome saveAfterAsking(Dialogs &dialogs, const SaveRequest &request)
{
    ExistingFile probe(request.path);
    if (probe.open(request.probe)) {
        // The file is there, whatever its close reports: ask before replacing it.
        probe.close();
        if (!dialogs.ask(u"Datei schon vorhanden. Soll sie überschrieben werden?"_s, u"Überschreiben"_s))
            return {SaveOutcome::Kind::Declined, {}};
        try {
            writeNewFile(request.path, request.data, request.what);
            return {SaveOutcome::Kind::Written, request.savedMessage};
        } catch (const Failure &) {
            // one more attempt below, as after a failed probe
        }
    }
    // The last attempt: what fails here is the outcome.
    try {
        writeNewFile(request.path, request.data, request.what);
    } catch (const Failure &f) {
        return {SaveOutcome::Kind::Failed, f.text()};
    }
    return {SaveOutcome::Kind::Written, request.savedMessage};
}

} // namespace zensoria
