// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/ResultPanel.h"

#include "abipro2010/EntryCheck.h"
#include "abipro2010/RuleTable.h"

namespace zensoria::abipro2010 {

// Turns a Result into finished texts for display: fixed captions, the values and messages of the
// panel, and the wording of Block II components. resultPanel() fills every line, with a
// placeholder where there is no figure, so that caption and value can be shown by the same index.
// componentLine() builds on componentResults(), which the HTML report also uses, together with the
// column captions.
const std::array<const char *, kResultLineCount> &resultLineCaptions()
{
    // The position of a caption is the number of its ResultLine, so the two lists must be changed
    // together.
    static const std::array<const char *, kResultLineCount> captions{"Block I: Punktsumme P", "Block I: E I",
        "Kurse eingebracht", "davon unter 5 Punkten", "Block II: E II", "Gesamtpunktzahl", "Durchschnittsnote",
        "Bestanden"};
    return captions;
}

ResultPanel resultPanel(
    const Result &r, const std::vector<std::string> &subjectNames, const std::string &facharbeitSentence)
{
    ResultPanel out;
    const auto set = [&out](ResultLine line, std::string text) { out.values[std::size_t(line)] = std::move(text); };
    // One null pointer covers both cases without figures: input errors and no selection. Otherwise
    // it points into r and is not kept beyond this call.
    const Selection *sel = r.errors.empty() && r.blockOne.selection ? &*r.blockOne.selection : nullptr;
    const std::string none = "–";
    const RuleTable &rules = ruleTable(r.rules);
    set(ResultLine::P, sel ? std::to_string(sel->p) : none);
    set(ResultLine::EI, sel ? std::to_string(sel->ei) + " (P × 40 / " + std::to_string(rules.weightings) + ')' : none);
    std::string courses = sel ? std::to_string(sel->courses) : none;
    // A Facharbeit that was brought in is named after the count, not added to it: 35 becomes "35 +
    // Facharbeit", or the text also names the places it takes.
    if (sel && sel->facharbeit && sel->facharbeit->broughtIn)
        courses += rules.facharbeitOnTop   ? " + Facharbeit"
            : sel->facharbeit->places == 2 ? " + Facharbeit (2 Plätze)"
                                           : " + Facharbeit (1 Platz)";
    set(ResultLine::Courses, courses);
    set(ResultLine::Under,
        sel ? std::to_string(sel->underCourses) + " (höchstens " + std::to_string(rules.underLimit) + ')' : none);
    set(ResultLine::EII, r.errors.empty() ? std::to_string(r.blockTwo.eii) : none);
    set(ResultLine::Total, r.total ? std::to_string(*r.total) : none);
    set(ResultLine::Grade, r.note ? *r.note : std::string("--"));
    set(ResultLine::Passed, !r.errors.empty() ? "noch nicht auswertbar" : r.passed ? "ja" : "nein");

    // Input errors come before failed conditions. Either a heading with items is set or allMet is,
    // never both.
    if (!r.errors.empty()) {
        out.heading = "Noch nicht auswertbar:";
        for (const std::string &error : r.errors)
            out.items.push_back(wordedForWindow(error, subjectNames));
    } else if (!r.reasons.empty()) {
        out.heading = "Nicht bestanden, weil:";
        out.items = r.reasons;
    } else {
        out.allMet = "Alle Bedingungen sind erfüllt.";
    }
    if (r.errors.empty())
        out.facharbeit = facharbeitSentence;
    return out;
}

std::string componentResults(const Component &c)
{
    using std::to_string;
    switch (c.type) {
    // An oral result here requires a written one, which is then dereferenced without a fallback; a
    // written result missing on its own shows as 0.
    case Component::Type::Schriftlich:
        return c.oral ? "schriftlich " + to_string(*c.written) + ", mündlich " + to_string(*c.oral)
                      : "schriftlich " + to_string(c.written.value_or(0));
    case Component::Type::Muendlich:
        return "mündlich " + to_string(c.oral.value_or(0));
    default:
        return "besondere Lernleistung " + to_string(c.bll.value_or(0));
    }
}

std::string componentLine(const Component &c)
{
    using std::to_string;
    const std::string factor = to_string(c.factor);
    // For written 10, oral 12 and factor 4: 2 · 10 + 12 = 32, times 4 is 128, and 128/3 rounds to
    // 43. Both results are taken from the component; only the text is put together here.
    const std::string how = c.type == Component::Type::Schriftlich && c.oral ? componentResults(c) + ": " + factor
            + " · (2 · " + to_string(*c.written) + " + " + to_string(*c.oral) + ") / 3 = " + c.unrounded
                                                                             : componentResults(c) + " · " + factor;
    return c.fach + ": " + how + " = " + to_string(c.weighted);
}

const std::array<const char *, 4> &componentColumnCaptions()
{
    static const std::array<const char *, 4> captions{"Ergebnis", "Faktor", "ungerundet", "Summe gewichtet"};
    return captions;
}

const std::vector<std::pair<std::string, std::string>> &kindCaptions()
{
    static const std::vector<std::pair<std::string, std::string>> captions = [] {
        const char *const texts[] = {"Deutsch", "Mathematik", "Fremdsprache (fortgeführt)",
            "Neu begonnene Fremdsprache", "Naturwissenschaft", "Gesellschaftswissenschaft", "Religion / Ethik",
            "Künstlerisches Fach", "Sport", "Informatik", "Sonstiges Fach"};
        std::vector<std::pair<std::string, std::string>> out;
        // Entry k of texts must be the caption of Kind(k), and the loop takes Sonstiges as the
        // last kind. The list is built once, on the first call.
        for (int k = 0; k <= int(Kind::Sonstiges); ++k)
            out.emplace_back(kindKey(Kind(k)), texts[k]);
        return out;
    }();
    return captions;
}

} // namespace zensoria::abipro2010
