// SPDX-License-Identifier: GPL-3.0-or-later
// Black-box tests of the built zensoria-auswertung. The data files are made by
// the program's own writer from sheets set up through its own operations.

#include "base/qt/ScriptedDialogs.h"
#include "mss840/evaluation/Errechnen.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/storage/DataFile.h"

#include "DataFiles.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <functional>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using namespace zensoria::testing;

namespace {

// The cause of each file that cannot be loaded here.
QByteArray loadError(const QByteArray &file)
{
    // The name is compared by its end, so ordner.dat/leer.dat, the file found inside the folder,
    // gets the same cause as leer.dat. A further kind of unloadable file needs its own branch
    // here, or it falls through to "existiert nicht".
    const QByteArray lead = "Die Datei konnte nicht geladen werden: ";
    if (file.endsWith("leer.dat"))
        return lead + "sie ist leer; eine Datendatei hat 424 Bytes.";
    return lead + "die Datei oder ihr Ordner existiert nicht.";
}

// Not a regular file: the report must never take its place.
bool isFifo(const QString &path)
{
    // lstat looks at the path itself and not at what a link points to: a link to a pipe gives
    // false, and so does a path that does not exist.
    struct stat st { };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// The cells in brackets in kPassingTable, row by row: EGK1 to EGK6 are its first six rows and EWK1
// is "Wahlkurs 1". The two constants have to change together. The bracketed points add up to 30 +
// 25 + 34 + 45 + 2 + 18 + 33 = 187, so the 211 points of the Grundkurs part cannot be checked from
// the table alone; 24 of them come from elsewhere.
const char kPassingCells[] =
    R"(["EGK1_11_2","EGK1_12_1","EGK1_12_2","EGK2_11_2","EGK2_12_1","EGK2_12_2","EGK2_13",)"
    R"("EGK3_11_2","EGK3_12_1","EGK3_13","EGK4_12_1","EGK4_12_2","EGK4_13","EGK5_13","EGK6_12_2","EGK6_13",)"
    R"("EWK1_11_2","EWK1_12_1","EWK1_12_2"])";

// The row of Wahlkurs 2 is left out and appended by each user, because falscher_wert.dat shows a 0
// in it where the other files show a 7.
const char kPassingTable[] = "  Grund- und Wahlkurse, eingebracht in [ ]:\n"
                             "                         11/2 12/1 12/2  13\n"
                             "    Gemeinschaftskunde   [10] [10] [10]  10\n"
                             "    Naturwissenschaft    [ 6] [ 4] [ 7] [ 8]\n"
                             "    Religion             [12] [13]  11  [ 9]\n"
                             "    Sport                 15  [15] [15] [15]\n"
                             "    FS/NW/INF              3    5    6  [ 2]\n"
                             "    Künstlerisches Fach    9    9  [ 9] [ 9]\n"
                             "    Wahlkurs 1           [11] [11] [11]  11\n";

// Shared by the sheets whose Leistungskurse pass with 136 points. It begins with the comma after
// the "meldungen" array and ends with the one before "pruefungen", so it fits only between these
// two.
const char kPassingJsonTail[] = R"(,"abbruch":null,"leistungskurse":{"punkte":136,"bestanden":true,"grund":null},)";

// The total is the sum of the three parts: 136 + 200 + 211 = 547. The file name is inserted as it
// is, so a name with a quote or a backslash would need escaping by the caller.
QByteArray passingJson(const QByteArray &file)
{
    return R"({"datei":")" + file
        + R"(","regelwerk":"mss840","kombination":1,"meldungen":["Herzlichen Glückwunsch! Sie haben 547 Punkte )"
          R"((von 840 zu erreichenden) erreicht. Dies entspricht einem Schnitt von 2,4"])"
        + kPassingJsonTail
        + R"("pruefungen":{"punkte":200,"bestanden":true,"grund":null,"grund2":null,"bll":null},)"
          R"("grundkurse":{"punkte":211,"bestanden":true,"grund":null,"eingebracht":)"
        + kPassingCells + R"(},"gesamtpunkte":547,"note":"2,4"})" + "\n";
}

// The same evaluation as in passingJson, so a changed number has to be changed in both. The block
// ends with one line break; the empty line between two blocks is added by the tests with several
// files.
QByteArray passingText(const QByteArray &file)
{
    return file
        + ": Kombination 1\n"
          "  Leistungskursqualifikation: 136 von 210 - Bestanden!\n"
          "  Prüfungsqualifikation: 200 von 300 - Bestanden!\n"
          "  Grundkursqualifikation: 211 von 330 - Bestanden!\n"
          "  Gesamt: 547 von 840 - Durchschnittsnote 2,4\n"
        + QByteArray(kPassingTable) + "    Wahlkurs 2             7    6    5    4\n";
}

// Belongs to durchgefallen.dat: its two zeros lower the Leistungskurse from 136 to 116 and the
// examinations from 200 to 190, while the Grundkurse keep their 211 points and their cells. The
// points of a failed part are still reported; only the total becomes null, and the note carries
// the verdict in place of a grade.
QByteArray failingJson(const QByteArray &file)
{
    return R"({"datei":")" + file
        + R"(","regelwerk":"mss840","kombination":1,"meldungen":["Leider durchgefallen!"],"abbruch":null,)"
          R"("leistungskurse":{"punkte":116,"bestanden":false,)"
          R"("grund":"Leider Durchgefallen, da Sie einen Kurs mit 0 Punkten haben!"},)"
          R"("pruefungen":{"punkte":190,"bestanden":false,)"
          R"("grund":"Sie haben min. einen Prüfungskurs in der 13 mit 0 Punkten",)"
          R"("grund2":"und würden erst gar nicht für die mündliche Prüfung zugelassen!","bll":null},)"
          R"("grundkurse":{"punkte":211,"bestanden":true,"grund":null,"eingebracht":)"
        + kPassingCells + R"(},"gesamtpunkte":null,"note":"Leider durchgefallen!"})" + "\n";
}

// The JSON keeps "grund" and "grund2" apart, whereas the text joins them with a space on one line.
// The course table is that of the passing sheet, as the zeros are in Leistungskurs cells.
QByteArray failingText(const QByteArray &file)
{
    return file
        + ": Kombination 1\n"
          "  Leistungskursqualifikation: 116 von 210 - Leider Durchgefallen, da Sie einen Kurs mit 0 Punkten haben!\n"
          "  Prüfungsqualifikation: 190 von 300 - Sie haben min. einen Prüfungskurs in der 13 mit 0 Punkten "
          "und würden erst gar nicht für die mündliche Prüfung zugelassen!\n"
          "  Grundkursqualifikation: 211 von 330 - Bestanden!\n"
          "  Gesamt: Leider durchgefallen!\n"
        + QByteArray(kPassingTable) + "    Wahlkurs 2             7    6    5    4\n";
}

// A file that could not be read at all (missing, a folder) is of no rule set.
QByteArray loadErrorJson(const QByteArray &file, const QByteArray &regelwerk = "\"mss840\"")
{
    // The default keeps its quotation marks because the value is pasted in as raw JSON; a caller
    // passes null without them. It suits a file that was read but has the wrong size.
    return R"({"datei":")" + file + R"(","regelwerk":)" + regelwerk + R"(,"fehler":")" + loadError(file) + "\"}\n";
}

} // namespace

// The tests share the directory that initTestCase fills, and rely on its data files staying as
// they were made. Tests that use a report path remove an older report first, so that the result of
// one row does not decide the next.
class TestZensoriaAuswertung : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void evaluatesSheet_data();
    void evaluatesSheet();
    void stopsAtPrecondition_data();
    void stopsAtPrecondition();
    void unloadableFileAmongSeveral();
    void threadsKeepTheOrderOfTheFiles_data();
    void threadsKeepTheOrderOfTheFiles();
    void htmlReportIsTheWindowExport_data();
    void htmlReportIsTheWindowExport();
    void htmlReportNotWritten_data();
    void htmlReportNotWritten();
    void wrongUsage_data();
    void wrongUsage();
    void helpAndVersion_data();
    void helpAndVersion();
    void nameWithoutHtml();
    void lostOutputIsAFailure_data();
    void lostOutputIsAFailure();

private:
    // Full paths are for the test's own work on files. The program gets bare names instead,
    // because its output repeats them.
    QString path(const QString &file) const { return m_dir.filePath(file); }
    // The directory of the files goes along with each call, so relative arguments refer to it. An
    // outputFile is given only by lostOutputIsAFailure, to place a device behind standard output.
    ProgramRun run(const QStringList &arguments, const QString &outputFile = {}) const
    {
        return runAuswertung(arguments, m_dir.path(), outputFile);
    }
    QByteArray windowExport(const QString &dataFile, const QString &name);

    // Holds the data files, the pipe, the link and the reports. It stays on disk after the run,
    // since initTestCase turns the automatic removal off.
    QTemporaryDir m_dir;
};

void TestZensoriaAuswertung::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_dir.setAutoRemove(false);
    qWarning("DIR %s", qPrintable(m_dir.path()));
    // Checked before anything else is built: if the program is missing, this one failure says so,
    // and Qt Test does not go on to the test functions.
    QVERIFY(QFileInfo::exists(QString::fromUtf8(ZENSORIA_AUSWERTUNG)));

    QVERIFY(passingSheet(SheetBuilder(1)).saveTo(path(u"bestanden.dat"_s)));
    // The stored BLL points count: 3 x 40 + 40 + 4 x 15 = 220 beats 200.
    QVERIFY(passingSheet(SheetBuilder(1)).set(u"EBLL"_s, 15).saveTo(path(u"Jürgen BLL.dat"_s)));
    // A 0 in a counted Leistungskurs cell, and a 0 in the semester 13 of
    // another Leistungskurs, which bars from the oral examination.
    QVERIFY(
        passingSheet(SheetBuilder(1)).set(u"ELK1_12_1"_s, 0).set(u"ELK2_13"_s, 0).saveTo(path(u"durchgefallen.dat"_s)));
    // The Naturwissenschaft row must come in whole, and it holds a 0.
    QVERIFY(passingSheet(SheetBuilder(1)).set(u"EGK2_11_2"_s, 0).saveTo(path(u"grundkurse_durchgefallen.dat"_s)));

    // A stored point above 15 that loading turns into 0 with its message;
    // Wahlkurs 2 is not brought in, so the result stays that of the passing sheet.
    QVERIFY(QFile::copy(path(u"bestanden.dat"_s), path(u"100%2 %1.dat"_s)));
    // The copy is patched as raw bytes, and bestanden.dat stays as the reference whose result this
    // file has to reach as well.
    QFile::copy(path(u"bestanden.dat"_s), path(u"falscher_wert.dat"_s));
    QFile patched(path(u"falscher_wert.dat"_s));
    // ReadWrite keeps the content. WriteOnly would cut the file to nothing on opening, and a
    // single byte at 381 would no longer make a data file.
    QVERIFY(patched.open(QIODevice::ReadWrite));
    // A course block has 35 bytes, 31 for the name and 4 for the points. EWK2 is the eleventh
    // block, so its first point lies at 10 * 35 + 31 = 381.
    QVERIFY(patched.seek(381)); // EWK2_11_2
    QVERIFY(patched.write(QByteArray(1, char(200))) == 1);
    patched.close();

    // A stored combination outside 1..27 applies no row of the table: the
    // Leistungskurs labels stay those of a new sheet, so no group counts as
    // covered, and the weak Grundkurs "Physik" must come in whole as the one
    // Naturwissenschaft. Combination 14 labels two Leistungskurse
    // "Naturwissenschaft", which would cover the group.
    QVERIFY(passingSheet(SheetBuilder(1)).row(u"EGK2", {1, 1, 1, 1}).saveTo(path(u"ohne_kombination.dat"_s)));
    QFile noRow(path(u"ohne_kombination.dat"_s));
    QVERIFY(noRow.open(QIODevice::ReadWrite));
    QVERIFY(noRow.seek(4 * 35)); // the name slot of EGK2, after four course blocks
    // The slot begins with the length of the name, 6 for "Physik", followed by its characters and
    // zeros up to 31 bytes: 7 + 24. The check against 31 also makes sure that the four points
    // behind the slot are not touched.
    QVERIFY(noRow.write(QByteArray("\x06Physik") + QByteArray(24, '\0')) == 31);
    QVERIFY(noRow.seek(421)); // the combination number
    // Written directly into the file: 0 is the value just below the range 1..27.
    QVERIFY(noRow.write(QByteArray(1, char(0))) == 1);
    noRow.close();
    QVERIFY(passingSheet(SheetBuilder(14)).saveTo(path(u"kombination14.dat"_s)));

    // Combination 3 fixes no choice; combination 1 fixes the oral subject.
    QVERIFY(SheetBuilder(3).saveTo(path(u"ohne_wahl.dat"_s)));
    // Each of these two files leaves exactly one choice open. Here the graded subject is missing;
    // in the next one RBLK2 picks it under combination 3, and the fourth examination subject is
    // missing.
    QVERIFY(SheetBuilder(1).saveTo(path(u"ohne_abstufung.dat"_s)));
    QVERIFY(SheetBuilder(3).check(u"RBLK2"_s).saveTo(path(u"ohne_pruefungsfach.dat"_s)));

    // Opening for writing is enough to create the file, and nothing is written, so its size is 0.
    QFile empty(path(u"leer.dat"_s));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // A folder stands for its data files, as the class window reads it.
    QVERIFY(QDir(m_dir.path()).mkdir(u"ordner.dat"_s));
    // The output is expected to name this file as ordner.dat/leer.dat, which keeps it apart from
    // the leer.dat beside the folder.
    QFile inFolder(path(u"ordner.dat/leer.dat"_s));
    QVERIFY(inFolder.open(QIODevice::WriteOnly));
    inFolder.close();

    // A named pipe, directly and behind a symbolic link, stands for a device
    // such as /dev/null as a report target.
    QVERIFY(::mkfifo(QFile::encodeName(path(u"bericht.fifo"_s)).constData(), 0600) == 0);
    // The link's target is relative and is resolved from the directory of the link, where the pipe
    // lies too.
    QVERIFY(QFile::link(u"bericht.fifo"_s, path(u"verweis.html"_s)));
}

// Each row holds the complete expected output in both forms. A change in the wording of the
// program therefore shows up here, and mostly in the shared pieces above.
void TestZensoriaAuswertung::evaluatesSheet_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("bestanden") << u"bestanden.dat"_s << passingJson("bestanden.dat") << passingText("bestanden.dat");

    // Qt's placeholders in a file's name are not placeholders of the output.
    QTest::newRow("Prozentzeichen im Namen")
        << u"100%2 %1.dat"_s << passingJson("100%2 %1.dat") << passingText("100%2 %1.dat");

    // The BLL raises the examinations from 200 to 220 and the total to 136 + 220 + 211 = 567,
    // which improves the grade from 2,4 to 2,2. The text gets an additional line for it, between
    // the total and the table.
    QTest::newRow("bessere Note mit BLL")
        << u"Jürgen BLL.dat"_s
        << QByteArray(
               R"({"datei":"Jürgen BLL.dat","regelwerk":"mss840","kombination":1,"meldungen":["Herzlichen Glückwunsch! Sie haben )"
               R"(567 Punkte (von 840 zu erreichenden) erreicht. Dies entspricht einem Schnitt von 2,2"])")
            + kPassingJsonTail
            + R"("pruefungen":{"punkte":220,"bestanden":true,"grund":null,"grund2":null,)"
              R"("bll":"Sie erhalten die bessere Note durch Verwendung der BLL"},)"
              R"("grundkurse":{"punkte":211,"bestanden":true,"grund":null,"eingebracht":)"
            + kPassingCells + R"(},"gesamtpunkte":567,"note":"2,2"})" + "\n"
        << QByteArray("Jürgen BLL.dat: Kombination 1\n"
                      "  Leistungskursqualifikation: 136 von 210 - Bestanden!\n"
                      "  Prüfungsqualifikation: 220 von 300 - Bestanden!\n"
                      "  Grundkursqualifikation: 211 von 330 - Bestanden!\n"
                      "  Gesamt: 567 von 840 - Durchschnittsnote 2,2\n"
                      "  BLL: Sie erhalten die bessere Note durch Verwendung der BLL\n")
            + kPassingTable + "    Wahlkurs 2             7    6    5    4\n";

    QTest::newRow("Leistungskurse und Prüfungen durchgefallen")
        << u"durchgefallen.dat"_s << failingJson("durchgefallen.dat") << failingText("durchgefallen.dat");

    // The table is written out because no cell is in brackets: when the Grundkurse fail, none is
    // brought in, "eingebracht" is empty and the points are 0 instead of a partial sum. The other
    // two parts keep their passing values, so the failure comes from this part alone.
    QTest::newRow("Grundkurse durchgefallen")
        << u"grundkurse_durchgefallen.dat"_s
        << QByteArray(
               R"({"datei":"grundkurse_durchgefallen.dat","regelwerk":"mss840","kombination":1,"meldungen":["Leider durchgefallen!"])")
            + kPassingJsonTail
            + R"("pruefungen":{"punkte":200,"bestanden":true,"grund":null,"grund2":null,"bll":null},)"
              R"("grundkurse":{"punkte":0,"bestanden":false,)"
              R"("grund":"Leider durchgefallen, da zu viele Kurse unter 5 Punkten haben.","eingebracht":[]},)"
              R"("gesamtpunkte":null,"note":"Leider durchgefallen!"})"
              "\n"
        << QByteArray("grundkurse_durchgefallen.dat: Kombination 1\n"
                      "  Leistungskursqualifikation: 136 von 210 - Bestanden!\n"
                      "  Prüfungsqualifikation: 200 von 300 - Bestanden!\n"
                      "  Grundkursqualifikation: 0 von 330 - Leider durchgefallen, da zu viele Kurse unter 5 Punkten "
                      "haben.\n"
                      "  Gesamt: Leider durchgefallen!\n"
                      "  Grund- und Wahlkurse, eingebracht in [ ]:\n"
                      "                         11/2 12/1 12/2  13\n"
                      "    Gemeinschaftskunde    10   10   10   10\n"
                      "    Naturwissenschaft      0    4    7    8\n"
                      "    Religion              12   13   11    9\n"
                      "    Sport                 15   15   15   15\n"
                      "    FS/NW/INF              3    5    6    2\n"
                      "    Künstlerisches Fach    9    9    9    9\n"
                      "    Wahlkurs 1            11   11   11   11\n"
                      "    Wahlkurs 2             7    6    5    4\n");

    // The message from loading comes before the result in "meldungen", and the text shows it as
    // "Hinweis". The 200 in the file appears as 0 in the last row, while the total stays 547.
    QTest::newRow("Meldung beim Laden")
        << u"falscher_wert.dat"_s
        << QByteArray(
               R"({"datei":"falscher_wert.dat","regelwerk":"mss840","kombination":1,"meldungen":["Falsche Eingabe, bitte geben Sie )"
               R"(noch mal eine richtige MSS-Note ein!","Herzlichen Glückwunsch! Sie haben 547 Punkte )"
               R"((von 840 zu erreichenden) erreicht. Dies entspricht einem Schnitt von 2,4"])")
            + kPassingJsonTail
            + R"("pruefungen":{"punkte":200,"bestanden":true,"grund":null,"grund2":null,"bll":null},)"
              R"("grundkurse":{"punkte":211,"bestanden":true,"grund":null,"eingebracht":)"
            + kPassingCells + R"(},"gesamtpunkte":547,"note":"2,4"})" + "\n"
        << QByteArray("falscher_wert.dat: Kombination 1\n"
                      "  Hinweis: Falsche Eingabe, bitte geben Sie noch mal eine richtige MSS-Note ein!\n"
                      "  Leistungskursqualifikation: 136 von 210 - Bestanden!\n"
                      "  Prüfungsqualifikation: 200 von 300 - Bestanden!\n"
                      "  Grundkursqualifikation: 211 von 330 - Bestanden!\n"
                      "  Gesamt: 547 von 840 - Durchschnittsnote 2,4\n")
            + kPassingTable + "    Wahlkurs 2             0    6    5    4\n";
}

// Both forms are produced by separate runs of the same file. Exit code 0 is expected for failed
// examinations too: it says that the file was evaluated, not that the pupil passed. Standard error
// is compared first, so a complaint of the program is reported before the differing output it may
// have caused.
void TestZensoriaAuswertung::evaluatesSheet()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, text);

    const ProgramRun asJson = run({u"--json"_s, file});
    QCOMPARE(asJson.err, QByteArray());
    QCOMPARE(asJson.out, json);
    QCOMPARE(asJson.exitCode, 0);

    const ProgramRun asText = run({file});
    QCOMPARE(asText.err, QByteArray());
    QCOMPARE(asText.out, text);
    QCOMPARE(asText.exitCode, 0);
}

// The three rows cover both choices missing, only the graded subject missing and only the
// examination subject missing, each with its own message.
void TestZensoriaAuswertung::stopsAtPrecondition_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kombination");
    QTest::addColumn<QString>("message");

    QTest::newRow("keine Wahl") << u"ohne_wahl.dat"_s << 3
                                << u"Bitte wählen Sie das abgestufte Fach und Ihr 4. Prüfungsfach aus!"_s;
    QTest::newRow("nur Prüfungsfach") << u"ohne_abstufung.dat"_s << 1 << u"Bitte wählen Sie das abgestufte Fach aus!"_s;
    QTest::newRow("nur abgestuftes Fach")
        << u"ohne_pruefungsfach.dat"_s << 3 << u"Bitte wählen Sie Ihr 4. Prüfungsfach aus!"_s;
}

void TestZensoriaAuswertung::stopsAtPrecondition()
{
    QFETCH(QString, file);
    QFETCH(int, kombination);
    QFETCH(QString, message);

    // Needed twice, since the JSON gives the message in "meldungen" and again as "abbruch".
    // Quoting by hand is enough because none of the three messages contains a character that JSON
    // escapes.
    const QByteArray quotedMessage = '"' + message.toUtf8() + '"';
    const ProgramRun asJson = run({u"--json"_s, file});
    // Without an evaluation the three parts and the total are null, but the note is the string "0"
    // and not null.
    QCOMPARE(asJson.out,
        R"({"datei":")" + file.toUtf8() + R"(","regelwerk":"mss840","kombination":)" + QByteArray::number(kombination)
            + R"(,"meldungen":[)" + quotedMessage + R"(],"abbruch":)" + quotedMessage
            + R"(,"leistungskurse":null,"pruefungen":null,"grundkurse":null,)"
              R"("gesamtpunkte":null,"note":"0"})"
              "\n");
    QCOMPARE(asJson.exitCode, 1);

    const ProgramRun asText = run({file});
    QCOMPARE(asText.out,
        file.toUtf8() + ": Kombination " + QByteArray::number(kombination) + "\n  Abbruch: " + message.toUtf8() + "\n");
    // A stop before the evaluation counts as failure of the run, unlike a failed examination,
    // which exits with 0.
    QCOMPARE(asText.exitCode, 1);
}

// The unloadable files stand between two good ones, so the last block proves that the run went on.
// The folder is replaced by the one file in it, at its own place in the order.
void TestZensoriaAuswertung::unloadableFileAmongSeveral()
{
    const QStringList files = {
        u"bestanden.dat"_s, u"fehlt.dat"_s, u"leer.dat"_s, u"ordner.dat"_s, u"durchgefallen.dat"_s};

    const ProgramRun asJson = run(QStringList{u"--json"_s} + files);
    // JSON lines follow each other without a separator. The missing file has null as its rule set,
    // while the two empty files were read and keep the default.
    QCOMPARE(asJson.out,
        passingJson("bestanden.dat") + loadErrorJson("fehlt.dat", "null") + loadErrorJson("leer.dat")
            + loadErrorJson("ordner.dat/leer.dat") + failingJson("durchgefallen.dat"));
    QCOMPARE(asJson.exitCode, 1);

    const ProgramRun asText = run(files);
    // An empty line separates the blocks. The evaluated blocks already end with a line break and
    // need one more; loadError has none, hence two.
    QCOMPARE(asText.out,
        passingText("bestanden.dat") + "\nfehlt.dat: " + loadError("fehlt.dat")
            + "\n\nleer.dat: " + loadError("leer.dat") + "\n\nordner.dat/leer.dat: " + loadError("ordner.dat/leer.dat")
            + "\n\n" + failingText("durchgefallen.dat"));
    // One file that cannot be loaded is enough for 1, although two others were evaluated.
    QCOMPARE(asText.exitCode, 1);
}

// What the window writes for the same file: loaded, the page switched,
// "Errechnen", then "Speichern als HTML" to a path where no file is yet.
QByteArray TestZensoriaAuswertung::windowExport(const QString &dataFile, const QString &name)
{
    ScriptedDialogs dialogs(false);
    Notenblatt sheet(dialogs);
    sheet.setChecked(u"NautoAus"_s, true);
    // EADD holds the path for loading as well as for saving. It is therefore set to the data file
    // first and to the target only after the calculation.
    sheet.setText(u"EADD"_s, path(dataFile));
    // A failure here returns an empty array, as do the failures further down. The caller notices
    // it because it looks for a piece of text in the result.
    if (PLaden(sheet) != LoadOutcome::Loaded)
        return {};
    TabbedNotebook1Change(sheet);
    pErrechnen(sheet);

    const QString target = path(u"fenster.html"_s);
    // An earlier row has left its export under this name.
    QFile::remove(target);
    sheet.setText(u"EADD"_s, target);
    if (!pHTMLAusgabe(sheet, name).written())
        return {};
    QFile f(target);
    // Opened without the Text flag, so the \r\n line ends arrive unchanged for the comparison.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The format is put in front of the other arguments. An empty list means text, and the test also
// uses that to decide whether blocks are separated by an empty line.
void TestZensoriaAuswertung::threadsKeepTheOrderOfTheFiles_data()
{
    QTest::addColumn<QStringList>("format");
    QTest::newRow("Text") << QStringList();
    QTest::newRow("JSON") << QStringList{u"--json"_s};
}

// Many files of every kind (passed, failed, stopped, unloadable, a stored
// value out of range, the BLL), each after nearly every other one: with any number of threads the output is byte for
// byte that of the files evaluated one by one, each in a process of its own, in the order of the arguments; a failing
// file stops none of the others.
void TestZensoriaAuswertung::threadsKeepTheOrderOfTheFiles()
{
    QFETCH(QStringList, format);
    const QStringList kinds = {u"bestanden.dat"_s, u"durchgefallen.dat"_s, u"fehlt.dat"_s, u"Jürgen BLL.dat"_s,
        u"ohne_wahl.dat"_s, u"falscher_wert.dat"_s, u"leer.dat"_s, u"grundkurse_durchgefallen.dat"_s, u"ordner.dat"_s,
        u"ohne_pruefungsfach.dat"_s, u"100%2 %1.dat"_s, u"kombination14.dat"_s, u"ohne_kombination.dat"_s};

    // Twelve rounds through the thirteen kinds, round r in steps of r: each
    // kind comes right after nearly every other one.
    QStringList files;
    // The number of kinds, 13, is prime, so each step from 1 to 12 visits every kind once per
    // round: step 5 goes 0, 5, 10, 2, 7 and so on. That makes 12 * 13 = 156 files. With 14 kinds,
    // step 2 would visit one half twice and skip the other, so a new kind needs another look at
    // this loop.
    for (int step = 1; step < kinds.size(); ++step)
        for (int i = 0; i < kinds.size(); ++i)
            files.append(kinds.at(i * step % kinds.size()));
    QByteArray expected;
    QHash<QString, QByteArray> alone;
    // One run per kind is enough, since a file's block does not depend on its neighbours; the
    // expected output is then put together from these 13 pieces.
    for (const QString &file : kinds) {
        const ProgramRun r = run(format + QStringList{u"-j"_s, u"1"_s, file});
        // Some kinds cannot be loaded or evaluated and exit with 1, so the code is only required
        // not to be negative.
        QVERIFY(r.exitCode >= 0);
        alone.insert(file, r.out);
    }
    for (int i = 0; i < files.size(); ++i) {
        // In text form each block after the first is preceded by an empty line, which a run with a
        // single file does not print.
        if (i > 0 && format.isEmpty())
            expected += '\n';
        expected += alone.value(files.at(i));
    }

    // One thread takes the files in turn within a single process, and 3 and 64 let them finish out
    // of order. The expected bytes are the same for the three.
    for (const QString &threads : {u"1"_s, u"3"_s, u"64"_s}) {
        const ProgramRun r = run(format + QStringList{u"-j"_s, threads} + files);
        QCOMPARE(r.exitCode, 1); // some files could not be loaded or evaluated
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, expected);
    }
    // Without -j: every processor, the same bytes.
    QCOMPARE(run(format + files).out, expected);
}

void TestZensoriaAuswertung::htmlReportIsTheWindowExport_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("nameArguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QByteArray>("expectedPiece"); // Windows-1252

    // Without --name the report has to carry the same name that is given to the window's export
    // here, "Ihr Name".
    QTest::newRow("vorgegebener Name") << u"bestanden.dat"_s << QStringList() << u"Ihr Name"_s << false
                                       << QByteArray("Punkte in der Grundkursqualifikation: 211\r\n");
    // \xFC and \xDF are ü and ß as single bytes. In UTF-8 they would take two bytes each, and the
    // piece would not be found.
    QTest::newRow("Name mit Umlaut, Datei vorhanden")
        << u"bestanden.dat"_s << QStringList{u"--name"_s, u"Jürgen Groß"_s} << u"Jürgen Groß"_s << true
        << QByteArray("Abiturnoten von J\xFCrgen Gro\xDF");
    // The name contains characters with a meaning in HTML. Whatever the window makes of them, the
    // program has to write the same bytes. This row also uses the form with "=" and a failed
    // result.
    QTest::newRow("Name mit Zeichen des HTML")
        << u"durchgefallen.dat"_s << QStringList{u"--name=A & B <i>"_s} << u"A & B <i>"_s << false
        << QByteArray("<b>Leider durchgefallen!</font></b>\r\n");
}

void TestZensoriaAuswertung::htmlReportIsTheWindowExport()
{
    QFETCH(QString, file);
    QFETCH(QStringList, nameArguments);
    QFETCH(QString, name);
    QFETCH(bool, targetExists);
    QFETCH(QByteArray, expectedPiece);

    const QByteArray expected = windowExport(file, name);
    // Guards the reference itself: an export that failed is empty, and one of the wrong content
    // lacks the piece.
    QVERIFY(expected.contains(expectedPiece));

    const QString target = path(u"bericht.html"_s);
    QFile::remove(target);
    // The older file is filled with 20000 bytes of x, so any remainder of it behind the new report
    // would show in the comparison. The block's end closes the file, which brings the bytes to
    // disk before the program starts.
    if (targetExists) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(20000, 'x'));
    }

    const ProgramRun r = run(QStringList{u"--html"_s, u"bericht.html"_s} + nameArguments + QStringList{file});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.exitCode, 0);
    // The report does not replace the normal output. Both data files used here have combination 1.
    QVERIFY(r.out.startsWith(file.toUtf8() + ": Kombination 1\n"));
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
}

// Three reasons for no report: the target cannot be created, the evaluation stopped early, or
// there was nothing to load. The normal output is expected in full in each case, even where the
// evaluation itself succeeded.
void TestZensoriaAuswertung::htmlReportNotWritten_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("out");

    QTest::newRow("Ordner fehlt") << u"bestanden.dat"_s << u"fehlt/bericht.html"_s << passingText("bestanden.dat");
    QTest::newRow("Abbruch vor der Auswertung")
        << u"ohne_wahl.dat"_s << u"bericht.html"_s
        << QByteArray("ohne_wahl.dat: Kombination 3\n"
                      "  Abbruch: Bitte wählen Sie das abgestufte Fach und Ihr 4. Prüfungsfach aus!\n");
    QTest::newRow("Datendatei fehlt") << u"fehlt.dat"_s << u"bericht.html"_s
                                      << "fehlt.dat: " + loadError("fehlt.dat") + "\n";
}

void TestZensoriaAuswertung::htmlReportNotWritten()
{
    QFETCH(QString, file);
    QFETCH(QString, target);
    QFETCH(QByteArray, out);

    // htmlReportIsTheWindowExport leaves a bericht.html behind, which would make the last check
    // fail.
    QFile::remove(path(target));
    const ProgramRun r = run({u"--html"_s, target, file});
    QCOMPARE(r.out, out);
    // Only the beginning is fixed, up to the name of the target as it was given; what follows
    // differs with the reason.
    QVERIFY2(r.err.startsWith("zensoria-auswertung: Der HTML-Bericht " + target.toUtf8() + " wurde nicht geschrieben"),
        r.err.constData());
    QCOMPARE(r.exitCode, 1);
    QVERIFY(!QFileInfo::exists(path(target)));
}

// The rows cover missing values, missing or surplus data files, a repeated option, unsuitable
// report targets and malformed thread counts. Where a data file is named it exists, so the refusal
// comes from the arguments and not from loading.
void TestZensoriaAuswertung::wrongUsage_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("nichts") << QStringList();
    QTest::newRow("nur Optionen") << QStringList{u"--json"_s};
    QTest::newRow("unbekannte Option") << QStringList{u"--xml"_s, u"bestanden.dat"_s};
    QTest::newRow("--html ohne Wert") << QStringList{u"bestanden.dat"_s, u"--html"_s};
    QTest::newRow("--html ohne Datendatei") << QStringList{u"--html"_s, u"bericht.html"_s};
    QTest::newRow("--html mit zwei Datendateien")
        << QStringList{u"--html"_s, u"bericht.html"_s, u"bestanden.dat"_s, u"durchgefallen.dat"_s};
    QTest::newRow("--html zweimal") << QStringList{u"--html"_s, u"a.html"_s, u"--html=b.html"_s, u"bestanden.dat"_s};
    // The same file in two spellings: comparing the two arguments as text would not notice it, and
    // the report would overwrite the data.
    QTest::newRow("--html auf die Datendatei") << QStringList{u"--html"_s, u"./bestanden.dat"_s, u"bestanden.dat"_s};
    QTest::newRow("--html auf eine Pipe") << QStringList{u"--html"_s, u"bericht.fifo"_s, u"bestanden.dat"_s};
    QTest::newRow("--html auf einen Verweis zu einer Pipe")
        << QStringList{u"--html=verweis.html"_s, u"bestanden.dat"_s};
    QTest::newRow("-j ohne Anzahl") << QStringList{u"bestanden.dat"_s, u"-j"_s};
    QTest::newRow("-j 0") << QStringList{u"-j"_s, u"0"_s, u"bestanden.dat"_s};
    // A sign is refused even though the number behind it would be valid.
    QTest::newRow("-j mit Vorzeichen") << QStringList{u"-j"_s, u"+2"_s, u"bestanden.dat"_s};
    QTest::newRow("-j mit Buchstaben") << QStringList{u"-jx"_s, u"bestanden.dat"_s};
}

void TestZensoriaAuswertung::wrongUsage()
{
    QFETCH(QStringList, arguments);

    // The names that the rows use as regular report targets. They are removed first, so that one
    // existing afterwards was written by this run. A new row with another target has to be added
    // here.
    const QList<const char *> reports = {"bericht.html", "a.html", "b.html"};
    for (const char *report : reports)
        QFile::remove(path(QString::fromLatin1(report)));
    QFile data(path(u"bestanden.dat"_s));
    QVERIFY(data.open(QIODevice::ReadOnly));
    const QByteArray before = data.readAll();
    // Closed so that it can be opened again after the run; an open QFile refuses a second open,
    // and the new one reads from the beginning.
    data.close();

    const ProgramRun r = run(arguments);
    // 2 stands for wrong arguments and 1 for files that could not be handled, so a script can tell
    // them apart. The usage goes to standard error here, and standard output stays empty.
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.startsWith("zensoria-auswertung: "), r.err.constData());
    QVERIFY2(r.err.contains("\nAufruf: zensoria-auswertung [--json | --csv [--ausgabe DATEI]] [--html DATEI [--name "
                            "NAME]]\n"),
        r.err.constData());

    // Nothing was evaluated or written.
    QVERIFY(data.open(QIODevice::ReadOnly));
    QCOMPARE(data.readAll(), before);
    for (const char *report : reports)
        QVERIFY(!QFileInfo::exists(path(QString::fromLatin1(report))));
    // A report written by replacing its target would leave a regular file in place of the pipe or
    // of the link, so both are looked at themselves.
    QVERIFY(isFifo(path(u"bericht.fifo"_s)));
    QVERIFY(QFileInfo(path(u"verweis.html"_s)).isSymLink());
}

void TestZensoriaAuswertung::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("start");

    // Compared as the beginning of the output, so the block has to match to the byte, including
    // the indentation of the continued lines.
    const QByteArray usage =
        "Aufruf: zensoria-auswertung [--json | --csv [--ausgabe DATEI]] [--html DATEI [--name NAME]]\n"
        "                           [--uebersicht DATEI] [-j N] [--] DATENDATEI...\n"
        "       zensoria-auswertung --ziel ZIEL --offen GRUPPE[,GRUPPE...] [--json] [-j N] [--]\n"
        "                           DATENDATEI...\n"
        "       zensoria-auswertung --zusatzpruefung [--json] [-j N] [--] DOKUMENT...\n"
        "       zensoria-auswertung --umwandeln mss2014|mss2027 EIN AUS\n"
        "       zensoria-auswertung --kursliste TABELLE [--json | --csv [--ausgabe DATEI]]\n"
        "                           [--uebersicht DATEI] [--dokumente ORDNER [--ueberschreiben]]\n"
        "       zensoria-auswertung --vorlage mss2014|mss2027 [--ausgabe DATEI]\n"
        "       zensoria-auswertung --als-kursliste AUS DOKUMENT...\n"
        "       zensoria-auswertung -h | --help | -v | --version\n";
    QTest::newRow("--help") << QStringList{u"--help"_s} << usage;
    QTest::newRow("--help after an output") << QStringList{u"--json"_s, u"--help"_s} << usage;
    QTest::newRow("-h") << QStringList{u"-h"_s} << usage;
    // The version macro is joined to its neighbours at compile time and therefore has to be a
    // string literal.
    const QByteArray version = "zensoria-auswertung " ZENSORIA_VERSION "\n";
    QTest::newRow("--version") << QStringList{u"--version"_s} << version;
    QTest::newRow("-v") << QStringList{u"-v"_s} << version;
    // The version takes precedence over a data file, as the help does over --json: neither row
    // prints an evaluation.
    QTest::newRow("--version before a data file") << QStringList{u"--version"_s, u"bestanden.dat"_s} << version;
}

void TestZensoriaAuswertung::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, start);
    const ProgramRun r = run(arguments);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QByteArray());
    QVERIFY2(r.out.startsWith(start), r.out.constData());
    // The first word tells the two kinds of rows apart. The help goes on after the usage, and each
    // option listed here has to begin a line of its own, indented by two spaces. The version has
    // nothing after it and is compared as a whole.
    if (start.startsWith("Aufruf")) {
        for (const char *option :
            {"--json", "--html DATEI", "--name NAME", "-j N", "-v, --version", "--kursliste TABELLE",
                "--dokumente ORDNER", "--ueberschreiben", "--vorlage mss2014|mss2027", "--als-kursliste AUS"})
            QVERIFY2(r.out.contains(QByteArray("\n  ") + option), option);
    } else {
        QCOMPARE(r.out, start);
    }
}

// The usage allows --name alone; the run goes on and only a hint says that
// the name is not used.
void TestZensoriaAuswertung::nameWithoutHtml()
{
    const ProgramRun r = run({u"--name"_s, u"Anna"_s, u"--json"_s, u"bestanden.dat"_s});
    QCOMPARE(r.out, passingJson("bestanden.dat"));
    // The hint goes to standard error, so the JSON on standard output stays readable for a
    // program.
    QCOMPARE(r.err,
        QByteArray("zensoria-auswertung: --name wirkt nur zusammen mit --html; der Name wird nicht "
                   "verwendet\n"));
    QCOMPARE(r.exitCode, 0);
}

// Help is included because it has no data file: the failure has to be noticed for whatever is
// printed, not just for results.
void TestZensoriaAuswertung::lostOutputIsAFailure_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("Text") << QStringList{u"bestanden.dat"_s, u"durchgefallen.dat"_s};
    QTest::newRow("JSON") << QStringList{u"--json"_s, u"bestanden.dat"_s};
    QTest::newRow("Hilfe") << QStringList{u"--help"_s};
}

// A full disk behind standard output: the results are lost, so is success.
void TestZensoriaAuswertung::lostOutputIsAFailure()
{
    QFETCH(QStringList, arguments);
    const QString full = u"/dev/full"_s;
    // A regular file of that name would take the output without an error, so the test needs the
    // device, where each write fails for lack of space.
    if (QFileInfo(full).isFile() || !QFileInfo::exists(full))
        QSKIP("this system has no /dev/full device");

    const ProgramRun r = run(arguments, full);
    QCOMPARE(r.err, QByteArray("zensoria-auswertung: Die Ausgabe konnte nicht geschrieben werden.\n"));
    // The same arguments would succeed with a working output, so this 1 comes from the lost output
    // alone.
    QCOMPARE(r.exitCode, 1);
}

// Runs with a QCoreApplication and no window system, so the tests need no display.
QTEST_GUILESS_MAIN(TestZensoriaAuswertung)
#include "tst_zensoria_auswertung.moc"
