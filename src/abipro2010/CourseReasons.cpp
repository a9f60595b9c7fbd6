// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/CourseReasons.h"

#include "abipro2010/RuleTable.h"

#include <algorithm>

namespace zensoria::abipro2010 {

namespace {

// Explains an already computed result in German sentences; it reads the selection and never
// changes or recomputes it. The reasons for a subject start with its obligations, then add one
// sentence per semester and, if the Facharbeit was written in that subject, its line as well.
// Every judgement goes through one gate that returns null when the input has errors or no
// selection exists, so callers must handle null before they look at duties or rows. The pointer
// refers into the result and is valid only as long as that lives. Document and result must belong
// together, because subjects are matched by index.
const Selection *selectionOf(const Result &result)
{
    if (!result.errors.empty() || !result.blockOne.selection)
        return nullptr;
    return &*result.blockOne.selection;
}

// The duty of § 10 Abs. 2 Nr. 1 AbiPrO that holds all four courses of the
// subject, or empty.
std::string fullDuty(const DutySubjects &duties, const std::string &name)
{
    // The first match wins, so a subject named under several duties is reported with only one of
    // them.
    if (name == duties.deutsch)
        return "die vier Kurse Deutsch (§ 10 Abs. 2 Nr. 1 a AbiPrO)";
    if (name == duties.fremdsprache)
        return "vier Kurse einer fortgeführten Fremdsprache (§ 10 Abs. 2 Nr. 1 b AbiPrO)";
    if (name == duties.mathematik)
        return "die vier Kurse Mathematik (§ 10 Abs. 2 Nr. 1 c AbiPrO)";
    if (name == duties.naturwissenschaft)
        return "vier Kurse einer Naturwissenschaft (§ 10 Abs. 2 Nr. 1 d AbiPrO)";
    if (name == duties.gesellschaftswissenschaft)
        return "vier Kurse eines gesellschaftswissenschaftlichen Fachs (§ 10 Abs. 2 Nr. 1 e AbiPrO)";
    return {};
}

// The duties that hold fewer than four courses. They stay apart from fullDuty() because they do
// not make all courses of the subject compulsory.
std::string partDuty(const DutySubjects &duties, const std::string &name)
{
    if (name == duties.secondSubject)
        return "mindestens ein Kurs einer zweiten Fremdsprache, einer zweiten Naturwissenschaft oder Informatik "
               "(§ 10 Abs. 2 Nr. 1 f AbiPrO)";
    if (name == duties.kunst)
        return "zwei Kurse eines künstlerischen Fachs (§ 10 Abs. 2 Nr. 1 g AbiPrO)";
    return {};
}

// Three independent grounds, each enough on its own. courseReason() asks this first, so that no
// single course of such a subject is described as a free choice.
bool allFourCompulsory(const Subject &s, const Selection &sel)
{
    return s.leistungsfach || s.isOralExamSubject() || !fullDuty(sel.duties, s.name).empty();
}

// Counts semesters, not points; a row with 12/1 and 13 brought in gives 2.
int broughtInCount(const SubjectSelection &row)
{
    int n = 0;
    for (bool b : row.broughtIn)
        n += b ? 1 : 0;
    return n;
}

} // namespace

// The cases run from the strongest ground to the weakest and the first that fits is returned, so
// their order decides the text. A subject index outside the list makes at() throw; the semester is
// not checked and must be 0..3.
std::string courseReason(const Document &document, const Result &result, int subject, int semester)
{
    const Subject &s = document.subjects.at(size_t(subject));
    const std::optional<int> points = s.semesters[size_t(semester)];
    // Settles the untaken course first; everything below dereferences the points.
    if (!points)
        return semesterName(semester) + ": nicht belegt.";
    const Selection *sel = selectionOf(result);
    // Without a selection only the points can be told. The size test keeps at() below from
    // throwing when the selection has fewer rows than the document has subjects.
    if (!sel || size_t(subject) >= sel->subjects.size())
        return semesterName(semester) + ": " + std::to_string(*points) + " Punkte; noch keine zulässige Einbringung.";
    const SubjectSelection &row = sel->subjects.at(size_t(subject));
    const std::string head = semesterName(semester) + ": " + std::to_string(*points) + " Punkte";
    if (row.broughtIn[size_t(semester)]) {
        if (allFourCompulsory(s, *sel))
            return head + ", eingebracht: alle vier Kurse sind Pflicht.";
        // The course asked about is itself in the count, hence more than 1. With 12/2 and 13
        // brought in the count is 2 and the rule about 13 explains the course; with 13 alone it is
        // 1 and the course has to stand on its own merit.
        const bool otherIn = broughtInCount(row) > 1;
        // Voluntary subjects and Kunst are exempt from this rule, here and in the mirrored case
        // for courses left out further down.
        if (semester == kPruefungshalbjahr && !s.freiwillig && otherIn && s.kind != Kind::Kunst)
            return head
                + ", eingebracht: wer einen Kurs eines Grundfachs einbringt, bringt auch den aus 13 ein "
                  "(§ 10 Abs. 3 AbiPrO).";
        // The selection does not record which course of the subject meets the duty, so the
        // sentence leaves both possibilities open.
        if (!partDuty(sel->duties, s.name).empty())
            return head + ", eingebracht: für die Pflicht des Fachs oder als einer der besten freien Kurse.";
        return head + ", eingebracht: einer der besten freien Kurse.";
    }
    // Comes before the comparisons with other courses, since a course with 0 points is barred
    // whatever the others give.
    if (*points == 0)
        return head + ", nicht eingebracht: ein Kurs mit 0 Punkten kann nicht eingebracht werden (§ 9 Abs. 2 AbiPrO).";
    const RuleTable &table = ruleTable(document.rules);
    // Applies only if the rule table has a limit and the row has used it up. With a limit of 3 and
    // three courses in, the fourth gets this sentence; with two in, the later reasons apply.
    if (s.kind == Kind::Sport && !s.leistungsfach && table.sportLimit && broughtInCount(row) >= *table.sportLimit)
        return head + ", nicht eingebracht: aus dem Grundfach Sport zählen höchstens "
            + std::to_string(*table.sportLimit) + " Kurse.";
    // Bringing in an earlier course would pull in the one from 13 too. That explains the omission
    // only if 13 was taken and is itself left out.
    const std::optional<int> last = s.semesters[size_t(kPruefungshalbjahr)];
    if (semester != kPruefungshalbjahr && !s.freiwillig && s.kind != Kind::Kunst && last
        && !row.broughtIn[size_t(kPruefungshalbjahr)])
        return head + ", nicht eingebracht: mit ihm müsste auch der Kurs aus 13 (" + std::to_string(*last)
            + " Punkte) hinein (§ 10 Abs. 3 AbiPrO); andere Kurse geben mehr.";
    return head
        + ", nicht eingebracht: die freien Plätze füllen Kurse, die mehr Punkte geben "
          "(bei gleichen Punkten entscheidet die Gleichstandsregel).";
}

// Unlike courseReason(), an index outside the list is answered with an empty list and not with an
// exception.
Texts subjectReasons(const Document &document, const Result &result, int subject)
{
    Texts out;
    if (subject < 0 || size_t(subject) >= document.subjects.size())
        return out;
    const Subject &s = document.subjects.at(size_t(subject));
    // Tested apart from the missing selection, because selectionOf() returns null for both and the
    // user needs different advice.
    if (!result.errors.empty()) {
        out.push_back("Noch keine Auswertung: die Eingaben sind unvollständig oder widersprechen sich; "
                      "was fehlt, steht beim Ergebnis.");
        return out;
    }
    const Selection *sel = selectionOf(result);
    if (!sel) {
        out.push_back("Es gibt keine zulässige Einbringung; die Gründe stehen beim Ergebnis.");
        return out;
    }
    if (s.leistungsfach) {
        // `doubled` holds subject names, so the match depends on the exact spelling in the
        // document.
        if (std::find(sel->doubled.begin(), sel->doubled.end(), s.name) != sel->doubled.end())
            out.push_back(
                "Leistungsfach: alle vier Kurse sind einzubringen und zählen doppelt (§ 10 Abs. 2 Nr. 2 AbiPrO).");
        else
            out.push_back("Leistungsfach: alle vier Kurse sind einzubringen; sie zählen einfach, weil dieses "
                          "Leistungsfach die kleinste Punktsumme der drei hat (§ 10 Abs. 2 Nr. 2 AbiPrO).");
    }
    // From here on the tests are not exclusive: one subject can collect several lines, for
    // instance as an oral Prüfungsfach that also meets a duty.
    if (s.isOralExamSubject())
        out.push_back("Mündliches Prüfungsfach: alle vier Kurse sind einzubringen (§ 10 Abs. 2 Nr. 3 AbiPrO).");
    if (const std::string duty = fullDuty(sel->duties, s.name); !duty.empty())
        out.push_back("Erfüllt die Einbringungspflicht: " + duty + ".");
    if (const std::string duty = partDuty(sel->duties, s.name); !duty.empty())
        out.push_back("Erfüllt die Einbringungspflicht: " + duty + ".");
    if (s.freiwillig)
        out.push_back("Außerhalb der Pflichtstundenzahl belegt: erfüllt keine Einbringungspflicht und liefert nur "
                      "freie Kurse; der Kurs aus 13 muss nicht mit (§ 10 Abs. 4 AbiPrO).");
    if (size_t(subject) < sel->subjects.size() && sel->subjects.at(size_t(subject)).weight == 2)
        out.push_back("Gewicht 2: jeder Punkt zählt doppelt.");
    for (int h = 0; h < kSemesterCount; ++h)
        out.push_back(courseReason(document, result, subject, h));
    // The Facharbeit refers to its subject by name, not by index.
    if (document.facharbeit && document.facharbeit->fach == s.name)
        out.push_back(facharbeitReason(document, result));
    return out;
}

std::string facharbeitReason(const Document &document, const Result &result)
{
    if (!document.facharbeit)
        return {};
    const Selection *sel = selectionOf(result);
    const int punkte = document.facharbeit->punkte;
    // Without a selection, or without an entry for the Facharbeit in it, the points are stated
    // without any judgement.
    if (!sel || !sel->facharbeit)
        return "Facharbeit: " + std::to_string(punkte) + " Punkte.";
    const FacharbeitSelection &f = *sel->facharbeit;
    const std::string head = "Facharbeit: " + std::to_string(punkte) + " Punkte";
    if (!f.broughtIn) {
        // Checked before the rule table, as 0 points exclude the Facharbeit under both sets of
        // rules.
        if (punkte == 0)
            return "Facharbeit: 0 Punkte, nicht eingebracht (mit 0 Punkten zählt sie nie).";
        // Where the Facharbeit comes on top it takes no place from a course, so the threshold is
        // the reason; otherwise it competes with courses for the free places.
        if (ruleTable(document.rules).facharbeitOnTop)
            return head + ", nicht eingebracht: sie zählt erst ab 5 Punkten (§ 10 Abs. 8 AbiPrO).";
        return head + ", nicht eingebracht: Kurse auf den freien Plätzen geben mehr.";
    }
    if (ruleTable(document.rules).facharbeitOnTop)
        return head + ", eingebracht zusätzlich zu den Kursen, einfach gewertet (§ 10 Abs. 8 AbiPrO).";
    return head + ", eingebracht auf " + (f.places == 2 ? "zwei" : "einem")
        + " der freien Plätze (jeder Platz zählt einmal).";
}

} // namespace zensoria::abipro2010
