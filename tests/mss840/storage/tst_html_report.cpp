// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFixture.h"

#include "base/qt/Failure.h"
#include "mss840/storage/DataFile.h"
#include "mss840/storage/HtmlReport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using Kind = ScriptedDialogs::Kind;

namespace {

// The page of the fixture sheet after an evaluation (sums 110, 240 and 200,
// grade "2,3"), with two bold cells and Religion as the oral subject.
const char *const kFixturePage = R"(<html><head><title>Abiturnoten von Erika Mustermann</title></head><body>
<center><font size="8">Abiturnoten von Erika Mustermann</font></center>
</br><i><u><font size="5">Leistungskursqualifikation</p><font size="5"></i></u>
<table border="0" width="0" height="0" bordercolor="#c0c0c0" cellspacing="15" cellpadding="0">
<tr> <td></td> <td><font size="4">11 / 2</font></td>
<td><font size="4">12 / 1</font></td>
<td><font size="4">12 / 2</font></td>
</tr>
<tr>
<td><font size="4">Englisch</font></td>
<td><font size="4">11</font></td>
<td><font size="4">12</font></td>
<td><font size="4">13</font></td>
</tr>
<tr>
<td><font size="4">Mathe</font></td>
<td><font size="4">8</font></td>
<td><font size="4">9</font></td>
<td><font size="4">10</font></td>
</tr>
<tr>
<td><font size="4">Gemeinschaftskunde</font></td>
<td><font size="4">5</font></td>
<td><font size="4">6</font></td>
<td><font size="4">4</font></td>
</tr>
</table>
<font size="5">Punkte in der Leistungskursqualifikation: 110
</p></p><i><u>Grundkursqualifikation</u></i></font></p>
<table border="0" width="0" height="0" bordercolor="#c0c0c0" cellspacing="15" cellpadding="0">
<tr><td></td><td><font size="4">11 / 2</font></td>
<td><font size="4">12 / 1</font></td>
<td><font size="4">12 / 2</font></td>
<td><font size="4">13</font></td>
</tr>
<tr>
<td><font size="4">Deutsch</font></td>
<td><font size="4">
<b>
10
</b>
</font></td>
<td><font size="4">
10
</font></td>
<td><font size="4">
11
</font></td>
<td><font size="4">
12
</font></td>
</tr>
<tr>
<td><font size="4">Physik</font></td>
<td><font size="4">
9
</font></td>
<td><font size="4">
8
</font></td>
<td><font size="4">
7
</font></td>
<td><font size="4">
6
</font></td>
</tr>
<tr>
<td><font size="4">Religion</font></td>
<td><font size="4">
15
</font></td>
<td><font size="4">
14
</font></td>
<td><font size="4">
13
</font></td>
<td><font size="4">
12
</font></td>
</tr>
<tr>
<td><font size="4">Sport</font></td>
<td><font size="4">
05
</font></td>
<td><font size="4">
5
</font></td>
<td><font size="4">
5
</font></td>
<td><font size="4">
5
</font></td>
</tr>
<tr>
<td><font size="4">FS/NW/INF</font></td>
<td><font size="4">
1
</font></td>
<td><font size="4">
2
</font></td>
<td><font size="4">
3
</font></td>
<td><font size="4">
4
</font></td>
</tr>
<tr>
<td><font size="4">Künstlerisches Fach</font></td>
<td><font size="4">
0
</font></td>
<td><font size="4">
0
</font></td>
<td><font size="4">
0
</font></td>
<td><font size="4">
1
</font></td>
</tr>
<tr>
<td><font size="4">Informatik</font></td>
<td><font size="4">
13
</font></td>
<td><font size="4">
13
</font></td>
<td><font size="4">
13
</font></td>
<td><font size="4">
13
</font></td>
</tr>
<tr>
<td><font size="4">Wahlkurs 2</font></td>
<td><font size="4">
2
</font></td>
<td><font size="4">
2
</font></td>
<td><font size="4">
2
</font></td>
<td><font size="4">
<b>
2
</b>
</font></td>
</tr>
</table>
<font size="5">Punkte in der Grundkursqualifikation: 240
</p></p><i><u>Prüfungsteil</u></i></font></p>
<table border="0" width="0" height="0" bordercolor="#c0c0c0" cellspacing="15" cellpadding="0">
<tr><td></td><td><font size="4">13</font></td>
<td><font size="4">Prüfung</font></td></tr>
<tr>
<td><font size="4">Englisch</font></td>
<td><font size="4">14</font></td>
<td><font size="4">12</font></td>
</tr>
<tr>
<td><font size="4">Mathe</font></td>
<td><font size="4">7</font></td>
<td><font size="4">9</font></td>
</tr>
<tr>
<td><font size="4">Gemeinschaftskunde</font></td>
<td><font size="4">3</font></td>
<td><font size="4">7</font></td>
</tr>
<tr>
<td><font size="4">Religion</font></td>
<td><font size="4">12</font></td>
<td><font size="4">11</font></td>
</tr>
</table>
<font size="5">Punkte in der Prüfungsqualifikation: 200
</br></p>Gesamtpunktzahl: <b>550
&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</b>Durchschnittsnote: <b>2,3</font></b>
</body></html>)";

// Lines as the file holds them: cp1252 (here all Latin-1), CR LF after each.
QByteArray fileBytes(const QStringList &lines)
{
    // join() puts CR LF between the lines, the second one ends the last: "a" and "b" become
    // "a\r\nb\r\n". toLatin1() serves for the code page because a character such as "ü" has the
    // same byte in both.
    return (lines.join(u"\r\n"_s) + u"\r\n"_s).toLatin1();
}

QStringList fixtureLines()
{
    // The raw string starts right at its first tag and has no line feed after the last one, so the
    // split gives no empty piece at either end. Such a piece would become an additional line in
    // fileBytes().
    return QString::fromUtf8(kFixturePage).split(u'\n');
}

// Writes the results straight into the sheet's labels; no evaluation runs. fill() has to come
// first, since changing a choice clears the result and would wipe the sums again.
void evaluated(Notenblatt &s)
{
    fixture::fill(s);
    s.setText(u"LLKqup"_s, u"110"_s);
    s.setText(u"LGKp"_s, u"240"_s);
    s.setText(u"Lprp"_s, u"200"_s);
    s.setText(u"Ldurchschnittp"_s, u"2,3"_s);
    // The two bold cells of the expected page: Deutsch in 11 / 2 with 10 points and Wahlkurs 2 in
    // 13 with 2. Both stand at an edge of the table, first row and first semester, last row and
    // last semester.
    s.setBold(u"EGK1_11_2"_s, true);
    s.setBold(u"EWK2_13"_s, true);
}

const QString kSaved = u"Datei gespeichert, jetzt können Sie diese mit anderen Programmen öffnen."_s;
const QString kName = u"Erika Mustermann"_s;

} // namespace

// Checks the report on two levels. Some tests write a file through pHTMLAusgabe() and compare its
// bytes and the dialogs, others call htmlReport() and look at single lines of the returned page.
// Each test builds its own sheet and dialogs; only the directory is shared, and files written by
// one test stay there for the next.
class TestHtmlReport : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void theEvaluatedSheetGivesTheExpectedPage()
    {
        ScriptedDialogs d;
        Notenblatt s(d);
        evaluated(s);
        // This file is not removed afterwards, so a later listing of the directory has to allow
        // for it.
        const QString file = path(u"bericht.html"_s);
        s.setText(u"EADD"_s, file);
        d.clear();
        fixture::tell(s, pHTMLAusgabe(s, kName));
        QCOMPARE(d.log(), (QList<ScriptedDialogs::Entry>{{Kind::Message, kSaved, {}}}));
        const QByteArray page = fixture::readAll(file);
        QCOMPARE(page, fileBytes(fixtureLines()));
        // Spot checks of the format: no byte order mark, "ü" a single byte,
        // 186 lines plus two per bold cell, the last line ended too.
        QVERIFY(page.startsWith("<html>"));
        // The literal is split because "f" is a hexadecimal digit: written in one piece, the
        // escape would run on into "fung" and no longer mean the single byte FC.
        QVERIFY(page.contains("Pr\xfc"
                              "fung</font>"));
        // 190 lines in all: 186 for a page with an oral subject, and two tag lines for each of the
        // two bold cells.
        QCOMPARE(page.count("\r\n"), 186 + 2 * 2);
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(page.count('\n'), page.count("\r\n"));
        QVERIFY(page.endsWith("</body></html>\r\n"));
    }

    // The cells that count are bold, each with two lines more; the oral row
    // has the Grundkurs's semester 13 only when an oral subject is chosen.
    void boldCellsAndTheOralSubject_data()
    {
        QTest::addColumn<QStringList>("bold");
        // 0 chooses no oral subject; another number n checks RBGK followed by n.
        QTest::addColumn<int>("oral");
        QTest::addColumn<QStringList>("oralRow");
        QTest::addColumn<int>("lines");
        const QStringList religion{u"<tr>"_s, u"<td><font size=\"4\">Religion</font></td>"_s,
            u"<td><font size=\"4\">12</font></td>"_s, u"<td><font size=\"4\">11</font></td>"_s, u"</tr>"_s};
        // Without a subject the row has one cell fewer: the 11 is the examination mark, and the
        // semester 13 cell is missing. That makes four lines instead of five, and the page 185
        // instead of 186.
        const QStringList none{u"<tr>"_s, u"<td><font size=\"4\">mündliches Prüfungsfach</font></td>"_s,
            u"<td><font size=\"4\">11</font></td>"_s, u"</tr>"_s};
        // The 5 is Sport's semester 13 from the fixture, the 11 the same examination mark as in
        // the other rows. Only the name and the semester cell follow the chosen subject.
        const QStringList sport{u"<tr>"_s, u"<td><font size=\"4\">Sport</font></td>"_s,
            u"<td><font size=\"4\">5</font></td>"_s, u"<td><font size=\"4\">11</font></td>"_s, u"</tr>"_s};
        QTest::newRow("no bold, oral") << QStringList() << 3 << religion << 186;
        QTest::newRow("no bold, no oral") << QStringList() << 0 << none << 185;
        // 186 lines with an oral subject plus 2 for the one bold cell.
        QTest::newRow("one bold, other oral") << QStringList{u"EGK4_11_2"_s} << 4 << sport << 188;
        QStringList all;
        for (const char *row : {"EGK1", "EGK2", "EGK3", "EGK4", "EGK5", "EGK6", "EWK1", "EWK2"})
            for (int sem = 1; sem <= 4; ++sem)
                all << cellName(QString::fromLatin1(row), sem);
        // 8 rows of 4 semesters are 32 cells, each with two more lines: 185 + 64 = 249.
        QTest::newRow("all 32 bold, no oral") << all << 0 << none << 185 + 64;
    }
    void boldCellsAndTheOralSubject()
    {
        QFETCH(QStringList, bold);
        QFETCH(int, oral);
        QFETCH(QStringList, oralRow);
        QFETCH(int, lines);
        ScriptedDialogs d;
        Notenblatt s(d);
        evaluated(s);
        // A changed choice clears the result: the marks are set after it.
        const Notenblatt::ResultKept kept(s);
        // fill() has chosen Religion. It is taken back first, so that with oral at 0 really no
        // subject is chosen.
        s.setChecked(u"RBGK3"_s, false);
        if (oral)
            s.setChecked(composed(u"RBGK", oral), true);
        // evaluated() has set these two cells bold. Left on, they would add four lines and spoil
        // the count in the rows that do not name them.
        s.setBold(u"EGK1_11_2"_s, false);
        s.setBold(u"EWK2_13"_s, false);
        for (const QString &c : bold)
            s.setBold(c, true);
        // The same closing call as in fill(), needed again because the choice has changed since.
        TabbedNotebook1Change(s);

        // fromLatin1() turns each byte into exactly one character, so the page can be compared as
        // text without decoding the code page.
        const QStringList page = QString::fromLatin1(htmlReport(s, kName)).split(u"\r\n"_s);
        QCOMPARE(page.size() - 1, lines); // split leaves an empty piece after the last CR LF
        QCOMPARE(page.last(), QString());
        // count() on the list finds only lines that are exactly this tag. The total and the grade
        // have theirs in the middle of a longer line and are not counted.
        QCOMPARE(int(page.count(u"<b>"_s)), int(bold.size()));
        // The oral row stands right before the end of the examination table.
        const int end = int(page.lastIndexOf(u"</table>"_s));
        // Cut out by its own length, counted back from the end: five lines with a subject, four
        // without. A row with a line too many or too few shifts the piece and fails.
        QCOMPARE(page.mid(end - int(oralRow.size()), int(oralRow.size())), oralRow);
    }

    void beforeAnyEvaluationTheSumsAreZero()
    {
        ScriptedDialogs d;
        Notenblatt s(d);
        // The sheet is neither filled nor evaluated, so this is the page of the initial state.
        const QStringList page = QString::fromLatin1(htmlReport(s, u"Ihr Name"_s)).split(u"\r\n"_s);
        QVERIFY(page.contains(u"<font size=\"5\">Punkte in der Leistungskursqualifikation: 0"_s));
        QVERIFY(page.contains(u"<font size=\"5\">Punkte in der Grundkursqualifikation: 0"_s));
        QVERIFY(page.contains(u"<font size=\"5\">Punkte in der Prüfungsqualifikation: 0"_s));
        QVERIFY(page.contains(u"</br></p>Gesamtpunktzahl: <b>0"_s));
        // contains() on the list asks for the whole line, so the 38 spaces have to match exactly.
        QVERIFY(page.contains(u"&nbsp;"_s.repeated(38) + u"</b>Durchschnittsnote: <b>0</font></b>"_s));
        // The initial sheet has no oral subject: one line fewer.
        QCOMPARE(page.size() - 1, 185);
    }

    void theTotalIsWorkedOutFromTheThreeSums_data()
    {
        QTest::addColumn<QString>("lk");
        QTest::addColumn<QString>("gk");
        QTest::addColumn<QString>("pr");
        QTest::addColumn<QString>("total");
        QTest::newRow("pass") << u"110"_s << u"240"_s << u"200"_s << u"550"_s;
        // 210 + 330 + 300 = 840. The first row gives 110 + 240 + 200 = 550.
        QTest::newRow("full marks") << u"210"_s << u"330"_s << u"300"_s << u"840"_s;
        QTest::newRow("one part only") << u"0"_s << u"0"_s << u"99"_s << u"99"_s;
    }
    void theTotalIsWorkedOutFromTheThreeSums()
    {
        QFETCH(QString, lk);
        QFETCH(QString, gk);
        QFETCH(QString, pr);
        QFETCH(QString, total);
        ScriptedDialogs d;
        Notenblatt s(d);
        // Only the three sums are set and the rest of the sheet stays empty, so the total cannot
        // come from the points in the cells.
        s.setText(u"LLKqup"_s, lk);
        s.setText(u"LGKp"_s, gk);
        s.setText(u"Lprp"_s, pr);
        const QStringList page = QString::fromLatin1(htmlReport(s, kName)).split(u"\r\n"_s);
        const QStringList totals = page.filter(u"Gesamtpunktzahl"_s);
        // Compared as a list of one, so a second line with the total would fail too. The bold tag
        // stays open here, as the page closes it on the line after.
        QCOMPARE(totals, QStringList{u"</br></p>Gesamtpunktzahl: <b>"_s + total});
    }

    // Whatever is inserted is text, never markup.
    void insertedTextsAreEscaped_data()
    {
        QTest::addColumn<QString>("field"); // empty: the name
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // The name stands in two places, title and heading, and both have to be escaped.
        // Ampersand, angle brackets and quotation marks are all in it.
        QTest::newRow("name") << QString() << u"Tom & Jerry <b>\"TJ\"</b>"_s
                              << QStringList{u"<html><head><title>Abiturnoten von Tom &amp; Jerry "
                                             "&lt;b&gt;&quot;TJ&quot;&lt;/b&gt;</title></head><body>"_s,
                                     u"<center><font size=\"8\">Abiturnoten von Tom &amp; Jerry "
                                     "&lt;b&gt;&quot;TJ&quot;&lt;/b&gt;</font></center>"_s};
        QTest::newRow("subject") << u"EWK1"_s << u"Kunst & <Design>"_s
                                 << QStringList{u"<td><font size=\"4\">Kunst &amp; &lt;Design&gt;</font></td>"_s};
        QTest::newRow("grade") << u"Ldurchschnittp"_s << u"<2>"_s
                               << QStringList{
                                      u"&nbsp;"_s.repeated(38) + u"</b>Durchschnittsnote: <b>&lt;2&gt;</font></b>"_s};
        // The name in the oral row comes from this label, a text of its own beside the subject
        // fields, so it needs its own row here.
        QTest::newRow("oral subject") << u"LAGK4"_s << u"\"Philosophie\""_s
                                      << QStringList{u"<td><font size=\"4\">&quot;Philosophie&quot;</font></td>"_s};
        // Beyond Latin-1 but in the code page: one byte each (read back here
        // byte for byte).
        QTest::newRow("quotes, Š and the euro sign")
            << QString() << u"„Šimek“ €"_s
            << QStringList{
                   QString::fromLatin1("<html><head><title>Abiturnoten von \x84\x8aimek\x93 \x80</title></head><body>"),
                   QString::fromLatin1(
                       "<center><font size=\"8\">Abiturnoten von \x84\x8aimek\x93 \x80</font></center>")};
        // A character the code page lacks becomes one question mark; it is not dropped, and the
        // report does not fail.
        QTest::newRow("not in the code page")
            << QString() << u"Ωmega"_s
            << QStringList{u"<html><head><title>Abiturnoten von ?mega</title></head><body>"_s,
                   u"<center><font size=\"8\">Abiturnoten von ?mega</font></center>"_s};
    }
    void insertedTextsAreEscaped()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        ScriptedDialogs d;
        Notenblatt s(d);
        evaluated(s);
        // An empty field name means that the text goes in as the name argument below. Otherwise it
        // replaces one text of the evaluated sheet and the usual name is used.
        if (!field.isEmpty())
            s.setText(field, text);
        const QStringList page = QString::fromLatin1(htmlReport(s, field.isEmpty() ? text : kName)).split(u"\r\n"_s);
        // Whole lines are compared, so a text inserted without escaping, or escaped twice, is not
        // found.
        for (const QString &line : lines)
            QVERIFY2(page.contains(line), qPrintable(line));
    }

    void anExistingFileIsReplacedOnlyAfterYes_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("answer");
        // With no file there is no question, so the answer in this row has no effect.
        QTest::newRow("no file: no question") << false << false;
        QTest::newRow("existing, No") << true << false;
        QTest::newRow("existing, Yes") << true << true;
    }
    void anExistingFileIsReplacedOnlyAfterYes()
    {
        QFETCH(bool, exists);
        QFETCH(bool, answer);
        // The default path has no extension, and none is added.
        const QString file = path(u"abi.dat"_s);
        QFile::remove(file);
        // Bytes that cannot be taken for a page. After a No the file must still hold exactly
        // these.
        const QByteArray dataFile(424, '\x07');
        if (exists)
            QVERIFY(fixture::writeAll(file, dataFile));
        ScriptedDialogs d;
        Notenblatt s(d);
        evaluated(s);
        s.setText(u"EADD"_s, file);
        d.clear();
        d.answer(answer);
        fixture::tell(s, pHTMLAusgabe(s, kName));

        QList<ScriptedDialogs::Entry> expected;
        if (exists)
            expected.append(
                {Kind::Ask, u"Datei schon vorhanden. Soll sie überschrieben werden?"_s, u"Überschreiben"_s});
        // No file gives true whatever the answer; an existing file gives true only after Yes. Both
        // the expected message and the expected content hang on this.
        const bool written = !exists || answer;
        if (written)
            expected.append({Kind::Message, kSaved, {}});
        QCOMPARE(d.log(), expected);
        QCOMPARE(fixture::readAll(file), written ? fileBytes(fixtureLines()) : dataFile);
        // Filtered by name because other tests leave their reports in the same directory. A
        // temporary file with "abi" in its name would show up as a second entry.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"abi"_s), QStringList{u"abi.dat"_s});
    }

    void aReportThatCannotBeWrittenFails_data()
    {
        QTest::addColumn<QString>("target");
        // The path names something that exists but is a folder. In the other row the parent folder
        // is missing, so no file can be created there.
        QTest::newRow("a folder at the path") << u"folder"_s;
        QTest::newRow("missing folder") << u"missing/bericht.html"_s;
    }
    void aReportThatCannotBeWrittenFails()
    {
        QFETCH(QString, target);
        // mkpath() also succeeds when the folder exists already, so the second row can run it
        // again.
        QVERIFY(QDir(m_dir.path()).mkpath(u"folder"_s));
        const QString file = path(target);
        ScriptedDialogs d;
        Notenblatt s(d);
        evaluated(s);
        s.setText(u"EADD"_s, file);
        d.clear();
        bool failed = false;
        try {
            // tell() throws for a failed outcome, and that is the only way failed becomes true. A
            // report that merely returned would be caught by the check below.
            fixture::tell(s, pHTMLAusgabe(s, kName));
        } catch (const Failure &f) {
            failed = true;
            QVERIFY2(f.text().contains(file), qPrintable(f.text()));
        }
        // Together with the empty log this also shows that a folder at the path brings no question
        // about overwriting.
        QVERIFY(failed);
        // No success message, and nothing left in the way.
        QVERIFY(d.log().isEmpty());
        QVERIFY(QFileInfo(path(u"folder"_s)).isDir());
        // The folder itself must stay empty: nothing was written into it in place of the report.
        QCOMPARE(QDir(path(u"folder"_s)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestHtmlReport)
#include "tst_html_report.moc"
