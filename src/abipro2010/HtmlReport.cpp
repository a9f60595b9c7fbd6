// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/HtmlReport.h"

#include "storage/Cp1252.h"
#include "storage/FileAccess.h"
#include "storage/HtmlReport.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::abipro2010 {

namespace {

class Page {
public:
    void line(const QString &text) { m_text += text + u"\r\n"_s; }
    void cell(const QString &escapedText) { line(u"<td><font size=\"4\">"_s + escapedText + u"</font></td>"_s); }
    // Each text escaped, as one item of a list.
    void list(const QStringList &texts)
    {
        line(u"<ul>"_s);
        for (const QString &text : texts)
            line(u"<li><font size=\"4\">"_s + htmlEscaped(text) + u"</font></li>"_s);
        line(u"</ul>"_s);
    }
    QByteArray bytes() const { return toCp1252(m_text); }

private:
    QString m_text;
};

const QString kTable =
    u"<table border=\"0\" width=\"0\" height=\"0\" bordercolor=\"#c0c0c0\" cellspacing=\"15\" cellpadding=\"0\">"_s;

QString e(const QString &text)
{
    return htmlEscaped(text);
}

void selectionTable(Page &page, const Document &d, const Selection &s)
{
    page.line(kTable);
    page.line(u"<tr><td></td>"_s);
    for (int h = 0; h < kSemesterCount; ++h)
        page.cell(semesterName(h));
    page.cell(u"Gewicht"_s);
    page.cell(u"Summe gewichtet"_s);
    page.line(u"</tr>"_s);
    for (qsizetype i = 0; i < d.subjects.size() && i < s.subjects.size(); ++i) {
        const Subject &subject = d.subjects.at(i);
        const SubjectSelection &row = s.subjects.at(i);
        QString label = e(subject.name);
        if (subject.leistungsfach)
            label += u" (LF)"_s;
        if (subject.freiwillig)
            label += u" (f)"_s;
        page.line(u"<tr>"_s);
        page.cell(label);
        for (int h = 0; h < kSemesterCount; ++h) {
            const std::optional<int> p = subject.semesters[size_t(h)];
            const QString points = p ? QString::number(*p).rightJustified(2, u'0') : u"--"_s;
            // Brought in: bold; not brought in: in brackets, as on the certificate.
            if (!p)
                page.cell(points);
            else if (row.broughtIn[size_t(h)])
                page.cell(u"<b>"_s + points + u"</b>"_s);
            else
                page.cell(u"("_s + points + u")"_s);
        }
        page.cell(row.weight == 2 ? u"doppelt"_s : u"einfach"_s);
        page.cell(QString::number(row.weightedSum));
        page.line(u"</tr>"_s);
    }
    page.line(u"</table>"_s);
    page.line(
        u"<font size=\"4\">Eingebracht (fett): %1 Kurse, davon %2 mit weniger als 5 Punkten. Nicht eingebrachte Kurse in Klammern.</font></p>"_s
            .arg(s.courses)
            .arg(s.underCourses));
    page.line(u"<font size=\"4\">Doppelt gewertet: %1</font></p>"_s.arg(e(s.doubled.join(u", "_s))));
    if (s.facharbeit) {
        const FacharbeitSelection &fa = *s.facharbeit;
        QString how = !fa.broughtIn     ? u"nicht eingebracht"_s
            : d.rules == Rules::Bis2026 ? u"eingebracht"_s
            : fa.places == 2            ? u"eingebracht, doppelt gewertet (anstelle zweier Kurse)"_s
                                        : u"eingebracht (anstelle eines Kurses)"_s;
        page.line(
            u"<font size=\"4\">Facharbeit (%1): %2 Punkte, %3</font></p>"_s.arg(e(fa.fach)).arg(fa.punkte).arg(how));
    }
    page.line(u"<font size=\"5\">P = %1; E I = P / 44 · 40 = %2</font></p>"_s.arg(s.p).arg(s.ei));
}

QString componentText(const Component &c)
{
    switch (c.type) {
    case Component::Type::Schriftlich:
        return c.oral ? u"schriftlich %1, mündlich %2"_s.arg(*c.written).arg(*c.oral)
                      : u"schriftlich %1"_s.arg(c.written.value_or(0));
    case Component::Type::Muendlich:
        return u"mündlich %1"_s.arg(c.oral.value_or(0));
    default:
        return u"besondere Lernleistung %1"_s.arg(c.bll.value_or(0));
    }
}

} // namespace

QByteArray htmlReport(const Document &d, const Result &r)
{
    Page page;
    const QString person = e(d.name);
    page.line(
        u"<html><head><meta charset=\"windows-1252\"><title>Abiturnoten von "_s + person + u"</title></head><body>"_s);
    page.line(u"<center><font size=\"8\">Abiturnoten von "_s + person + u"</font></center>"_s);
    page.line(u"<center><font size=\"5\">"_s + e(rulesTitle(d.rules)) + u"</font></center>"_s);
    const QString provisional = rulesProvisionalNote(d.rules);
    if (!provisional.isEmpty())
        page.line(u"<center><font size=\"4\"><b>"_s + e(provisional) + u"</b></font></center>"_s);

    if (!r.errors.isEmpty()) {
        page.line(u"</br><i><u><font size=\"5\">Eingabefehler</font></u></i></p>"_s);
        page.list(r.errors);
        page.line(u"</body></html>"_s);
        return page.bytes();
    }

    page.line(u"</br><i><u><font size=\"5\">Block I: Qualifikationsphase</font></u></i></p>"_s);
    if (r.blockOne.selection) {
        selectionTable(page, d, *r.blockOne.selection);
    } else {
        page.line(u"<font size=\"4\">Es gibt keine zulässige Einbringung.</font></p>"_s);
        if (r.blockOne.withoutUnderLimit) {
            page.line(u"<font size=\"4\">Zur Information, ohne die Grenze für Kurse unter 5 Punkten:</font></p>"_s);
            selectionTable(page, d, *r.blockOne.withoutUnderLimit);
        }
    }
    page.line(
        u"<font size=\"5\">Block I: %1</font></p>"_s.arg(r.blockOne.passed ? u"erreicht"_s : u"nicht erreicht"_s));

    page.line(u"</br><i><u><font size=\"5\">Block II: Prüfungsbereich</font></u></i></p>"_s);
    page.line(kTable);
    page.line(u"<tr><td></td>"_s);
    page.cell(u"Ergebnis"_s);
    page.cell(u"Faktor"_s);
    page.cell(u"ungerundet"_s);
    page.cell(u"Summe gewichtet"_s);
    page.line(u"</tr>"_s);
    for (const Component &c : r.blockTwo.components) {
        page.line(u"<tr>"_s);
        page.cell(e(c.fach));
        page.cell(componentText(c));
        page.cell(QString::number(c.factor));
        page.cell(e(c.unrounded));
        page.cell(QString::number(c.weighted));
        page.line(u"</tr>"_s);
    }
    page.line(u"</table>"_s);
    page.line(u"<font size=\"5\">E II = %1; Block II: %2</font></p>"_s.arg(r.blockTwo.eii)
                  .arg(r.blockTwo.passed ? u"erreicht"_s : u"nicht erreicht"_s));

    page.line(
        u"</br></p><font size=\"5\">Gesamtpunktzahl: <b>%1</b>"_s.arg(r.total ? QString::number(*r.total) : u"--"_s));
    page.line(
        u"&nbsp;"_s.repeated(38) + u"Durchschnittsnote: <b>"_s + (r.note ? *r.note : u"--"_s) + u"</b></font></p>"_s);
    if (!r.passed) {
        page.line(u"<font size=\"5\">Nicht bestanden:</font>"_s);
        page.list(r.reasons);
    }
    page.line(u"</body></html>"_s);
    return page.bytes();
}

void writeHtmlReport(const Document &document, const Result &result, const QString &path)
{
    writeNewFile(path, htmlReport(document, result), u"Die HTML-Seite"_s);
}

} // namespace zensoria::abipro2010
