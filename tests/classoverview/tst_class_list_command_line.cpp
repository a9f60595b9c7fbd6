// SPDX-License-Identifier: GPL-3.0-or-later
// The Kursliste on the command line: a table evaluates as its documents do,
// its documents come back as they went in, and every wrong call or hostile
// table gives its message and exit status while nothing else changes.

#include "cli/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria::testing;

namespace {

// Drives the program with a whole class in one table and checks it against the same pupils as
// single documents. The setup turns the fixture documents into klasse.csv and that table back into
// documents in the folder aus, and the tests compare the two sides in evaluation, overview page
// and saved bytes. Further tests cover refused calls, a pupil with an error, the templates and
// folders given as input. They all work in one temporary folder through run(), and the later ones
// build on files the setup wrote.
QString fixtures()
{
    return QString::fromUtf8(ZENSORIA_CLASS_FIXTURES);
}

// False when the file cannot be opened or fewer bytes than given were accepted. An existing file
// is replaced as a whole.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Lines (or, for the text, blocks) in a fixed order: a table and a folder
// list the same pupils in different orders.
QByteArrayList sortedParts(const QByteArray &out, const QByteArray &separator)
{
    // Splitting at the separator's first byte is the full answer for a one-byte separator such as
    // "\n". The separator must not be empty, since at(0) needs a byte.
    QByteArrayList parts = out.split(separator.at(0));
    // A longer separator has to match as a whole, so the parts are cut again by hand. "a\r\nb\r\n"
    // gives "a", "b" and an empty last part, where the split above would leave "\n" at the front
    // of the later parts.
    if (separator.size() > 1) {
        parts.clear();
        qsizetype from = 0;
        for (qsizetype at = out.indexOf(separator); at >= 0; at = out.indexOf(separator, from)) {
            parts.append(out.mid(from, at - from));
            from = at + separator.size();
        }
        // What follows the last separator is kept even when it is empty, so two outputs that
        // differ only in a closing separator do not compare equal.
        parts.append(out.mid(from));
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

} // namespace

// The slots run in the order declared here, and that order matters: refusals() overwrites a
// document in the folder aus, so the tests that compare the contents of aus must stay before it.
// klasse.csv is only read after the setup, and tests that need a changed table write their own.
class TestClassListCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tableEvaluatesAsItsDocuments_data();
    void tableEvaluatesAsItsDocuments();
    void overviewPageAsItsDocuments();
    void documentsComeBackUnchanged();
    void refusals_data();
    void refusals();
    void refusedPupilIsARow_data();
    void refusedPupilIsARow();
    void templates();
    void folders();

private:
    QTemporaryDir m_dir;
    QStringList m_documents; // the test class's documents that a table can hold
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Runs in the temporary folder unless another one is named. Relative paths in the arguments,
    // including those of files to be written, count from the folder chosen here.
    ProgramRun run(const QStringList &arguments, const QString &in = {}) const
    {
        return runAuswertung(arguments, in.isEmpty() ? m_dir.path() : in);
    }
};

// The setup is itself a test of the way from documents to table and back. If a step fails, Qt Test
// skips the other slots, which would have nothing to compare.
void TestClassListCommandLine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir(u"dokumente"_s));
    const QDir source(fixtures());
    for (const QString &name : source.entryList({u"*.json"_s}, QDir::Files, QDir::Name)) {
        // ida.json is copied like the rest but kept out of m_documents. refusals_data() needs it
        // as the document that does not load.
        QVERIFY(QFile::copy(source.filePath(name), path(u"dokumente/"_s + name)));
        if (name != u"ida.json") // its points are out of range: it does not load
            m_documents.append(u"dokumente/"_s + name);
    }
    const ProgramRun table = run(QStringList{u"--als-kursliste"_s, u"klasse.csv"_s} + m_documents);
    QCOMPARE(table.exitCode, 0);
    QCOMPARE(table.err, QByteArray());
    // The table alone is the source here, so whatever it had lost would be missing from the
    // documents in aus. The count of 5 is the fixture's six documents less ida.json.
    const ProgramRun written = run({u"--kursliste"_s, u"klasse.csv"_s, u"--dokumente"_s, u"aus"_s});
    QCOMPARE(written.exitCode, 0);
    QVERIFY2(written.err.endsWith("zensoria-auswertung: 5 von 5 Dokumenten nach aus geschrieben.\n"),
        written.err.constData());
}

// The separator is what ends one pupil's part in each format: a blank line in the text, a line
// feed in JSON and CR LF in CSV.
void TestClassListCommandLine::tableEvaluatesAsItsDocuments_data()
{
    QTest::addColumn<QStringList>("format");
    QTest::addColumn<QByteArray>("separator");
    QTest::newRow("text") << QStringList{} << QByteArray("\n\n");
    QTest::newRow("--json") << QStringList{u"--json"_s} << QByteArray("\n");
    QTest::newRow("--csv") << QStringList{u"--csv"_s} << QByteArray("\r\n");
}

void TestClassListCommandLine::tableEvaluatesAsItsDocuments()
{
    QFETCH(QStringList, format);
    QFETCH(QByteArray, separator);
    const ProgramRun table = run(format + QStringList{u"--kursliste"_s, u"klasse.csv"_s});
    // The documents written from the table, under the same names.
    const QStringList files = QDir(path(u"aus"_s)).entryList(QDir::Files, QDir::Name);
    // A check on the comparison itself: with an empty folder the second run would have no files to
    // evaluate.
    QCOMPARE(files.size(), 5);
    // The run takes place inside aus so that the documents appear under bare file names, as the
    // pupils of the table do. With aus/ in front, the outputs would differ in every name.
    const ProgramRun documents = run(format + files, path(u"aus"_s));
    QCOMPARE(table.exitCode, documents.exitCode);
    QCOMPARE(sortedParts(table.out, separator), sortedParts(documents.out, separator));
    QVERIFY2(table.err.contains("klasse.csv: 55 Zeilen gelesen: 5 Schüler mit Dokument."), table.err.constData());
}

void TestClassListCommandLine::overviewPageAsItsDocuments()
{
    const ProgramRun table =
        run({u"--kursliste"_s, u"klasse.csv"_s, u"--csv"_s, u"--uebersicht"_s, path(u"seite-tabelle.html"_s)});
    // The page paths are absolute because the second run works inside aus. A relative one would
    // put the page there, and the later listings of aus would take it for a document.
    const QStringList files = QDir(path(u"aus"_s)).entryList(QDir::Files, QDir::Name);
    const ProgramRun documents =
        run(QStringList{u"--csv"_s, u"--uebersicht"_s, path(u"seite-dokumente.html"_s)} + files, path(u"aus"_s));
    QCOMPARE(table.exitCode, 0);
    QCOMPARE(documents.exitCode, 0);
    // Two empty pages would also count as equal, so one of them is checked for content first.
    QVERIFY(!fileBytes(path(u"seite-tabelle.html"_s)).isEmpty());
    // Compared as they are, without sorting, although the two runs receive the pupils in different
    // orders.
    QCOMPARE(fileBytes(path(u"seite-tabelle.html"_s)), fileBytes(path(u"seite-dokumente.html"_s)));
}

void TestClassListCommandLine::documentsComeBackUnchanged()
{
    // Each document as "Speichern" writes it: the same bytes as the original
    // saved once more (--umwandeln to its own rules saves it unchanged).
    QByteArrayList originals;
    for (const QString &document : m_documents) {
        // The same file is used for each document in turn, so its bytes must be read before the
        // next round overwrites it.
        const QString saved = path(u"normal.json"_s);
        // The rules are read from the document's own text, because converting to the other rules
        // would change the document and spoil the comparison.
        const QByteArray rules = fileBytes(path(document)).contains("mss2027") ? "mss2027" : "mss2014";
        QCOMPARE(run({u"--umwandeln"_s, QString::fromLatin1(rules), document, saved}).exitCode, 0);
        originals.append(fileBytes(saved));
    }
    QByteArrayList written;
    const QDir out(path(u"aus"_s));
    for (const QString &name : out.entryList(QDir::Files, QDir::Name))
        written.append(fileBytes(out.filePath(name)));
    // The documents in aus have other file names than the originals, so they cannot be paired by
    // name. Sorting both lists by content pairs them, and a lost or doubled document still shows.
    std::sort(originals.begin(), originals.end());
    std::sort(written.begin(), written.end());
    QCOMPARE(written, originals);
}

// Status 2 stands for a call that is refused as such, status 1 for a proper call whose file is
// missing, is no table or does not load.
void TestClassListCommandLine::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("--dokumente over existing files")
        << QStringList{u"--kursliste"_s, u"klasse.csv"_s, u"--dokumente"_s, u"aus"_s} << 2
        << QByteArray("--dokumente: 5 der Dateien gibt es schon, also wird nichts geschrieben (mit --ueberschreiben");
    // The link's target does not exist, so a check that follows links would find nothing there.
    // The entry itself still counts as an existing file and blocks the writing.
    QTest::newRow("--dokumente over a link to nothing")
        << QStringList{u"--kursliste"_s, u"klasse.csv"_s, u"--dokumente"_s, u"verweis"_s} << 2
        << QByteArray("--dokumente: eine der Dateien gibt es schon, also wird nichts geschrieben");
    QTest::newRow("--ueberschreiben without --dokumente") << QStringList{u"--kursliste"_s, u"klasse.csv"_s,
        u"--ueberschreiben"_s} << 2 << QByteArray("--ueberschreiben gilt nur zusammen mit --dokumente");
    QTest::newRow("--dokumente without --kursliste") << QStringList{u"--dokumente"_s, u"aus"_s,
        u"dokumente/fiona.json"_s} << 2 << QByteArray("--dokumente gilt nur zusammen mit --kursliste");
    QTest::newRow("--kursliste with a data file") << QStringList{u"--kursliste"_s, u"klasse.csv"_s,
        u"dokumente/fiona.json"_s} << 2 << QByteArray("--kursliste nimmt keine Datendateien dazu");
    QTest::newRow("--kursliste with --html") << QStringList{u"--kursliste"_s, u"klasse.csv"_s, u"--html"_s, u"b.html"_s}
                                             << 2 << QByteArray("--kursliste geht mit der Textausgabe");
    QTest::newRow("--ausgabe is the table")
        << QStringList{u"--kursliste"_s, u"klasse.csv"_s, u"--csv"_s, u"--ausgabe"_s, u"klasse.csv"_s} << 2
        << QByteArray("--ausgabe darf nicht die Kursliste selbst sein");
    QTest::newRow("--vorlage of unknown rules") << QStringList{
        u"--vorlage"_s, u"mss2020"_s} << 2 << QByteArray("--vorlage: unbekannte Regeln mss2020 (mss2014 oder mss2027)");
    QTest::newRow("--vorlage with a data file") << QStringList{u"--vorlage"_s, u"mss2014"_s,
        u"dokumente/fiona.json"_s} << 2 << QByteArray("--vorlage steht für sich allein (nur mit --ausgabe)");
    QTest::newRow("--kursliste that is not there") << QStringList{u"--kursliste"_s,
        u"fehlt.csv"_s} << 1 << QByteArray("fehlt.csv: Die Datei „fehlt.csv“ konnte nicht geöffnet werden.");
    QTest::newRow("--kursliste that is no table")
        << QStringList{u"--kursliste"_s, u"dokumente/fiona.json"_s} << 1
        << QByteArray("dokumente/fiona.json: Keine Kopfzeile: die erste Zeile nennt nicht die Spalten");
    // The first document is good and the second is not. A table with only the good pupil must not
    // be written either, which the check for neu.csv in refusals() covers.
    QTest::newRow("--als-kursliste of a document that does not load")
        << QStringList{u"--als-kursliste"_s, u"neu.csv"_s, u"dokumente/fiona.json"_s, u"dokumente/ida.json"_s} << 1
        << QByteArray("dokumente/ida.json ist kein Dokument der heutigen Regeln: faecher[0].halbjahre[1]: 16 liegt "
                      "nicht zwischen 0 und 15");
    // The same file given twice is the shortest way to two documents with one name. Rows of a
    // table belong to a pupil by name, so the two would run together.
    QTest::newRow("--als-kursliste of one name twice")
        << QStringList{u"--als-kursliste"_s, u"neu.csv"_s, u"dokumente/fiona.json"_s, u"dokumente/fiona.json"_s} << 1
        << QByteArray("dokumente/fiona.json: der Name „Fiona Gauß“ steht schon in einem anderen Dokument");
    QTest::newRow("--als-kursliste over a document") << QStringList{u"--als-kursliste"_s, u"dokumente/fiona.json"_s,
        u"dokumente/fiona.json"_s} << 2 << QByteArray("--als-kursliste darf keines der Dokumente sein");
}

void TestClassListCommandLine::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, message);
    // A file the refused call must leave as it is.
    QVERIFY(writeFile(path(u"aus/Fiona Gauß.json"_s), "unverändert"));
    QVERIFY(QDir(m_dir.path()).mkpath(u"verweis"_s));
    // The link stays from one data row to the next, and making it again then fails, so the result
    // is not checked here. The listing further down proves that it is there.
    QFile::link(path(u"nirgends/Greta.json"_s), path(u"verweis/Fiona Gauß.json"_s));
    const ProgramRun r = run(arguments);
    QCOMPARE(r.exitCode, exitCode);
    // Searched for anywhere in the text, because a call that gets as far as reading the table may
    // report on that first.
    QVERIFY2(r.err.contains("zensoria-auswertung: " + message), r.err.constData());
    QCOMPARE(fileBytes(path(u"aus/Fiona Gauß.json"_s)), QByteArray("unverändert"));
    QVERIFY(!QFile::exists(path(u"neu.csv"_s)));
    QVERIFY(!QFile::exists(path(u"b.html"_s)));
    // QDir::System is needed because Qt lists a link without a target only with it. The listing
    // also shows that no other document was written beside the link.
    QCOMPARE(QDir(path(u"verweis"_s)).entryList(QDir::Files | QDir::System), QStringList{u"Fiona Gauß.json"_s});
    // Refused calls also point to the help. Rows with --dokumente are left out of this check.
    if (exitCode == 2 && !arguments.contains(u"--dokumente"_s))
        QVERIFY2(r.err.contains("Mehr dazu: zensoria-auswertung --help"), r.err.constData());

    // With --ueberschreiben the documents replace what is there.
    if (arguments.contains(u"aus"_s) && arguments.first() == u"--kursliste") {
        const ProgramRun again = run(arguments + QStringList{u"--ueberschreiben"_s});
        QCOMPARE(again.exitCode, 0);
        // The placeholder text written above must be gone and the pupil's document back in its
        // place. The next data row puts the placeholder there again.
        QVERIFY(fileBytes(path(u"aus/Fiona Gauß.json"_s)).startsWith("{\n  \"format\": \"zensoria-mss2014\""));
    }
}

void TestClassListCommandLine::refusedPupilIsARow_data()
{
    // Each output of the class table: the pupil's row under its name, with
    // the reason, after the others' rows as they were.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output"); // a file the call writes, or standard output
    QTest::addColumn<QByteArray>("row");
    QTest::newRow("--csv") << QStringList{u"--csv"_s} << QString()
                           << QByteArray("Kai.json;mss2014;Kai;;;;;;Zeile 57: „Halbjahr 11/2“: 16 liegt nicht "
                                         "zwischen 0 und 15\r\n");
    // On the page the reason is not part of the expected piece. The empty number cell right after
    // the name shows that the pupil got no result.
    QTest::newRow("--uebersicht") << QStringList{u"--uebersicht"_s, u"seite-kaputt.html"_s} << u"seite-kaputt.html"_s
                                  << QByteArray("<td>Kai.json</td><td>Kai</td><td class=\"num\"></td>");
}

void TestClassListCommandLine::refusedPupilIsARow()
{
    // A pupil with an error becomes no document but a row with the reason,
    // as a file that cannot be read; the others are evaluated as before.
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QByteArray, row);
    QByteArray table = fileBytes(path(u"klasse.csv"_s));
    table += "mss2014;Kai;;Deutsch;deutsch;;;16;;;;;;;;;;\r\n";
    QVERIFY(writeFile(path(u"kaputt.csv"_s), table));
    const ProgramRun r = run(arguments + QStringList{u"--kursliste"_s, u"kaputt.csv"_s});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("kaputt.csv: Zeile 57 („Kai“): „Halbjahr 11/2“: 16 liegt nicht zwischen 0 und 15.\n"),
        r.err.constData());
    const QByteArray out = output.isEmpty() ? r.out : fileBytes(path(output));
    // In the CSV the refused pupil must be the very last row. The page goes on after its table, so
    // there the row may stand anywhere.
    QVERIFY2(output.isEmpty() ? out.endsWith(row) : out.contains(row), out.constData());
    if (output.isEmpty()) {
        const ProgramRun before = run({u"--csv"_s, u"--kursliste"_s, u"klasse.csv"_s});
        // The output for the unchanged table must be the exact beginning of this one, so the bad
        // row altered nothing in the others and came after them.
        QVERIFY(r.out.startsWith(before.out));
    }
}

void TestClassListCommandLine::templates()
{
    for (const QString &rules : {u"mss2014"_s, u"mss2027"_s}) {
        const ProgramRun out = run({u"--vorlage"_s, rules});
        QCOMPARE(out.exitCode, 0);
        // EF BB BF is the byte order mark in UTF-8, by which spreadsheets recognise the encoding.
        // The R after it is no hex digit, so the escape ends where it should.
        QVERIFY(out.out.startsWith("\xEF\xBB\xBFRegeln;Name;Bemerkung;Fach;Art;LF;(f);Halbjahr 11/2;Halbjahr "
                                   "12/1;Halbjahr 12/2;Halbjahr 13;"));
        const QString file = u"vorlage-"_s + rules + u".csv"_s;
        QCOMPARE(run({u"--vorlage"_s, rules, u"--ausgabe"_s, file}).exitCode, 0);
        // The file must hold the same bytes as standard output, mark included. It is then read
        // back as a table, so the template is also proved to be valid input.
        QCOMPARE(fileBytes(path(file)), out.out);
        // Its example pupil passes under its rules.
        const ProgramRun read = run({u"--json"_s, u"--kursliste"_s, file});
        QCOMPARE(read.exitCode, 0);
        const QList<QJsonObject> lines = jsonLines(read.out);
        // Checked before first() is used: a failed comparison leaves the test, so an empty list is
        // never accessed.
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().value(u"regelwerk"_s).toString(), rules);
        QCOMPARE(lines.first().value(u"bestanden"_s).toBool(), true);
    }
}

void TestClassListCommandLine::folders()
{
    // A folder is read as the class window reads it: its data files in name
    // order, the others named as skipped (also on the overview page).
    QVERIFY(QDir(m_dir.path()).mkpath(u"stufe/leer"_s));
    // The copies are made in the reverse of their name order, b.json before a.json. Reading them
    // in the order of creation would therefore not match the run with the files named one by one.
    QVERIFY(QFile::copy(path(u"dokumente/greta.json"_s), path(u"stufe/b.json"_s)));
    QVERIFY(QFile::copy(path(u"dokumente/fiona.json"_s), path(u"stufe/a.json"_s)));
    QVERIFY(writeFile(path(u"stufe/notiz.txt"_s), "nicht auswerten"));
    const ProgramRun folder = run({u"--csv"_s, u"--uebersicht"_s, u"seite.html"_s, u"stufe"_s});
    const ProgramRun files = run({u"--csv"_s, u"stufe/a.json"_s, u"stufe/b.json"_s});
    QCOMPARE(folder.exitCode, 0);
    QCOMPARE(folder.out, files.out);
    // An exact comparison: only notiz.txt counts as skipped, and the empty subfolder leer is not
    // mentioned.
    QCOMPARE(folder.err,
        QByteArray("zensoria-auswertung: stufe: 1 Datei übersprungen, weil sie weder auf .dat noch auf .json endet: "
                   "notiz.txt\n"));
    QVERIFY(fileBytes(path(u"seite.html"_s)).contains("stufe/notiz.txt"));

    // A folder without data files is an error with status 1 and no output, so an empty result
    // cannot be mistaken for an evaluated class.
    const ProgramRun empty = run({u"--json"_s, u"stufe/leer"_s});
    QCOMPARE(empty.exitCode, 1);
    QCOMPARE(empty.out, QByteArray());
    QCOMPARE(empty.err,
        QByteArray("zensoria-auswertung: stufe/leer: im Ordner gibt es keine Datendateien (*.dat, *.json)\n"));
}

QTEST_GUILESS_MAIN(TestClassListCommandLine)
#include "tst_class_list_command_line.moc"
