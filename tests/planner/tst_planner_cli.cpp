// SPDX-License-Identifier: GPL-3.0-or-later
// zensoria-auswertung --ziel/--offen as a black box: every row of its JSON
// table is what the same program says of the filled file without the planner;
// wrong calls name the valid values and end with status 2.

#include "planner/Target.h"

#include "PlannerFixtures.h"
#include "base/qt/QtText.h"
#include "cli/ProgramRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::planner;
using namespace zensoria::testing;

namespace {

// The groups of an --offen value, in their order.
OpenGroups openGroups(const QString &offen)
{
    // Each part between the commas must be a valid group key, because the optional from
    // groupFromKey is dereferenced directly. The data rows keep to this. Wrong keys are tried in
    // optionErrors, which does not call this helper.
    OpenGroups open;
    for (const QString &key : offen.split(u','))
        open.push_back(*groupFromKey(key.toStdString()));
    // "pruefungen,13,13" has pushed three entries by now. The tests compare groupKeys of this
    // normalised form with the program's "offen" list, so the raw order of the option must not
    // leak out.
    return normalised(open);
}

} // namespace

// The tests share one temporary folder. initTestCase fills it, and the later slots run the program
// on those files and add filled copies beside them. Expected values come from further runs of the
// program without the planner, so a change to the evaluation moves both sides of the comparison
// together.
class TestPlannerCli : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the others and skips them if it fails, so they can rely
    // on the files being there.
    void initTestCase();
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs the test once per
    // row of that table. Renaming one means renaming both.
    void tableIsTheFilledFilesOwnResult_data();
    void tableIsTheFilledFilesOwnResult();
    void todaysRulesTableIsTheFilledDocumentsOwnResult_data();
    void todaysRulesTableIsTheFilledDocumentsOwnResult();
    void textSentenceAndTable();
    void fileThatCannotBeEvaluatedIsReportedAsWithoutThePlanner();
    void optionErrors_data();
    void optionErrors();
    void helpListsTheOptions();

private:
    // The folder goes along with each call, so arguments name files without a path and "datei" can
    // be compared with the plain "abi.dat".
    ProgramRun inDir(const QStringList &arguments) const { return runAuswertung(arguments, m_dir.path()); }
    QTemporaryDir m_dir;
};

// The JSON files are made by changing one document step by step, and the changes add up.
// mss2014.json is the example with another format, not-taken.json is that file with nulls, and
// invalid.json is not-taken.json with one Leistungsfach less. Moving a step changes all the files
// written after it.
void TestPlannerCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(passingSheet(SheetBuilder(1)).saveTo(m_dir.filePath(u"abi.dat"_s)));
    // This file and short.dat are inputs the program rejects with status 1. The test of files that
    // cannot be evaluated needs them.
    QVERIFY(SheetBuilder(2).row(u"ELK1", {10, 10, 10, 10}).saveTo(m_dir.filePath(u"unchosen.dat"_s)));
    QVERIFY(writeAll(m_dir.filePath(u"short.dat"_s), QByteArray(100, '\0')));

    // Today's rules: the worked example of the table from 2027, the same pupil
    // up to 2026, and one with semesters not taken.
    const QByteArray example = fileBytes(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2027-beispiel.json"_s);
    // An unread example would parse to an empty object, and the files derived from it would then
    // be wrong without a hint at the cause.
    QVERIFY(!example.isEmpty());
    QVERIFY(writeAll(m_dir.filePath(u"mss2027.json"_s), example));
    QJsonObject doc = QJsonDocument::fromJson(example).object();
    doc[u"format"_s] = u"zensoria-mss2014"_s;
    QVERIFY(writeAll(m_dir.filePath(u"mss2014.json"_s), QJsonDocument(doc).toJson()));
    QJsonArray subjects = doc[u"faecher"_s].toArray();
    // Qt's JSON values are copies once taken out. The changed semesters therefore go back into the
    // subject, the subject into the array and the array into the document; leaving out one of
    // these steps loses the edit.
    for (int i = 0; i < subjects.size(); ++i) {
        QJsonObject subject = subjects[i].toObject();
        const QString name = subject.value(u"name"_s).toString();
        if (name == u"Informatik"_s || name == u"Latein"_s) {
            QJsonArray semesters = subject[u"halbjahre"_s].toArray();
            // Indices 0 and 3 are the first and last of the four semesters, so the data row that
            // opens 11_2 and 13 meets exactly these nulls.
            semesters[0] = QJsonValue::Null;
            semesters[3] = QJsonValue::Null;
            subject[u"halbjahre"_s] = semesters;
            subjects[i] = subject;
        }
    }
    doc[u"faecher"_s] = subjects;
    QVERIFY(writeAll(m_dir.filePath(u"not-taken.json"_s), QJsonDocument(doc).toJson()));
    // All three documents must be accepted before a planner test builds on them. One call is
    // enough, since a single failing file already turns the status into 1.
    QCOMPARE(inDir({u"mss2027.json"_s, u"mss2014.json"_s, u"not-taken.json"_s}).exitCode, 0);
    // Two Leistungsfächer only: an input error.
    QJsonObject first = subjects[0].toObject();
    first[u"leistungsfach"_s] = false;
    first[u"pruefung"_s] = QJsonValue::Null;
    subjects[0] = first;
    doc[u"faecher"_s] = subjects;
    QVERIFY(writeAll(m_dir.filePath(u"invalid.json"_s), QJsonDocument(doc).toJson()));
    // Status 1 stands for a file that cannot be evaluated, in contrast to 2 for a wrong call.
    QCOMPARE(inDir({u"invalid.json"_s}).exitCode, 1);
}

void TestPlannerCli::tableIsTheFilledFilesOwnResult_data()
{
    QTest::addColumn<QString>("offen");
    QTest::addColumn<QString>("ziel");
    // QJsonValue holds a number as well as null, so "not reachable" needs no special number and
    // the cell compares directly with the program's value.
    QTest::addColumn<QJsonValue>("mindestens");
    // With 11 points the sheet has 579 and the grade 2,2; with 12 it has 606 and 2,0. The smallest
    // value that reaches 2,0 is therefore 12.
    QTest::newRow("13 and examinations, 2,0") << u"13,pruefungen"_s << u"2,0"_s << QJsonValue(12);
    // The same expectation as in the row above: neither order nor repetition may change the
    // answer.
    QTest::newRow("given twice and out of order") << u"pruefungen,13,13"_s << u"2,0"_s << QJsonValue(12);
    QTest::newRow("11/2, 2,0 only at 15") << u"11_2"_s << u"2,0"_s << QJsonValue(15);
    QTest::newRow("12/1, 1,8 never") << u"12_1"_s << u"1,8"_s << QJsonValue(QJsonValue::Null);
    // The smallest passing value is 1, so the sheet filled with 0 points fails here. The search
    // must not simply report its first row.
    QTest::newRow("12/2, bestehen") << u"12_2"_s << u"bestehen"_s << QJsonValue(1);
    QTest::newRow("everything, 1,0") << u"11_2,12_1,12_2,13,pruefungen"_s << u"1,0"_s << QJsonValue(14);
}

// "mindestens" is checked twice, against the fixed number of the data row and against a search
// over sixteen plain runs. The fixed number catches an error that both kinds of run would share.
void TestPlannerCli::tableIsTheFilledFilesOwnResult()
{
    QFETCH(QString, offen);
    QFETCH(QString, ziel);
    QFETCH(QJsonValue, mindestens);

    const ProgramRun planned = inDir({u"--json"_s, u"--ziel"_s, ziel, u"--offen"_s, offen, u"abi.dat"_s});
    QCOMPARE(planned.exitCode, 0);
    QCOMPARE(planned.err, QByteArray());
    const QList<QJsonObject> lines = jsonLines(planned.out);
    QCOMPARE(lines.size(), 1);
    const QJsonObject plan = lines.first();
    // The six are datei, regelwerk, ziel, offen, mindestens and tabelle. The count also catches a
    // key that was added unnoticed.
    QCOMPARE(plan.keys().size(), 6);
    // The keys in their documented order.
    QVERIFY(planned.out.startsWith(R"({"datei":"abi.dat","regelwerk":"mss840","ziel":")"));
    // The order is looked up in the raw bytes because QJsonObject sorts its keys. indexOf gives -1
    // for a missing text, so the comparison fails when the right-hand text is absent.
    QVERIFY(planned.out.indexOf(R"(","offen":[)") < planned.out.indexOf(R"(],"mindestens":)"));
    QVERIFY(planned.out.indexOf(R"(],"mindestens":)") < planned.out.indexOf(R"(,"tabelle":[{"punkte":0,)"));
    QCOMPARE(plan.value(u"ziel"_s).toString(), ziel);
    QCOMPARE(plan.value(u"mindestens"_s), mindestens);

    const OpenGroups open = openGroups(offen);
    QCOMPARE(
        plan.value(u"offen"_s).toArray(), QJsonArray::fromStringList(zensoria::base::toQStringList(groupKeys(open))));

    // The sixteen filled files, evaluated by the same program without the planner.
    const QByteArray original = fileBytes(m_dir.filePath(u"abi.dat"_s));
    QStringList files;
    for (int k = 0; k <= 15; ++k) {
        // The number in the name is the points value, and the files are passed in this order, so
        // plain.at(k) belongs to k.
        files.append(u"filled-%1.dat"_s.arg(k));
        // Each filling starts from the original bytes and not from the previous filling, so no
        // value for k depends on k - 1.
        QVERIFY(writeAll(m_dir.filePath(files.last()), filled(original, open, k)));
    }
    const QList<QJsonObject> plain = jsonLines(inDir(QStringList{u"--json"_s} + files).out);
    // Must hold before plain.at(k) below, which may not be called beyond the end of the list.
    QCOMPARE(plain.size(), 16);

    const QJsonArray table = plan.value(u"tabelle"_s).toArray();
    QCOMPARE(table.size(), 16);
    QJsonValue first = QJsonValue::Null;
    for (int k = 0; k <= 15; ++k) {
        const QJsonObject row = table.at(k).toObject();
        const QJsonObject own = plain.at(k);
        // keys() comes back sorted, so this list is alphabetical although the output itself starts
        // each row with "punkte".
        QCOMPARE(row.keys(), (QStringList{u"bestanden"_s, u"gesamtpunkte"_s, u"note"_s, u"punkte"_s}));
        QCOMPARE(row.value(u"punkte"_s), QJsonValue(k));
        QCOMPARE(row.value(u"gesamtpunkte"_s), own.value(u"gesamtpunkte"_s));
        QCOMPARE(row.value(u"note"_s), own.value(u"note"_s));
        // For this rule set a missing total is the sign of failure: the planner's verdict must be
        // false exactly where the plain run has null.
        QCOMPARE(row.value(u"bestanden"_s), QJsonValue(!own.value(u"gesamtpunkte"_s).isNull()));
        // A smaller grade is better. For the target 2,0 the grade 2,0 counts (20 <= 20) and 2,2
        // does not (22 > 20). A note that is no grade becomes 99, beyond the weakest target of
        // 4,0. "bestehen" is tested first, so tenths is read for grade targets only.
        const bool reached = !own.value(u"gesamtpunkte"_s).isNull()
            && (ziel == u"bestehen"
                || gradeTenths(own.value(u"note"_s).toString().toStdString()).value_or(99)
                    <= parseTarget(ziel.toStdString())->tenths);
        // Null means "none found yet". A hit at k = 0 stores the number 0, which is not null, so a
        // later k cannot replace it.
        if (reached && first.isNull())
            first = k;
    }
    QCOMPARE(plan.value(u"mindestens"_s), first);
}

// The rows give no expected "mindestens"; it comes from the plain runs alone. The test guards
// against an empty proof by counting the passes.
void TestPlannerCli::todaysRulesTableIsTheFilledDocumentsOwnResult_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("offen");
    QTest::addColumn<QString>("ziel");
    QTest::newRow("from 2027, 13 and examinations, 2,5") << u"mss2027.json"_s << u"13,pruefungen"_s << u"2,5"_s;
    QTest::newRow("from 2027, 11/2, bestehen") << u"mss2027.json"_s << u"11_2"_s << u"bestehen"_s;
    QTest::newRow("up to 2026, examinations, 2,0") << u"mss2014.json"_s << u"pruefungen"_s << u"2,0"_s;
    QTest::newRow("up to 2026, 12/1 and 12/2, 1,5") << u"mss2014.json"_s << u"12_1,12_2"_s << u"1,5"_s;
    QTest::newRow("not taken stays, 11/2 and 13, 2,7") << u"not-taken.json"_s << u"11_2,13"_s << u"2,7"_s;
    QTest::newRow("not taken stays, everything, 1,0")
        << u"not-taken.json"_s << u"11_2,12_1,12_2,13,pruefungen"_s << u"1,0"_s;
}

// The document filled by hand in its JSON: every listed result of an open
// group gets the points, a null stays null.
void TestPlannerCli::todaysRulesTableIsTheFilledDocumentsOwnResult()
{
    QFETCH(QString, file);
    QFETCH(QString, offen);
    QFETCH(QString, ziel);

    const ProgramRun planned = inDir({u"--json"_s, u"--ziel"_s, ziel, u"--offen"_s, offen, file});
    QCOMPARE(planned.exitCode, 0);
    // value(0) gives an empty object if no line was printed, so the next comparison fails in an
    // orderly way.
    const QJsonObject plan = jsonLines(planned.out).value(0);
    // not-taken.json falls under mss2014 because it was derived from that document.
    QCOMPARE(plan.value(u"regelwerk"_s).toString(), file == u"mss2027.json" ? u"mss2027"_s : u"mss2014"_s);
    const OpenGroups open = openGroups(offen);

    const QJsonObject original = QJsonDocument::fromJson(fileBytes(m_dir.filePath(file))).object();
    QStringList files;
    for (int k = 0; k <= 15; ++k) {
        const QJsonObject doc = filledDocument(original, open, k);
        files.append(u"filled-%1.json"_s.arg(k));
        QVERIFY(writeAll(m_dir.filePath(files.last()), QJsonDocument(doc).toJson()));
    }
    const QList<QJsonObject> plain = jsonLines(inDir(QStringList{u"--json"_s} + files).out);
    QCOMPARE(plain.size(), 16);

    const QJsonArray table = plan.value(u"tabelle"_s).toArray();
    QCOMPARE(table.size(), 16);
    QJsonValue first = QJsonValue::Null;
    int passes = 0;
    for (int k = 0; k <= 15; ++k) {
        const QJsonObject row = table.at(k).toObject();
        const QJsonObject own = plain.at(k);
        // The filling itself must keep the document valid; otherwise missing values would be
        // compared instead of results. The message names the file concerned.
        QVERIFY2(!own.contains(u"fehler"_s), qPrintable(files.at(k)));
        QCOMPARE(row.value(u"punkte"_s), QJsonValue(k));
        // The plain output calls the total "gesamt" here, while the planner's row keeps
        // "gesamtpunkte" for both kinds of file. "bestanden" is read directly and not derived from
        // a null total.
        QCOMPARE(row.value(u"gesamtpunkte"_s), own.value(u"gesamt"_s));
        QCOMPARE(row.value(u"note"_s), own.value(u"note"_s));
        QCOMPARE(row.value(u"bestanden"_s), own.value(u"bestanden"_s));
        const bool reached = own.value(u"bestanden"_s).toBool()
            && (ziel == u"bestehen"
                || gradeTenths(own.value(u"note"_s).toString().toStdString()).value_or(99)
                    <= parseTarget(ziel.toStdString())->tenths);
        if (reached && first.isNull())
            first = k;
        passes += own.value(u"bestanden"_s).toBool();
    }
    // If no filling passed, the search would end in null for any target and the last comparison
    // would prove little.
    QVERIFY(passes > 0);
    QCOMPARE(plan.value(u"mindestens"_s), first);
}

void TestPlannerCli::textSentenceAndTable()
{
    // The same file is given twice so that the separator between two blocks can be checked too.
    const ProgramRun r = inDir({u"--ziel"_s, u"2,0"_s, u"--offen"_s, u"13,pruefungen"_s, u"abi.dat"_s, u"abi.dat"_s});
    QCOMPARE(r.exitCode, 0);
    const QString out = QString::fromUtf8(r.out);
    const QString block = u"abi.dat:\n"
                          "  Mit 12 Punkten in jedem offenen Feld (13, Prüfungen) ist 2,0 erreichbar.\n"
                          "  Punkte  Gesamtpunkte  Note                   bestanden  Ziel\n"
                          "       0             -  Leider durchgefallen!  nein\n"_s;
    QVERIFY2(out.startsWith(block), qPrintable(out));
    // The leading line break ties each text to the start of a line. The row for 11 ends right
    // after "ja": an empty last column leaves no trailing blanks.
    QVERIFY(out.contains(u"\n      11           579  2,2                    ja\n"
                         "      12           606  2,0                    ja         erreicht\n"_s));
    // Two files, one blank line between their blocks.
    QCOMPARE(out.count(u"\n\nabi.dat:\n"_s), 1);

    const ProgramRun never = inDir({u"--ziel"_s, u"1,8"_s, u"--offen"_s, u"12_1"_s, u"abi.dat"_s});
    // A target out of reach is a valid answer and not an error, hence status 0.
    QCOMPARE(never.exitCode, 0);
    QVERIFY(QString::fromUtf8(never.out).contains(
        u"  In den offenen Feldern (12/1) ist 1,8 auch mit 15 Punkten nicht erreichbar.\n"_s));
}

void TestPlannerCli::fileThatCannotBeEvaluatedIsReportedAsWithoutThePlanner()
{
    for (const QString &file : {u"short.dat"_s, u"unchosen.dat"_s, u"absent.dat"_s, u"invalid.json"_s}) {
        for (const bool json : {true, false}) {
            QStringList plain{file};
            if (json)
                plain.prepend(u"--json"_s);
            const ProgramRun without = inDir(plain);
            const ProgramRun with = inDir(QStringList{u"--ziel"_s, u"bestehen"_s, u"--offen"_s, u"13"_s} + plain);
            QCOMPARE(without.exitCode, 1);
            QCOMPARE(with.exitCode, 1);
            // Standard output must match byte for byte, in JSON and as text, so a caller can treat
            // failed files alike with or without the planner.
            QCOMPARE(with.out, without.out);
        }
    }
    // The other files of the call are still planned.
    const ProgramRun mixed =
        inDir({u"--json"_s, u"--ziel"_s, u"bestehen"_s, u"--offen"_s, u"13"_s, u"short.dat"_s, u"abi.dat"_s});
    // One failed file decides the status, although the second file gets its plan. The lines keep
    // the order of the arguments.
    QCOMPARE(mixed.exitCode, 1);
    const QList<QJsonObject> lines = jsonLines(mixed.out);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).contains(u"fehler"_s));
    QCOMPARE(lines.at(1).value(u"mindestens"_s), QJsonValue(1));
}

void TestPlannerCli::optionErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The list is pinned in full and in order: bestehen, then the 31 grades from 4,0 down to 1,0.
    const QString targets = u"gültig sind: bestehen 4,0 3,9 3,8 3,7 3,6 3,5 3,4 3,3 3,2 3,1 3,0 2,9 2,8 2,7 2,6 2,5 "
                            "2,4 2,3 2,2 2,1 2,0 1,9 1,8 1,7 1,6 1,5 1,4 1,3 1,2 1,1 1,0\n"_s;
    const QString groups = u"gültig sind: 11_2 12_1 12_2 13 pruefungen (mehrere durch Komma getrennt)\n"_s;
    QTest::newRow("grade of two decimals") << QStringList{u"--ziel"_s, u"2,05"_s, u"--offen"_s, u"13"_s}
                                           << u"--ziel: „2,05“ ist kein gültiges Ziel; "_s + targets;
    // This row also covers the spelling with "=", where option and value form one argument.
    QTest::newRow("grade with a point") << QStringList{u"--ziel=2.0"_s, u"--offen=13"_s}
                                        << u"--ziel: „2.0“ ist kein gültiges Ziel; "_s + targets;
    QTest::newRow("grade beyond 4,0") << QStringList{u"--ziel"_s, u"4,1"_s, u"--offen"_s, u"13"_s}
                                      << u"--ziel: „4,1“ ist kein gültiges Ziel; "_s + targets;
    // The valid 13 comes first, and the message must quote the faulty part and not the whole
    // value.
    QTest::newRow("unknown group") << QStringList{u"--ziel"_s, u"2,0"_s, u"--offen"_s, u"13,abitur"_s}
                                   << u"--offen: „abitur“ ist keine gültige Gruppe; "_s + groups;
    QTest::newRow("semester with a slash") << QStringList{u"--ziel"_s, u"2,0"_s, u"--offen"_s, u"12/1"_s}
                                           << u"--offen: „12/1“ ist keine gültige Gruppe; "_s + groups;
    // Splitting "13," leaves an empty second part. As there is nothing to quote, the message shows
    // the whole value.
    QTest::newRow("empty group") << QStringList{u"--ziel"_s, u"2,0"_s, u"--offen"_s, u"13,"_s}
                                 << u"--offen: leere Gruppe in „13,“; "_s + groups;
    QTest::newRow("--ziel alone") << QStringList{u"--ziel"_s, u"2,0"_s} << u"--ziel verlangt --offen\n"_s;
    QTest::newRow("--offen alone") << QStringList{u"--offen"_s, u"13"_s} << u"--offen verlangt --ziel\n"_s;
    QTest::newRow("--ziel twice") << QStringList{u"--ziel"_s, u"2,0"_s, u"--ziel"_s, u"3,0"_s, u"--offen"_s, u"13"_s}
                                  << u"--ziel ist mehrfach angegeben\n"_s;
    QTest::newRow("--ziel without a value")
        << QStringList{u"--offen"_s, u"13"_s, u"--ziel"_s} << u"--ziel braucht einen Wert\n"_s;
    QTest::newRow("with --html") << QStringList{u"--ziel"_s, u"2,0"_s, u"--offen"_s, u"13"_s, u"--html"_s,
        u"out.html"_s} << u"--ziel und --offen gehen nicht zusammen mit --html\n"_s;
}

void TestPlannerCli::optionErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // With the file appended, a final --ziel would take "abi.dat" as its value and another error
    // would appear. For that row the file goes first: abi.dat --offen 13 --ziel.
    const bool valueLast = arguments.last() == u"--ziel";
    const ProgramRun r =
        inDir(valueLast ? QStringList{u"abi.dat"_s} + arguments : arguments + QStringList{u"abi.dat"_s});
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(QString::fromUtf8(r.err).startsWith(u"zensoria-auswertung: "_s + message), r.err.constData());
    // Matters for the row with --html: the call must be refused before the page is written.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(u"out.html"_s)));
}

void TestPlannerCli::helpListsTheOptions()
{
    const ProgramRun r = inDir({u"--help"_s});
    QCOMPARE(r.exitCode, 0);
    const QString help = QString::fromUtf8(r.out);
    QVERIFY(
        help.contains(u"\n       zensoria-auswertung --ziel ZIEL --offen GRUPPE[,GRUPPE...] [--json] [-j N] [--]\n"_s));
    // The blank after ZIEL shows that its description follows on the same line, while the longer
    // --offen entry ends its line at once.
    QVERIFY(help.contains(u"\n  --ziel ZIEL "_s));
    QVERIFY(help.contains(u"\n  --offen GRUPPE[,GRUPPE...]\n"_s));
}

// No window is needed, so a core application will do. The include below brings in the moc code
// that Q_OBJECT requires in a source file.
QTEST_GUILESS_MAIN(TestPlannerCli)
#include "tst_planner_cli.moc"
