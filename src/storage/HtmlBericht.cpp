/*
 * Builds the HTML report of a Notenblatt and saves it under the path in the sheet's field EADD.
 * The page grows as Unicode lines inside a Report and is converted to bytes in one go at the end.
 * Those bytes are complete before the file writer starts, so building the page never touches the
 * target file. Sheet texts and the person's name are escaped on their way in, while the markup is
 * added raw. Saving comes in two layers: one writes at once and lets a Failure out, the other puts
 * the question, a second attempt and the success message around it.
 */
#include "storage/HtmlBericht.h"

#include "sheet/Failure.h"
#include "sheet/Notenblatt.h"
#include "storage/Cp1252.h"
#include "storage/Datei.h"
#include "storage/FileAccess.h"

namespace zensoria {

// Works in a single pass over the input, so the ampersands it inserts are not escaped again: "a<b
// & c" becomes "a&lt;b &amp; c". Escaping a text twice would show the entities on the page.
// Apostrophes pass unchanged.
QString htmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

namespace {

// The report is built line by line; the few odd tags (unclosed size-5 fonts,
// the crossed <i><u>, </br>) are how the page has always looked.
class Report {
public:
    // Keeps a reference, not a copy: the sheet must outlive the report.
    explicit Report(const Notenblatt &sheet) : m_sheet(sheet) {}

    // Takes finished markup and escapes nothing, so sheet text has to come through field() first.
    // The CRLF is part of the page on every platform.
    void line(const QString &text) { m_text += text + QStringLiteral("\r\n"); }
    QString field(const QString &name) const { return htmlEscaped(m_sheet.text(name)); }
    // A cell: "<td>" + size-4 font + text + "</font></td>" on one line.
    void cell(const QString &escapedText) { line(QStringLiteral("<td><font size=\"4\">") + escapedText + QStringLiteral("</font></td>")); }
    QByteArray bytes() const { return toCp1252(m_text); }

private:
    const Notenblatt &m_sheet;
    QString m_text;
};

const QString kTable = QStringLiteral(
    "<table border=\"0\" width=\"0\" height=\"0\" bordercolor=\"#c0c0c0\" cellspacing=\"15\" cellpadding=\"0\">");

} // namespace

QByteArray htmlBericht(const Notenblatt &sheet, const QString &name)
{
    Report r(sheet);
    const QString person = htmlEscaped(name);

    r.line(QStringLiteral("<html><head><title>Abiturnoten von ") + person + QStringLiteral("</title></head><body>"));
    r.line(QStringLiteral("<center><font size=\"8\">Abiturnoten von ") + person + QStringLiteral("</font></center>"));
    r.line(QStringLiteral("</br><i><u><font size=\"5\">Leistungskursqualifikation</p><font size=\"5\"></i></u>"));

    // Leistungskurse: 11/2 to 12/2; their semester 13 goes with the examinations.
    r.line(kTable);
    r.line(QStringLiteral("<tr> <td></td> <td><font size=\"4\">11 / 2</font></td>"));
    r.cell(QStringLiteral("12 / 1"));
    r.cell(QStringLiteral("12 / 2"));
    r.line(QStringLiteral("</tr>"));
    for (int n = 1; n <= 3; ++n) {
        r.line(QStringLiteral("<tr>"));
        r.cell(r.field(composed(u"ELK", n, u"N")));
        for (int s = 1; s <= 3; ++s)
            r.cell(r.field(cellName(composed(u"ELK", n), s)));
        r.line(QStringLiteral("</tr>"));
    }
    r.line(QStringLiteral("</table>"));
    r.line(QStringLiteral("<font size=\"5\">Punkte in der Leistungskursqualifikation: ") + r.field(QStringLiteral("LLKqup")));
    r.line(QStringLiteral("</p></p><i><u>Grundkursqualifikation</u></i></font></p>"));

    // Grundkurse and Wahlkurse, the cells that count in bold.
    r.line(kTable);
    r.line(QStringLiteral("<tr><td></td><td><font size=\"4\">11 / 2</font></td>"));
    r.cell(QStringLiteral("12 / 1"));
    r.cell(QStringLiteral("12 / 2"));
    r.cell(QStringLiteral("13"));
    r.line(QStringLiteral("</tr>"));
    // Starting at 3 leaves the first three entries of kRows out of this table, so a change to
    // their order changes which rows appear here.
    for (size_t row = 3; row < kRows.size(); ++row) {
        const QString prefix = QString::fromUtf16(kRows[row]);
        r.line(QStringLiteral("<tr>"));
        r.cell(r.field(prefix));
        for (int s = 1; s <= 4; ++s) {
            const QString c = cellName(prefix, s);
            const bool bold = sheet.bold(c);
            // Written in pieces instead of through cell(), so that the bold tags can go around the
            // value inside the font tag.
            r.line(QStringLiteral("<td><font size=\"4\">"));
            if (bold)
                r.line(QStringLiteral("<b>"));
            r.line(r.field(c));
            if (bold)
                r.line(QStringLiteral("</b>"));
            r.line(QStringLiteral("</font></td>"));
        }
        r.line(QStringLiteral("</tr>"));
    }
    r.line(QStringLiteral("</table>"));
    r.line(QStringLiteral("<font size=\"5\">Punkte in der Grundkursqualifikation: ") + r.field(QStringLiteral("LGKp")));
    r.line(QStringLiteral("</p></p><i><u>Prüfungsteil</u></i></font></p>"));

    // Examinations: the Leistungskurse, then the oral subject.
    r.line(kTable);
    r.line(QStringLiteral("<tr><td></td><td><font size=\"4\">13</font></td>"));
    r.line(QStringLiteral("<td><font size=\"4\">Prüfung</font></td></tr>"));
    for (int n = 1; n <= 3; ++n) {
        r.line(QStringLiteral("<tr>"));
        r.cell(r.field(composed(u"ELK", n, u"N")));
        // Semester index 4 is the column "13", which the loop of the first table stops short of.
        r.cell(r.field(cellName(composed(u"ELK", n), 4)));
        r.cell(r.field(composed(u"EALK", n)));
        r.line(QStringLiteral("</tr>"));
    }
    r.line(QStringLiteral("<tr>"));
    r.cell(r.field(QStringLiteral("LAGK4")));
    // Adds one cell for each checked button. With none checked the row has two cells instead of
    // three, and the examination result moves under "13".
    for (int n = 1; n <= 6; ++n)
        if (sheet.checked(composed(u"RBGK", n)))
            r.cell(r.field(cellName(composed(u"EGK", n), 4)));
    r.cell(r.field(QStringLiteral("EAGK4")));
    r.line(QStringLiteral("</tr>"));
    r.line(QStringLiteral("</table>"));
    r.line(QStringLiteral("<font size=\"5\">Punkte in der Prüfungsqualifikation: ") + r.field(QStringLiteral("Lprp")));

    // The total is worked out here from the three sums.
    const qint64 total = qint64(sheet.value(QStringLiteral("LLKqup"))) + sheet.value(QStringLiteral("LGKp")) +
                         sheet.value(QStringLiteral("Lprp"));
    r.line(QStringLiteral("</br></p>Gesamtpunktzahl: <b>") + QString::number(total));
    // A browser collapses ordinary spaces, so the gap is made of 38 non-breaking ones. The leading
    // </b> ends the bold total begun on the line before.
    r.line(QStringLiteral("&nbsp;").repeated(38) + QStringLiteral("</b>Durchschnittsnote: <b>") +
           r.field(QStringLiteral("Ldurchschnittp")) + QStringLiteral("</font></b>"));
    r.line(QStringLiteral("</body></html>"));
    return r.bytes();
}

// Reads the path and builds the page afresh on each call, so a second attempt uses the sheet as it
// is then.
void pHTMLschreiben(Notenblatt &sheet, const QString &name)
{
    const QString path = sheet.text(QStringLiteral("EADD"));
    writeNewFile(path, htmlBericht(sheet, name), QStringLiteral("Die HTML-Seite"));
}

void pHTMLAusgabe(Notenblatt &sheet, const QString &name)
{
    const QString path = sheet.text(QStringLiteral("EADD"));
    const QString saved = QStringLiteral("Datei gespeichert, jetzt können Sie diese mit anderen Programmen öffnen.");
    Dialogs &dialogs = sheet.dialogs();

    // Opened for reading only, and closed before the question so that no descriptor stays open
    // while the dialog waits.
    ExistingFile probe(path);
    if (probe.open()) {
        // The file is there, whatever its close reports: ask before replacing it.
        probe.close();
        // On No nothing has been written yet and no message follows.
        if (!dialogs.ask(QStringLiteral("Datei schon vorhanden. Soll sie überschrieben werden?"),
                         QStringLiteral("Überschreiben")))
            return;
        // Only a Failure leads to the second attempt; other exceptions leave at once. After Yes
        // there are thus at most two writes, and without an existing file just one.
        try {
            pHTMLschreiben(sheet, name);
            dialogs.message(saved);
            return;
        } catch (const Failure &) {
            // a second attempt below, as after a failed probe
        }
    }
    // Unguarded: a failure here reaches the standard error report.
    pHTMLschreiben(sheet, name);
    // Reached only when the write above did not throw, so success is not reported for a failed
    // save.
    dialogs.message(saved);
}

} // namespace zensoria
