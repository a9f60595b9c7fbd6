// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/TextReport.h"

#include "abipro2010/ResultPanel.h"
#include "abipro2010/Validation.h"
#include "base/Text.h"
#include "base/Utf8.h"

#include <algorithm>
#include <vector>

namespace zensoria::abipro2010 {

namespace {

using base::leftJustified;
using base::rightJustified;
using base::trimmedRight;
using std::string;
using std::to_string;

// Turns an evaluated document into German plain text. textReport writes the title and, when the
// result carries input errors, lists them and stops; otherwise it appends Block I, Block II, the
// total and the reasons in that order. The helpers return finished strings, and selectionLines
// serves both the real selection and the informational one, so the two look alike. Points and
// names come from the Document, sums and verdicts from the Result; the layout is worked out here.
string verdict(bool passed)
{
    return passed ? "Bestanden!" : "nicht erreicht";
}

// The courses of a selection, brought-in points in [ ], the others plain.
// Columns are as wide as the longest name in UTF-16 units; a name is
// shortened there as a message quotes it (kQuotedLength characters and "…"),
// so that the table grows with the number of subjects, not with the width of
// the longest name times that number. The lines below name it in full.
string courseTable(const Document &d, const Selection &s)
{
    std::vector<string> names;
    names.reserve(d.subjects.size());
    // Starts at the length of the heading "Fach", so that the heading fits even when the names are
    // shorter.
    std::size_t width = 4;
    for (const Subject &subject : d.subjects) {
        names.push_back(base::shortened(subject.name, kQuotedLength));
        width = std::max(width, base::utf16Length(names.back()));
    }
    string out = trimmedRight("    " + leftJustified("Fach", width) + "   11/2 12/1 12/2  13   Gewicht Summe") + '\n';
    // Row i of the selection belongs to subject i of the document, so both lists must keep the
    // same order; the shorter one ends the table.
    for (std::size_t i = 0; i < d.subjects.size() && i < s.subjects.size(); ++i) {
        const Subject &subject = d.subjects[i];
        const SubjectSelection &row = s.subjects[i];
        string line = "    " + leftJustified(names[i], width) + " ";
        for (int h = 0; h < kSemesterCount; ++h) {
            const std::optional<int> p = subject.semesters[size_t(h)];
            const string points = p ? rightJustified(to_string(*p), 2) : string(" -");
            // Both forms are five characters wide, which keeps the columns aligned: 9 points give
            // " [ 9]" when brought in and "   9 " when not.
            line += row.broughtIn[size_t(h)] ? " [" + points + ']' : "  " + points + ' ';
        }
        line += "   " + string(row.weight == 2 ? "2x" : "1x") + "    " + rightJustified(to_string(row.weightedSum), 5);
        out += trimmedRight(line) + '\n';
    }
    return out;
}

// The rules matter here just for the wording of the Facharbeit line; the table and the closing
// counts read the same under both.
string selectionLines(const Document &d, const Selection &s, Rules rules)
{
    string out = courseTable(d, s);
    if (s.facharbeit) {
        const FacharbeitSelection &fa = *s.facharbeit;
        // The number of places is mentioned just for the later rules, where the Facharbeit uses up
        // free places; under Bis2026 it counts on top.
        const char *how = !fa.broughtIn ? "nicht eingebracht"
            : rules == Rules::Bis2026   ? "eingebracht"
            : fa.places == 2            ? "eingebracht, doppelt gewertet (2 Plätze)"
                                        : "eingebracht (1 Platz)";
        out += "    Facharbeit (" + fa.fach + "): " + to_string(fa.punkte) + " Punkte, " + how + '\n';
    }
    out += "    Doppelt gewertet: " + base::join(s.doubled, ", ") + "; " + to_string(s.courses)
        + " Kurse eingebracht, davon " + to_string(s.underCourses) + " unter 5 Punkten\n";
    return out;
}

} // namespace

string textReport(const Document &d, const Result &r)
{
    string out = rulesTitle(d.rules) + ": " + d.name + '\n';
    const string provisional = rulesProvisionalNote(d.rules);
    if (!provisional.empty())
        out += "  " + provisional + '\n';
    // With input errors the blocks are left out altogether, so their fields are not read.
    if (!r.errors.empty()) {
        out += "  Eingabefehler:\n";
        for (const string &e : r.errors)
            out += "    " + e + '\n';
        return out;
    }

    const BlockOne &one = r.blockOne;
    if (one.selection)
        out += "  Block I: " + to_string(one.selection->ei) + " von 600 (P = " + to_string(one.selection->p) + ") - "
            + verdict(one.passed) + '\n';
    else
        out += "  Block I: keine zulässige Einbringung - nicht erreicht\n";
    if (one.selection)
        out += selectionLines(d, *one.selection, d.rules);
    if (one.withoutUnderLimit) {
        out += "  Zur Information, ohne die Grenze für Kurse unter 5 Punkten: " + to_string(one.withoutUnderLimit->ei)
            + " von 600 (P = " + to_string(one.withoutUnderLimit->p) + ")\n";
        out += selectionLines(d, *one.withoutUnderLimit, d.rules);
    }

    const BlockTwo &two = r.blockTwo;
    out += "  Block II: " + to_string(two.eii) + " von 300 (" + to_string(two.componentCount)
        + " Prüfungskomponenten, je " + to_string(two.factor) + "-fach) - " + verdict(two.passed) + '\n';
    for (const Component &c : two.components)
        out += "    " + componentLine(c) + '\n';

    // Total and grade are separate optionals: a total without a grade still prints its number,
    // followed by "nicht bestanden", while a missing total prints a dash.
    if (r.total)
        out += "  Gesamt: " + to_string(*r.total) + " von 900 - "
            + (r.note ? "Durchschnittsnote " + *r.note : string("nicht bestanden")) + '\n';
    else
        out += "  Gesamt: - nicht bestanden\n";
    if (!r.reasons.empty()) {
        out += "  Gründe:\n";
        for (const string &reason : r.reasons)
            out += "    - " + reason + '\n';
    }
    return out;
}

} // namespace zensoria::abipro2010
