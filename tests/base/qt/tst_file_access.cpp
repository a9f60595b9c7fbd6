// SPDX-License-Identifier: GPL-3.0-or-later
// The file access under real failures: a full disk, a file-size limit, a
// read-only target, a save killed half-way, a named pipe swapped in before
// the open, names that are not UTF-8. The disk faults are real: a tiny tmpfs
// and a read-only mount where the tests may mount (as root), a limit set with
// setrlimit in a child process. Where a real fault cannot be had, the seam of
// system calls makes the very call fail.

#include "RealFaults.h"
#include "mss840/storage/SheetFixture.h"

#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"
#include "mss840/storage/DataFile.h"
#include "mss840/storage/Notendatensatz.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria;
using namespace zensoria::mss840;
using testing::Mount;
using testing::removeTree;

namespace {

// 31 bytes repeated 20 times, 620 in all: text that neither operation writes, so a later
// comparison shows whether the old file was touched.
const QByteArray kOld = QByteArray("the file that was there before\n").repeated(20);
const QString kAskText = u"Datei schon vorhanden. Soll sie überschrieben werden?"_s;
const QString kSaved = u"Datei gespeichert"_s;
const QString kLoadError = u"Die Datei konnte nicht geladen werden! Bitte überprüfen Sie den Pfad"_s;

QByteArray bytesOf(const QString &path)
{
    return pathToBytes(path);
}

// A folder listing, the folder given as text.
QList<QByteArray> entries(const QString &dir)
{
    return testing::entries(bytesOf(dir));
}

// What an operation did, as seen from outside.
struct Outcome {
    bool failed = false;
    QString failure; // the text for the standard error report
    QStringList dialogs;
};

// Runs one operation on a freshly filled sheet whose path field names the target. "save" stores
// the record and any other name writes the HTML page. A Failure is caught and kept as text, so the
// caller can check it together with the dialogs shown.
Outcome runOperation(const QString &operation, const QString &file, bool answer)
{
    ScriptedDialogs d;
    Notenblatt s(d);
    fixture::fill(s);
    s.setText(u"EADD"_s, file);
    // Drops what filling the sheet may have logged, so that the outcome holds the dialogs of the
    // operation alone.
    d.clear();
    d.answer(answer);
    Outcome out;
    try {
        if (operation == u"save")
            fixture::tell(s, Pspeichern(s));
        else
            fixture::tell(s, pHTMLAusgabe(s, u"Erika"_s));
    } catch (const Failure &f) {
        out.failed = true;
        out.failure = f.text();
    }
    out.dialogs = d.texts();
    return out;
}

// The operation in a child process under a file-size limit, as `ulimit -f`
// sets it, with SIGXFSZ ignored so that the write fails instead of the
// process dying. Returns nothing when the child did not report back.
std::optional<Outcome> runLimited(const QString &operation, const QString &file, bool answer, rlim_t limit)
{
    // The child cannot hand its Outcome back through memory, so it sends it as bytes through this
    // pipe. The file-size limit applies to files and leaves the pipe usable.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // The default action of SIGXFSZ ends the process. Ignored, it lets the write return EFBIG,
        // which is the error the code under test has to report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are set alike. They hold for the child alone, so the parent can go
        // on writing its files of any size.
        const rlimit r{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
        const Outcome o = runOperation(operation, file, answer);
        // The report is a list of fields separated by byte 0x1F: "1" or "0", the failure text,
        // then one field per dialog. A failed save that asked one question gives three fields.
        QByteArray report = QByteArray(o.failed ? "1" : "0") + '\x1f' + o.failure.toUtf8();
        for (const QString &t : o.dialogs)
            report += '\x1f' + t.toUtf8();
        // A report cut short must not be taken for a full one, so the child exits with 0 only if
        // the whole of it was written. It leaves with _exit so that the exit handlers and output
        // buffers copied from the parent do not run a second time.
        const bool sent = ::write(pipeFds[1], report.constData(), size_t(report.size())) == report.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeFds[1]);
    QByteArray report;
    char buffer[4096];
    // Reads until the end of the stream, which comes once no write end is open any more; that is
    // why the parent has closed its own copy first. Reading before waitpid also keeps a child with
    // a long report from blocking on a full pipe while the parent waits for it.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was killed, or that could not send its report, gives no outcome; the caller
    // then fails on the empty optional.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const QList<QByteArray> parts = report.split('\x1f');
    Outcome out;
    out.failed = parts.value(0) == "1";
    out.failure = QString::fromUtf8(parts.value(1));
    // The failure text has its field even when it is empty, so the dialogs start at index 2 in
    // either case.
    for (qsizetype i = 2; i < parts.size(); ++i)
        out.dialogs.append(QString::fromUtf8(parts.at(i)));
    return out;
}

// Makes the chosen call fail for a target in the seam's hands.
class FailingCall : public SystemCalls {
public:
    // The step that is to fail. None lets the steps through, apart from the interrupted and short
    // writes counted below.
    enum class Call { None, UnnamedFile, Write, Fsync, DirectoryFsync, Close, Rename, Link };
    Call call = Call::None;
    int error = 0;
    int shortWrites = 0; // writes that take only one byte
    int interrupted = 0; // calls that first report EINTR

    ssize_t write(int fd, const void *buffer, size_t count) override
    {
        // The order of these checks matters: interruptions come first, then the fault, then short
        // writes. With three interruptions and Call::Write, calls one to three report EINTR, the
        // fourth takes at most 10 bytes and the fifth fails with `error`.
        if (interrupted > 0) {
            --interrupted;
            errno = EINTR;
            return -1;
        }
        if (call == Call::Write) {
            // the first bytes go to the disk, then the disk fails
            const ssize_t n = SystemCalls::write(fd, buffer, std::min<size_t>(count, 10));
            // The fault is spent here and `next` carries it over to the following write. Without
            // the reset the writer would be given 10 bytes at a time and never meet the error.
            call = Call::None;
            next = true;
            return n;
        }
        if (next) {
            next = false;
            errno = error;
            return -1;
        }
        // A write of a single byte cannot be made shorter, so it passes without using up the
        // count.
        if (shortWrites > 0 && count > 1) {
            --shortWrites;
            return SystemCalls::write(fd, buffer, 1);
        }
        return SystemCalls::write(fd, buffer, count);
    }
    int fsync(int fd) override
    {
        struct stat st { };
        ::fstat(fd, &st);
        // The file and its folder are synced through the same call, so the kind of descriptor
        // tells which of the two steps is meant.
        const Call which = S_ISDIR(st.st_mode) ? Call::DirectoryFsync : Call::Fsync;
        if (call == which) {
            errno = error;
            return -1;
        }
        return SystemCalls::fsync(fd);
    }
    int close(int fd) override
    {
        // The type has to be read before the close, as the descriptor is invalid afterwards.
        struct stat st { };
        ::fstat(fd, &st);
        const int result = SystemCalls::close(fd); // Linux frees it whatever is reported
        // Restricted to regular files, so that closing the folder's descriptor does not trigger
        // the fault meant for the file.
        if (call == Call::Close && S_ISREG(st.st_mode)) {
            errno = error;
            return -1;
        }
        return result;
    }
    int open(int dirFd, const char *path, int flags, mode_t mode) override
    {
        // O_TMPFILE contains the bits of O_DIRECTORY. A plain test for a non-zero result would
        // also hit the opening of a folder, so the full mask is compared.
        if (call == Call::UnnamedFile && (flags & O_TMPFILE) == O_TMPFILE) {
            errno = error;
            return -1;
        }
        return SystemCalls::open(dirFd, path, flags, mode);
    }
    int link(int fd, int dirFd, const char *name) override
    {
        if (call == Call::Link) {
            errno = error;
            return -1;
        }
        return SystemCalls::link(fd, dirFd, name);
    }
    int rename(int dirFd, const char *from, const char *to) override
    {
        if (call == Call::Rename) {
            errno = error;
            return -1;
        }
        return SystemCalls::rename(dirFd, from, to);
    }

private:
    // True between the partial write and the one that fails after it.
    bool next = false;
};

} // namespace

// Lets the enum be a column of a data table and be fetched again with QFETCH.
Q_DECLARE_METATYPE(FailingCall::Call)
Q_DECLARE_METATYPE(zensoria::Oversize)

class TestFileAccess : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Gives an empty folder of that name. What an earlier row left there is removed first, because
    // the tests compare complete listings.
    QString folder(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        removeTree(bytesOf(path));
        QDir().mkpath(path);
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // The path tests leave names that are not UTF-8 behind, so the tree is removed by its bytes.
    void cleanupTestCase() { removeTree(bytesOf(m_dir.path())); }
    // Runs after each data row, also when a check has left the test early. The seam may then still
    // point to an object on the stack of the finished test, so it has to be reset here.
    void cleanup()
    {
        setSystemCalls(nullptr);
        setFileFaultHook({});
    }

    // --- real disk faults ---

    void aFailedWriteLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("exists");
        // The dialogs expected in full and in order. A failed operation shows at most the question
        // about overwriting, so a success message would break the comparison.
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<QString>("cause");

        const QStringList asked{kAskText};
        for (const char *op : {"save", "html"}) {
            const QString operation = QString::fromLatin1(op);
            QTest::addRow("%s over a file, disk full", op)
                << u"full"_s << operation << true << asked << u"der Datenträger ist voll"_s;
            QTest::addRow("%s, new file, disk full", op)
                << u"full"_s << operation << false << QStringList() << u"der Datenträger ist voll"_s;
            QTest::addRow("%s over a file, file-size limit", op)
                << u"limit"_s << operation << true << asked << u"die Datei wäre größer"_s;
            QTest::addRow("%s, new file, file-size limit", op)
                << u"limit"_s << operation << false << QStringList() << u"die Datei wäre größer"_s;
            // The probe of the save wants to write: on a read-only disk the file
            // counts as absent and no question comes. The report's probe only reads.
            QTest::addRow("%s over a file, read-only mount", op)
                << u"read-only mount"_s << operation << true << (operation == u"save" ? QStringList() : asked)
                << u"der Datenträger ist schreibgeschützt"_s;
            QTest::addRow("%s, new file, read-only folder", op)
                << u"read-only folder"_s << operation << false << QStringList() << u"der Zugriff wurde verweigert"_s;
        }
    }
    void aFailedWriteLeavesTheOldFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, operation);
        QFETCH(bool, exists);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, cause);

        const QString base = folder(u"fault"_s);
        QString dir = base;
        // Undone by its destructor on every way out of the test, including a skip or a failed
        // check; otherwise the mount would still cover the folder when the next row clears it.
        Mount mount;
        if (fault == u"full") {
            const QString problem = mount.tmpfs(bytesOf(base), 64 * 1024);
            if (!problem.isEmpty())
                QSKIP(qPrintable(problem));
        }
        const QString file = dir + u"/ziel.dat"_s;
        // The old file has to be there before the disk is filled and before the read-only view is
        // made, since neither would let it be written afterwards.
        if (exists)
            QVERIFY(fixture::writeAll(file, kOld));
        if (fault == u"full")
            testing::fillUp(bytesOf(dir));
        if (fault == u"read-only mount") {
            // The same folder is shown a second time at `view`, read-only. The old file was
            // written through `base`, and the operation then reaches it through `view`.
            const QString view = folder(u"view"_s);
            const QString problem = mount.bind(bytesOf(base), bytesOf(view), true);
            if (!problem.isEmpty())
                QSKIP(qPrintable(problem));
            dir = view;
        }
        if (fault == u"read-only folder") {
            // Permission bits do not hold root back, so the write would succeed and the row would
            // test nothing.
            if (::geteuid() == 0)
                QSKIP("root writes into read-only folders; the read-only mount stands for it");
            QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
        }
        const QString target = dir + u"/ziel.dat"_s;
        // Taken after the fault is set up, so the filler file of the full disk is part of both
        // listings.
        const QList<QByteArray> before = entries(dir);

        std::optional<Outcome> o;
        if (fault == u"limit")
            o = runLimited(operation, target, true, 100);
        else
            o = runOperation(operation, target, true);
        // Comes before the checks, since a failing one returns at once and would leave a folder
        // whose content cannot be removed. On the read-only mount the call has no effect, which is
        // why its result is not looked at.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(o);
        QCOMPARE(o->dialogs, dialogs); // no success message after a failure
        QVERIFY(o->failed);
        // The message has to name both the file as the user gave it and the cause, so that it can
        // be acted on.
        QVERIFY2(o->failure.contains(target) && o->failure.contains(cause), qPrintable(o->failure));
        if (exists)
            QCOMPARE(fixture::readAll(target), kOld);
        else
            QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(entries(dir), before); // nothing left beside it
    }

    // --- every step checked, through the seam ---

    void everyWriteStepIsChecked_data()
    {
        // Each row breaks one step of a save. `cause` decides whether a failure is expected at
        // all, and `replaced` which content the target must have afterwards; the two are
        // independent, as the row for the folder's fsync shows.
        QTest::addColumn<FailingCall::Call>("call");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("cause"); // empty: the save succeeds
        QTest::addColumn<bool>("replaced");
        using C = FailingCall::Call;
        QTest::newRow("write stops half-way") << C::Write << ENOSPC << u"der Datenträger ist voll"_s << false;
        QTest::newRow("write, quota") << C::Write << EDQUOT << u"der Datenträger ist voll"_s << false;
        QTest::newRow("write, file-size limit") << C::Write << EFBIG << u"die Datei wäre größer"_s << false;
        QTest::newRow("fsync of the file") << C::Fsync << EIO << u"Ein-/Ausgabefehler"_s << false;
        QTest::newRow("close of the file") << C::Close << EIO << u"Ein-/Ausgabefehler"_s << false;
        QTest::newRow("rename") << C::Rename << EXDEV << u"auf einem anderen Datenträger"_s << false;
        QTest::newRow("naming the temporary file") << C::Link << ENOSPC << u"der Datenträger ist voll"_s << false;
        // After the rename the new content is in place; that it may not
        // survive a crash is still a failure, and it says so.
        QTest::newRow("fsync of the folder") << C::DirectoryFsync << EIO << u"steht an ihrem Platz"_s << true;
        // EINVAL here means that the file system cannot sync a folder, so unlike EIO it must not
        // turn a finished save into a failure.
        QTest::newRow("fsync of the folder not supported") << C::DirectoryFsync << EINVAL << QString() << true;
        QTest::newRow("short and interrupted writes") << C::None << 0 << QString() << true;
        // A file system without unnamed files: a named temporary file instead.
        QTest::newRow("no unnamed files") << C::UnnamedFile << EOPNOTSUPP << QString() << true;
        // Counterpart of the row above: a full disk is no reason to fall back to a named temporary
        // file, so the error has to come through.
        QTest::newRow("no room for an unnamed file")
            << C::UnnamedFile << ENOSPC << u"der Datenträger ist voll"_s << false;
    }
    void everyWriteStepIsChecked()
    {
        QFETCH(FailingCall::Call, call);
        QFETCH(int, error);
        QFETCH(QString, cause);
        QFETCH(bool, replaced);

        const QString dir = folder(u"seam"_s);
        const QString file = dir + u"/ziel.html"_s;
        QVERIFY(fixture::writeAll(file, kOld));
        FailingCall calls;
        calls.call = call;
        calls.error = error;
        // Set for the fault rows too, so the writer has to repeat after EINTR and go on after a
        // short count in each of them. Without a fault, three calls are interrupted, five take one
        // byte each, and the next is offered the rest: 645 of the 650 bytes.
        calls.shortWrites = 5;
        calls.interrupted = 3;
        setSystemCalls(&calls);
        // The last attempt alone, so that the one fault decides.
        bool failed = false;
        try {
            writeNewFile(file, QByteArray("new content\r\n").repeated(50), u"Die HTML-Seite"_s);
        } catch (const Failure &f) {
            failed = true;
            // A row with an empty cause must not get here, so the check fails for it whatever the
            // text says.
            QVERIFY2(!cause.isEmpty() && f.text().contains(cause), qPrintable(f.text()));
        }
        setSystemCalls(nullptr);
        // Catches the opposite case: an expected failure that was never thrown.
        QCOMPARE(failed, !cause.isEmpty());
        QCOMPARE(fixture::readAll(file), replaced ? QByteArray("new content\r\n").repeated(50) : kOld);
        // The target alone may be left, so a temporary file has to be gone after a failed close,
        // link or rename as well.
        QCOMPARE(entries(dir), QList<QByteArray>{"ziel.html"});
    }

    // A save over a file keeps its permissions.
    void aReplacedFileKeepsItsPermissions()
    {
        const QString dir = folder(u"mode"_s);
        const QString file = dir + u"/ziel.dat"_s;
        QVERIFY(fixture::writeAll(file, kOld));
        QVERIFY(::chmod(bytesOf(file).constData(), 0640) == 0);
        const Outcome o = runOperation(u"save"_s, file, true);
        QVERIFY2(!o.failed, qPrintable(o.failure));
        struct stat st { };
        QVERIFY(::stat(bytesOf(file).constData(), &st) == 0);
        // st_mode also holds the file type; the mask leaves the permission bits with setuid,
        // setgid and sticky.
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QCOMPARE(fixture::readAll(file).size(), record::kSize);
    }

    // A save through a symbolic link replaces the file it points to and
    // leaves the link in place; a link to nothing yet gets its file.
    void aSaveThroughALinkReplacesItsFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("to a file") << true;
        QTest::newRow("to nothing yet") << false;
    }
    void aSaveThroughALinkReplacesItsFile()
    {
        QFETCH(bool, exists);
        const QString dir = folder(u"link"_s);
        QDir().mkpath(dir + u"/daten"_s);
        const QString real = dir + u"/daten/abi.dat"_s;
        if (exists)
            QVERIFY(fixture::writeAll(real, kOld));
        // The link's target is relative and counts from the folder of the link, not from the
        // working directory, so the save has to resolve it that way.
        QVERIFY(QFile::link(u"daten/abi.dat"_s, dir + u"/verweis.dat"_s));
        const Outcome o = runOperation(u"save"_s, dir + u"/verweis.dat"_s, true);
        QVERIFY2(!o.failed, qPrintable(o.failure));
        // The question about overwriting depends on the file behind the link: a link to nothing
        // yet is saved without asking.
        const QStringList told = exists ? QStringList{kAskText, kSaved} : QStringList{kSaved};
        QCOMPARE(o.dialogs, told);
        QVERIFY(QFileInfo(dir + u"/verweis.dat"_s).isSymLink());
        QCOMPARE(fixture::readAll(real).size(), record::kSize);
        // The folder of the real file must hold nothing else, so no temporary file may stay there
        // either.
        QCOMPARE(entries(dir + u"/daten"_s), QList<QByteArray>{"abi.dat"});
    }

    // --- a save killed half-way ---

    // A kill cannot be caught. While the content is written the temporary
    // file has no name, so nothing stays; killed after it got its name and
    // before the rename, the save leaves a file that the next save of the
    // same target removes a minute later.
    void aKilledSaveLeavesOnlyWhatTheNextSaveRemoves_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("leftover");
        QTest::newRow("while writing") << u"write"_s << false;
        QTest::newRow("before the rename") << u"rename"_s << true;
    }
    void aKilledSaveLeavesOnlyWhatTheNextSaveRemoves()
    {
        QFETCH(QString, when);
        QFETCH(bool, leftover);
        const QString dir = folder(u"killed"_s);
        const QString file = dir + u"/abi.dat"_s;
        QVERIFY(fixture::writeAll(file, kOld));

        // SIGKILL ends the whole process, so the save runs in a child and the parent looks at what
        // is left on the disk.
        const pid_t child = ::fork();
        if (child == 0) {
            struct Killer : SystemCalls {
                bool atRename = false;
                ssize_t write(int fd, const void *buffer, size_t count) override
                {
                    if (atRename)
                        return SystemCalls::write(fd, buffer, count);
                    // Half of the content reaches the temporary file before the process dies, so
                    // the old file would show damage if the save wrote into it directly.
                    SystemCalls::write(fd, buffer, count / 2);
                    ::raise(SIGKILL);
                    return -1;
                }
                int rename(int, const char *, const char *) override
                {
                    ::raise(SIGKILL);
                    return -1;
                }
            } killer;
            // One of two moments is chosen: if false, the first write kills the process; if true,
            // the writes go through and the kill comes when the finished file is about to take the
            // target's name.
            killer.atRename = when == u"rename";
            setSystemCalls(&killer);
            runOperation(u"save"_s, file, true);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // A child that ended normally never reached the chosen call, so the row would have proved
        // nothing.
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QCOMPARE(fixture::readAll(file), kOld);
        const QList<QByteArray> left = entries(dir);
        QCOMPARE(left.size(), leftover ? 2 : 1);
        if (!leftover)
            return;
        const QByteArray name = left.first(); // ".abi.dat.zensoria-…" sorts first
        QVERIFY2(name.startsWith(temporaryFilePrefix("abi.dat")), name.constData());

        // Sets the leftover's times back by two minutes instead of waiting until it is old enough
        // to be removed.
        const timespec old[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
        QVERIFY(::utimensat(AT_FDCWD, bytesOf(dir).append('/').append(name).constData(), old, 0) == 0);
        const Outcome o = runOperation(u"save"_s, file, true);
        QVERIFY2(!o.failed, qPrintable(o.failure));
        QCOMPARE(entries(dir), QList<QByteArray>{"abi.dat"});
        QCOMPARE(fixture::readAll(file).size(), record::kSize);
    }

    void leftoversThatMayStillBeInUseStay_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("age"); // seconds since last written
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("removed");
        // The part after the prefix is eight characters, lower-case letters and digits. The rows
        // below change one condition at a time: age, lock, target, length of that part, and case.
        const QByteArray ours = temporaryFilePrefix("abi.dat") + "k3j9x0qa";
        QTest::newRow("old, unlocked") << ours << 120 << false << true;
        QTest::newRow("young: another save may be starting") << ours << 5 << false << false;
        QTest::newRow("old, locked: another save is writing") << ours << 120 << true << false;
        // The target's name here is a beginning of the saved one. A comparison that is too loose
        // would take the leftover for one of abi.dat.
        QTest::newRow("of another target") << temporaryFilePrefix("abi.da") + "k3j9x0qa" << 120 << false << false;
        QTest::newRow("not of the program's pattern")
            << temporaryFilePrefix("abi.dat") + "k3j9x0q" << 120 << false << false;
        QTest::newRow("upper case is not ours") << temporaryFilePrefix("abi.dat") + "K3J9X0QA" << 120 << false << false;
    }
    void leftoversThatMayStillBeInUseStay()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, age);
        QFETCH(bool, locked);
        QFETCH(bool, removed);
        const QString dir = folder(u"leftovers"_s);
        const QByteArray path = bytesOf(dir) + '/' + name;
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "half", 4), ssize_t(4));
        // flock belongs to the open file description, so the save meets this lock when it opens
        // the file itself, even though both happen in one process.
        if (locked)
            QVERIFY(::flock(fd, LOCK_EX) == 0);
        // Set after the write, which would otherwise bring the modification time back to now.
        const timespec when[2] = {{::time(nullptr) - age, 0}, {::time(nullptr) - age, 0}};
        QVERIFY(::futimens(fd, when) == 0);

        // The descriptor stays open across the save, because closing it would release the lock
        // that the row is about.
        const Outcome o = runOperation(u"save"_s, dir + u"/abi.dat"_s, true);
        ::close(fd);
        QVERIFY2(!o.failed, qPrintable(o.failure));
        QCOMPARE(QFileInfo::exists(QFile::decodeName(path)), !removed);
    }

    // --- reading ---

    // A named pipe that takes the file's place between the check and the
    // open must neither hang the load nor be read as the record. The pipe has
    // a writer and holds a record, so a load that took it would show.
    void aPipeSwappedInIsRefused_data()
    {
        QTest::addColumn<bool>("beforeTheCheck");
        QTest::newRow("between the check and the open") << false;
        QTest::newRow("before the check") << true;
    }
    void aPipeSwappedInIsRefused()
    {
        QFETCH(bool, beforeTheCheck);
        const QString dir = folder(u"swap"_s);
        const QString file = dir + u"/abi.dat"_s;
        ScriptedDialogs d;
        Notenblatt s(d);
        fixture::fill(s);
        s.setText(u"EADD"_s, file);
        const QByteArray record = record::toByteArray(record::fromSheet(s));
        QVERIFY(fixture::writeAll(file, record));
        // The sheet now differs from the record on the disk. Had the load taken the record from
        // the pipe, this field would change back and the snapshots would differ.
        s.setText(u"ELK1N"_s, u"Französisch"_s);
        d.clear();
        const auto before = fixture::snapshot(s);

        struct Swapper : SystemCalls {
            QByteArray target;
            QByteArray content;
            bool beforeCheck = false;
            int writer = -1;
            void swap()
            {
                // Both overrides may call this, but the swap happens once: a swap at the check
                // must not be repeated at the open.
                if (writer >= 0)
                    return;
                ::unlink(target.constData());
                ::mkfifo(target.constData(), 0600);
                // Opened for reading and writing, a pipe on Linux does not wait for another side.
                // The descriptor also stays a writer, so a plain reader would see no end of the
                // stream.
                writer = ::open(target.constData(), O_RDWR | O_NONBLOCK);
                (void)!::write(writer, content.constData(), size_t(content.size()));
            }
            int stat(int dirFd, const char *path, struct stat *st, int flags) override
            {
                // Compares the bytes of the path, so calls for the folder or other files pass
                // through untouched.
                if (beforeCheck && target == path)
                    swap();
                return SystemCalls::stat(dirFd, path, st, flags);
            }
            int open(int dirFd, const char *path, int flags, mode_t mode) override
            {
                if (target == path)
                    swap();
                return SystemCalls::open(dirFd, path, flags, mode);
            }
        } swapper;
        swapper.target = bytesOf(file);
        // The zeros after the record make sure that a reader asking for more than one record is
        // still served from the pipe.
        swapper.content = record + QByteArray(8192, '\0');
        swapper.beforeCheck = beforeTheCheck;
        setSystemCalls(&swapper);
        fixture::tell(s, PLaden(s));
        setSystemCalls(nullptr);
        ::close(swapper.writer);

        // One error message and no other dialog: the refusal is the same as for any file that
        // cannot be loaded.
        QCOMPARE(d.texts(), QStringList{kLoadError});
        QCOMPARE(fixture::difference(before, fixture::snapshot(s)), QString());
    }

    void readRegularFileReadsWithABound_data()
    {
        QTest::addColumn<QString>("path"); // relative to the test folder, or absolute
        QTest::addColumn<qint64>("size");  // of the plain file made at the path; -1: none
        QTest::addColumn<Oversize>("oversize");
        QTest::addColumn<qint64>("read"); // bytes returned; -1: refused
        QTest::addColumn<QString>("reason");
        // The limit is 100 bytes in each row. Sizes 100 and 101 sit on either side of it: the
        // first is read whole, the second refused, or cut to its start under ReadStart.
        QTest::newRow("smaller") << u"a"_s << qint64(10) << Oversize::Refuse << qint64(10) << QString();
        QTest::newRow("exactly the limit") << u"a"_s << qint64(100) << Oversize::Refuse << qint64(100) << QString();
        QTest::newRow("larger, refused") << u"a"_s << qint64(101) << Oversize::Refuse << qint64(-1)
                                         << u"größer als 100 Bytes"_s;
        QTest::newRow("larger, its start") << u"a"_s << qint64(5000) << Oversize::ReadStart << qint64(100) << QString();
        QTest::newRow("missing") << u"fehlt"_s << qint64(-1) << Oversize::Refuse << qint64(-1) << u"existiert nicht"_s;
        QTest::newRow("a folder") << u"."_s << qint64(-1) << Oversize::Refuse << qint64(-1) << u"Ordner"_s;
        // A device would deliver bytes without end.
        QTest::newRow("a device") << u"/dev/zero"_s << qint64(-1) << Oversize::ReadStart << qint64(-1)
                                  << u"keine gewöhnliche Datei"_s;
    }
    void readRegularFileReadsWithABound()
    {
        QFETCH(QString, path);
        QFETCH(qint64, size);
        QFETCH(Oversize, oversize);
        QFETCH(qint64, read);
        QFETCH(QString, reason);
        const QString dir = folder(u"read"_s);
        const QString file = path.startsWith(u'/') ? path : dir + u'/' + path;
        // The pattern gives 6000 bytes, enough for the largest row of 5000. It does not consist of
        // one repeated byte, so a start read from the wrong offset would show. Rows with size -1
        // make no file.
        const QByteArray content = QByteArray("0123456789").repeated(600).left(size < 0 ? 0 : size);
        if (size >= 0)
            QVERIFY(fixture::writeAll(file, content));
        QString why;
        const std::optional<QByteArray> data = readRegularFile(file, 100, oversize, &why);
        QCOMPARE(data.has_value(), read >= 0);
        if (data)
            QCOMPARE(*data, content.left(read));
        else
            QVERIFY2(why.contains(reason), qPrintable(why));
    }

    // --- names that are not UTF-8 ---

    void pathsKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("plain") << QByteArray("abi.dat") << true;
        QTest::newRow("umlaut") << QByteArray("J\xc3\xbcrgen.dat") << true;
        QTest::newRow("beyond 16 bits") << QByteArray("\xf0\x9f\x98\x80.dat") << true;
        QTest::newRow("a Latin-1 byte") << QByteArray("r\xff.html") << false;
        // E2 opens a sequence of three bytes, but the third is missing.
        QTest::newRow("cut sequence") << QByteArray("r\xe2\x82.html") << false;
        // C0 AF is an overlong form of "/". A decoder that accepted it would turn one name into a
        // folder and a file.
        QTest::newRow("overlong slash") << QByteArray("r\xc0\xaf.html") << false;
        QTest::newRow("encoded surrogate") << QByteArray("r\xed\xa0\x80.html") << false;
        // F4 90 80 80 would stand for U+110000, the first value after the end of Unicode.
        QTest::newRow("beyond U+10FFFF") << QByteArray("r\xf4\x90\x80\x80.html") << false;
        // ED B3 BF is the encoding of the surrogate U+DCFF. The three bytes have to come back as
        // three, not merged into a single byte FF.
        QTest::newRow("what looks like a kept byte") << QByteArray("r\xed\xb3\xbf.html") << false;
    }
    void pathsKeepTheirBytes()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, utf8);
        const QString path = pathFromBytes(name);
        // The rule for every name, valid or not: turning the bytes into text and back changes
        // nothing.
        QCOMPARE(pathToBytes(path), name);
        if (utf8)
            QCOMPARE(path, QString::fromUtf8(name));
        else
            QVERIFY(pathForDisplay(path).contains(QChar::ReplacementCharacter));

        // Written and read back under exactly that name, and no other.
        const QString dir = folder(u"names"_s);
        // Folder and name are joined as bytes and converted as one path, so the name takes the
        // same way through the conversion as a path from outside.
        writeNewFile(pathFromBytes(bytesOf(dir) + '/' + name), "content", u"Die Datei"_s);
        QCOMPARE(entries(dir), QList<QByteArray>{name});
        QCOMPARE(readRegularFile(pathFromBytes(bytesOf(dir) + '/' + name), 100), std::optional<QByteArray>("content"));
    }
};

QTEST_GUILESS_MAIN(TestFileAccess)
#include "tst_file_access.moc"
