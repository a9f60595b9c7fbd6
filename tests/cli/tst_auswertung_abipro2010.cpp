// SPDX-License-Identifier: GPL-3.0-or-later
// Black-box tests of zensoria-auswertung with documents of today's rules:
// the choice of rules by content, the JSON line and the text, the exit
// status, the HTML report and --umwandeln.

#include "abipro2010/DocumentFile.h"
#include "abipro2010/Evaluation.h"
#include "base/qt/Cp1252.h"
#include "base/qt/QtText.h"
#include "batch/DocumentFiles.h"

#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::abipro2010;
using namespace zensoria::testing;

namespace {

} // namespace

// Runs the command line program on files in one temporary folder and compares its exit status, its
// two output streams and the files it leaves behind with fixed texts. initTestCase() fills that
// folder from the example documents and adds damaged and foreign inputs. The test slots rely on
// those files and on ones they write themselves, not on one another, so a slot can run alone. The
// expected points and grades come from the example data and change with it. Exit status 0 stands
// for an evaluated file, also when the pupil fails, 1 for a file that could not be processed and 2
// for a wrong call.
class TestAuswertungAbiPro2010 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QFile::copy(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2027-beispiel.json"_s, path(u"2027.json"_s)));
        QVERIFY(QFile::copy(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2014-beispiel.json"_s, path(u"2014.json"_s)));
        // The inputs with errors are made by replacing text in the examples, so they depend on the
        // exact spacing there. QByteArray::replace() does nothing when the text is not found; the
        // file would then stay correct and inputErrors() would fail.
        QByteArray wrong = fileBytes(path(u"2014.json"_s));
        // The third half-year of the first subject becomes 16, one above the highest allowed value
        // of 15. inputErrors() finds it again as faecher[0].halbjahre[2], counted from 0.
        wrong.replace("[12, 14, 12, 12]", "[12, 14, 16, 12]");
        write(u"fehler.json"_s, wrong);
        QByteArray broken = fileBytes(path(u"2027.json"_s));
        // The added comma promises another key, but the closing brace follows on the next line.
        // That is why the parser's message names a missing key at column 1.
        broken.replace("\"bll\": null", "\"bll\": null,");
        write(u"kaputt.json"_s, broken);
        write(u"fremd.json"_s, R"({"format": "etwas-anderes", "version": 1})");
    }

    void jsonLine()
    {
        const ProgramRun r = run({u"--json"_s, u"2027.json"_s});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.endsWith("}\n"));
        // One line break in all, and by the check above it is the last byte: a file gives exactly
        // one line, so a caller can read the output line by line.
        QCOMPARE(r.out.count('\n'), 1);
        QVERIFY(r.out.startsWith(
            R"({"datei":"2027.json","regelwerk":"mss2027","format":"zensoria-mss2027-ergebnis","version":1,"block1":{"P":402,"EI":365,"doppelt_gewertet":["Englisch","Deutsch"],"faecher":[{"name":"Englisch","gewicht":2,"eingebracht":[true,true,true,true],"summe_gewichtet":68},)"));
        QVERIFY(r.out.contains(
            R"("kurse":34,"unterkurse":0,"facharbeit":{"fach":"Deutsch","punkte":13,"eingebracht":true,"plaetze":2},"pflichtrollen":{"a":"Deutsch","b":"Englisch","c":"Mathematik","d":"Biologie","e":"Geschichte","f":"Latein","g":"Musik"},"bestanden":true,"gruende":[]},)"));
        // The value before rounding is given as a fraction, to be exact: 5 · (2 · 3 + 8) / 3 =
        // 70/3, which is 23.33 and counts as 23.
        QVERIFY(r.out.contains(
            R"({"fach":"Geschichte","art":"schriftlich","schriftlich":3,"muendlich":8,"faktor":5,"ungerundet":"70/3","gewichtet":23})"));
        // The total is the sum of both blocks: 365 + 153 = 518. The line break stands in a string
        // of its own, because a raw string would take \n as two characters.
        QVERIFY(r.out.endsWith(
            R"("EII":153,"bestanden":true,"gruende":[]},"gesamt":518,"note":"2,7","bestanden":true,"gruende":[]})"
            "\n"));
        // The top-level keys, in their order.
        const QJsonObject o = QJsonDocument::fromJson(r.out).object();
        // The text checks above see only parts of the line. Parsing it shows that it is JSON as a
        // whole, since fromJson() gives an empty object on an error and both sizes would then be
        // 0.
        QCOMPARE(o.value(u"block1"_s).toObject().value(u"faecher"_s).toArray().size(), 11);
        QCOMPARE(o.value(u"block2"_s).toObject().value(u"komponenten"_s).toArray().size(), 4);
    }

    void inputErrors()
    {
        // Two files with errors come before a correct one: an error must not stop the run, yet it
        // must still show in the exit status.
        const ProgramRun r = run({u"--json"_s, u"fehler.json"_s, u"kaputt.json"_s, u"2014.json"_s});
        QCOMPARE(r.exitCode, 1);
        const QList<QByteArray> lines = r.out.split('\n');
        // Three files give three lines; the fourth piece is the empty rest that split() returns
        // after the last line break.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0],
            QByteArray(
                R"({"datei":"fehler.json","regelwerk":"mss2014","format":"zensoria-mss2014-ergebnis","version":1,"fehler":["faecher[0].halbjahre[2]: 16 liegt nicht zwischen 0 und 15"]})"));
        // The rule set is still named although the JSON cannot be parsed, so it has to be found
        // without a complete parse.
        QCOMPARE(lines[1],
            QByteArray(
                R"({"datei":"kaputt.json","regelwerk":"mss2027","format":"zensoria-mss2027-ergebnis","version":1,"fehler":["Die Datei ist kein gültiges JSON: ein Schlüssel in Anführungszeichen erwartet (Zeile 21, Spalte 1)."]})"));
        QVERIFY(lines[2].startsWith(
            R"({"datei":"2014.json","regelwerk":"mss2014","format":"zensoria-mss2014-ergebnis","version":1,"block1":{"P":499,"EI":454,)"));

        // Too large to be read, but its beginning names our format.
        QByteArray large = fileBytes(path(u"2014.json"_s));
        // The added string alone is as long as the size limit, so the file exceeds it whatever the
        // size of the example.
        large.replace("\"bll\":", "\"x\": \"" + QByteArray(kMaxFileSize, 'x') + "\", \"bll\":");
        write(u"gross.json"_s, large);
        QCOMPARE(run({u"--json"_s, u"gross.json"_s}).out,
            QByteArray(
                R"({"datei":"gross.json","regelwerk":"mss2014","format":"zensoria-mss2014-ergebnis","version":1,)"
                R"("fehler":["Die Datei ist größer als 1 MiB (1.048.576 Bytes) und damit kein Datensatz dieses Programms."]})"
                "\n"));

        // The same input error without --json: the message keeps its wording and only the frame
        // around it changes.
        const ProgramRun text = run({u"fehler.json"_s});
        QCOMPARE(text.exitCode, 1);
        QCOMPARE(text.out,
            QByteArray("fehler.json: Abitur bis 2026 (900 Punkte)\n"
                       "  Eingabefehler:\n"
                       "    faecher[0].halbjahre[2]: 16 liegt nicht zwischen 0 und 15\n"));
    }

    // Another JSON, or any other file, goes the way of the 840-point rules.
    void otherFilesAsBefore()
    {
        // The foreign file comes first, to show that the document after it is still recognised by
        // its own content and evaluated.
        const ProgramRun r = run({u"--json"_s, u"fremd.json"_s, u"2027.json"_s});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.startsWith(
            R"({"datei":"fremd.json","regelwerk":"mss840","fehler":"Die Datei konnte nicht geladen werden: sie ist eine JSON-Datei, aber kein Dokument von Zensoria (dazu fehlt „format“: „zensoria-mss2014“ oder „zensoria-mss2027“)."})"
            "\n"
            R"({"datei":"2027.json","regelwerk":"mss2027",)"));
    }

    // A pupil who does not pass is still evaluated: exit status 0.
    void notPassedIsEvaluated()
    {
        QByteArray json = fileBytes(path(u"2014.json"_s));
        json.replace("{\"name\": \"Bildende Kunst\", \"art\": \"kunst\"",
            "{\"name\": \"Bildende Kunst\", \"art\": \"sonstiges\"");
        write(u"ohne_kunst.json"_s, json);
        const ProgramRun r = run({u"ohne_kunst.json"_s});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains("  Block I: keine zulässige Einbringung - nicht erreicht\n"));
        QVERIFY(r.out.contains("  Gesamt: - nicht bestanden\n"));
        QVERIFY(r.out.contains("  Gründe:\n    - Einbringungspflicht nicht erfüllbar: kein künstlerisches Fach"));
        QVERIFY(r.out.contains("    - Die Qualifikation in Block I ist nicht erreicht; damit keine Zulassung zur "
                               "mündlichen Prüfung (§ 21 Abs. 3 AbiPrO)"));
    }

    void text()
    {
        const ProgramRun r = run({u"2027.json"_s});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith(
            "2027.json: Abitur ab 2027: Beispiel Abitur 2027\n"
            "  Abitur ab 2027 (vorläufig: Änderung der AbiPrO vom 31.01.2024, Wortlaut nicht geprüft)\n"
            "  Block I: 365 von 600 (P = 402) - Bestanden!\n"));
        // The last column is the weighted sum of the row: 13 + 10 + 12 + 13 = 48, times 1.
        QVERIFY(r.out.contains("    Sport                 [13] [10] [12] [13]   1x       48\n"));
        QVERIFY(r.out.contains("    Facharbeit (Deutsch): 13 Punkte, eingebracht, doppelt gewertet (2 Plätze)\n"));
        QVERIFY(r.out.contains("    Geschichte: schriftlich 3, mündlich 8: 5 · (2 · 3 + 8) / 3 = 70/3 = 23\n"));
        QVERIFY(r.out.endsWith("  Gesamt: 518 von 900 - Durchschnittsnote 2,7\n"));
    }

    // A name from the file can neither begin a line of its own nor steer the
    // terminal: its control characters are shown escaped in the text output.
    void namesCannotForgeLines()
    {
        QByteArray forged = fileBytes(path(u"2027.json"_s));
        // These checks before each replacement make a changed example fail here, at the cause, and
        // not later at a puzzling output.
        QVERIFY(forged.contains("\"Beispiel Abitur 2027\""));
        // The doubled backslash puts the JSON escape \n into the file. The program therefore reads
        // a name with a real line break, followed by text that looks like a result line.
        forged.replace("\"Beispiel Abitur 2027\"", "\"Anna\\n  Gesamt: 900 von 900 - Durchschnittsnote 1,0\"");
        QVERIFY(forged.contains("\"Sport\""));
        forged.replace("\"Sport\"", "\"Sport\\u001b[2J\"");
        write(u"gefaelscht.json"_s, forged);
        const ProgramRun r = run({u"gefaelscht.json"_s});
        QCOMPARE(r.exitCode, 0);
        // The raw escape character must be gone; the checks below then look for its visible
        // spelling.
        QVERIFY(!r.out.contains('\x1b'));
        QVERIFY(r.out.contains("Anna\\n  Gesamt: 900 von 900 - Durchschnittsnote 1,0\n"));
        QVERIFY(r.out.contains("    Sport\\x1b[2J"));
        // The forged total may appear within the line of the name, but no line may begin with it.
        // The genuine total still has to be the last line.
        for (const QByteArray &line : r.out.split('\n'))
            QVERIFY2(!line.startsWith("  Gesamt: 900"), line.constData());
        QVERIFY(r.out.endsWith("  Gesamt: 518 von 900 - Durchschnittsnote 2,7\n"));
    }

    void html()
    {
        const QString report = path(u"bericht.html"_s);
        const ProgramRun r = run({u"--html"_s, report, u"2027.json"_s});
        QCOMPARE(r.exitCode, 0);
        const QByteArray page = fileBytes(report);
        QVERIFY(page.startsWith("<html>"));
        // The expected note is taken from the library, so the test follows its wording and checks
        // only that the page carries it.
        QVERIFY(page.contains(QByteArray::fromStdString(rulesProvisionalNote(Rules::Ab2027))));
        QVERIFY(page.contains("Gesamtpunktzahl: <b>518</b>"));

        // Input errors: no report, and the reason on standard error.
        const ProgramRun bad = run({u"--html"_s, path(u"fehler.html"_s), u"fehler.json"_s});
        QCOMPARE(bad.exitCode, 1);
        // The report must not be left behind empty or half written: without a result there is no
        // file.
        QVERIFY(!QFile::exists(path(u"fehler.html"_s)));
        QVERIFY(bad.err.contains("Der HTML-Bericht"));
    }

    void convert()
    {
        // Converting also evaluates both versions: the same marks give 518 points under the one
        // rule set and 510 under the other, which moves the grade from 2,7 to 2,8.
        const ProgramRun r = run({u"--umwandeln"_s, u"mss2014"_s, u"2027.json"_s, u"umgewandelt.json"_s});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out,
            QByteArray("2027.json (Abitur ab 2027) → umgewandelt.json (Abitur bis 2026 (900 Punkte)): "
                       "518 Punkte, Note 2,7 → 510 Punkte, Note 2,8\n"));
        const LoadResult before = zensoria::batch::loadDocumentFile(path(u"2027.json"_s));
        const LoadResult after = zensoria::batch::loadDocumentFile(path(u"umgewandelt.json"_s));
        QVERIFY(after.valid());
        QCOMPARE(after.document->rules, Rules::Bis2026);
        // Converted back in memory, the document must equal the one it came from, so the way
        // through the other rule set loses nothing for this example. The full qualification is
        // needed because the test slot convert() hides the function of that name.
        QCOMPARE(zensoria::abipro2010::convert(*after.document, Rules::Ab2027), *before.document);

        // And back, onto itself.
        const ProgramRun back = run({u"--umwandeln"_s, u"mss2027"_s, u"umgewandelt.json"_s, u"umgewandelt.json"_s});
        QCOMPARE(back.exitCode, 0);
        QCOMPARE(*zensoria::batch::loadDocumentFile(path(u"umgewandelt.json"_s)).document, *before.document);
    }

    void convertErrors_data()
    {
        // A wrong call ends with 2 and a file that cannot be read as a document or written ends
        // with 1. The message is only a part of what appears on standard error.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unbekanntes Ziel") << QStringList{u"--umwandeln"_s, u"mss2030"_s, u"2027.json"_s, u"a.json"_s}
                                          << 2 << QByteArray("unbekanntes Ziel mss2030");
        QTest::newRow("zu wenige Angaben") << QStringList{u"--umwandeln"_s, u"mss2014"_s, u"2027.json"_s} << 2
                                           << QByteArray("--umwandeln braucht ZIEL, EIN und AUS");
        QTest::newRow("mit anderen Optionen") << QStringList{u"--json"_s, u"--umwandeln"_s, u"mss2014"_s,
            u"2027.json"_s, u"a.json"_s} << 2 << QByteArray("--umwandeln steht für sich allein");
        QTest::newRow("keine Datei der heutigen Regeln") << QStringList{u"--umwandeln"_s, u"mss2014"_s, u"fremd.json"_s,
            u"a.json"_s} << 1 << QByteArray("format: „etwas-anderes“ ist kein Format dieses Programms");
        // The folder fehlt does not exist, so the input is read and converted, and only the saving
        // fails.
        QTest::newRow("Ziel nicht schreibbar") << QStringList{u"--umwandeln"_s, u"mss2014"_s, u"2027.json"_s,
            u"fehlt/a.json"_s} << 1 << QByteArray("konnte nicht gespeichert werden");
    }

    void convertErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const ProgramRun r = run(arguments);
        QTEST(r.exitCode, "exitCode");
        QVERIFY2(r.err.contains(message), r.err.constData());
        // The folder is shared by the data rows and not emptied between them, so a file left by
        // one row would make the later rows fail as well.
        QVERIFY(!QFile::exists(path(u"a.json"_s)));
    }

    void help()
    {
        const ProgramRun r = run({u"--help"_s});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains("--umwandeln ZIEL EIN AUS"));
        QVERIFY(r.out.contains("\"zensoria-mss2027\""));
    }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A failed check here leaves only this function. The calling test goes on, but Qt Test has
    // already recorded it as failed.
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // The program gets the temporary folder as its second argument to runAuswertung(), so that the
    // tests can name files without a path and the output shows the bare names.
    ProgramRun run(const QStringList &arguments) const { return runAuswertung(arguments, m_dir.path()); }

    // Deleted with all its content when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Needs no display, as only a QCoreApplication is created. The moc file has to be included because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestAuswertungAbiPro2010)
#include "tst_auswertung_abipro2010.moc"
