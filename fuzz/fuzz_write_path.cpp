// SPDX-License-Identifier: GPL-3.0-or-later
// "Speichern" and "Speichern als HTML" under random fault plans: which system
// call fails, at which of its calls, once or from then on, after how many
// bytes of a write, with which errno. Whatever happens, the target holds the
// old content or the new one and nothing else; a success message means the
// new content is in place; a failure means the old one stayed (or, when only
// the folder's sync failed after the rename, the failure says the new one
// stands); no question without an existing file; no temporary file is left
// unless removing it was made to fail.
#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"
#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/storage/DataFile.h"
#include "mss840/storage/HtmlReport.h"
#include "mss840/storage/Notendatensatz.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;

namespace {

// The plan of the run, for the report of a fault.
QByteArray g_plan;

[[noreturn]] void fault(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_write_path: %s %s\nplan: %s\n", what, qPrintable(detail), g_plan.constData());
    std::abort();
}

enum class Call { Open, Stat, Fstat, Write, Fsync, Close, Link, Rename, Unlink, Count };

constexpr std::array kErrors = {ENOSPC, EDQUOT, EFBIG, EIO, EINTR, EACCES, EPERM, EROFS, ENOENT, EEXIST, EMFILE, EXDEV,
    EBUSY, EINVAL, ENAMETOOLONG, EAGAIN, ENOTDIR, EISDIR, ELOOP, ENOMEM};

struct Fault {
    Call call;
    int occurrence; // counted from 1
    bool persistent;
    int error;
    size_t bytes; // a write takes this many bytes, then the error follows
};

// The plan applied to the real calls.
class Plan : public SystemCalls {
public:
    std::vector<Fault> faults;
    bool unlinkFailed = false;
    bool directorySyncFailed = false;
    // A step of the writing of the last temporary file failed (not merely
    // interrupted): that attempt must not end in success.
    bool lastWriteFailed = false;

    int open(int dirFd, const char *path, int flags, mode_t mode) override
    {
        if (const Fault *f = due(Call::Open))
            return fail(f->error);
        const int fd = SystemCalls::open(dirFd, path, flags, mode);
        if (fd >= 0 && ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE)) {
            m_tempFd = fd;
            lastWriteFailed = false;
        }
        return fd;
    }
    int stat(int dirFd, const char *path, struct stat *st, int flags) override
    {
        if (const Fault *f = due(Call::Stat))
            return fail(f->error);
        return SystemCalls::stat(dirFd, path, st, flags);
    }
    int fstat(int fd, struct stat *st) override
    {
        if (const Fault *f = due(Call::Fstat))
            return fail(f->error);
        return SystemCalls::fstat(fd, st);
    }
    ssize_t write(int fd, const void *buffer, size_t count) override
    {
        if (m_pendingError) {
            const int error = m_pendingError;
            m_pendingError = 0;
            return failWriting(fd, error);
        }
        if (const Fault *f = due(Call::Write)) {
            if (f->bytes > 0 && f->bytes < count) {
                // A short write; the error, if it is not EINTR, comes with the next one.
                m_pendingError = f->error == EINTR ? 0 : f->error;
                return SystemCalls::write(fd, buffer, f->bytes);
            }
            return failWriting(fd, f->error);
        }
        return SystemCalls::write(fd, buffer, count);
    }
    int fsync(int fd) override
    {
        if (const Fault *f = due(Call::Fsync)) {
            struct stat st { };
            if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && f->error != EINTR)
                directorySyncFailed = true;
            return failWriting(fd, f->error);
        }
        return SystemCalls::fsync(fd);
    }
    int close(int fd) override
    {
        // Linux frees the descriptor whatever close reports.
        const int result = SystemCalls::close(fd);
        if (const Fault *f = due(Call::Close))
            return failWriting(fd, f->error);
        return result;
    }
    int link(int fd, int dirFd, const char *name) override
    {
        if (const Fault *f = due(Call::Link)) {
            // A name already taken is tried again with another one.
            lastWriteFailed = lastWriteFailed || f->error != EEXIST;
            return fail(f->error);
        }
        return SystemCalls::link(fd, dirFd, name);
    }
    int rename(int dirFd, const char *from, const char *to) override
    {
        if (const Fault *f = due(Call::Rename)) {
            lastWriteFailed = true;
            return fail(f->error);
        }
        return SystemCalls::rename(dirFd, from, to);
    }
    int unlink(int dirFd, const char *name) override
    {
        if (const Fault *f = due(Call::Unlink)) {
            unlinkFailed = true;
            return fail(f->error);
        }
        return SystemCalls::unlink(dirFd, name);
    }

private:
    const Fault *due(Call call)
    {
        const int n = ++m_counts[size_t(call)];
        for (const Fault &f : faults)
            if (f.call == call && (n == f.occurrence || (f.persistent && n > f.occurrence)))
                return &f;
        return nullptr;
    }
    static int fail(int error)
    {
        errno = error;
        return -1;
    }
    int failWriting(int fd, int error)
    {
        if (fd == m_tempFd && error != EINTR)
            lastWriteFailed = true;
        return fail(error);
    }

    std::array<int, size_t(Call::Count)> m_counts{};
    int m_pendingError = 0;
    int m_tempFd = -1;
};

QByteArray g_dir;
QByteArray g_target;

void clearFolder()
{
    DIR *d = ::opendir(g_dir.constData());
    if (!d)
        fault("cannot list the folder");
    while (const dirent *e = ::readdir(d)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..")
            ::unlink((g_dir + '/' + name).constData());
    }
    ::closedir(d);
}

QList<QByteArray> entries()
{
    QList<QByteArray> out;
    DIR *d = ::opendir(g_dir.constData());
    while (const dirent *e = ::readdir(d))
        if (QByteArray(e->d_name) != "." && QByteArray(e->d_name) != "..")
            out.append(QByteArray(e->d_name));
    ::closedir(d);
    return out;
}

std::optional<QByteArray> content()
{
    const int fd = ::open(g_target.constData(), O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    QByteArray data;
    char buffer[8192];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        data.append(buffer, n);
    ::close(fd);
    return data;
}

void setUp(Notenblatt &s)
{
    s.setChecked(u"NautoEin"_s, true);
    s.setText(u"EKN"_s, u"5"_s);
    Pnummer(s);
    s.setText(u"EGK1_12_1"_s, u"13"_s);
    s.setBold(u"EGK1_12_1"_s, true);
    s.setText(u"EADD"_s, QString::fromUtf8(g_target));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char pattern[] = "/tmp/fuzz_write_path-XXXXXX";
    if (!::mkdtemp(pattern))
        fault("cannot make the folder");
    g_dir = pattern;
    g_target = g_dir + "/ziel.dat";
    std::atexit([] {
        clearFolder();
        ::rmdir(g_dir.constData());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool html = input.ConsumeBool();
    const bool exists = input.ConsumeBool();
    const bool answer = input.ConsumeBool();
    Plan plan;
    const int faults = input.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < faults; ++i) {
        Fault f{};
        f.call = Call(input.ConsumeIntegralInRange(0, int(Call::Count) - 1));
        f.occurrence = input.ConsumeIntegralInRange(1, 8);
        f.error = kErrors[input.ConsumeIntegralInRange<size_t>(0, kErrors.size() - 1)];
        // A call interrupted again and again would never end; a signal comes once.
        f.persistent = input.ConsumeBool() && f.error != EINTR;
        f.bytes = input.ConsumeIntegralInRange<size_t>(0, 6000);
        plan.faults.push_back(f);
    }
    g_plan = QByteArray(html ? "report" : "save") + (exists ? " over a file" : " new") + (answer ? ", Yes" : ", No");
    for (const Fault &f : plan.faults)
        g_plan += "; call " + QByteArray::number(int(f.call)) + " #" + QByteArray::number(f.occurrence)
            + (f.persistent ? "+" : "") + " errno " + QByteArray::number(f.error) + " after "
            + QByteArray::number(qulonglong(f.bytes)) + " bytes";

    clearFolder();
    const QByteArray old = QByteArray("the old content\n").repeated(30);
    if (exists) {
        const int fd = ::open(g_target.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, old.constData(), size_t(old.size())) != old.size() || ::close(fd) != 0)
            fault("cannot write the old file");
    }

    // One sheet for all runs: saving leaves it as it is.
    static ScriptedDialogs dialogs;
    static Notenblatt sheet(dialogs);
    static const bool ready = (setUp(sheet), true);
    Q_UNUSED(ready);
    dialogs.clear();
    dialogs.answer(answer);
    const QByteArray fresh = html ? htmlReport(sheet, u"Erika"_s) : record::toByteArray(record::fromSheet(sheet));
    const QString saved =
        html ? u"Datei gespeichert, jetzt können Sie diese mit anderen Programmen öffnen."_s : u"Datei gespeichert"_s;

    std::optional<QString> failure;
    bool told = false;
    setSystemCalls(&plan);
    try {
        const SaveOutcome outcome = html ? pHTMLAusgabe(sheet, u"Erika"_s) : Pspeichern(sheet);
        if (outcome.kind == SaveOutcome::Kind::Failed)
            failure = outcome.text;
        told = outcome.written();
        if (told && outcome.text != saved)
            fault("a save written with another message:", outcome.text);
    } catch (const Failure &f) {
        failure = f.text();
    }
    setSystemCalls(nullptr);

    const std::optional<QByteArray> now = content();
    const bool isOld = exists ? now == old : !now.has_value();
    const bool isNew = now == fresh;
    if (!isOld && !isNew)
        fault("the target holds neither the old nor the new content");

    const QStringList texts = dialogs.texts();
    const bool asked = texts.contains(u"Datei schon vorhanden. Soll sie überschrieben werden?"_s);
    if (texts.contains(saved))
        fault("the save told its success itself");
    if (asked && !exists)
        fault("asked about a file that was not there");
    if (told && (failure || !isNew))
        fault("success told, but", failure.value_or(u"the target is not the new content"_s));
    if (told && plan.lastWriteFailed)
        fault("success told after a step of the last write failed");
    // Only a folder sync that failed after the rename leaves the new content
    // under a failure (that attempt says so; a retry may fail otherwise).
    if (failure && !isOld && !plan.directorySyncFailed)
        fault("a failure, but the target changed:", *failure);
    if (!failure && !told && !(asked && !answer && isOld))
        fault("neither failure nor success, and not a No");
    if (failure && !failure->contains(QString::fromUtf8(g_target)))
        fault("the failure does not name the file:", *failure);

    const qsizetype expected = now ? 1 : 0;
    if (entries().size() != expected && !plan.unlinkFailed)
        fault("a temporary file was left behind");
    return 0;
}
