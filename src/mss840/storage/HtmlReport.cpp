// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/storage/HtmlReport.h"

#include "base/qt/Cp1252.h"
#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"
#include "base/qt/HtmlEscape.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/storage/DataFile.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840 {

namespace {

// The report is built line by line; the few odd tags (unclosed size-5 fonts,
// the crossed <i><u>, </br>) are how the page has always looked.
class Report {
public:
    // The sheet is kept by reference, so it must stay alive as long as the Report does.
    explicit Report(const Notenblatt &sheet) : m_sheet(sheet) { }

    // Text goes in as it stands, markup included. Anything taken from the sheet or the user has to
    // be escaped first, by field() or htmlEscaped().
    void line(const QString &text) { m_text += text + u"\r\n"_s; }
    QString field(const QString &name) const { return htmlEscaped(m_sheet.text(name)); }
    // A cell: "<td>" + size-4 font + text + "</font></td>" on one line.
    void cell(const QString &escapedText) { line(u"<td><font size=\"4\">"_s + escapedText + u"</font></td>"_s); }
    // The page is composed in Unicode and converted once at the end, so the pieces added by line()
    // need no encoding of their own.
    QByteArray bytes() const { return toCp1252(m_text); }

private:
    const Notenblatt &m_sheet;
    QString m_text;
};

const QString kTable =
    u"<table border=\"0\" width=\"0\" height=\"0\" bordercolor=\"#c0c0c0\" cellspacing=\"15\" cellpadding=\"0\">"_s;

} // namespace

// Writes the page from top to bottom: Leistungskurse, Grundkurse and Wahlkurse, examinations, then
// the total. The sheet is only read, so the sums and bold marks must already be up to date when
// this is called.
QByteArray htmlReport(const Notenblatt &sheet, const QString &name)
{
    Report r(sheet);
    // Escaped once here because the name goes into both the title and the heading.
    const QString person = htmlEscaped(name);

    r.line(u"<html><head><title>Abiturnoten von "_s + person + u"</title></head><body>"_s);
    r.line(u"<center><font size=\"8\">Abiturnoten von "_s + person + u"</font></center>"_s);
    r.line(u"</br><i><u><font size=\"5\">Leistungskursqualifikation</p><font size=\"5\"></i></u>"_s);

    // Leistungskurse: 11/2 to 12/2; their semester 13 goes with the examinations.
    r.line(kTable);
    r.line(u"<tr> <td></td> <td><font size=\"4\">11 / 2</font></td>"_s);
    r.cell(u"12 / 1"_s);
    r.cell(u"12 / 2"_s);
    r.line(u"</tr>"_s);
    // One row per Leistungskurs: for n = 2 the name from ELK2N, then the cells ELK2_11_2,
    // ELK2_12_1 and ELK2_12_2.
    for (int n = 1; n <= 3; ++n) {
        r.line(u"<tr>"_s);
        r.cell(r.field(composed(u"ELK", n, u"N")));
        for (int s = 1; s <= 3; ++s)
            r.cell(r.field(cellName(composed(u"ELK", n), s)));
        r.line(u"</tr>"_s);
    }
    r.line(u"</table>"_s);
    // The font opened here is closed by the next line, after the heading of the following section.
    r.line(u"<font size=\"5\">Punkte in der Leistungskursqualifikation: "_s + r.field(u"LLKqup"_s));
    r.line(u"</p></p><i><u>Grundkursqualifikation</u></i></font></p>"_s);

    // Grundkurse and Wahlkurse, the cells that count in bold.
    r.line(kTable);
    r.line(u"<tr><td></td><td><font size=\"4\">11 / 2</font></td>"_s);
    r.cell(u"12 / 1"_s);
    r.cell(u"12 / 2"_s);
    r.cell(u"13"_s);
    r.line(u"</tr>"_s);
    // Starts at 3 because the first three rows are the Leistungskurse, which have their own table
    // above.
    for (size_t row = 3; row < kRows.size(); ++row) {
        const QString prefix = QString::fromUtf16(kRows[row]);
        r.line(u"<tr>"_s);
        // For these rows the prefix is itself the name field (EGK1), while a Leistungskurs name
        // needs the extra N (ELK1N).
        r.cell(r.field(prefix));
        for (int s = 1; s <= 4; ++s) {
            const QString c = cellName(prefix, s);
            // The mark is taken from the cell as it stands; the report does not work out which
            // results count.
            const bool bold = sheet.bold(c);
            // Written in pieces instead of through cell(), so that the bold tags can stand on
            // lines of their own around the points.
            r.line(u"<td><font size=\"4\">"_s);
            if (bold)
                r.line(u"<b>"_s);
            r.line(r.field(c));
            if (bold)
                r.line(u"</b>"_s);
            r.line(u"</font></td>"_s);
        }
        r.line(u"</tr>"_s);
    }
    r.line(u"</table>"_s);
    r.line(u"<font size=\"5\">Punkte in der Grundkursqualifikation: "_s + r.field(u"LGKp"_s));
    r.line(u"</p></p><i><u>Prüfungsteil</u></i></font></p>"_s);

    // Examinations: the Leistungskurse, then the oral subject.
    r.line(kTable);
    r.line(u"<tr><td></td><td><font size=\"4\">13</font></td>"_s);
    r.line(u"<td><font size=\"4\">Prüfung</font></td></tr>"_s);
    // Each row joins three sources: the name, the semester 13 cell (semester 4 for cellName) and
    // the examination result EALK1 to EALK3.
    for (int n = 1; n <= 3; ++n) {
        r.line(u"<tr>"_s);
        r.cell(r.field(composed(u"ELK", n, u"N")));
        r.cell(r.field(cellName(composed(u"ELK", n), 4)));
        r.cell(r.field(composed(u"EALK", n)));
        r.line(u"</tr>"_s);
    }
    r.line(u"<tr>"_s);
    // The subject's name is read from the indicator LAGK4, while its semester 13 points come from
    // the Grundkurs whose RBGK button is checked. With RBGK2 checked that is EGK2_13; with none
    // checked no points cell is written.
    r.cell(r.field(u"LAGK4"_s));
    for (int n = 1; n <= 6; ++n)
        if (sheet.checked(composed(u"RBGK", n)))
            r.cell(r.field(cellName(composed(u"EGK", n), 4)));
    r.cell(r.field(u"EAGK4"_s));
    r.line(u"</tr>"_s);
    r.line(u"</table>"_s);
    r.line(u"<font size=\"5\">Punkte in der Prüfungsqualifikation: "_s + r.field(u"Lprp"_s));

    // The total is worked out here from the three sums.
    const qint64 total = qint64(sheet.value(u"LLKqup"_s)) + sheet.value(u"LGKp"_s) + sheet.value(u"Lprp"_s);
    // Bold stays open at the end of this line. The next one closes it after 38 non-breaking
    // spaces, which set the average apart from the total.
    r.line(u"</br></p>Gesamtpunktzahl: <b>"_s + QString::number(total));
    r.line(
        u"&nbsp;"_s.repeated(38) + u"</b>Durchschnittsnote: <b>"_s + r.field(u"Ldurchschnittp"_s) + u"</font></b>"_s);
    r.line(u"</body></html>"_s);
    return r.bytes();
}

// Writes straight to the path in EADD, without the question that pHTMLAusgabe leads to. The same
// field goes into the data record as its path.
void pHTMLschreiben(Notenblatt &sheet, const QString &name)
{
    const QString path = sheet.text(u"EADD"_s);
    writeNewFile(path, htmlReport(sheet, name), u"Die HTML-Seite"_s);
}

// The whole page is built before saveAfterAsking runs, so a failure while building it comes before
// any question to the user.
SaveOutcome pHTMLAusgabe(Notenblatt &sheet, const QString &name)
{
    // The probe only reads: a write-protected report is asked about, then
    // fails to be replaced.
    return saveAfterAsking(sheet.dialogs(),
        SaveRequest{sheet.text(u"EADD"_s), htmlReport(sheet, name), u"Die HTML-Seite"_s,
            u"Datei gespeichert, jetzt können Sie diese mit anderen Programmen öffnen."_s, ExistingFile::Mode::Read});
}

} // namespace zensoria::mss840
