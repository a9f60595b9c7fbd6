// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFixture.h"

#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"
#include "mss840/storage/DataFile.h"
#include "mss840/storage/Notendatensatz.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
#endif

using namespace zensoria;
using namespace zensoria::mss840;
using fixture::difference;
using fixture::snapshot;
using Kind = ScriptedDialogs::Kind;
using Entry = ScriptedDialogs::Entry;
using Steps = QList<FileStep>;

// QTest::addColumn and QFETCH carry a FileStep through Qt's meta-type system, which this macro
// makes it known to. It specialises a Qt template, so it has to stand at global scope, outside the
// namespaces and ahead of the first use in a table.
Q_DECLARE_METATYPE(FileStep)

namespace {

// Fails the occurrences first..last (counted from 1) of one step.
struct Injection {
    FileStep step = FileStep::Open;
    int first = 0; // 0: nothing fails
    // Inclusive: 1 to 1 fails a single occurrence and lets a retry succeed, 1 to kAlways fails the
    // retry as well.
    int last = 0;
    Steps seen;
    // Counts occurrences of the chosen step only. Other steps leave it alone, and with first at 0
    // it stays 0.
    int count = 0;

    // True makes the step fail. With step Create and the range 1 to 1, the first Create raises
    // count to 1 and fails; the second raises it to 2, past last, and goes through.
    bool operator()(FileStep s, const QString &)
    {
        // Recorded before the decision, so a failing step is in the list too: the row "save: open"
        // expects its failed Open at the front.
        seen.append(s);
        if (s != step || first == 0)
            return false;
        ++count;
        return count >= first && count <= last;
    }
};

// Stands for "no end". The step lists below hold at most two occurrences of one kind, so a range
// up to this number covers each retry.
constexpr int kAlways = 1000;

// The expected dialogs are compared as whole entries, text and title, and in order. A changed
// wording in the program has to be changed here as well.
const Entry kAsk{Kind::Ask, u"Datei schon vorhanden. Soll sie überschrieben werden?"_s, u"Überschreiben"_s};
const Entry kSaved{Kind::Message, u"Datei gespeichert"_s, {}};
const Entry kHtmlSaved{
    Kind::Message, u"Datei gespeichert, jetzt können Sie diese mit anderen Programmen öffnen."_s, {}};
const Entry kLoadError{
    Kind::ErrorBox, u"Die Datei konnte nicht geladen werden! Bitte überprüfen Sie den Pfad"_s, u"Fehler bei Laden"_s};

// 20 lines of 31 bytes, 620 in all. It does not begin like the report, so a file left alone cannot
// pass for a new page.
const QByteArray kOld = QByteArray("the file that was there before\n").repeated(20);

// The three file operations under test, by the name the test tables use.
void runOperation(const QString &operation, Notenblatt &s)
{
    // The type of the outcome picks the tell() overload. A failed save or report leaves here as a
    // thrown Failure, a refused load as an error box. The path comes from the sheet's EADD text,
    // so the caller sets that first. A name other than "save" or "load" runs the report.
    if (operation == u"save")
        fixture::tell(s, Pspeichern(s));
    else if (operation == u"load")
        fixture::tell(s, PLaden(s));
    else
        fixture::tell(s, pHTMLAusgabe(s, u"Erika"_s));
}

} // namespace

// Runs save, load and HTML report against a real temporary directory and compares three things:
// the dialogs shown, whether a Failure was thrown, and what is at the path afterwards. The first
// test makes single file steps fail through the fault hook; the other two use a write-protected
// file and a named pipe with no hook set. The tests share the directory and list all of its files,
// so each must leave it without files of its own for the next.
class TestFileFaults : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // A failed check in initTestCase keeps Qt Test from running the test functions, so no path is
    // built from an unusable directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Runs after each table row, also when a check has left the test function early. The hook
    // refers to a local Injection of that function and must not outlive it.
    void cleanup() { setFileFaultHook({}); }

    // One row is one fault: step, first and last say what fails, the remaining columns what must
    // come of it. With first at 0 nothing fails and the step named in the row has no effect.
    void everyStepFailsAsTheUserIsTold_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<FileStep>("step");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<Steps>("steps"); // what the access did, in order
        QTest::addColumn<QList<Entry>>("dialogs");
        QTest::addColumn<bool>("failure");   // ends in the standard error report
        QTest::addColumn<QString>("result"); // "old", "new", "none"

        using S = FileStep;
        // The look at the path before writing. When its Open fails there is nothing to close, so
        // those rows have a lone Open in its place.
        const Steps probe{S::Open, S::Close};
        // A retry starts again at Create, never at the step that failed.
        const Steps write{S::Create, S::Write, S::Commit};
        const Steps load{S::Open, S::Read, S::Close};

        // Saving over an existing file, answer Yes. A file that does not
        // open counts as absent; a failed first write gets one more attempt.
        QTest::newRow("save: clean") << "save" << true << true << S::Open << 0 << 0 << probe + write
                                     << QList<Entry>{kAsk, kSaved} << false << "new";
        QTest::newRow("save: open") << "save" << true << true << S::Open << 1 << 1 << Steps{S::Open} + write
                                    << QList<Entry>{kSaved} << false << "new";
        // A failing close does not undo what the probe found: the file still counts as present and
        // the question is still asked.
        QTest::newRow("save: close of the probe") << "save" << true << true << S::Close << 1 << 1 << probe + write
                                                  << QList<Entry>{kAsk, kSaved} << false << "new";
        QTest::newRow("save: create once")
            << "save" << true << true << S::Create << 1 << 1 << probe + Steps{S::Create} + write
            << QList<Entry>{kAsk, kSaved} << false << "new";
        // Traced: Open, Close, then Create and a failing Write, then a full Create, Write, Commit.
        // The user sees one question and one success message and learns nothing of the first
        // attempt.
        QTest::newRow("save: write once")
            << "save" << true << true << S::Write << 1 << 1 << probe + Steps{S::Create, S::Write} + write
            << QList<Entry>{kAsk, kSaved} << false << "new";
        QTest::newRow("save: commit once") << "save" << true << true << S::Commit << 1 << 1 << probe + write + write
                                           << QList<Entry>{kAsk, kSaved} << false << "new";
        QTest::newRow("save: create always")
            << "save" << true << true << S::Create << 1 << kAlways << probe + Steps{S::Create, S::Create}
            << QList<Entry>{kAsk} << true << "old";
        // Both attempts stop at Write, so no Commit appears and the old file keeps its content
        // although the answer was Yes.
        QTest::newRow("save: write always")
            << "save" << true << true << S::Write << 1 << kAlways
            << probe + Steps{S::Create, S::Write, S::Create, S::Write} << QList<Entry>{kAsk} << true << "old";
        QTest::newRow("save: commit always") << "save" << true << true << S::Commit << 1 << kAlways
                                             << probe + write + write << QList<Entry>{kAsk} << true << "old";
        // Answer No: nothing is written, whatever the probe's close says.
        QTest::newRow("save, No: clean") << "save" << true << false << S::Open << 0 << 0 << probe << QList<Entry>{kAsk}
                                         << false << "old";
        QTest::newRow("save, No: close of the probe")
            << "save" << true << false << S::Close << 1 << 1 << probe << QList<Entry>{kAsk} << false << "old";
        // No file yet: no question, one attempt, nothing left behind.
        QTest::newRow("save, new: clean") << "save" << false << false << S::Open << 0 << 0 << Steps{S::Open} + write
                                          << QList<Entry>{kSaved} << false << "new";
        // The fault would hit a second Create too, but the step list has only one. With no earlier
        // file there is no second attempt.
        QTest::newRow("save, new: create") << "save" << false << false << S::Create << 1 << kAlways
                                           << Steps{S::Open, S::Create} << QList<Entry>{} << true << "none";
        QTest::newRow("save, new: write") << "save" << false << false << S::Write << 1 << kAlways
                                          << Steps{S::Open, S::Create, S::Write} << QList<Entry>{} << true << "none";
        QTest::newRow("save, new: commit") << "save" << false << false << S::Commit << 1 << kAlways
                                           << Steps{S::Open} + write << QList<Entry>{} << true << "none";

        // Loading: any failing step is the error box, the sheet unchanged.
        QTest::newRow("load: clean") << "load" << true << false << S::Open << 0 << 0 << load << QList<Entry>{} << false
                                     << "old";
        // After a failed Open there is neither a Read nor a Close.
        QTest::newRow("load: open") << "load" << true << false << S::Open << 1 << 1 << Steps{S::Open}
                                    << QList<Entry>{kLoadError} << false << "old";
        // The file is closed even though the read failed, hence the full list of three steps.
        QTest::newRow("load: read") << "load" << true << false << S::Read << 1 << 1 << load << QList<Entry>{kLoadError}
                                    << false << "old";
        // Here the whole content was read before the fault, and the load is still refused. The
        // sheet may therefore be changed only after the close has succeeded.
        QTest::newRow("load: close") << "load" << true << false << S::Close << 1 << 1 << load
                                     << QList<Entry>{kLoadError} << false << "old";

        // The HTML report over an existing file, answer Yes.
        QTest::newRow("html: clean") << "html" << true << true << S::Open << 0 << 0 << probe + write
                                     << QList<Entry>{kAsk, kHtmlSaved} << false << "new";
        QTest::newRow("html: open") << "html" << true << true << S::Open << 1 << 1 << Steps{S::Open} + write
                                    << QList<Entry>{kHtmlSaved} << false << "new";
        QTest::newRow("html: close of the probe") << "html" << true << true << S::Close << 1 << 1 << probe + write
                                                  << QList<Entry>{kAsk, kHtmlSaved} << false << "new";
        QTest::newRow("html: create once")
            << "html" << true << true << S::Create << 1 << 1 << probe + Steps{S::Create} + write
            << QList<Entry>{kAsk, kHtmlSaved} << false << "new";
        QTest::newRow("html: write always")
            << "html" << true << true << S::Write << 1 << kAlways
            << probe + Steps{S::Create, S::Write, S::Create, S::Write} << QList<Entry>{kAsk} << true << "old";
        QTest::newRow("html: commit always") << "html" << true << true << S::Commit << 1 << kAlways
                                             << probe + write + write << QList<Entry>{kAsk} << true << "old";
        QTest::newRow("html, No: close of the probe")
            << "html" << true << false << S::Close << 1 << 1 << probe << QList<Entry>{kAsk} << false << "old";
        QTest::newRow("html, new: create") << "html" << false << false << S::Create << 1 << kAlways
                                           << Steps{S::Open, S::Create} << QList<Entry>{} << true << "none";
        // Ends with "none", so the directory is empty after the last row. The listings in the
        // tests further down expect only their own file; a row added after this one has to end the
        // same way.
        QTest::newRow("html, new: commit") << "html" << false << false << S::Commit << 1 << kAlways
                                           << Steps{S::Open} + write << QList<Entry>{} << true << "none";
    }
    void everyStepFailsAsTheUserIsTold()
    {
        QFETCH(QString, operation);
        QFETCH(bool, exists);
        QFETCH(bool, answer);
        QFETCH(FileStep, step);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(Steps, steps);
        QFETCH(QList<Entry>, dialogs);
        QFETCH(bool, failure);
        QFETCH(QString, result);

        const QString file = m_dir.filePath(u"ziel.dat"_s);
        // The rows share one path, and the row before may have left its file there. A missing file
        // only makes remove() return false, which does not matter here.
        QFile::remove(file);
        ScriptedDialogs d;
        Notenblatt s(d);
        fixture::fill(s);
        s.setText(u"EADD"_s, file);
        // Taken before the load branch below alters the sheet. It is the content a save must
        // produce, and for a load the content the file is given.
        const QByteArray record = record::toByteArray(record::fromSheet(s));
        // What is at the path before: for a load the sheet's own record, so
        // that a clean load changes little and a failed one must change nothing.
        const QByteArray old = operation == u"load" ? record : kOld;
        if (exists)
            QVERIFY(fixture::writeAll(file, old));
        if (operation == u"load") {
            // A sheet that a load would visibly change.
            s.setChecked(u"CBBLL"_s, true);
            s.setBold(u"EGK1_12_1"_s, true);
            s.setText(u"ELK1N"_s, u"Französisch"_s);
        }
        d.clear();
        d.answer(answer);
        // Taken after the changes above, so a difference found later can only come from the
        // operation.
        const auto before = snapshot(s);

        Injection injection{step, first, last, {}, 0};
        // The lambda refers to the local object. A hook holding its own copy would collect the
        // steps there, and injection.seen would still be empty at the comparison.
        setFileFaultHook([&](FileStep st, const QString &p) { return injection(st, p); });
        bool failed = false;
        try {
            runOperation(operation, s);
        } catch (const Failure &f) {
            failed = true;
            QVERIFY2(f.text().contains(file), qPrintable(f.text()));
        }
        // Taken out before the results are checked. The check inside the catch block can return
        // earlier; cleanup() covers that case.
        setFileFaultHook({});

        // Compares the exact order, so an additional attempt, a skipped close or a needless probe
        // shows up even when the file and the dialogs are right.
        QCOMPARE(injection.seen, steps);
        QCOMPARE(d.log(), dialogs);
        QCOMPARE(failed, failure);
        if (result == u"old")
            QCOMPARE(fixture::readAll(file), old);
        else if (result == u"none")
            QVERIFY(!QFileInfo::exists(file));
        else if (operation == u"save")
            QCOMPARE(fixture::readAll(file), record);
        else
            QVERIFY(fixture::readAll(file).startsWith("<html><head><title>Abiturnoten von Erika</title>"));
        // Never a temporary file left beside it.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
            result == u"none" ? QStringList() : QStringList{u"ziel.dat"_s});
        // The only dialog a load row expects is the error box, so a list that is not empty means a
        // refused load.
        if (operation == u"load" && !dialogs.isEmpty())
            QCOMPARE(difference(before, snapshot(s)), QString());
        // The sheet said "Französisch" just before. Only a load that really took over the record
        // brings "Englisch" back.
        if (operation == u"load" && dialogs.isEmpty())
            QCOMPARE(s.text(u"ELK1N"_s), u"Englisch"_s);
    }

    // A write-protected file loads (the load only reads), is never replaced,
    // and a save that cannot write says why. Root may write anyway, so only
    // an ordinary user sees the protection.
    void aWriteProtectedFile_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QList<Entry>>("dialogs");
        QTest::addColumn<bool>("failure");
        // The probe of the save wants to write, so the file counts as absent
        // and the one attempt fails without a question.
        QTest::newRow("save") << "save" << true << QList<Entry>{} << true;
        // The probe of the report only reads: the question, then two attempts.
        QTest::newRow("html, Yes") << "html" << true << QList<Entry>{kAsk} << true;
        QTest::newRow("html, No") << "html" << false << QList<Entry>{kAsk} << false;
        // The answer has no effect in this row, as a load asks nothing.
        QTest::newRow("load") << "load" << false << QList<Entry>{} << false;
    }
    void aWriteProtectedFile()
    {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0)
            QSKIP("root writes to write-protected files");
#endif
        QFETCH(QString, operation);
        QFETCH(bool, answer);
        QFETCH(QList<Entry>, dialogs);
        QFETCH(bool, failure);
        const QString file = m_dir.filePath(u"geschuetzt.dat"_s);
        // A row that ended early can leave the file read-only, and on some platforms such a file
        // cannot be removed. Both results are ignored because usually there is no file.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(file);

        ScriptedDialogs d;
        Notenblatt s(d);
        fixture::fill(s);
        s.setText(u"EADD"_s, file);
        // The record is made while the sheet still says "Englisch"; the text changes only after
        // the file is written, so a successful load can be told from one that did nothing.
        const QByteArray old = operation == u"load" ? record::toByteArray(record::fromSheet(s)) : kOld;
        QVERIFY(fixture::writeAll(file, old));
        // Comes after writeAll(), which needs write access itself.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        s.setText(u"ELK1N"_s, u"Französisch"_s);
        d.clear();
        d.answer(answer);

        bool failed = false;
        try {
            runOperation(operation, s);
        } catch (const Failure &f) {
            failed = true;
            QVERIFY2(f.text().contains(file), qPrintable(f.text()));
            // Reached by the two rows that expect a failure. The text has to give the protection
            // as the reason, not just the path.
            QVERIFY2(f.text().contains(u"schreibgeschützt"_s), qPrintable(f.text()));
        }

        QCOMPARE(d.log(), dialogs);
        QCOMPARE(failed, failure);
        QCOMPARE(fixture::readAll(file), old);
        // Shows that neither a temporary file nor the "ziel.dat" of the test before is left in the
        // directory.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"geschuetzt.dat"_s});
        if (operation == u"load")
            QCOMPARE(s.text(u"ELK1N"_s), u"Englisch"_s);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(file);
    }

    // A named pipe at the path is no data file: the load refuses it, the save
    // and the report fail without a question and leave the pipe in place. The
    // pipe holds a record and more and has a writer, so code that took it for
    // a file would read it or replace it here instead of waiting.
    void aNamedPipeIsNeitherReadNorReplaced_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QList<Entry>>("dialogs");
        QTest::addColumn<bool>("failure");
        QTest::newRow("load") << "load" << QList<Entry>{kLoadError} << false;
        QTest::newRow("save") << "save" << QList<Entry>{} << true;
        QTest::newRow("html") << "html" << QList<Entry>{} << true;
    }
    void aNamedPipeIsNeitherReadNorReplaced()
    {
#ifndef Q_OS_UNIX
        QSKIP("named pipes of this kind exist on Unix only");
#else
        QFETCH(QString, operation);
        QFETCH(QList<Entry>, dialogs);
        QFETCH(bool, failure);
        const QString file = m_dir.filePath(u"pipe"_s);
        QFile::remove(file);
        // mkfifo() fails when something is already at the path, hence the removal just before.
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        // Read and write end in one, so that opening the other end does not wait.
        const int writer = ::open(QFile::encodeName(file).constData(), O_RDWR | O_NONBLOCK);
        QVERIFY(writer >= 0);

        ScriptedDialogs d;
        Notenblatt s(d);
        fixture::fill(s);
        s.setText(u"EADD"_s, file);
        // The record comes first, so a load reading from the pipe would find valid data at once.
        // The 32768 zero bytes behind it make the content longer than a record.
        const QByteArray content = record::toByteArray(record::fromSheet(s)) + QByteArray(32 * 1024, '\0');
        // The descriptor does not block, so content too large for the pipe's buffer would give a
        // short count here and fail the test instead of hanging it.
        QCOMPARE(::write(writer, content.constData(), size_t(content.size())), ssize_t(content.size()));
        s.setText(u"ELK1N"_s, u"Französisch"_s);
        d.clear();
        const auto before = snapshot(s);

        bool failed = false;
        try {
            runOperation(operation, s);
        } catch (const Failure &f) {
            failed = true;
            QVERIFY2(f.text().contains(file), qPrintable(f.text()));
        }
        ::close(writer);

        QCOMPARE(d.log(), dialogs);
        QCOMPARE(failed, failure);
        // Holds for save and report as well, which must not alter the sheet when they fail.
        QCOMPARE(difference(before, snapshot(s)), QString());
        struct stat st { };
        // lstat() looks at the entry itself, so a symbolic link put in the pipe's place would not
        // pass as a pipe.
        QVERIFY(::lstat(QFile::encodeName(file).constData(), &st) == 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        // Qt lists pipes only with QDir::System; without that flag the list would be empty.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{u"pipe"_s});
        QFile::remove(file);
#endif
    }
};

// Starts without a GUI application, which is enough because ScriptedDialogs stands in for real
// windows.
QTEST_GUILESS_MAIN(TestFileFaults)
#include "tst_file_faults.moc"
