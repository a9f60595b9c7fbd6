// SPDX-License-Identifier: GPL-3.0-or-later
// zensoria-auswertung --zusatzpruefung as a black box: every row is what the
// same program says without the option of the file with that oral result
// written into it, the thresholds follow from those rows, the text names
// every row and the sentence, -j changes no byte, and wrong calls end with
// status 2 and write nothing.

#include "batch/ExtraOralLines.h"

#include "DataFiles.h"
#include "ProgramRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria::testing;

namespace {

// Checks the table of possible oral results against the program itself: for each offered subject
// and each result from 0 to 15 a filled-in copy of the document is written, evaluated without the
// option, and compared with the table's row. Small JSON helpers make these copies and reduce a
// plain result line to the four values of a row. The set-up derives special cases from one example
// document, and the tests share them in a temporary directory that is also the program's working
// directory. Further tests cover the text form, threads, faulty files, refused options and the
// library function behind the same line.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // The write is tried only after a successful open, and a short write counts as failure. Old
    // content has to go because the filled-in files are written again under the same names for
    // each subject.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The examination of the subject `name` changed by `change`.
QJsonObject withExam(QJsonObject doc, const QString &name, const std::function<void(QJsonObject &)> &change)
{
    // Qt's JSON values are copies, not references into the document. A change therefore has to be
    // put back at each level: examination into subject, subject into array, array into document.
    QJsonArray subjects = doc[u"faecher"_s].toArray();
    for (int i = 0; i < subjects.size(); ++i) {
        QJsonObject s = subjects[i].toObject();
        // A name that matches no subject leaves the document as it was, without an error.
        if (s.value(u"name"_s).toString() != name)
            continue;
        QJsonObject exam = s.value(u"pruefung"_s).toObject();
        change(exam);
        s[u"pruefung"_s] = exam;
        subjects[i] = s;
    }
    doc[u"faecher"_s] = subjects;
    return doc;
}

// Sets one key of a subject's examination and returns a new document, so calls can be nested or
// chained: setExam(doc, "Deutsch", "schriftlich", 5) leaves doc itself untouched.
QJsonObject setExam(const QJsonObject &doc, const QString &name, const QString &key, const QJsonValue &value)
{
    return withExam(doc, name, [&](QJsonObject &exam) { exam[key] = value; });
}

// The four values of a row from the plain JSON line of a document.
QJsonObject rowOf(const QJsonObject &line)
{
    // The table says "gesamtpunkte" where the plain line says "gesamt", and it holds EII at the
    // top instead of inside "block2"; this mapping makes the two comparable.
    return QJsonObject{{u"EII"_s, line.value(u"block2"_s).toObject().value(u"EII"_s)},
        {u"gesamtpunkte"_s, line.value(u"gesamt"_s)}, {u"note"_s, line.value(u"note"_s)},
        {u"bestanden"_s, line.value(u"bestanden"_s)}};
}

// "2,6" as 26.
int tenths(const QJsonValue &note)
{
    // Whole numbers avoid comparing decimals with a comma. A null note becomes an empty string and
    // yields 99, so it never counts as better than a real note.
    const QString t = note.toString();
    return t.size() == 3 ? t.left(1).toInt() * 10 + t.right(1).toInt() : 99;
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name, which then runs once per
// row.
class TestAuswertungExtraOral : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tableIsTheFilledFilesOwnResult_data();
    void tableIsTheFilledFilesOwnResult();
    void textTableAndSentence();
    void threadsChangeNoByte();
    void fileErrors_data();
    void fileErrors();
    void refusedCombinationsWriteNothing_data();
    void refusedCombinationsWriteNothing();
    void helpNamesTheOption();
    void pagesLineIsTheProgramsLine_data();
    void pagesLineIsTheProgramsLine();

private:
    ProgramRun inDir(const QStringList &arguments) const { return runAuswertung(arguments, m_dir.path()); }
    // A failed check leaves only this helper; the calling test is marked as failed but continues.
    void write(const QString &name, const QJsonObject &doc) const
    {
        QVERIFY(writeAll(m_dir.filePath(name), QJsonDocument(doc).toJson()));
    }
    QTemporaryDir m_dir;
};

// Builds the shared input files. Each variant starts from a copy of the 2027 example and changes
// only what its case needs, so differences in the results come from that change.
void TestAuswertungExtraOral::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QByteArray example = fileBytes(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2027-beispiel.json"_s);
    // An unreadable example would parse to an empty object, and the derived files would then fail
    // for misleading reasons.
    QVERIFY(!example.isEmpty());
    const QJsonObject from2027 = QJsonDocument::fromJson(example).object();
    QJsonObject upTo2026 = from2027;
    // The format name alone selects the rules, so both files hold the same marks under different
    // rules.
    upTo2026[u"format"_s] = u"zensoria-mss2014"_s;
    write(u"mss2027.json"_s, from2027);
    write(u"mss2014.json"_s, upTo2026);

    // Englisch 4, Deutsch 5, Geschichte 3 without an oral result, Biologie 7:
    // EII 95, not passed; an oral result of 7 in Englisch gives 100.
    QJsonObject at95 = setExam(from2027, u"Englisch"_s, u"schriftlich"_s, 4);
    at95 = setExam(at95, u"Deutsch"_s, u"schriftlich"_s, 5);
    // The key stays in place with a null value, which stands for an oral examination not taken.
    // That makes Geschichte a subject to offer again.
    at95 = setExam(at95, u"Geschichte"_s, u"muendlich"_s, QJsonValue::Null);
    write(u"block2-95.json"_s, at95);
    // The lambda changes a copy, so at95 keeps its own format.
    write(u"block2-95-2014.json"_s, [&] {
        QJsonObject d = at95;
        d[u"format"_s] = u"zensoria-mss2014"_s;
        return d;
    }());
    // Written 15 in Deutsch: no oral result raises the total.
    write(u"written-15.json"_s, setExam(from2027, u"Deutsch"_s, u"schriftlich"_s, 15));
    // A Mathematik course of 0 points that must be brought in: no Block I.
    QJsonObject noBlockOne = from2027;
    QJsonArray subjects = noBlockOne[u"faecher"_s].toArray();
    for (int i = 0; i < subjects.size(); ++i) {
        QJsonObject s = subjects[i].toObject();
        if (s.value(u"name"_s).toString() == u"Mathematik") {
            // The 0 stands in the first half-year; the other three courses have points.
            s[u"halbjahre"_s] = QJsonArray{0, 11, 7, 7};
            subjects[i] = s;
        }
    }
    noBlockOne[u"faecher"_s] = subjects;
    write(u"no-block1.json"_s, noBlockOne);
    // Two Leistungsfächer only: an input error.
    QJsonObject invalid = from2027;
    // The array is read again from the untouched example because the variable still holds the
    // subjects of the previous case.
    subjects = invalid[u"faecher"_s].toArray();
    QJsonObject first = subjects[0].toObject();
    first[u"leistungsfach"_s] = false;
    // The examination goes together with the advanced status, so the subject is left as an
    // ordinary course.
    first[u"pruefung"_s] = QJsonValue::Null;
    subjects[0] = first;
    invalid[u"faecher"_s] = subjects;
    write(u"invalid.json"_s, invalid);
    // Englisch under a name with control characters.
    QJsonObject control = from2027;
    subjects = control[u"faecher"_s].toArray();
    QJsonObject englisch = subjects[0].toObject();
    // Holds an escape character and a line break. The hexadecimal escape ends at the bracket,
    // which is no hexadecimal digit.
    englisch[u"name"_s] = u"Eng\x1b[31m\nlisch"_s;
    subjects[0] = englisch;
    control[u"faecher"_s] = subjects;
    write(u"control.json"_s, control);
    // Every written subject with its oral result (each equal to the written one).
    write(u"all-oral.json"_s,
        setExam(setExam(from2027, u"Englisch"_s, u"muendlich"_s, 9), u"Deutsch"_s, u"muendlich"_s, 10));
    // A data file of the 840-point rules that loads.
    QVERIFY(passingSheet(SheetBuilder(1)).saveTo(m_dir.filePath(u"abi.dat"_s)));
}

// The offered subjects are listed in the order in which the output must name them.
void TestAuswertungExtraOral::tableIsTheFilledFilesOwnResult_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("offered");
    // Geschichte has its oral result already and is not offered again.
    QTest::newRow("from 2027") << u"mss2027.json"_s << QStringList{u"Englisch"_s, u"Deutsch"_s};
    QTest::newRow("up to 2026") << u"mss2014.json"_s << QStringList{u"Englisch"_s, u"Deutsch"_s};
    // Geschichte joins the list here because its oral result was removed in this file.
    QTest::newRow("Block II at 95, from 2027")
        << u"block2-95.json"_s << QStringList{u"Englisch"_s, u"Deutsch"_s, u"Geschichte"_s};
    QTest::newRow("Block II at 95, up to 2026")
        << u"block2-95-2014.json"_s << QStringList{u"Englisch"_s, u"Deutsch"_s, u"Geschichte"_s};
    QTest::newRow("written 15") << u"written-15.json"_s << QStringList{u"Englisch"_s, u"Deutsch"_s};
    QTest::newRow("no Block I") << u"no-block1.json"_s << QStringList{u"Englisch"_s, u"Deutsch"_s};
}

// The plain run of each filled-in file is the reference, so no expected table has to be stored.
// The thresholds are computed again from those reference rows and not from the table under test.
void TestAuswertungExtraOral::tableIsTheFilledFilesOwnResult()
{
    QFETCH(QString, file);
    QFETCH(QStringList, offered);

    const ProgramRun run = inDir({u"--json"_s, u"--zusatzpruefung"_s, file});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QList<QJsonObject> lines = jsonLines(run.out);
    QCOMPARE(lines.size(), 1);
    const QJsonObject line = lines.first();
    // QJsonObject::keys returns sorted names, so this proves which keys exist but not their order;
    // the two raw checks below it look at the order.
    QCOMPARE(line.keys(), (QStringList{u"datei"_s, u"ohne"_s, u"regelwerk"_s, u"zusatzpruefung"_s}));
    QVERIFY(run.out.startsWith("{\"datei\":\"" + file.toUtf8() + "\",\"regelwerk\":\""));
    QVERIFY(run.out.contains("\",\"ohne\":{\"EII\":"));

    const QJsonObject original = QJsonDocument::fromJson(fileBytes(m_dir.filePath(file))).object();
    // value(0) gives an empty object when the program printed nothing, so a failure shows up in
    // the comparisons instead of as an index error.
    const QJsonObject plain = jsonLines(inDir({u"--json"_s, file}).out).value(0);
    QCOMPARE(line.value(u"regelwerk"_s), plain.value(u"regelwerk"_s));
    const QJsonObject ohne = rowOf(plain);
    QCOMPARE(line.value(u"ohne"_s).toObject(), ohne);
    const bool admitted = plain.value(u"block1"_s).toObject().value(u"bestanden"_s).toBool();

    const QJsonArray subjects = line.value(u"zusatzpruefung"_s).toArray();
    QStringList names;
    for (const QJsonValue &v : subjects)
        names.append(v.toObject().value(u"fach"_s).toString());
    QCOMPARE(names, offered);

    for (const QJsonValue &v : subjects) {
        const QJsonObject s = v.toObject();
        const QString fach = s.value(u"fach"_s).toString();
        QStringList files;
        for (int k = 0; k <= 15; ++k) {
            files.append(u"filled-%1.json"_s.arg(k));
            write(files.last(), setExam(original, fach, u"muendlich"_s, k));
        }
        // One call evaluates the sixteen files, and the lines follow the order of the arguments,
        // so own.at(k) belongs to k oral points.
        const QList<QJsonObject> own = jsonLines(inDir(QStringList{u"--json"_s} + files).out);
        QCOMPARE(own.size(), 16);
        const QJsonArray table = s.value(u"tabelle"_s).toArray();
        QCOMPARE(table.size(), 16);
        // Null means that no result reaches the threshold, and it is also what the program must
        // write then.
        QJsonValue besser = QJsonValue::Null, nichtSchlechter = QJsonValue::Null;
        for (int k = 0; k <= 15; ++k) {
            QJsonObject row = table.at(k).toObject();
            // take removes the points from the row after reading them, so that the remaining keys
            // can be compared as a whole with the reference.
            QCOMPARE(row.take(u"punkte"_s), QJsonValue(k));
            const QJsonObject expected = rowOf(own.at(k));
            QCOMPARE(row, expected);
            // The thresholds as the rows define them.
            const bool better = expected.value(u"bestanden"_s).toBool()
                && (!ohne.value(u"bestanden"_s).toBool()
                    || tenths(expected.value(u"note"_s)) < tenths(ohne.value(u"note"_s)));
            // Only the first hit is kept, which makes this the lowest result that improves the
            // note or turns a failure into a pass. A smaller note is the better one.
            if (admitted && better && besser.isNull())
                besser = k;
        }
        if (admitted && !ohne.value(u"gesamtpunkte"_s).isNull()) {
            // Going down from 15 finds the lowest result from which no higher one loses points. In
            // the 2027 example Englisch has 9 written: 9 oral points keep 45, while 8 give 5 · 26
            // / 3, about 43, so the threshold is 9.
            for (int k = 15; k >= 0; --k) {
                if (rowOf(own.at(k)).value(u"gesamtpunkte"_s).toInt() < ohne.value(u"gesamtpunkte"_s).toInt())
                    break;
                nichtSchlechter = k;
            }
        }
        QCOMPARE(s.value(u"besser_ab"_s), besser);
        QCOMPARE(s.value(u"nicht_schlechter_ab"_s), nichtSchlechter);
        QJsonValue written;
        for (const QJsonValue &subject : original.value(u"faecher"_s).toArray())
            if (subject.toObject().value(u"name"_s).toString() == fach)
                written = subject.toObject().value(u"pruefung"_s).toObject().value(u"schriftlich"_s);
        QCOMPARE(s.value(u"schriftlich"_s), written);
    }
    if (file == u"block2-95.json") {
        // The rescue: from 7 oral points in Englisch, passed.
        QCOMPARE(subjects.at(0).toObject().value(u"besser_ab"_s), QJsonValue(7));
        QCOMPARE(line.value(u"ohne"_s).toObject().value(u"bestanden"_s), QJsonValue(false));
    }
}

// Checks the readable form with two files in one call, one of them without Block I, then a hostile
// name and a document with nothing left to offer.
void TestAuswertungExtraOral::textTableAndSentence()
{
    const ProgramRun run = inDir({u"--zusatzpruefung"_s, u"mss2027.json"_s, u"no-block1.json"_s});
    QCOMPARE(run.exitCode, 0);
    const QString out = QString::fromUtf8(run.out);
    // The row for 0 points follows from the formula: Englisch falls from 45 to 5 · (2 · 9 + 0) / 3
    // = 30, so EII goes from 153 to 138 and the total from 518 to 503.
    QVERIFY2(out.startsWith(u"mss2027.json: Zusätzliche mündliche Prüfung – Abitur ab 2027\n"
                            "  Abitur ab 2027 (vorläufig: Änderung der AbiPrO vom 31.01.2024, Wortlaut nicht geprüft)\n"
                            "  Ohne zusätzliche mündliche Prüfung: EII 153, 518 Punkte, Note 2,7.\n"
                            "  Englisch (schriftlich 9):\n"
                            "    Punkte  EII  Gesamtpunkte  Note  bestanden\n"
                            "         0  138           503  2,8   ja\n"_s),
        qPrintable(out));
    // At 15 points Englisch gives 5 · (18 + 15) / 3 = 55, ten more than before. The total of 528
    // still has the note 2,7, which is why the sentence says that no result improves it.
    QVERIFY(out.contains(u"        15  163           528  2,7   ja\n"
                         "  Englisch: mit keinem Ergebnis in der zusätzlichen mündlichen Prüfung wird die Note besser; "
                         "unter 9 Punkten sinkt die Gesamtpunktzahl.\n"
                         "  Deutsch (schriftlich 10):\n"_s));
    // The next file after an empty line; without Block I no admission.
    QVERIFY(out.contains(u"\n\nno-block1.json: Zusätzliche mündliche Prüfung – Abitur ab 2027\n"_s));
    QVERIFY(out.contains(u"  Englisch: Die Qualifikation in Block I ist nicht erreicht; damit keine Zulassung zur "
                         "mündlichen Prüfung (§ 21 Abs. 3 AbiPrO)"_s));
    QCOMPARE(out.count(u"\n    Punkte  EII  Gesamtpunkte  Note  bestanden\n"_s), 4);

    // A name from the file cannot begin a line of its own or steer the
    // terminal; the JSON line keeps it as it is.
    const ProgramRun named = inDir({u"--zusatzpruefung"_s, u"control.json"_s});
    QCOMPARE(named.exitCode, 0);
    QVERIFY2(named.out.contains("\n  Eng\\x1b[31m\\nlisch (schriftlich 9):\n"), named.out.constData());
    QVERIFY(named.out.contains("\n  Eng\\x1b[31m\\nlisch: mit keinem Ergebnis"));
    QVERIFY(!named.out.contains('\x1b'));
    // The line is parsed before the comparison, so JSON's own escapes are undone and the name must
    // come back unchanged.
    const QJsonObject line = jsonLines(inDir({u"--json"_s, u"--zusatzpruefung"_s, u"control.json"_s}).out).value(0);
    QCOMPARE(line.value(u"zusatzpruefung"_s).toArray().at(0).toObject().value(u"fach"_s).toString(),
        u"Eng\x1b[31m\nlisch"_s);

    // Every written subject has its oral result: nothing to offer.
    const ProgramRun none = inDir({u"--zusatzpruefung"_s, u"all-oral.json"_s});
    QCOMPARE(none.exitCode, 0);
    // The added oral results equal the written ones, for example 5 · (2 · 9 + 9) / 3 = 45, so EII
    // and the total stay at 153 and 518.
    QVERIFY(none.out.endsWith("Ohne zusätzliche mündliche Prüfung: EII 153, 518 Punkte, Note 2,7.\n"
                              "  Jedes schriftliche Prüfungsfach hat schon ein mündliches Ergebnis.\n"));
    const ProgramRun noneJson = inDir({u"--json"_s, u"--zusatzpruefung"_s, u"all-oral.json"_s});
    // An empty array, not a missing key, tells a reader of the JSON that nothing can be offered.
    QVERIFY(noneJson.out.endsWith(",\"zusatzpruefung\":[]}\n"));
}

// Compares the output of one thread with that of four, byte for byte, in both forms. The faulty
// file stands in the middle of the list, so its message must keep its place too.
void TestAuswertungExtraOral::threadsChangeNoByte()
{
    const QStringList files{u"mss2027.json"_s, u"mss2014.json"_s, u"block2-95.json"_s, u"invalid.json"_s,
        u"no-block1.json"_s, u"written-15.json"_s};
    for (const QStringList &format : {QStringList{u"--json"_s}, QStringList()}) {
        const ProgramRun one = inDir(QStringList{u"--zusatzpruefung"_s, u"-j"_s, u"1"_s} + format + files);
        // The number is attached to the option here and separate in the call above, so both
        // spellings are covered.
        const ProgramRun many = inDir(QStringList{u"--zusatzpruefung"_s, u"-j4"_s} + format + files);
        QCOMPARE(one.exitCode, 1); // the file with an input error
        QCOMPARE(many.exitCode, 1);
        QCOMPARE(many.out, one.out);
    }
}

// Empty expectations mean that the file must be reported just as it is without the option; only
// the data file has a message of its own.
void TestAuswertungExtraOral::fileErrors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("jsonLine");
    QTest::newRow("a data file of the 840 points")
        << u"abi.dat"_s
        << u"abi.dat: --zusatzpruefung gilt nur für Dokumente der heutigen Regeln (900 Punkte, AbiPrO 2010); dies ist eine Datendatei der 840-Punkte-Regeln.\n"_s
        << u"{\"datei\":\"abi.dat\",\"regelwerk\":\"mss840\",\"fehler\":\"--zusatzpruefung gilt nur für Dokumente der heutigen Regeln (900 Punkte, AbiPrO 2010); dies ist eine Datendatei der 840-Punkte-Regeln.\"}\n"_s;
    QTest::newRow("a document with an input error") << u"invalid.json"_s << QString() << QString();
    QTest::newRow("a file that is not there") << u"missing.json"_s << QString() << QString();
}

// A file the option cannot answer for ends with status 1 and is told; the
// other files are still answered.
void TestAuswertungExtraOral::fileErrors()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QString, jsonLine);

    const ProgramRun plainText = inDir({file});
    const ProgramRun plainJson = inDir({u"--json"_s, file});
    // A good document follows the faulty one, to show that the run goes on after the error.
    const ProgramRun asText = inDir({u"--zusatzpruefung"_s, file, u"mss2027.json"_s});
    const ProgramRun asJson = inDir({u"--json"_s, u"--zusatzpruefung"_s, file, u"mss2027.json"_s});
    QCOMPARE(asText.exitCode, 1);
    QCOMPARE(asJson.exitCode, 1);
    const QList<QByteArray> lines = asJson.out.split('\n');
    // Two lines and the empty piece after the last newline.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(1).contains("\"zusatzpruefung\":[{\"fach\":\"Englisch\""));
    QVERIFY(asText.out.contains("\n\nmss2027.json: Zusätzliche mündliche Prüfung"));
    if (text.isEmpty()) {
        // Told exactly as without the option.
        QVERIFY(plainText.exitCode == 1);
        QVERIFY(asText.out.startsWith(plainText.out));
        // Splitting removed the newline, so it is added again before comparing with the complete
        // output of the plain run.
        QCOMPARE(lines.at(0) + '\n', plainJson.out);
    } else {
        // Without the option the same data file is evaluated normally, so the error belongs to the
        // option and not to the file.
        QCOMPARE(plainText.exitCode, 0);
        QVERIFY(asText.out.startsWith(text.toUtf8()));
        QCOMPARE(lines.at(0) + '\n', jsonLine.toUtf8());
    }
}

// The rows with an output file name it out.html or out.csv, the names the test looks for
// afterwards.
void TestAuswertungExtraOral::refusedCombinationsWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("--ziel") << QStringList{u"--ziel"_s, u"2,0"_s, u"--offen"_s, u"13"_s}
                            << u"--zusatzpruefung geht nicht zusammen mit --ziel und --offen"_s;
    QTest::newRow("--csv") << QStringList{u"--csv"_s} << u"--zusatzpruefung geht nicht zusammen mit --csv"_s;
    QTest::newRow("--csv --ausgabe") << QStringList{u"--csv"_s, u"--ausgabe"_s, u"out.csv"_s}
                                     << u"--zusatzpruefung geht nicht zusammen mit --csv"_s;
    QTest::newRow("--html") << QStringList{u"--html"_s, u"out.html"_s}
                            << u"--zusatzpruefung geht nicht zusammen mit --html"_s;
    QTest::newRow("--uebersicht") << QStringList{u"--uebersicht"_s, u"out.html"_s}
                                  << u"--zusatzpruefung geht nicht zusammen mit --uebersicht"_s;
}

// Each pair is tried with the option first and last, since the refusal must not depend on the
// order of the arguments.
void TestAuswertungExtraOral::refusedCombinationsWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    for (const QStringList &call : {QStringList{u"--zusatzpruefung"_s} + arguments + QStringList{u"mss2027.json"_s},
             arguments + QStringList{u"mss2027.json"_s, u"--zusatzpruefung"_s}}) {
        const ProgramRun run = inDir(call);
        QCOMPARE(run.exitCode, 2);
        // The call is refused before any evaluation is printed; the reason goes to standard error
        // alone.
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("zensoria-auswertung: " + error.toUtf8() + '\n'), run.err.constData());
        // No other test creates these two names in the shared directory, so a file found here
        // would come from the refused call.
        QVERIFY(!QFile::exists(m_dir.filePath(u"out.html"_s)));
        QVERIFY(!QFile::exists(m_dir.filePath(u"out.csv"_s)));
    }
}

// Checks that the help shows both the usage line and the entry in the list of options.
void TestAuswertungExtraOral::helpNamesTheOption()
{
    const ProgramRun run = inDir({u"--help"_s});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("zensoria-auswertung --zusatzpruefung [--json] [-j N] [--] DOKUMENT...\n"));
    QVERIFY(run.out.contains("  --zusatzpruefung\n"));
}

// Besides ordinary documents the rows include a name with control characters, an empty offer and
// an input error, where the two ways could most easily differ.
void TestAuswertungExtraOral::pagesLineIsTheProgramsLine_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : {u"mss2027.json"_s, u"block2-95-2014.json"_s, u"no-block1.json"_s, u"control.json"_s,
             u"all-oral.json"_s, u"invalid.json"_s})
        QTest::newRow(file.toUtf8().constData()) << file;
}

// The function the page's module calls gives, for the same bytes and name,
// the very line of the program.
void TestAuswertungExtraOral::pagesLineIsTheProgramsLine()
{
    QFETCH(QString, file);
    const ProgramRun run = inDir({u"--json"_s, u"--zusatzpruefung"_s, file});
    const QByteArray bytes = fileBytes(m_dir.filePath(file));
    // The view carries its length and does not own the data, so bytes has to stay alive during the
    // call. The file name is passed separately because the function gets only content, not a path
    // to open.
    const std::string line = zensoria::batch::documentExtraOralJsonLine(
        std::string_view(bytes.constData(), size_t(bytes.size())), file.toStdString());
    // The function returns the line without its newline, which the program adds when printing.
    QCOMPARE(QByteArray::fromStdString(line + '\n'), run.out);
}

// Gives a main function with a QCoreApplication and no graphical interface, so the tests run
// without a display.
QTEST_GUILESS_MAIN(TestAuswertungExtraOral)
#include "tst_auswertung_extra_oral.moc"
