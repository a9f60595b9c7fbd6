// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/TextReport.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::abipro2010 {

namespace {

QString trimmedRight(QString line)
{
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

QString verdict(bool passed)
{
    return passed ? u"Bestanden!"_s : u"nicht erreicht"_s;
}

// The courses of a selection, brought-in points in [ ], the others plain.
QString courseTable(const Document &d, const Selection &s)
{
    qsizetype width = 4;
    for (const Subject &subject : d.subjects)
        width = std::max(width, subject.name.size());
    QString out =
        trimmedRight(u"    "_s + u"Fach"_s.leftJustified(width) + u"   11/2 12/1 12/2  13   Gewicht Summe"_s) + u'\n';
    for (qsizetype i = 0; i < d.subjects.size() && i < s.subjects.size(); ++i) {
        const Subject &subject = d.subjects.at(i);
        const SubjectSelection &row = s.subjects.at(i);
        QString line = u"    "_s + subject.name.leftJustified(width) + u" "_s;
        for (int h = 0; h < kSemesterCount; ++h) {
            const std::optional<int> p = subject.semesters[size_t(h)];
            const QString points = p ? QString::number(*p).rightJustified(2) : u" -"_s;
            line += row.broughtIn[size_t(h)] ? u" ["_s + points + u']' : u"  "_s + points + u' ';
        }
        line += u"   "_s + (row.weight == 2 ? u"2x"_s : u"1x"_s) + u"    "_s
            + QString::number(row.weightedSum).rightJustified(5);
        out += trimmedRight(line) + u'\n';
    }
    return out;
}

QString selectionLines(const Document &d, const Selection &s, Rules rules)
{
    QString out = courseTable(d, s);
    if (s.facharbeit) {
        const FacharbeitSelection &fa = *s.facharbeit;
        QString how = !fa.broughtIn   ? u"nicht eingebracht"_s
            : rules == Rules::Bis2026 ? u"eingebracht"_s
            : fa.places == 2          ? u"eingebracht, doppelt gewertet (2 Plätze)"_s
                                      : u"eingebracht (1 Platz)"_s;
        out += u"    Facharbeit (%1): %2 Punkte, %3\n"_s.arg(fa.fach).arg(fa.punkte).arg(how);
    }
    out += u"    Doppelt gewertet: %1; %2 Kurse eingebracht, davon %3 unter 5 Punkten\n"_s.arg(s.doubled.join(u", "_s))
               .arg(s.courses)
               .arg(s.underCourses);
    return out;
}

QString componentLine(const Component &c)
{
    QString how;
    switch (c.type) {
    case Component::Type::Schriftlich:
        how = c.oral ? u"schriftlich %1, mündlich %2: %3 · (2 · %1 + %2) / 3 = %4"_s.arg(*c.written)
                           .arg(*c.oral)
                           .arg(c.factor)
                           .arg(c.unrounded)
                     : u"schriftlich %1 · %2"_s.arg(c.written.value_or(0)).arg(c.factor);
        break;
    case Component::Type::Muendlich:
        how = u"mündlich %1 · %2"_s.arg(c.oral.value_or(0)).arg(c.factor);
        break;
    case Component::Type::Bll:
        how = u"besondere Lernleistung %1 · %2"_s.arg(c.bll.value_or(0)).arg(c.factor);
        break;
    }
    return u"    %1: %2 = %3\n"_s.arg(c.fach, how).arg(c.weighted);
}

} // namespace

QString textReport(const Document &d, const Result &r)
{
    QString out = rulesTitle(d.rules) + u": "_s + d.name + u'\n';
    if (!rulesProvisionalNote(d.rules).isEmpty())
        out += u"  "_s + rulesProvisionalNote(d.rules) + u'\n';
    if (!r.errors.isEmpty()) {
        out += u"  Eingabefehler:\n"_s;
        for (const QString &e : r.errors)
            out += u"    "_s + e + u'\n';
        return out;
    }

    const BlockOne &one = r.blockOne;
    if (one.selection)
        out += u"  Block I: %1 von 600 (P = %2) - %3\n"_s.arg(one.selection->ei)
                   .arg(one.selection->p)
                   .arg(verdict(one.passed));
    else
        out += u"  Block I: keine zulässige Einbringung - nicht erreicht\n"_s;
    if (one.selection)
        out += selectionLines(d, *one.selection, d.rules);
    if (one.withoutUnderLimit) {
        out += u"  Zur Information, ohne die Grenze für Kurse unter 5 Punkten: %1 von 600 (P = %2)\n"_s
                   .arg(one.withoutUnderLimit->ei)
                   .arg(one.withoutUnderLimit->p);
        out += selectionLines(d, *one.withoutUnderLimit, d.rules);
    }

    const BlockTwo &two = r.blockTwo;
    out += u"  Block II: %1 von 300 (%2 Prüfungskomponenten, je %3-fach) - %4\n"_s.arg(two.eii)
               .arg(two.componentCount)
               .arg(two.factor)
               .arg(verdict(two.passed));
    for (const Component &c : two.components)
        out += componentLine(c);

    if (r.total)
        out += u"  Gesamt: %1 von 900 - %2\n"_s.arg(*r.total).arg(
            r.note ? u"Durchschnittsnote "_s + *r.note : u"nicht bestanden"_s);
    else
        out += u"  Gesamt: - nicht bestanden\n"_s;
    if (!r.reasons.isEmpty()) {
        out += u"  Gründe:\n"_s;
        for (const QString &reason : r.reasons)
            out += u"    - "_s + reason + u'\n';
    }
    return out;
}

} // namespace zensoria::abipro2010
