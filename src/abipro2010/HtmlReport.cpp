// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/HtmlReport.h"

#include "abipro2010/ResultPanel.h"
#include "base/HtmlEscape.h"
#include "base/Text.h"

namespace zensoria::abipro2010 {

namespace {

using std::string;
using std::to_string;

class Page {
public:
    void line(const string &text) { m_text += text + "\r\n"; }
    void cell(const string &escapedText) { line("<td><font size=\"4\">" + escapedText + "</font></td>"); }
    // Each text escaped, as one item of a list.
    void list(const Texts &texts)
    {
        line("<ul>");
        for (const string &text : texts)
            line("<li><font size=\"4\">" + base::htmlEscaped(text) + "</font></li>");
        line("</ul>");
    }
    const string &bytes() const { return m_text; }

private:
    string m_text;
};

// On paper (A4): a heading stays with the table it heads, a table's first row
// (its head) with the second, and no row is split. The screen is left as it is.
const char *const kPrintStyle = "<style>@page { size: A4; margin: 15mm; } @media print { tr { break-inside: avoid; } "
                                "table, p:has(+ table) { break-before: avoid; } tr:first-child { break-after: avoid; } "
                                "}</style>";

// Only the opening tag, shared by the tables of both blocks; the code that uses it writes the
// closing one itself.
const char *const kTable =
    "<table border=\"0\" width=\"0\" height=\"0\" bordercolor=\"#c0c0c0\" cellspacing=\"15\" cellpadding=\"0\">";

string e(const string &text)
{
    return base::htmlEscaped(text);
}

void selectionTable(Page &page, const Document &d, const Selection &s)
{
    page.line(kTable);
    page.line("<tr><td></td>");
    for (int h = 0; h < kSemesterCount; ++h)
        page.cell(semesterName(h));
    page.cell("Gewicht");
    page.cell("Summe gewichtet");
    page.line("</tr>");
    // Row i of the selection belongs to subject i of the document, so both lists must keep the
    // same order; the loop ends with the shorter one.
    for (std::size_t i = 0; i < d.subjects.size() && i < s.subjects.size(); ++i) {
        const Subject &subject = d.subjects[i];
        const SubjectSelection &row = s.subjects[i];
        string label = e(subject.name);
        if (subject.leistungsfach)
            label += " (LF)";
        if (subject.freiwillig)
            label += " (f)";
        page.line("<tr>");
        page.cell(label);
        for (int h = 0; h < kSemesterCount; ++h) {
            const std::optional<int> p = subject.semesters[size_t(h)];
            // A semester without points shows as "--", while 0 points show as a figure and still
            // get bold type or brackets.
            const string points = p ? to_string(*p) : string("--");
            // Brought in: bold; not brought in: in brackets, as on the certificate.
            if (!p)
                page.cell(points);
            else if (row.broughtIn[size_t(h)])
                page.cell("<b>" + points + "</b>");
            else
                page.cell("(" + points + ")");
        }
        page.cell(row.weight == 2 ? "doppelt" : "einfach");
        page.cell(to_string(row.weightedSum));
        page.line("</tr>");
    }
    page.line("</table>");
    page.line("<font size=\"4\">Eingebracht (fett): " + to_string(s.courses) + " Kurse, davon "
        + to_string(s.underCourses) + " mit weniger als 5 Punkten. Nicht eingebrachte Kurse in Klammern.</font></p>");
    page.line("<font size=\"4\">Doppelt gewertet: " + e(base::join(s.doubled, ", ")) + "</font></p>");
    if (s.facharbeit) {
        const FacharbeitSelection &fa = *s.facharbeit;
        // The order of the tests matters: places is looked at only for a Facharbeit that was
        // brought in, and not at all under Rules::Bis2026.
        const char *how = !fa.broughtIn ? "nicht eingebracht"
            : d.rules == Rules::Bis2026 ? "eingebracht"
            : fa.places == 2            ? "eingebracht, doppelt gewertet (anstelle zweier Kurse)"
                                        : "eingebracht (anstelle eines Kurses)";
        page.line("<font size=\"4\">Facharbeit (" + e(fa.fach) + "): " + to_string(fa.punkte) + " Punkte, " + how
            + "</font></p>");
    }
    // Printed, not computed: for P = 512 the formula gives about 465.45, and the whole number
    // shown is taken from s.ei.
    page.line("<font size=\"5\">P = " + to_string(s.p) + "; E I = P / 44 · 40 = " + to_string(s.ei) + "</font></p>");
}

} // namespace

string htmlReport(const Document &d, const Result &r)
{
    Page page;
    const string person = e(d.name);
    page.line("<html><head><meta charset=\"utf-8\"><title>Abiturnoten von " + person + "</title>" + kPrintStyle
        + "</head><body>");
    page.line("<center><font size=\"8\">Abiturnoten von " + person + "</font></center>");
    page.line("<center><font size=\"5\">" + e(rulesTitle(d.rules)) + "</font></center>");
    const string provisional = rulesProvisionalNote(d.rules);
    if (!provisional.empty())
        page.line("<center><font size=\"4\"><b>" + e(provisional) + "</b></font></center>");

    // With input errors their list replaces all sections, and the page is closed here because the
    // normal end is not reached.
    if (!r.errors.empty()) {
        page.line("</br><i><u><font size=\"5\">Eingabefehler</font></u></i></p>");
        page.list(r.errors);
        page.line("</body></html>");
        return page.bytes();
    }

    page.line("</br><i><u><font size=\"5\">Block I: Qualifikationsphase</font></u></i></p>");
    if (r.blockOne.selection) {
        selectionTable(page, d, *r.blockOne.selection);
    } else {
        page.line("<font size=\"4\">Es gibt keine zulässige Einbringung.</font></p>");
        if (r.blockOne.withoutUnderLimit) {
            page.line("<font size=\"4\">Zur Information, ohne die Grenze für Kurse unter 5 Punkten:</font></p>");
            selectionTable(page, d, *r.blockOne.withoutUnderLimit);
        }
    }
    page.line("<font size=\"5\">Block I: " + string(r.blockOne.passed ? "erreicht" : "nicht erreicht") + "</font></p>");

    page.line("</br><i><u><font size=\"5\">Block II: Prüfungsbereich</font></u></i></p>");
    page.line(kTable);
    page.line("<tr><td></td>");
    for (const char *caption : componentColumnCaptions())
        page.cell(caption);
    page.line("</tr>");
    // After the name, the cells must follow the order of componentColumnCaptions(). unrounded is
    // already text, such as "128/3", and goes through e() like the name.
    for (const Component &c : r.blockTwo.components) {
        page.line("<tr>");
        page.cell(e(c.fach));
        page.cell(componentResults(c));
        page.cell(to_string(c.factor));
        page.cell(e(c.unrounded));
        page.cell(to_string(c.weighted));
        page.line("</tr>");
    }
    page.line("</table>");
    page.line("<font size=\"5\">E II = " + to_string(r.blockTwo.eii)
        + "; Block II: " + (r.blockTwo.passed ? "erreicht" : "nicht erreicht") + "</font></p>");

    // The font element opened here is closed by the line with the grade, so the two lines must
    // stay together.
    page.line(
        "</br></p><font size=\"5\">Gesamtpunktzahl: <b>" + (r.total ? to_string(*r.total) : string("--")) + "</b>");
    string spaces;
    // HTML collapses ordinary spaces, so non-breaking ones are needed to keep the grade apart from
    // the total.
    for (int i = 0; i < 38; ++i)
        spaces += "&nbsp;";
    page.line(spaces + "Durchschnittsnote: <b>" + (r.note ? *r.note : string("--")) + "</b></font></p>");
    // The reasons are listed only on failure; total and grade above do not depend on passed and
    // show "--" when absent.
    if (!r.passed) {
        page.line("<font size=\"5\">Nicht bestanden:</font>");
        page.list(r.reasons);
    }
    page.line("</body></html>");
    return page.bytes();
}

} // namespace zensoria::abipro2010
