// SPDX-License-Identifier: GPL-3.0-or-later
// The examples shipped in examples/: their data files are the bytes that the
// program's own "Speichern" writes for them (make_examples), every file
// directly in examples/ evaluates and passes, and the class folder gives one
// row per file with exactly one file that cannot be read.

#include "cli/ProgramRun.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria::testing;

namespace {

QString examples()
{
    return QString::fromUtf8(ZENSORIA_EXAMPLES);
}

// Every data file under the folder, by its path relative to it.
QStringList dataFilesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {u"*.dat"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

class TestExamples : public QObject {
    Q_OBJECT
private slots:
    void dataFilesAreWrittenByTheProgram();
    void everyExampleEvaluates_data();
    void everyExampleEvaluates();
    void classFolder();
    void classListIsWrittenByTheProgram();
};

void TestExamples::dataFilesAreWrittenByTheProgram()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess make;
    make.start(QString::fromUtf8(ZENSORIA_MAKE_EXAMPLES), {dir.path()});
    QVERIFY(make.waitForFinished(60000));
    QCOMPARE(make.exitCode(), 0);

    const QStringList written = dataFilesUnder(dir.path());
    QCOMPARE(dataFilesUnder(examples()), written);
    for (const QString &file : written)
        QVERIFY2(fileBytes(dir.filePath(file)) == fileBytes(examples() + u'/' + file),
            qPrintable(file + u" differs from what make_examples writes"_s));
}

void TestExamples::everyExampleEvaluates_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("regelwerk");
    const QStringList files = QDir(examples()).entryList({u"*.dat"_s, u"*.json"_s}, QDir::Files, QDir::Name);
    QVERIFY(files.contains(u"abi-beispiel.dat"_s));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file
                                        << (file.endsWith(u".dat"_s)          ? QByteArray("mss840")
                                                   : file.contains(u"2027"_s) ? QByteArray("mss2027")
                                                                              : QByteArray("mss2014"));
}

void TestExamples::everyExampleEvaluates()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, regelwerk);
    const ProgramRun r = runAuswertung({u"--json"_s, file}, examples());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QByteArray());
    QVERIFY2(r.out.contains("\"regelwerk\":\"" + regelwerk + '"'), r.out.constData());
    // An example that passes: the 840 line ends with its grade, today's with "bestanden".
    QVERIFY2(regelwerk == "mss840" ? r.out.contains("\"gesamtpunkte\":") && !r.out.contains("\"gesamtpunkte\":null")
                                   : r.out.endsWith("\"bestanden\":true,\"gruende\":[]}\n"),
        r.out.constData());
}

void TestExamples::classFolder()
{
    const QString folder = examples() + u"/klasse"_s;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    const ProgramRun r = runAuswertung(QStringList{u"--csv"_s} + files, folder);
    // One file cannot be evaluated: the run says so, the others are there.
    QCOMPARE(r.exitCode, 1);
    QStringList verdicts;
    const QStringList lines = QString::fromUtf8(r.out).split(u"\r\n"_s, Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(1))
        verdicts.append(line.section(u';', 0, 0) + u' ' + line.section(u';', 7, 7));
    const QStringList expected{u"anna.dat ja"_s, u"ben.dat nein"_s, u"carla.dat ja"_s, u"dora.json ja"_s,
        u"emil.json nein"_s, u"finn.json ja"_s, u"kaputt.dat "_s};
    QCOMPARE(verdicts, expected);
}

void TestExamples::classListIsWrittenByTheProgram()
{
    // The Kursliste is the five documents as --als-kursliste writes them ...
    const QStringList documents{u"mss2014-beispiel.json"_s, u"mss2027-beispiel.json"_s, u"klasse/dora.json"_s,
        u"klasse/emil.json"_s, u"klasse/finn.json"_s};
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString written = dir.filePath(u"kursliste.csv"_s);
    const ProgramRun make = runAuswertung(QStringList{u"--als-kursliste"_s, written} + documents, examples());
    QCOMPARE(make.exitCode, 0);
    QVERIFY2(fileBytes(written) == fileBytes(examples() + u"/kursliste.csv"_s),
        "examples/kursliste.csv differs from what --als-kursliste writes");

    // ... and evaluates as they do: the same rows but for the file names.
    const auto rows = [](const ProgramRun &r) {
        QStringList lines = QString::fromUtf8(r.out).split(u"\r\n"_s, Qt::SkipEmptyParts).mid(1);
        for (QString &line : lines)
            line = line.section(u';', 1);
        lines.sort();
        return lines;
    };
    const ProgramRun table = runAuswertung({u"--csv"_s, u"--kursliste"_s, u"kursliste.csv"_s}, examples());
    const ProgramRun files = runAuswertung(QStringList{u"--csv"_s} + documents, examples());
    QCOMPARE(table.exitCode, 0);
    QCOMPARE(files.exitCode, 0);
    QCOMPARE(rows(table), rows(files));
    QCOMPARE(rows(table).size(), 5);
}

QTEST_GUILESS_MAIN(TestExamples)
#include "tst_examples.moc"
