// SPDX-License-Identifier: GPL-3.0-or-later
// zensoria-auswertung with --csv, --ausgabe and --uebersicht, driven as a
// black box on the fixture class: the bytes it writes are the class table's
// own, a failing file keeps its row, and a wrong mix of options writes nothing.

#include "batch/ClassRows.h"
#include "classoverview/ClassCsv.h"
#include "classoverview/OverviewPage.h"

#include "ClassFixture.h"
#include "cli/ProgramRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::testing;

namespace {

} // namespace

// Runs the evaluation program as a child process in a temporary folder and compares its output
// byte for byte with what this process computes from the same files. initTestCase fills the folder
// with the fixture and evaluates each file once into m_rows. The tests then start the program
// through run() and pass those rows to classCsv() or overviewPage() for the expected bytes. The
// folder is shared by the tests, so each one writes to file names of its own. Exit status 0, 1 or
// 2 tells a good run, a failed file or write, and a refused call apart.
class TestClassCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void csvOnStandardOutput();
    void csvIntoAFile();
    void csvFileNotWritable();
    void overviewBesideEachOutput_data();
    void overviewBesideEachOutput();
    void csvWithHtmlReport();
    void lostCsvIsAFailure();
    void wrongMix_data();
    void wrongMix();
    void namesKeepEveryCharacter_data();
    void namesKeepEveryCharacter();

private:
    QString path(const QString &file) const { return m_dir.filePath(file); }
    // The row expected for one fixture file, found by the file's position in classFixtureFiles().
    // This holds only while m_rows has the same order and length. A name outside the fixture gives
    // index -1, which at() does not accept.
    const classoverview::ClassRow &row(const QString &file) const
    {
        return m_rows.at(classFixtureFiles().indexOf(file));
    }
    // The program works inside the fixture folder, so tests can pass bare file names and the
    // output shows them without the temporary path.
    ProgramRun run(const QStringList &arguments) const { return runAuswertung(arguments, m_dir.path()); }

    QTemporaryDir m_dir;
    QList<classoverview::ClassRow> m_rows;
};

// Qt Test runs this before the other slots, and a failed check here skips them all, so they can
// count on the files and rows being there.
void TestClassCommandLine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFileInfo::exists(QString::fromUtf8(ZENSORIA_AUSWERTUNG)));
    QVERIFY(writeClassFixture(m_dir.path()));
    // The pipe is the target in the last two rows of wrongMix_data. Opening a pipe for writing
    // normally waits for a reader, so a program that failed to refuse it could hang.
    QVERIFY(::mkfifo(QFile::encodeName(path(u"tabelle.fifo"_s)).constData(), 0600) == 0);
    // The rows as the same evaluation gives them in this process.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // The current folder is now the fixture folder, so the rows are evaluated under the same bare
    // names the program is given. Appending in list order is what row() relies on.
    for (const QString &file : classFixtureFiles())
        m_rows.append(batch::evaluateClassRow(file));
}

void TestClassCommandLine::csvOnStandardOutput()
{
    const ProgramRun r = run(QStringList{u"--csv"_s} + classFixtureFiles());
    // The unreadable file and the stopped run make the status 1, as with text.
    QCOMPARE(r.exitCode, 1);
    // Files that could not be evaluated are reported in their table rows, so standard error stays
    // empty although the status is 1.
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.out, classoverview::classCsv(m_rows));
}

void TestClassCommandLine::csvIntoAFile()
{
    // An older file stands at the target. The comparison below would fail if its three bytes
    // survived or the table were appended to them.
    QFile old(path(u"klasse.csv"_s));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
    old.close();

    // Files in the order given, both rule sets in one table.
    const ProgramRun r =
        run({u"--csv"_s, u"--ausgabe=klasse.csv"_s, u"anna.dat"_s, u"kaputt.dat"_s, u"hanna.json"_s, u"emil.dat"_s});
    // kaputt.dat alone makes the status 1, and its row still stands second in the table.
    // hanna.json before emil.dat is not alphabetical, so a program that sorted its arguments would
    // be caught.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(fileBytes(path(u"klasse.csv"_s)),
        classoverview::classCsv({row(u"anna.dat"_s), row(u"kaputt.dat"_s), row(u"hanna.json"_s), row(u"emil.dat"_s)}));
    // The pattern also matches hidden files and longer names that begin with klasse.csv, so a
    // temporary file left behind under such a name would show up here.
    QCOMPARE(
        QDir(m_dir.path()).entryList({u"klasse.csv*"_s}, QDir::Files | QDir::Hidden), QStringList{u"klasse.csv"_s});
}

void TestClassCommandLine::csvFileNotWritable()
{
    // The target's folder does not exist. The call itself is well formed, so the status is 1 and
    // not the 2 of a wrong mix, and the folder must not be created just to make the write succeed.
    const ProgramRun r = run({u"--csv"_s, u"--ausgabe"_s, u"fehlt/klasse.csv"_s, u"anna.dat"_s});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(
        r.err.startsWith("zensoria-auswertung: Die CSV-Tabelle „fehlt/klasse.csv“ konnte nicht gespeichert werden"),
        r.err.constData());
    QVERIFY(!QFileInfo::exists(path(u"fehlt"_s)));
}

void TestClassCommandLine::overviewBesideEachOutput_data()
{
    QTest::addColumn<QStringList>("output");
    QTest::newRow("Text") << QStringList{};
    QTest::newRow("JSON") << QStringList{u"--json"_s};
    QTest::newRow("CSV") << QStringList{u"--csv"_s};
}

void TestClassCommandLine::overviewBesideEachOutput()
{
    QFETCH(QStringList, output);
    // One page per output format: "uebersicht .html" for text, "uebersicht --json.html" for JSON.
    // A row can therefore not pass on a page that an earlier row wrote.
    const QString page = u"uebersicht %1.html"_s.arg(output.join(QString()));
    // The same call without the page is the yardstick for both output streams, so this test needs
    // no knowledge of the text or JSON format.
    const ProgramRun alone = run(output + classFixtureFiles());
    const ProgramRun r = run(output + QStringList{u"--uebersicht"_s, page} + classFixtureFiles());
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, alone.err);
    // Standard output stays what it is without the page.
    QCOMPARE(r.out, alone.out);
    // The page is the same whichever format goes to standard output, since every row is compared
    // with the one page built from m_rows.
    QCOMPARE(fileBytes(path(page)), classoverview::overviewPage(m_rows));
}

void TestClassCommandLine::csvWithHtmlReport()
{
    // The report goes to its own file while the table keeps standard output to itself. This is
    // checked once for a .dat file and once for a JSON document.
    const ProgramRun r = run({u"--csv"_s, u"--html"_s, u"bernd.html"_s, u"Bernd BLL.dat"_s});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, classoverview::classCsv({row(u"Bernd BLL.dat"_s)}));
    QVERIFY(fileBytes(path(u"bernd.html"_s)).startsWith("<html><head><title>Abiturnoten von Ihr Name</title>"));

    const ProgramRun today = run({u"--csv"_s, u"--html"_s, u"fiona.html"_s, u"fiona.json"_s});
    QCOMPARE(today.exitCode, 0);
    QCOMPARE(today.out, classoverview::classCsv({row(u"fiona.json"_s)}));
    // C3 9F is the letter ß in UTF-8, so the name must reach the report as UTF-8 bytes and not as
    // an HTML entity.
    QVERIFY(fileBytes(path(u"fiona.html"_s)).contains("Fiona Gau\xC3\x9F"));
}

void TestClassCommandLine::lostCsvIsAFailure()
{
    // A full disk behind standard output: the table never arrived.
    QProcess p;
    // QProcess is used directly here because standard output has to be redirected. Writes to
    // /dev/full fail as on a full disk, and the program must notice that and not end with status
    // 0.
    p.setWorkingDirectory(m_dir.path());
    p.setStandardOutputFile(u"/dev/full"_s);
    p.start(QString::fromUtf8(ZENSORIA_AUSWERTUNG), {u"--csv"_s, u"anna.dat"_s});
    // The limit is 300000 ms, five minutes, so a slow machine does not fail the test.
    QVERIFY(p.waitForFinished(300000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains("Die Ausgabe konnte nicht geschrieben werden."));
}

// Each message is the beginning of what follows the program name on standard error. The targets
// named neu do not exist beforehand, so a file written in spite of the refusal shows in the folder
// listing.
void TestClassCommandLine::wrongMix_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("JSON und CSV") << QStringList{u"--json"_s, u"--csv"_s, u"anna.dat"_s}
                                  << QByteArray("--json und --csv schließen einander aus");
    QTest::newRow("Ausgabe ohne CSV") << QStringList{u"--ausgabe"_s, u"neu.csv"_s, u"anna.dat"_s}
                                      << QByteArray("--ausgabe gilt nur zusammen mit --csv");
    QTest::newRow("Ausgabe mit JSON") << QStringList{u"--json"_s, u"--ausgabe"_s, u"neu.csv"_s, u"anna.dat"_s}
                                      << QByteArray("--ausgabe gilt nur zusammen mit --csv");
    // The option stands last, so no value follows it. The next row gives a value that is empty,
    // and that has a message of its own.
    QTest::newRow("Ausgabe ohne Wert") << QStringList{u"--csv"_s, u"anna.dat"_s, u"--ausgabe"_s}
                                       << QByteArray("--ausgabe braucht einen Wert");
    QTest::newRow("Ausgabe leer") << QStringList{u"--csv"_s, u"--ausgabe="_s, u"anna.dat"_s}
                                  << QByteArray("--ausgabe braucht einen Dateinamen");
    QTest::newRow("Übersicht zweimal") << QStringList{u"--uebersicht=neu.html"_s, u"--uebersicht=neu2.html"_s,
        u"anna.dat"_s} << QByteArray("--uebersicht ist mehrfach angegeben");
    // The page is given as ./emil.dat and the data file as emil.dat. Comparing the two as plain
    // text would miss that they are one file, and the page would overwrite the pupil's data.
    QTest::newRow("Übersicht ist eine Datendatei") << QStringList{u"--uebersicht"_s, u"./emil.dat"_s, u"anna.dat"_s,
        u"emil.dat"_s} << QByteArray("--uebersicht darf keine der Datendateien sein");
    QTest::newRow("Ausgabe ist eine Datendatei") << QStringList{u"--csv"_s, u"--ausgabe"_s, u"anna.dat"_s,
        u"anna.dat"_s} << QByteArray("--ausgabe darf keine der Datendateien sein");
    QTest::newRow("Ausgabe und Übersicht dieselbe Datei")
        << QStringList{u"--csv"_s, u"--ausgabe"_s, u"neu.txt"_s, u"--uebersicht"_s, u"neu.txt"_s, u"anna.dat"_s}
        << QByteArray("--ausgabe und --uebersicht dürfen nicht dieselbe Datei sein");
    QTest::newRow("Bericht und Übersicht dieselbe Datei") << QStringList{u"--html"_s, u"neu.html"_s, u"--uebersicht"_s,
        u"neu.html"_s, u"anna.dat"_s} << QByteArray("--html und --uebersicht dürfen nicht dieselbe Datei sein");
    QTest::newRow("Planer mit CSV") << QStringList{u"--csv"_s, u"--ziel"_s, u"bestehen"_s, u"--offen"_s, u"13"_s,
        u"anna.dat"_s} << QByteArray("--ziel und --offen gehen nur mit der Textausgabe oder --json");
    QTest::newRow("Planer mit Übersicht")
        << QStringList{u"--json"_s, u"--ziel=2,5"_s, u"--offen=13"_s, u"--uebersicht"_s, u"neu.html"_s, u"anna.dat"_s}
        << QByteArray("--ziel und --offen gehen nicht zusammen mit --uebersicht");
    QTest::newRow("Ausgabe in eine Pipe") << QStringList{u"--csv"_s, u"--ausgabe"_s, u"tabelle.fifo"_s, u"anna.dat"_s}
                                          << QByteArray("--ausgabe braucht eine gewöhnliche Datei");
    QTest::newRow("Übersicht in eine Pipe") << QStringList{u"--uebersicht"_s, u"tabelle.fifo"_s, u"anna.dat"_s}
                                            << QByteArray("--uebersicht braucht eine gewöhnliche Datei");
}

void TestClassCommandLine::wrongMix()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    // The names in the folder, hidden ones included, are taken before the call and compared after
    // it, so a new or vanished entry is noticed.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const ProgramRun r = run(arguments);
    // Status 2 means the call was refused as such, unlike the 1 of a file that fails. The message
    // comes with the usage line, and standard output stays empty.
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.startsWith("zensoria-auswertung: " + message), r.err.constData());
    QVERIFY(r.err.contains("\nAufruf: zensoria-auswertung "));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

// No graphical application is created, so the test runs without a display.
QTEST_GUILESS_MAIN(TestClassCommandLine)
// A name's every character reaches the CSV and the overview page as it
// stands in the document, one in front that shows nothing too.
void TestClassCommandLine::namesKeepEveryCharacter_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Byte-Order-Mark vorn") << u"\ufeffAnna Berg"_s;
    QTest::newRow("Leerzeichen ohne Breite vorn") << u"\u200bAnna Berg"_s;
    QTest::newRow("Byte-Order-Mark in der Mitte") << u"Anna\ufeffBerg"_s;
}

void TestClassCommandLine::namesKeepEveryCharacter()
{
    QFETCH(QString, name);
    // Only the name in a valid document is replaced, so the evaluation still succeeds and the name
    // is the one thing that differs between the rows.
    QJsonObject document = QJsonDocument::fromJson(fileBytes(path(u"fiona.json"_s))).object();
    document[u"name"_s] = name;
    QFile file(path(u"benannt.json"_s));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(QJsonDocument(document).toJson()) > 0);
    file.close();

    const ProgramRun r = run({u"--csv"_s, u"--uebersicht"_s, u"benannt.html"_s, u"benannt.json"_s});
    QCOMPARE(r.exitCode, 0);
    // The semicolons on both sides pin the whole field: a dropped mark, an added one or quotes
    // around the name would all break the match. The cell tags do the same for the page below.
    QVERIFY2(r.out.contains(";mss2014;" + name.toUtf8() + ';'), r.out.constData());
    QVERIFY(fileBytes(path(u"benannt.html"_s)).contains("<td>" + name.toUtf8() + "</td>"));
}

#include "tst_class_command_line.moc"
