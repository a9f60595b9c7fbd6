// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseReasons.h"

#include "abipro2010/RuleTable.h"
#include "base/QtText.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using namespace abipro2010;

namespace {

QString semesterText(int semester)
{
    return base::toQString(semesterName(semester));
}

const Selection *selectionOf(const Result &result)
{
    if (!result.errors.empty() || !result.blockOne.selection)
        return nullptr;
    return &*result.blockOne.selection;
}

// The duty of § 10 Abs. 2 Nr. 1 AbiPrO that holds all four courses of the
// subject, or empty.
QString fullDuty(const DutySubjects &duties, const std::string &name)
{
    if (name == duties.deutsch)
        return u"die vier Kurse Deutsch (§ 10 Abs. 2 Nr. 1 a AbiPrO)"_s;
    if (name == duties.fremdsprache)
        return u"vier Kurse einer fortgeführten Fremdsprache (§ 10 Abs. 2 Nr. 1 b AbiPrO)"_s;
    if (name == duties.mathematik)
        return u"die vier Kurse Mathematik (§ 10 Abs. 2 Nr. 1 c AbiPrO)"_s;
    if (name == duties.naturwissenschaft)
        return u"vier Kurse einer Naturwissenschaft (§ 10 Abs. 2 Nr. 1 d AbiPrO)"_s;
    if (name == duties.gesellschaftswissenschaft)
        return u"vier Kurse eines gesellschaftswissenschaftlichen Fachs (§ 10 Abs. 2 Nr. 1 e AbiPrO)"_s;
    return {};
}

QString partDuty(const DutySubjects &duties, const std::string &name)
{
    if (name == duties.secondSubject)
        return u"mindestens ein Kurs einer zweiten Fremdsprache, einer zweiten Naturwissenschaft oder Informatik "
               u"(§ 10 Abs. 2 Nr. 1 f AbiPrO)"_s;
    if (name == duties.kunst)
        return u"zwei Kurse eines künstlerischen Fachs (§ 10 Abs. 2 Nr. 1 g AbiPrO)"_s;
    return {};
}

bool allFourCompulsory(const Subject &s, const Selection &sel)
{
    return s.leistungsfach || s.isOralExamSubject() || !fullDuty(sel.duties, s.name).isEmpty();
}

int broughtInCount(const SubjectSelection &row)
{
    int n = 0;
    for (bool b : row.broughtIn)
        n += b ? 1 : 0;
    return n;
}

} // namespace

QString courseReason(const Document &document, const Result &result, int subject, int semester)
{
    const Subject &s = document.subjects.at(size_t(subject));
    const std::optional<int> points = s.semesters[size_t(semester)];
    if (!points)
        return u"%1: nicht belegt."_s.arg(semesterText(semester));
    const Selection *sel = selectionOf(result);
    if (!sel || size_t(subject) >= sel->subjects.size())
        return u"%1: %2 Punkte; noch keine zulässige Einbringung."_s.arg(semesterText(semester)).arg(*points);
    const SubjectSelection &row = sel->subjects.at(size_t(subject));
    const QString head = u"%1: %2 Punkte"_s.arg(semesterText(semester)).arg(*points);
    if (row.broughtIn[size_t(semester)]) {
        if (allFourCompulsory(s, *sel))
            return head + u", eingebracht: alle vier Kurse sind Pflicht."_s;
        const bool otherIn = broughtInCount(row) > 1;
        if (semester == kPruefungshalbjahr && !s.freiwillig && otherIn && s.kind != Kind::Kunst)
            return head
                + u", eingebracht: wer einen Kurs eines Grundfachs einbringt, bringt auch den aus 13 ein "
                  u"(§ 10 Abs. 3 AbiPrO)."_s;
        if (!partDuty(sel->duties, s.name).isEmpty())
            return head + u", eingebracht: für die Pflicht des Fachs oder als einer der besten freien Kurse."_s;
        return head + u", eingebracht: einer der besten freien Kurse."_s;
    }
    if (*points == 0)
        return head
            + u", nicht eingebracht: ein Kurs mit 0 Punkten kann nicht eingebracht werden (§ 9 Abs. 2 AbiPrO)."_s;
    const RuleTable &table = ruleTable(document.rules);
    if (s.kind == Kind::Sport && !s.leistungsfach && table.sportLimit && broughtInCount(row) >= *table.sportLimit)
        return head
            + u", nicht eingebracht: aus dem Grundfach Sport zählen höchstens %1 Kurse."_s.arg(*table.sportLimit);
    const std::optional<int> last = s.semesters[size_t(kPruefungshalbjahr)];
    if (semester != kPruefungshalbjahr && !s.freiwillig && s.kind != Kind::Kunst && last
        && !row.broughtIn[size_t(kPruefungshalbjahr)])
        return head
            + u", nicht eingebracht: mit ihm müsste auch der Kurs aus 13 (%1 Punkte) hinein "
              u"(§ 10 Abs. 3 AbiPrO); andere Kurse geben mehr."_s.arg(*last);
    return head
        + u", nicht eingebracht: die freien Plätze füllen Kurse, die mehr Punkte geben "
          u"(bei gleichen Punkten entscheidet die Gleichstandsregel)."_s;
}

QStringList subjectReasons(const Document &document, const Result &result, int subject)
{
    QStringList out;
    if (subject < 0 || size_t(subject) >= document.subjects.size())
        return out;
    const Subject &s = document.subjects.at(size_t(subject));
    if (!result.errors.empty()) {
        out.append(u"Noch keine Auswertung: die Eingaben sind unvollständig oder widersprechen sich; "
                   u"was fehlt, steht beim Ergebnis."_s);
        return out;
    }
    const Selection *sel = selectionOf(result);
    if (!sel) {
        out.append(u"Es gibt keine zulässige Einbringung; die Gründe stehen beim Ergebnis."_s);
        return out;
    }
    if (s.leistungsfach) {
        if (std::find(sel->doubled.begin(), sel->doubled.end(), s.name) != sel->doubled.end())
            out.append(
                u"Leistungsfach: alle vier Kurse sind einzubringen und zählen doppelt (§ 10 Abs. 2 Nr. 2 AbiPrO)."_s);
        else
            out.append(u"Leistungsfach: alle vier Kurse sind einzubringen; sie zählen einfach, weil dieses "
                       u"Leistungsfach die kleinste Punktsumme der drei hat (§ 10 Abs. 2 Nr. 2 AbiPrO)."_s);
    }
    if (s.isOralExamSubject())
        out.append(u"Mündliches Prüfungsfach: alle vier Kurse sind einzubringen (§ 10 Abs. 2 Nr. 3 AbiPrO)."_s);
    if (const QString duty = fullDuty(sel->duties, s.name); !duty.isEmpty())
        out.append(u"Erfüllt die Einbringungspflicht: %1."_s.arg(duty));
    if (const QString duty = partDuty(sel->duties, s.name); !duty.isEmpty())
        out.append(u"Erfüllt die Einbringungspflicht: %1."_s.arg(duty));
    if (s.freiwillig)
        out.append(u"Außerhalb der Pflichtstundenzahl belegt: erfüllt keine Einbringungspflicht und liefert nur "
                   u"freie Kurse; der Kurs aus 13 muss nicht mit (§ 10 Abs. 4 AbiPrO)."_s);
    if (size_t(subject) < sel->subjects.size() && sel->subjects.at(size_t(subject)).weight == 2)
        out.append(u"Gewicht 2: jeder Punkt zählt doppelt."_s);
    for (int h = 0; h < kSemesterCount; ++h)
        out.append(courseReason(document, result, subject, h));
    if (document.facharbeit && document.facharbeit->fach == s.name)
        out.append(facharbeitReason(document, result));
    return out;
}

QString facharbeitReason(const Document &document, const Result &result)
{
    if (!document.facharbeit)
        return {};
    const Selection *sel = selectionOf(result);
    const int punkte = document.facharbeit->punkte;
    if (!sel || !sel->facharbeit)
        return u"Facharbeit: %1 Punkte."_s.arg(punkte);
    const FacharbeitSelection &f = *sel->facharbeit;
    if (!f.broughtIn) {
        if (punkte == 0)
            return u"Facharbeit: 0 Punkte, nicht eingebracht (mit 0 Punkten zählt sie nie)."_s;
        if (ruleTable(document.rules).facharbeitOnTop)
            return u"Facharbeit: %1 Punkte, nicht eingebracht: sie zählt erst ab 5 Punkten (§ 10 Abs. 8 AbiPrO)."_s.arg(
                punkte);
        return u"Facharbeit: %1 Punkte, nicht eingebracht: Kurse auf den freien Plätzen geben mehr."_s.arg(punkte);
    }
    if (ruleTable(document.rules).facharbeitOnTop)
        return u"Facharbeit: %1 Punkte, eingebracht zusätzlich zu den Kursen, einfach gewertet (§ 10 Abs. 8 AbiPrO)."_s
            .arg(punkte);
    return u"Facharbeit: %1 Punkte, eingebracht auf %2 der freien Plätze (jeder Platz zählt einmal)."_s.arg(punkte).arg(
        f.places == 2 ? u"zwei"_s : u"einem"_s);
}

} // namespace zensoria
