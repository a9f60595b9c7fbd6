// SPDX-License-Identifier: GPL-3.0-or-later
// The class table: every cell of the fixture class as the evaluation gives
// it, the CSV's bytes for a German spreadsheet, the formula guard, and the
// overview page's counts and chart read back from its SVG.

#include "base/qt/QtText.h"
#include "batch/ClassRows.h"
#include "classoverview/ClassCsv.h"
#include "classoverview/OverviewPage.h"
#include "classtable/ClassTableStatistics.h"

#include "ClassFixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// Lets a test data column hold a rule set, as the histogram test needs. The macro has to stand
// outside every namespace, hence the full name.
Q_DECLARE_METATYPE(zensoria::base::RuleSet)

using namespace zensoria;
using namespace zensoria::classoverview;
using namespace zensoria::testing;
using classtable::RuleSetSummary;

namespace {

// The statistics of the class table of these rows, in the program's order of file names.
std::vector<RuleSetSummary> summarize(const QList<ClassRow> &rows)
{
    // The order passed in settles ties: of two pupils with the same total, the first by file name
    // is reported.
    return classtable::summarize(tableRows(rows), fileNameOrder());
}

// Turns whole hundredths into the text with a comma and drops a closing zero: 238 gives "2,38",
// 240 gives "2,4".
QString gradeText(int hundredths)
{
    return base::toQString(classtable::gradeText(hundredths));
}

} // namespace

namespace {

// These two texts are compared letter by letter with what the evaluation gives, spelling included,
// so they can change only together with it.
const QString kLkZero = u"Leider Durchgefallen, da Sie einen Kurs mit 0 Punkten haben!"_s;
const QString kExamZero = u"Sie haben min. einen Prüfungskurs in der 13 mit 0 Punkten "
                          "und würden erst gar nicht für die mündliche Prüfung zugelassen!"_s;

// RFC 4180 read back independently of the writer: quoted cells with doubled
// quotes, ";" between cells, CR LF after every record.
QList<QStringList> parseCsv(const QString &text, QString *problem)
{
    // record holds the finished cells of the current line and cell the text read so far; quoted is
    // true between the quotes. Parsing goes on after a problem, and a later one replaces the
    // earlier text, so callers check only whether it is empty.
    QList<QStringList> records;
    QStringList record;
    QString cell;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, two quotes in a row stand for one. Reading "a""b" adds a, then one
            // quote with the second skipped, then b; the last quote has no partner and closes the
            // cell.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            // A quote may open a cell but not follow text in it, because the writer has to quote
            // the whole cell.
            if (!cell.isEmpty() || wasQuoted)
                *problem = u"quote inside an unquoted cell at %1"_s.arg(i);
            quoted = wasQuoted = true;
        } else if (c == u';') {
            record.append(cell);
            cell.clear();
            wasQuoted = false;
        } else if (c == u'\r') {
            // The record ends here, and its last cell has no ";" after it, so it is added now: two
            // separators give three cells.
            if (i + 1 >= text.size() || text.at(i + 1) != u'\n')
                *problem = u"CR without LF at %1"_s.arg(i);
            record.append(cell);
            records.append(record);
            record.clear();
            cell.clear();
            wasQuoted = false;
            // Steps over the LF of the pair, which would otherwise be reported as one without CR.
            ++i;
        } else if (c == u'\n') {
            *problem = u"LF without CR at %1"_s.arg(i);
        } else {
            cell += c;
        }
    }
    // Anything left over here was not closed by CR LF, or its quotes are still open. It is
    // reported and not added to the records.
    if (!cell.isEmpty() || !record.isEmpty() || quoted)
        *problem = u"last record not ended by CR LF"_s;
    return records;
}

// A row as if evaluated and passed, for tests that need chosen totals and grades. The second block
// takes what the halving leaves, so the blocks add up for odd totals too: 547 gives 273 and 274.
// Name and reasons stay empty, and a test that wants a failed pupil changes the result afterwards.
ClassRow passedRow(
    const QString &datei, const QString &note, int gesamt, base::RuleSet regelwerk = base::RuleSet::Mss840)
{
    ClassRow r;
    r.datei = datei;
    r.regelwerk = regelwerk;
    r.blockI = gesamt / 2;
    r.blockII = gesamt - gesamt / 2;
    r.gesamt = gesamt;
    r.note = note;
    r.bestanden = true;
    return r;
}

// One bar as drawn. The visible label and the attribute are kept apart so that the test can check
// each of them; count stays empty when no number stands above the bar.
struct Bar {
    QString grade;     // the label under the bar
    QString count;     // the label above it
    QString dataGrade; // the group's attribute
    double x = 0;
    double y = 0;
    double height = 0;
};

// The bars stand in the order of the page. error is empty when the chart was found and is
// well-formed, and has to be checked first, because the other fields keep their defaults when no
// chart is found.
struct Chart {
    QString title;
    QString desc;
    QList<Bar> bars;
    double baseline = 0;
    QString error;
};

// The SVG element of the page's n-th section, parsed as XML.
Chart readChart(const QString &page, int n)
{
    Chart chart;
    qsizetype from = 0;
    // n counts from 0. Each further search starts one character behind the last hit, so n = 2
    // takes three searches and ends at the third chart.
    for (int i = 0; i <= n; ++i) {
        from = page.indexOf(u"<svg"_s, i == 0 ? 0 : from + 1);
        if (from < 0) {
            chart.error = u"no chart %1"_s.arg(n);
            return chart;
        }
    }
    // Only the chart is cut out, as the HTML around it is not XML: its meta element, for one, is
    // never closed. The 6 is the length of the end tag, which has to be part of the cut.
    const qsizetype to = page.indexOf(u"</svg>"_s, from);
    QXmlStreamReader xml(page.mid(from, to + 6 - from));
    Bar *bar = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // Only a title before the first bar is the title of the chart; one inside a bar must not
        // replace it.
        if (xml.name() == u"title" && !bar) {
            chart.title = xml.readElementText();
        } else if (xml.name() == u"desc") {
            chart.desc = xml.readElementText();
        } else if (xml.name() == u"line") {
            chart.baseline = a.value(u"y1"_s).toDouble();
        } else if (xml.name() == u"g" && a.value(u"class"_s) == u"bar") {
            chart.bars.append(Bar{});
            // Set anew after each append, since the list may move its elements when it grows.
            // Rectangles and texts that follow belong to this bar until the next one begins.
            bar = &chart.bars.last();
            bar->dataGrade = a.value(u"data-grade"_s).toString();
        } else if (bar && xml.name() == u"rect") {
            bar->x = a.value(u"x"_s).toDouble();
            bar->y = a.value(u"y"_s).toDouble();
            bar->height = a.value(u"height"_s).toDouble();
        } else if (bar && xml.name() == u"text") {
            const QString kind = a.value(u"class"_s).toString();
            // Takes in the text of nested elements too, where the default would raise an error. A
            // text of class "count" is the number above the bar, any other is its label.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            (kind == u"count" ? bar->count : bar->grade) = text;
        }
    }
    if (xml.hasError())
        chart.error = xml.errorString();
    return chart;
}

// The 31 grades from 1,0 to 4,0. Counting in whole tenths keeps binary rounding out of it: t = 24
// gives 24 / 10 = 2 and 24 % 10 = 4, so "2,4".
QStringList gradeLabels()
{
    QStringList labels;
    for (int t = 10; t <= 40; ++t)
        labels.append(u"%1,%2"_s.arg(t / 10).arg(t % 10));
    return labels;
}

} // namespace

// The fixture class is evaluated once, in initTestCase(), and the tests read m_rows without
// changing it. Those that need other values work on a copy or build rows with passedRow(). A
// function ending in _data supplies the cases for the test of the same name.
class TestClassTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void rowOfEachFile_data();
    void rowOfEachFile();
    void csvForAGermanSpreadsheet();
    void cellGuard_data();
    void cellGuard();
    void noControlCharacterReachesTheFile();

    void summaryOfTheFixtureClass();
    void meanAndMedian_data();
    void meanAndMedian();
    void ruleSetsInTheirOrder();
    void histogramBarsOfTheFixtureClass_data();
    void histogramBarsOfTheFixtureClass();
    void pageTableSortedAndEscaped();
    void pageRefersToNothingOutside();
    void skippedFilesWithTheirReasons_data();
    void skippedFilesWithTheirReasons();

private:
    // Works because m_rows is filled in the order of classFixtureFiles(). A name that is not in
    // that list gives index -1, which at() does not accept.
    const ClassRow &row(const QString &file) const { return m_rows.at(classFixtureFiles().indexOf(file)); }
    QList<ClassRow> rowsOf(base::RuleSet regelwerk) const;

    QTemporaryDir m_dir;
    QList<ClassRow> m_rows;
};

void TestClassTable::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(writeClassFixture(m_dir.path()));
    // Relative names, as a coordinator gives them inside the class folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    for (const QString &file : classFixtureFiles())
        m_rows.append(batch::evaluateClassRow(file));
}

// Returns copies in the order of m_rows, so a caller may reorder or extend them.
QList<ClassRow> TestClassTable::rowsOf(base::RuleSet regelwerk) const
{
    QList<ClassRow> rows;
    for (const ClassRow &r : m_rows)
        if (r.regelwerk == regelwerk)
            rows.append(r);
    return rows;
}

// The cells stand in the order of the CSV header, and {} expects an empty cell. Where there is a
// total it is the sum of both blocks, for example 347 + 200 = 547.
void TestClassTable::rowOfEachFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("cells");

    const QString n = u"mss840"_s;
    // No apostrophe is expected here: the cells are the plain text, and only writing the CSV adds
    // the guard.
    QTest::newRow("Formel im Dateinamen")
        << u"=1+1.dat"_s << QStringList{u"=1+1.dat"_s, n, {}, u"347"_s, u"200"_s, u"547"_s, u"2,4"_s, u"ja"_s, {}};
    QTest::newRow("bestanden") << u"anna.dat"_s
                               << QStringList{
                                      u"anna.dat"_s, n, {}, u"347"_s, u"200"_s, u"547"_s, u"2,4"_s, u"ja"_s, {}};
    QTest::newRow("bessere Note mit BLL")
        << u"Bernd BLL.dat"_s
        << QStringList{u"Bernd BLL.dat"_s, n, {}, u"347"_s, u"220"_s, u"567"_s, u"2,2"_s, u"ja"_s, {}};
    // Leistungskurse 116 + Grundkurse 211; no total and no grade when failed.
    QTest::newRow("zwei Teile nicht bestanden")
        << u"carla.dat"_s
        << QStringList{u"carla.dat"_s, n, {}, u"327"_s, u"190"_s, {}, {}, u"nein"_s, kLkZero + u" | "_s + kExamZero};
    QTest::newRow("Grundkurse nicht bestanden")
        << u"david.dat"_s
        << QStringList{u"david.dat"_s, n, {}, u"136"_s, u"200"_s, {}, {}, u"nein"_s,
               u"Leider durchgefallen, da zu viele Kurse unter 5 Punkten haben."_s};
    QTest::newRow("schwächere Prüfungen")
        << u"emil.dat"_s << QStringList{u"emil.dat"_s, n, {}, u"347"_s, u"160"_s, u"507"_s, u"2,6"_s, u"ja"_s, {}};
    // A file that could not be evaluated leaves the passed column empty instead of saying "nein",
    // so it does not count as a failed pupil. Its rule set is still given.
    QTest::newRow("nicht ladbar") << u"kaputt.dat"_s
                                  << QStringList{u"kaputt.dat"_s, n, {}, {}, {}, {}, {}, {},
                                         u"Die Datei konnte nicht geladen werden: sie ist 19 Bytes groß; eine "
                                         "Datendatei hat 424 Bytes."_s};
    QTest::newRow("Semikolon und Anführungszeichen")
        << u"Müller; \"Max\".dat"_s
        << QStringList{u"Müller; \"Max\".dat"_s, n, {}, u"347"_s, u"200"_s, u"547"_s, u"2,4"_s, u"ja"_s, {}};
    QTest::newRow("Abbruch vor der Auswertung")
        << u"ohne_wahl.dat"_s
        << QStringList{u"ohne_wahl.dat"_s, n, {}, {}, {}, {}, {}, {},
               u"Bitte wählen Sie das abgestufte Fach und Ihr 4. Prüfungsfach aus!"_s};

    // Today's rules: Block I is EI, Block II is EII, the name is the document's.
    const QString t = u"mss2014"_s;
    QTest::newRow("heute: bestanden") << u"fiona.json"_s
                                      << QStringList{u"fiona.json"_s, t, u"Fiona Gauß"_s, u"357"_s, u"153"_s, u"510"_s,
                                             u"2,8"_s, u"ja"_s, {}};
    QTest::newRow("heute: Formel im Namen")
        << u"greta.json"_s
        << QStringList{u"greta.json"_s, t, u"=HYPERLINK(\"http://example.invalid\";\"Greta\")"_s, u"357"_s, u"153"_s,
               u"510"_s, u"2,8"_s, u"ja"_s, {}};
    // The total stands also when not passed; no grade.
    QTest::newRow("heute: Block II nicht erreicht")
        << u"hanna.json"_s
        << QStringList{u"hanna.json"_s, t, u"Hanna; \"Hanni\" Roth"_s, u"357"_s, u"20"_s, u"377"_s, {}, u"nein"_s,
               u"Block II: 20 Punkte, mindestens 100 sind erforderlich (§ 9 Abs. 3, § 12 Abs. 3 AbiPrO). | "
               "Block II: nur in 0 Prüfungskomponenten mindestens 5 Punkte in einfacher Wertung (von 4); "
               "erforderlich sind 2 (§ 12 Abs. 3 AbiPrO)."_s};
    // The name stays empty as well when the document is refused.
    QTest::newRow("heute: Eingabefehler") << u"ida.json"_s
                                          << QStringList{u"ida.json"_s, t, {}, {}, {}, {}, {}, {},
                                                 u"faecher[0].halbjahre[1]: 16 liegt nicht zwischen 0 und 15"_s};
    // No admissible selection: no EI and so no total.
    QTest::newRow("heute: Block I nicht erreicht")
        << u"jan.json"_s
        << QStringList{u"jan.json"_s, t, u"Jan Null"_s, {}, u"153"_s, {}, {}, u"nein"_s,
               u"Verpflichtend einzubringender Kurs mit 0 Punkten: Deutsch 12/1; die Gesamtqualifikation kann nur "
               "im Wege der Wiederholung erreicht werden (§ 9 Abs. 2 AbiPrO). | Die Qualifikation in Block I ist "
               "nicht erreicht; damit keine Zulassung zur mündlichen Prüfung (§ 21 Abs. 3 AbiPrO) und keine "
               "bestandene Abiturprüfung (§ 24 Abs. 2 AbiPrO)."_s};
    QTest::newRow("ab 2027: das Rechenbeispiel")
        << u"beispiel2027.json"_s
        << QStringList{u"beispiel2027.json"_s, u"mss2027"_s, u"Beispiel Abitur 2027"_s, u"365"_s, u"153"_s, u"518"_s,
               u"2,7"_s, u"ja"_s, {}};
}

void TestClassTable::rowOfEachFile()
{
    QFETCH(QString, file);
    QFETCH(QStringList, cells);
    const QStringList actual = csvCells(row(file));
    // Checked before the loop, which uses one index for the cells and for the header in its
    // message.
    QCOMPARE(actual.size(), csvHeader().size());
    for (int c = 0; c < cells.size(); ++c)
        QVERIFY2(actual.at(c) == cells.at(c),
            qPrintable(u"%1: „%2“ statt „%3“"_s.arg(csvHeader().at(c), actual.at(c), cells.at(c))));
}

void TestClassTable::csvForAGermanSpreadsheet()
{
    // Checked in two ways: chosen lines byte by byte as the file must hold them, then the whole
    // file read back with parseCsv() and compared with the rows.
    const QByteArray bytes = classCsv(m_rows);
    // The literal is split after \xBF because the D of "Datei" is a hex digit and would be taken
    // into the escape.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                             "Datei;Regelwerk;Name;Block I;Block II;Gesamt;Note;Bestanden;Gr\xC3\xBC"
                             "nde\r\n"));
    QVERIFY(bytes.endsWith("\r\n"));
    // The guard and the quoting as the file holds them.
    QVERIFY(bytes.contains("\r\n'=1+1.dat;mss840;;347;200;547;2,4;ja;\r\n"));
    // This name holds both the separator and quotes, so the cell is enclosed and its own quotes
    // are doubled.
    QVERIFY(bytes.contains("\r\n\"M\xC3\xBCller; \"\"Max\"\".dat\";mss840;;347;200;547;2,4;ja;\r\n"));
    // The apostrophe stands inside the quotes: the guard belongs to the text of the cell, the
    // quoting to the file.
    QVERIFY(bytes.contains("\r\ngreta.json;mss2014;\"'=HYPERLINK(\"\"http://example.invalid\"\";\"\"Greta\"\")\";"
                           "357;153;510;2,8;ja;\r\n"));
    QVERIFY(bytes.contains("\r\nhanna.json;mss2014;\"Hanna; \"\"Hanni\"\" Roth\";357;20;377;;nein;\"Block II: "));

    QString problem;
    // Leaves out the three bytes of the byte order mark, which would otherwise become part of the
    // first header cell.
    const QList<QStringList> records = parseCsv(QString::fromUtf8(bytes.mid(3)), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // One record for the header and one for each row. A line break that got through inside a cell
    // would show up here or as a problem above.
    QCOMPARE(records.size(), m_rows.size() + 1);
    QCOMPARE(records.first(), csvHeader());
    // Read back, every cell is the row's own text, the guarded one with its apostrophe.
    for (int i = 0; i < m_rows.size(); ++i) {
        // Only "=" needs handling, because no cell of the fixture class begins with another of the
        // guarded signs.
        QStringList expected = csvCells(m_rows.at(i));
        for (QString &cell : expected)
            if (cell.startsWith(u'='))
                cell.prepend(u'\'');
        QCOMPARE(records.at(i + 1), expected);
    }
}

// The cases fix three steps. Each control character or line separator becomes one space; if the
// first character that is not blank is =, +, - or @, an apostrophe goes in front of the whole
// text; a cell with ";" or a quote is then enclosed in quotes.
void TestClassTable::cellGuard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");

    QTest::newRow("Gleichheitszeichen") << u"=HYPERLINK(\"x\")"_s << u"\"'=HYPERLINK(\"\"x\"\")\""_s;
    QTest::newRow("Plus") << u"+49 6131"_s << u"'+49 6131"_s;
    QTest::newRow("Minus") << u"-2+3"_s << u"'-2+3"_s;
    QTest::newRow("At") << u"@SUMME(A1)"_s << u"'@SUMME(A1)"_s;
    // The tab turns into a space and the "=" behind it still counts as the first sign, so the
    // result is apostrophe, space, "=1".
    QTest::newRow("Tabulator vorn") << u"\t=1"_s << u"' =1"_s;
    QTest::newRow("Wagenrücklauf vorn") << u"\r=1"_s << u"' =1"_s;
    // A spreadsheet that trims leading blanks on import sees the formula.
    QTest::newRow("Leerzeichen vorn") << u" =1+1"_s << u"' =1+1"_s;
    QTest::newRow("Zeilenumbruch vorn") << u"\n=1+1"_s << u"' =1+1"_s;
    QTest::newRow("NUL vorn") << QString(QChar(0)) + u"+1"_s << u"' +1"_s;
    // The separator becomes a space, while the space and the no-break space behind it stay as they
    // are. All three are passed over in the search for the formula sign.
    QTest::newRow("Zeilentrenner und Leerzeichen vorn") << u"\u2028 \u00a0@A1"_s << u"'  \u00a0@A1"_s;
    // Blanks alone are no reason for the guard, and they are kept.
    QTest::newRow("Leerzeichen vor Text") << u"  Anna"_s << u"  Anna"_s;
    QTest::newRow("Formelzeichen mitten im Text") << u"a=1+2"_s << u"a=1+2"_s;
    QTest::newRow("Semikolon") << u"a;b"_s << u"\"a;b\""_s;
    QTest::newRow("Anführungszeichen") << u"Max \"Mäxchen\""_s << u"\"Max \"\"Mäxchen\"\"\""_s;
    // CR and LF are replaced one by one, which leaves two spaces.
    QTest::newRow("Zeilenumbruch") << u"eins\r\nzwei"_s << u"eins  zwei"_s;
    QTest::newRow("Steuerzeichen") << u"a\u0001b\u007fc\u0085d\u2028e"_s << u"a b c d e"_s;
    QTest::newRow("Umlaute und Euro") << u"Jürgen Š €"_s << u"Jürgen Š €"_s;
    // Empty text gives an empty cell, without quotes.
    QTest::newRow("leer") << QString() << QString();
}

void TestClassTable::cellGuard()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(csvCell(text), cell);
}

void TestClassTable::noControlCharacterReachesTheFile()
{
    ClassRow row;
    row.datei = u"\u0007a\tb\nc.dat"_s;
    row.regelwerk = base::RuleSet::Mss2014;
    // The literal keeps its length, so the NUL does not end the name and the characters behind it
    // are tested too.
    row.name = u"Anna\u0000\u001b[31m\u009b"_s;
    row.gruende = {u"eins\r\nzwei"_s, u"\u000bdrei"_s};
    const QByteArray bytes = classCsv({row});
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes.at(i));
        // CR is allowed only as part of CR LF. The pair is stepped over together, so an LF on its
        // own still reaches the check below and fails there.
        if (b == '\r') {
            QVERIFY(i + 1 < bytes.size() && bytes.at(i + 1) == '\n');
            ++i;
            continue;
        }
        // Bytes of characters outside ASCII are 0x80 or higher and pass. That is why the controls
        // above 0x7F need the next check: U+009B in the name would be written as C2 9B.
        QVERIFY2(b >= 0x20 && b != 0x7f, qPrintable(u"byte %1 at %2"_s.arg(b).arg(i)));
        // C1 controls in UTF-8 are C2 80 … C2 9F.
        if (b == 0xC2 && i + 1 < bytes.size())
            QVERIFY(uchar(bytes.at(i + 1)) > 0x9F);
    }
    // The header and one row. The CR LF inside the first reason would make it three.
    QCOMPARE(bytes.count("\r\n"), 2);
}

void TestClassTable::summaryOfTheFixtureClass()
{
    const std::vector<RuleSetSummary> summaries = summarize(m_rows);
    QCOMPARE(summaries.size(), std::size_t(3));
    // The summaries come in the order of the rule sets, and the histogram test uses the same
    // positions as section numbers.
    const RuleSetSummary &s = summaries.at(0);
    QCOMPARE(s.regelwerk, base::RuleSet::Mss840);
    // kaputt.dat cannot be loaded, ohne_wahl.dat stops before the evaluation:
    // files, not pupils.
    QCOMPARE(s.files, 9);
    QCOMPARE(s.evaluated, 7);
    QCOMPARE(s.passed, 5);
    QCOMPARE(s.failed, 2);
    QCOMPARE(s.notEvaluable, 2);
    // 2,4 2,4 2,4 2,2 2,6
    QCOMPARE(s.meanGrade, std::optional<int>(240));
    // Sorted, the grades are 2,2 2,4 2,4 2,4 2,6 with 2,4 in the middle; the mean is 12,0 / 5 =
    // 2,4. Both are held in hundredths, hence 240.
    QCOMPARE(s.medianGrade, std::optional<int>(240));
    // Either may be absent, and both are dereferenced below.
    QVERIFY(s.bestTotal && s.lowestTotal);
    QCOMPARE(s.bestTotal->points, 567);
    QCOMPARE(base::toQString(s.bestTotal->datei), u"Bernd BLL.dat"_s);
    // 347 + 160. The blocks in david.dat would add up to only 336, but under these rules a failed
    // pupil has no total and so cannot be the lowest.
    QCOMPARE(s.lowestTotal->points, 507);
    QCOMPARE(base::toQString(s.lowestTotal->datei), u"emil.dat"_s);

    const RuleSetSummary &today = summaries.at(1);
    QCOMPARE(today.regelwerk, base::RuleSet::Mss2014);
    QCOMPARE(today.files, 5);
    // fiona and greta passed, hanna and jan did not; ida is the one whose document was refused.
    QCOMPARE(today.evaluated, 4);
    QCOMPARE(today.passed, 2);
    QCOMPARE(today.failed, 2);
    QCOMPARE(today.notEvaluable, 1);
    QCOMPARE(today.meanGrade, std::optional<int>(280));
    QCOMPARE(today.medianGrade, std::optional<int>(280));
    // Two pupils with 510: the first in name order; the lowest did not pass.
    QCOMPARE(today.bestTotal->points, 510);
    QCOMPARE(base::toQString(today.bestTotal->datei), u"fiona.json"_s);
    // jan has failed too but has no total, so hanna's 357 + 20 is the lowest.
    QCOMPARE(today.lowestTotal->points, 377);
    QCOMPARE(base::toQString(today.lowestTotal->datei), u"hanna.json"_s);

    const RuleSetSummary &from2027 = summaries.at(2);
    QCOMPARE(from2027.regelwerk, base::RuleSet::Mss2027);
    QCOMPARE(from2027.files, 1);
    QCOMPARE(from2027.evaluated, 1);
    QCOMPARE(from2027.passed, 1);
    QCOMPARE(from2027.meanGrade, std::optional<int>(270));
}

void TestClassTable::meanAndMedian_data()
{
    QTest::addColumn<QStringList>("grades");
    QTest::addColumn<QString>("mean");
    QTest::addColumn<QString>("median");

    // 6,5 / 3 = 2,1666… is rounded to 2,17. The median needs the grades sorted: 1,0 2,4 3,1.
    QTest::newRow("ungerade Anzahl") << QStringList{u"2,4"_s, u"1,0"_s, u"3,1"_s} << u"2,17"_s << u"2,4"_s;
    // 9,5 / 4 = 2,375 lies halfway between two hundredths and goes up to 2,38. The two middle
    // grades are both 2,4.
    QTest::newRow("gerade Anzahl: Mitte zweier Noten")
        << QStringList{u"2,2"_s, u"2,4"_s, u"2,4"_s, u"2,5"_s} << u"2,38"_s << u"2,4"_s;
    // The reason the median is kept in hundredths: the middle of two neighbouring grades is no
    // whole tenth.
    QTest::newRow("Median zwischen zwei Zehnteln") << QStringList{u"1,0"_s, u"1,1"_s} << u"1,05"_s << u"1,05"_s;
    // 11/6 = 1,8333…
    QTest::newRow("Mittelwert gerundet") << QStringList{u"1,7"_s, u"1,9"_s, u"1,9"_s} << u"1,83"_s << u"1,9"_s;
    // 2,35 exactly: half up.
    QTest::newRow("halbe Hundertstel aufgerundet") << QStringList{u"2,3"_s, u"2,4"_s} << u"2,35"_s << u"2,35"_s;
    QTest::newRow("Grenzen der Tabelle") << QStringList{u"4,0"_s, u"1,0"_s} << u"2,5"_s << u"2,5"_s;
    // Without a passed pupil both values are absent, which the test turns into empty text.
    QTest::newRow("niemand bestanden") << QStringList{} << QString() << QString();
}

void TestClassTable::meanAndMedian()
{
    QFETCH(QStringList, grades);
    QFETCH(QString, mean);
    QFETCH(QString, median);

    QList<ClassRow> rows;
    // The growing size of the list gives each row its own file name. The total is the same for
    // all, since only the grades matter here.
    for (const QString &g : grades)
        rows.append(passedRow(u"%1.dat"_s.arg(rows.size()), g, 500));
    // Goes into every case: a failed pupil must not change mean or median. It also keeps the list
    // from being empty when there are no grades, so that there is a first summary to read.
    ClassRow failed = passedRow(u"x.dat"_s, {}, 260);
    failed.gesamt.reset();
    failed.bestanden = false;
    rows.append(failed);

    const RuleSetSummary s = summarize(rows).front();
    QCOMPARE(s.meanGrade ? gradeText(*s.meanGrade) : QString(), mean);
    QCOMPARE(s.medianGrade ? gradeText(*s.medianGrade) : QString(), median);
}

void TestClassTable::ruleSetsInTheirOrder()
{
    // Today's rules give a total also when not passed: it counts for the lowest.
    ClassRow failed = passedRow(u"c.json"_s, {}, 290, base::RuleSet::Mss2014);
    // The total of 290 is left in place; only the grade and the pass are taken away.
    failed.note.clear();
    failed.bestanden = false;
    // The rows come in as 2027, 2014, 840, 2014, so the expected order cannot simply be the order
    // of arrival.
    const QList<ClassRow> rows{passedRow(u"b.json"_s, u"1,0"_s, 880, base::RuleSet::Mss2027), failed,
        passedRow(u"a.dat"_s, u"3,0"_s, 440), passedRow(u"a.json"_s, u"2,0"_s, 650, base::RuleSet::Mss2014)};

    const std::vector<RuleSetSummary> summaries = summarize(rows);
    QCOMPARE(summaries.size(), std::size_t(3));
    QCOMPARE(summaries.at(0).regelwerk, base::RuleSet::Mss840);
    QCOMPARE(summaries.at(1).regelwerk, base::RuleSet::Mss2014);
    QCOMPARE(summaries.at(2).regelwerk, base::RuleSet::Mss2027);
    QCOMPARE(summaries.at(1).files, 2);
    QCOMPARE(summaries.at(1).lowestTotal->points, 290);
    QCOMPARE(summaries.at(1).bestTotal->points, 650);
    // Only a.json counts, with 2,0; the failed pupil adds a total but no grade.
    QCOMPARE(summaries.at(1).meanGrade, std::optional<int>(200));

    const QString page = QString::fromUtf8(overviewPage(rows));
    // One section with one chart for each rule set that occurs in the rows.
    QCOMPARE(page.count(u"<section>"_s), 3);
    QCOMPARE(page.count(u"<svg"_s), 3);
    QVERIFY(page.indexOf(ruleSetLabel(base::RuleSet::Mss840)) < page.indexOf(ruleSetLabel(base::RuleSet::Mss2014)));
    QVERIFY(page.indexOf(ruleSetLabel(base::RuleSet::Mss2014)) < page.indexOf(ruleSetLabel(base::RuleSet::Mss2027)));
    QVERIFY(page.contains(u"Wortlaut nicht geprüft"_s));
}

// counts names only the bars that are not empty; the test takes 0 for the others. tallestBar gives
// the scale against which the other heights are measured.
void TestClassTable::histogramBarsOfTheFixtureClass_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<base::RuleSet>("ruleSet");
    QTest::addColumn<QVariantMap>("counts");
    QTest::addColumn<QString>("tallestBar");

    QTest::newRow("840 Punkte") << 0 << base::RuleSet::Mss840
                                << QVariantMap{{u"2,2"_s, 1}, {u"2,4"_s, 3}, {u"2,6"_s, 1}, {u"nicht bestanden"_s, 2}}
                                << u"2,4"_s;
    // Both bars stand for 2 pupils, so either could serve as the tallest.
    QTest::newRow("bis 2026") << 1 << base::RuleSet::Mss2014 << QVariantMap{{u"2,8"_s, 2}, {u"nicht bestanden"_s, 2}}
                              << u"2,8"_s;
    QTest::newRow("ab 2027") << 2 << base::RuleSet::Mss2027 << QVariantMap{{u"2,7"_s, 1}} << u"2,7"_s;
}

void TestClassTable::histogramBarsOfTheFixtureClass()
{
    QFETCH(int, section);
    QFETCH(base::RuleSet, ruleSet);
    QFETCH(QVariantMap, counts);
    QFETCH(QString, tallestBar);

    const QString page = QString::fromUtf8(overviewPage(m_rows));
    const Chart chart = readChart(page, section);
    // Comes before all other checks, because a chart that was not found has only default values.
    QVERIFY2(chart.error.isEmpty(), qPrintable(chart.error));
    QCOMPARE(chart.title, u"Notenverteilung: "_s + ruleSetLabel(ruleSet));

    QStringList labels = gradeLabels();
    // The bar for failed pupils stands last, behind the 31 grades, which makes 32 bars. Empty ones
    // are drawn too.
    labels.append(u"nicht bestanden"_s);
    QCOMPARE(chart.bars.size(), labels.size());

    // Heights are checked by ratio, not by size. With 3 pupils at 2,4 as the tallest bar, a bar
    // for 1 pupil must have a third of its height, give or take one unit for rounding, and an
    // empty bar must be at most one unit high.
    const int most = counts.value(tallestBar).toInt();
    const double tallest = chart.bars.at(labels.indexOf(tallestBar)).height;
    QVERIFY(tallest > 0);
    for (int i = 0; i < chart.bars.size(); ++i) {
        const Bar &bar = chart.bars.at(i);
        const int count = counts.value(labels.at(i), 0).toInt();
        QCOMPARE(bar.grade, labels.at(i));
        QCOMPARE(bar.dataGrade, labels.at(i));
        // Only a bar that is not empty carries its count.
        QCOMPARE(bar.count, count > 0 ? QString::number(count) : QString());
        // Heights in proportion to the counts, every bar standing on the baseline.
        QVERIFY2(qAbs(bar.height - tallest * count / most) <= 1, qPrintable(labels.at(i)));
        // In SVG y grows downwards, so y plus height is the lower edge of the bar.
        QCOMPARE(bar.y + bar.height, chart.baseline);
        // Bars must run from left to right in the order of the labels.
        if (i > 0)
            QVERIFY(bar.x > chart.bars.at(i - 1).x);
    }
    // The text alternative names every bar with its count.
    for (int i = 0; i < labels.size(); ++i)
        QVERIFY2(chart.desc.contains(u"%1: %2"_s.arg(labels.at(i)).arg(counts.value(labels.at(i), 0).toInt())),
            qPrintable(chart.desc));
}

void TestClassTable::pageTableSortedAndEscaped()
{
    QList<ClassRow> rows = rowsOf(base::RuleSet::Mss840);
    // Reversed so that the expected order can only come from the page's own sorting.
    std::reverse(rows.begin(), rows.end());
    // This pair shows that numbers in names are compared as numbers: schueler2 comes before
    // schueler10, although it is added after it.
    rows.append(passedRow(u"schueler10.dat"_s, u"3,0"_s, 440));
    rows.append(passedRow(u"schueler2.dat"_s, u"3,0"_s, 440));
    rows.append(passedRow(u"<b>fett</b> & Co.dat"_s, u"3,0"_s, 440));
    const QString page = QString::fromUtf8(overviewPage(rows));

    QStringList files;
    // Matches the first cell of each body row. An unescaped "<" in a file name would end the match
    // before the closing tag; that file would then be absent from the list and the comparison
    // below would fail.
    static const QRegularExpression firstCell(u"<tr><td>([^<]*)</td>"_s);
    for (auto it = firstCell.globalMatch(page); it.hasNext();)
        files.append(it.next().captured(1));
    // Upper and lower case are not kept apart: anna stands before Bernd, and Bernd before carla.
    const QStringList expected{u"&lt;b&gt;fett&lt;/b&gt; &amp; Co.dat"_s, u"=1+1.dat"_s, u"anna.dat"_s,
        u"Bernd BLL.dat"_s, u"carla.dat"_s, u"david.dat"_s, u"emil.dat"_s, u"kaputt.dat"_s,
        u"Müller; &quot;Max&quot;.dat"_s, u"ohne_wahl.dat"_s, u"schueler2.dat"_s, u"schueler10.dat"_s};
    QCOMPARE(files, expected);
    QVERIFY(!page.contains(u"<b>fett"_s));

    // The counts as the page states them.
    const auto count = [&](const QString &label) {
        // The label has to fill the header cell completely, so "bestanden" does not find the row
        // "nicht bestanden". A label that is not there gives empty text, which no expected value
        // equals.
        const QRegularExpression re(u"<th scope=\"row\"[^>]*>%1</th><td>([^<]*)</td>"_s.arg(label));
        return re.match(page).captured(1);
    };
    // The nine files of the fixture plus the three added here. These three have passed, which
    // turns 7 evaluated into 10 and 5 passed into 8.
    QCOMPARE(count(u"Dateien"_s), u"12"_s);
    QCOMPARE(count(u"ausgewertet"_s), u"10"_s);
    QCOMPARE(count(u"bestanden"_s), u"8"_s);
    QCOMPARE(count(u"nicht bestanden"_s), u"2"_s);
    QCOMPARE(count(u"nicht auswertbar"_s), u"2"_s);
    QCOMPARE(count(u"Höchste Gesamtpunktzahl"_s), u"567 von 840 (Bernd BLL.dat)"_s);
    // Three rows share 440, and the first by file name is shown. The name has to be escaped here
    // as well as in the table.
    QCOMPARE(count(u"Niedrigste Gesamtpunktzahl"_s), u"440 von 840 (&lt;b&gt;fett&lt;/b&gt; &amp; Co.dat)"_s);
}

void TestClassTable::pageRefersToNothingOutside()
{
    QList<ClassRow> rows = m_rows;
    ClassRow controls = passedRow(u"\u0007neu\nzeile.json"_s, u"1,0"_s, 850, base::RuleSet::Mss2014);
    controls.name = u"Anna\u0000\u001b[31m"_s;
    controls.gruende = {u"eins\u000bzwei"_s};
    rows.append(controls);
    const QByteArray page = overviewPage(rows);
    QVERIFY(page.startsWith("<!DOCTYPE html>\r\n"));
    QVERIFY(page.contains("<meta charset=\"utf-8\">"));
    QVERIFY(page.endsWith("</body></html>\r\n"));
    // Equal counts mean that no LF stands without its CR.
    QCOMPARE(page.count('\n'), page.count("\r\n"));
    // A web address in a pupil's name stays text, never a link.
    for (const char *outside :
        {"href", "src=", "url(", "@import", "<script", "<link", "<img", "<a ", "<iframe", "<object", "<embed", "xlink"})
        QVERIFY2(!page.contains(outside), outside);
    // The address has to be on the page as plain text, with its quotes escaped; that is why "http"
    // is not among the words searched for above.
    QVERIFY(page.contains("=HYPERLINK(&quot;http://example.invalid&quot;;&quot;Greta&quot;)"));
    QVERIFY(page.contains("Hanna; &quot;Hanni&quot; Roth"));
    // Every line break of the page is a CR LF; no other control character.
    for (const char c : page)
        QVERIFY(uchar(c) >= 0x20 || c == '\r' || c == '\n');
}

void TestClassTable::skippedFilesWithTheirReasons_data()
{
    // Each skipped file as "name|reason".
    QTest::addColumn<QStringList>("skipped");
    // The sentence that introduces the list, in the singular for one file and in the plural for
    // more.
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("items");

    const QString noDataFile = u"weder .dat noch .json"_s;
    QTest::newRow("nichts übersprungen") << QStringList{} << QString() << QStringList{};
    QTest::newRow("eine Datei") << QStringList{u"jonas|"_s + noDataFile} << u"1 Datei wurde nicht ausgewertet:"_s
                                << QStringList{u"weder .dat noch .json: jonas"_s};
    // One line per reason in the order met, the names in reading order, escaped.
    QTest::newRow("zwei Gründe") << QStringList{u"notiz10.txt|"_s + noDataFile, u"alt|ein Ordner"_s,
        u"notiz2.txt|"_s + noDataFile, u"<b>&.odt|"_s + noDataFile}
                                 << u"4 Dateien wurden nicht ausgewertet:"_s
                                 << QStringList{u"weder .dat noch .json: &lt;b&gt;&amp;.odt, notiz2.txt, notiz10.txt"_s,
                                        u"ein Ordner: alt"_s};
}

void TestClassTable::skippedFilesWithTheirReasons()
{
    QFETCH(QStringList, skipped);
    QFETCH(QString, sentence);
    QFETCH(QStringList, items);

    QList<SkippedFile> files;
    // The first part is the name and everything behind the first "|" is the reason.
    for (const QString &s : skipped)
        files.append(SkippedFile{s.section(u'|', 0, 0), s.section(u'|', 1)});
    // The same rows are rendered with and without the list, so that every difference between the
    // two pages comes from the skipped files.
    const QString page = QString::fromUtf8(overviewPage(m_rows, files));
    const QString before = QString::fromUtf8(overviewPage(m_rows));
    // An empty list must leave no trace, not even a heading.
    if (skipped.isEmpty()) {
        QCOMPARE(page, before);
        QVERIFY(!page.contains(u"Übersprungen"_s));
        return;
    }
    // Before the first rule set, so that it is read first; the rest unchanged.
    const qsizetype section = page.indexOf(u"<section class=\"skipped\">"_s);
    // The search starts at the section found above, so it meets the end of that section. The 12 is
    // the length of the end tag with its CR LF, which belongs to the part cut out.
    const qsizetype end = page.indexOf(u"</section>\r\n"_s, section) + 12;
    QVERIFY(section > 0 && section < page.indexOf(ruleSetLabel(base::RuleSet::Mss840)));
    // remove() changes the string it is called on, so it works on a copy; page is still needed for
    // the checks below.
    QCOMPARE(QString(page).remove(section, end - section), before);
    const QString part = page.mid(section, end - section);
    QVERIFY(part.contains(u"<h2>Übersprungene Dateien</h2>"_s));
    QVERIFY(part.contains(u"<p>"_s + sentence + u"</p>"_s));
    QStringList found;
    // Reads up to the end of the line instead of up to the next "<", so a name that was not
    // escaped would show up in the comparison.
    static const QRegularExpression item(u"<li>([^\r]*)</li>"_s);
    for (auto it = item.globalMatch(part); it.hasNext();)
        found.append(it.next().captured(1));
    QCOMPARE(found, items);
}

// Nothing here needs a window or a screen, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestClassTable)
#include "tst_class_table.moc"
