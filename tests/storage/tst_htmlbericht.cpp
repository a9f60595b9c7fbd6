/*
 * Checks the HTML report made from a filled grade sheet, both as bytes returned by htmlBericht and
 * as a file written by pHTMLAusgabe. The tests build a Notenblatt on scripted dialogs, set labels,
 * cells and choices by name, take the report and compare it with expected lines. The file tests
 * read the target path from the sheet's EADD field, so that field has to be set before the export.
 * They also compare the dialog log, which shows whether the user was asked, told of success, or
 * neither because a Failure was thrown. One temporary folder is shared by the whole run, so a test
 * that depends on a file being absent removes it first.
 */
#include "SheetFixture.h"

#include "sheet/Failure.h"
#include "storage/Datei.h"
#include "storage/HtmlBericht.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace zensoria;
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
    // join() puts CR LF only between the lines, so the last one needs its own. toLatin1() is
    // enough as long as the expected page has no character from the range 0x80 to 0x9F of cp1252,
    // such as the euro sign.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// The raw string starts right at the html tag and ends without a line break, so the split gives no
// empty piece at either end and each element is one line of the page.
QStringList fixtureLines()
{
    // The literal is read as UTF-8, which turns the umlauts into single characters before
    // fileBytes() makes single bytes of them.
    return QString::fromUtf8(kFixturePage).split(u'\n');
}

// Fills the sheet and then writes the results into their labels by hand, so the expected page does
// not depend on the evaluation code. A change to these texts or bold marks has to be repeated in
// kFixturePage.
void evaluated(Notenblatt &s)
{
    fixture::fill(s);
    s.setText(QStringLiteral("LLKqup"), QStringLiteral("110"));
    s.setText(QStringLiteral("LGKp"), QStringLiteral("240"));
    s.setText(QStringLiteral("Lprp"), QStringLiteral("200"));
    s.setText(QStringLiteral("Ldurchschnittp"), QStringLiteral("2,3"));
    // These are Deutsch in 11 / 2 (the 10) and Wahlkurs 2 in 13 (the last 2), the two cells that
    // kFixturePage wraps in bold tags.
    s.setBold(QStringLiteral("EGK1_11_2"), true);
    s.setBold(QStringLiteral("EWK2_13"), true);
}

// The log is compared for equality, so this must match the program's message letter by letter.
const QString kSaved = QStringLiteral("Datei gespeichert, jetzt können Sie diese mit anderen Programmen öffnen.");
const QString kName = QStringLiteral("Erika Mustermann");

} // namespace

// Each row of a data-driven test gets a fresh sheet and fresh dialogs; only the temporary folder
// and the files in it live on from one row to the next.
class TestHtmlBericht : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Composes the name only; nothing is created on disk, so it serves for missing targets as
    // well.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // When this fails, Qt Test runs none of the other tests, which would otherwise work with paths
    // in a folder that does not exist.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Compares the written file with the whole expected page, byte for byte. The Sport cell "05"
    // shows that a cell's text goes into the page as it stands and is not turned into a number
    // first.
    void theEvaluatedSheetGivesTheExpectedPage()
    {
        ScriptedDialogs d;
        Notenblatt s(d);
        evaluated(s);
        const QString file = path(QStringLiteral("bericht.html"));
        s.setText(QStringLiteral("EADD"), file);
        // Drops what filling the sheet may have logged, so that the comparison below sees the
        // export alone.
        d.clear();
        pHTMLAusgabe(s, kName);
        QCOMPARE(d.log(), (QList<ScriptedDialogs::Entry>{{Kind::Message, kSaved, {}}}));
        const QByteArray page = fixture::readAll(file);
        QCOMPARE(page, fileBytes(fixtureLines()));
        // Spot checks of the format: no byte order mark, "ü" a single byte,
        // 186 lines plus two per bold cell, the last line ended too.
        QVERIFY(page.startsWith("<html>"));
        // The literal is split because a hex escape takes in every hex digit that follows: the f
        // of "fung" would otherwise become part of the escape.
        QVERIFY(page.contains("Pr\xfc" "fung</font>"));
        // The last line is ended as well, so the number of line ends equals the number of lines:
        // 186 + 4 = 190.
        QCOMPARE(page.count("\r\n"), 186 + 2 * 2);
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(page.count('\n'), page.count("\r\n"));
        QVERIFY(page.endsWith("</body></html>\r\n"));
    }

    // The cells that count are bold, each with two lines more; the oral row
    // has the Grundkurs's semester 13 only when an oral subject is chosen.
    void boldCellsAndTheOralSubject_data()
    {
        // The columns are the cells to make bold, the number of the oral subject (0 for none), the
        // lines of its table row, and the line count of the whole page.
        QTest::addColumn<QStringList>("bold");
        QTest::addColumn<int>("oral");
        QTest::addColumn<QStringList>("oralRow");
        QTest::addColumn<int>("lines");
        // 12 is Religion's points in semester 13 and 11 its examination mark.
        const QStringList religion{QStringLiteral("<tr>"), QStringLiteral("<td><font size=\"4\">Religion</font></td>"),
                                   QStringLiteral("<td><font size=\"4\">12</font></td>"),
                                   QStringLiteral("<td><font size=\"4\">11</font></td>"), QStringLiteral("</tr>")};
        // Without a subject the row shows a general label and has no cell for semester 13, which
        // makes it one line shorter: 185 lines instead of 186.
        const QStringList none{QStringLiteral("<tr>"),
                               QStringLiteral("<td><font size=\"4\">mündliches Prüfungsfach</font></td>"),
                               QStringLiteral("<td><font size=\"4\">11</font></td>"), QStringLiteral("</tr>")};
        // Only the semester cell follows the subject, here Sport's 5 in semester 13. The
        // examination mark 11 is the same in all three rows because it belongs to the oral
        // examination and not to a course.
        const QStringList sport{QStringLiteral("<tr>"), QStringLiteral("<td><font size=\"4\">Sport</font></td>"),
                                QStringLiteral("<td><font size=\"4\">5</font></td>"),
                                QStringLiteral("<td><font size=\"4\">11</font></td>"), QStringLiteral("</tr>")};
        QTest::newRow("no bold, oral") << QStringList() << 3 << religion << 186;
        QTest::newRow("no bold, no oral") << QStringList() << 0 << none << 185;
        // 186 lines plus two for the one bold cell.
        QTest::newRow("one bold, other oral") << QStringList{QStringLiteral("EGK4_11_2")} << 4 << sport << 188;
        // Eight rows of four semesters give 32 cells, each with an opening and a closing line
        // more: 185 + 64 = 249.
        QStringList all;
        for (const char *row : {"EGK1", "EGK2", "EGK3", "EGK4", "EGK5", "EGK6", "EWK1", "EWK2"})
            for (int sem = 1; sem <= 4; ++sem)
                all << cellName(QString::fromLatin1(row), sem);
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
        // evaluated() makes these two cells bold. Unless they are cleared, the counts of the rows
        // that do not list them would be off by two lines for each.
        s.setBold(QStringLiteral("EGK1_11_2"), false);
        s.setBold(QStringLiteral("EWK2_13"), false);
        for (const QString &c : bold)
            s.setBold(c, true);
        // The fixture has Religion, number 3, as its oral subject; it is unchecked first so that a
        // row with 0 really has none.
        s.setChecked(QStringLiteral("RBGK3"), false);
        if (oral)
            s.setChecked(composed(u"RBGK", oral), true);
        // The choice has changed since the sheet was filled, so the handler is called by hand
        // before the report is taken.
        TabbedNotebook1Change(s);

        const QStringList page = QString::fromLatin1(htmlBericht(s, kName)).split(QStringLiteral("\r\n"));
        QCOMPARE(page.size() - 1, lines); // split leaves an empty piece after the last CR LF
        QCOMPARE(page.last(), QString());
        // The list counts whole elements equal to the tag. The bold tags inside the total and
        // grade lines stand next to other text and are not counted.
        QCOMPARE(int(page.count(QStringLiteral("<b>"))), int(bold.size()));
        // The oral row stands right before the end of the examination table.
        const int end = int(page.lastIndexOf(QStringLiteral("</table>")));
        // The slice is as long as the expected row and has to begin with its opening line. For the
        // row without a subject that proves that no semester cell slipped in between the label and
        // the mark.
        QCOMPARE(page.mid(end - int(oralRow.size()), int(oralRow.size())), oralRow);
    }

    // Uses a new sheet without the fixture, so the zeros come from the labels' initial texts. The
    // name is a parameter of htmlBericht and is not read from the sheet here.
    void beforeAnyEvaluationTheSumsAreZero()
    {
        ScriptedDialogs d;
        Notenblatt s(d);
        const QStringList page = QString::fromLatin1(htmlBericht(s, QStringLiteral("Ihr Name"))).split(QStringLiteral("\r\n"));
        QVERIFY(page.contains(QStringLiteral("<font size=\"5\">Punkte in der Leistungskursqualifikation: 0")));
        QVERIFY(page.contains(QStringLiteral("<font size=\"5\">Punkte in der Grundkursqualifikation: 0")));
        QVERIFY(page.contains(QStringLiteral("<font size=\"5\">Punkte in der Prüfungsqualifikation: 0")));
        QVERIFY(page.contains(QStringLiteral("</br></p>Gesamtpunktzahl: <b>0")));
        QVERIFY(page.contains(QStringLiteral("&nbsp;").repeated(38) +
                              QStringLiteral("</b>Durchschnittsnote: <b>0</font></b>")));
        // The initial sheet has no oral subject: one line fewer.
        QCOMPARE(page.size() - 1, 185);
    }

    // The sums are plain label texts set by the test and the total is added up while the page is
    // made: 110 + 240 + 200 = 550. Setting the labels needs no filled sheet.
    void theTotalIsWorkedOutFromTheThreeSums_data()
    {
        QTest::addColumn<QString>("lk");
        QTest::addColumn<QString>("gk");
        QTest::addColumn<QString>("pr");
        QTest::addColumn<QString>("total");
        QTest::newRow("pass") << QStringLiteral("110") << QStringLiteral("240") << QStringLiteral("200") << QStringLiteral("550");
        QTest::newRow("full marks") << QStringLiteral("210") << QStringLiteral("330") << QStringLiteral("300") << QStringLiteral("840");
        // Two sums of zero must not suppress the total: 0 + 0 + 99 = 99.
        QTest::newRow("one part only") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("99") << QStringLiteral("99");
    }
    void theTotalIsWorkedOutFromTheThreeSums()
    {
        QFETCH(QString, lk);
        QFETCH(QString, gk);
        QFETCH(QString, pr);
        QFETCH(QString, total);
        ScriptedDialogs d;
        Notenblatt s(d);
        s.setText(QStringLiteral("LLKqup"), lk);
        s.setText(QStringLiteral("LGKp"), gk);
        s.setText(QStringLiteral("Lprp"), pr);
        const QStringList page = QString::fromLatin1(htmlBericht(s, kName)).split(QStringLiteral("\r\n"));
        const QStringList totals = page.filter(QStringLiteral("Gesamtpunktzahl"));
        // filter() keeps every line that contains the word, so comparing with a list of one
        // element also proves that the total appears once.
        QCOMPARE(totals, QStringList{QStringLiteral("</br></p>Gesamtpunktzahl: <b>") + total});
    }

    // Whatever is inserted is text, never markup.
    void insertedTextsAreEscaped_data()
    {
        QTest::addColumn<QString>("field"); // empty: the name
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // The name goes into the title and into the heading, so both lines have to be escaped.
        // Quotes are replaced too, not only angle brackets and ampersands.
        QTest::newRow("name") << QString() << QStringLiteral("Tom & Jerry <b>\"TJ\"</b>")
                              << QStringList{QStringLiteral("<html><head><title>Abiturnoten von Tom &amp; Jerry "
                                                            "&lt;b&gt;&quot;TJ&quot;&lt;/b&gt;</title></head><body>"),
                                             QStringLiteral("<center><font size=\"8\">Abiturnoten von Tom &amp; Jerry "
                                                            "&lt;b&gt;&quot;TJ&quot;&lt;/b&gt;</font></center>")};
        QTest::newRow("subject") << QStringLiteral("EWK1") << QStringLiteral("Kunst & <Design>")
                                 << QStringList{QStringLiteral("<td><font size=\"4\">Kunst &amp; &lt;Design&gt;</font></td>")};
        // The grade is the text of a label and is inserted without being read as a number, so it
        // needs the same escaping as the names.
        QTest::newRow("grade") << QStringLiteral("Ldurchschnittp") << QStringLiteral("<2>")
                               << QStringList{QStringLiteral("&nbsp;").repeated(38) +
                                              QStringLiteral("</b>Durchschnittsnote: <b>&lt;2&gt;</font></b>")};
        QTest::newRow("oral subject") << QStringLiteral("LAGK4") << QStringLiteral("\"Philosophie\"")
                                      << QStringList{QStringLiteral("<td><font size=\"4\">&quot;Philosophie&quot;</font></td>")};
        // Beyond Latin-1 but in the code page: one byte each (read back here
        // byte for byte).
        QTest::newRow("quotes, Š and the euro sign")
            << QString() << QStringLiteral("„Šimek“ €")
            << QStringList{QString::fromLatin1("<html><head><title>Abiturnoten von \x84\x8aimek\x93 \x80</title></head><body>"),
                           QString::fromLatin1("<center><font size=\"8\">Abiturnoten von \x84\x8aimek\x93 \x80</font></center>")};
        // The omega has no place in cp1252 and becomes a question mark; the rest of the name is
        // kept.
        QTest::newRow("not in the code page")
            << QString() << QStringLiteral("Ωmega")
            << QStringList{QStringLiteral("<html><head><title>Abiturnoten von ?mega</title></head><body>"),
                           QStringLiteral("<center><font size=\"8\">Abiturnoten von ?mega</font></center>")};
    }
    void insertedTextsAreEscaped()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        ScriptedDialogs d;
        Notenblatt s(d);
        evaluated(s);
        if (!field.isEmpty())
            s.setText(field, text);
        // Reading the bytes as Latin-1 gives one character for each byte, so the expected lines
        // above can name cp1252 bytes by their values.
        const QStringList page =
            QString::fromLatin1(htmlBericht(s, field.isEmpty() ? text : kName)).split(QStringLiteral("\r\n"));
        // contains() on a list compares whole lines, so unescaped text before or after the
        // expected part would be noticed.
        for (const QString &line : lines)
            QVERIFY2(page.contains(line), qPrintable(line));
    }

    // Only an existing file leads to the question. After No the old bytes stay and no message
    // follows; after Yes, or without a file, the page is written and the message shown.
    void anExistingFileIsReplacedOnlyAfterYes_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("answer");
        QTest::newRow("no file: no question") << false << false;
        QTest::newRow("existing, No") << true << false;
        QTest::newRow("existing, Yes") << true << true;
    }
    void anExistingFileIsReplacedOnlyAfterYes()
    {
        QFETCH(bool, exists);
        QFETCH(bool, answer);
        // The default path has no extension, and none is added.
        const QString file = path(QStringLiteral("abi.dat"));
        // The rows share the folder, so a file left by an earlier row would turn the row without a
        // file into one with a question.
        QFile::remove(file);
        // As long as a stored grade record, 424 bytes, and unlike any page, so it is plain
        // afterwards which of the two the file holds.
        const QByteArray dataFile(424, '\x07');
        if (exists)
            QVERIFY(fixture::writeAll(file, dataFile));
        ScriptedDialogs d;
        Notenblatt s(d);
        evaluated(s);
        s.setText(QStringLiteral("EADD"), file);
        d.clear();
        // Set after clear() and right before the export, the call that may ask.
        d.answer(answer);
        pHTMLAusgabe(s, kName);

        QList<ScriptedDialogs::Entry> expected;
        if (exists)
            expected.append({Kind::Ask, QStringLiteral("Datei schon vorhanden. Soll sie überschrieben werden?"),
                             QStringLiteral("Überschreiben")});
        const bool written = !exists || answer;
        if (written)
            expected.append({Kind::Message, kSaved, {}});
        QCOMPARE(d.log(), expected);
        QCOMPARE(fixture::readAll(file), written ? fileBytes(fixtureLines()) : dataFile);
        // Hidden files are listed too, so a temporary file left beside the target would show up,
        // as would a name with an extension added.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("abi")),
                 QStringList{QStringLiteral("abi.dat")});
    }

    // In both rows the target cannot be created as a file: either a folder has its name, or the
    // folder it should go into is missing.
    void aReportThatCannotBeWrittenFails_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("a folder at the path") << QStringLiteral("folder");
        QTest::newRow("missing folder") << QStringLiteral("missing/bericht.html");
    }
    void aReportThatCannotBeWrittenFails()
    {
        QFETCH(QString, target);
        // mkpath() also succeeds when the folder is already there, so each row can call it.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
        const QString file = path(target);
        ScriptedDialogs d;
        Notenblatt s(d);
        evaluated(s);
        s.setText(QStringLiteral("EADD"), file);
        d.clear();
        // Set only in the handler, so an export that returns normally fails the test below.
        bool failed = false;
        try {
            pHTMLAusgabe(s, kName);
        } catch (const Failure &f) {
            failed = true;
            // The text has to name the full path, so the user can tell which target was refused.
            QVERIFY2(f.text().contains(file), qPrintable(f.text()));
        }
        QVERIFY(failed);
        // No success message, and nothing left in the way.
        QVERIFY(d.log().isEmpty());
        // The folder is still a folder and was not replaced by a file of the same name.
        QVERIFY(QFileInfo(path(QStringLiteral("folder"))).isDir());
        QCOMPARE(QDir(path(QStringLiteral("folder"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
};

// The sheet and its dialogs are used without a window, so a core application is enough. The moc
// file is included below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestHtmlBericht)
#include "tst_htmlbericht.moc"
