// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/Evaluation.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// What the window of today's rules and the web page show of a result, as
// data: the lines of the result panel with their figures, the heading and
// list of reasons below them, and the captions and choices of their inputs.
// Both show these texts as they are and compose none of their own.
namespace zensoria::abipro2010 {

enum class ResultLine { P, EI, Courses, Under, EII, Total, Grade, Passed };
inline constexpr std::size_t kResultLineCount = 8;

// "Block I: Punktsumme P", …, "Bestanden" (shown with a colon after them).
const std::array<const char *, kResultLineCount> &resultLineCaptions();

struct ResultPanel {
    // The value of each line: "512", "465 (P × 40 / 44)", "35 + Facharbeit",
    // "2 (höchstens 7)", …, "ja"; "–" where there is nothing to show.
    std::array<std::string, kResultLineCount> values;
    // "Noch nicht auswertbar:" or "Nicht bestanden, weil:" with its list
    // (the input errors in the window's words, or the failed conditions);
    // an empty heading and `allMet` when the pupil passes.
    std::string heading;
    Texts items;
    std::string allMet;     // "Alle Bedingungen sind erfüllt." when there is no heading
    std::string facharbeit; // the Facharbeit's sentence, when the result has no input errors

    const std::string &value(ResultLine line) const { return values[std::size_t(line)]; }
};

// The panel of a result. `result.errors` are the texts of the rules
// (validate(), or a file's errors); they are worded as the window words them,
// with the names of `subjectNames` (the document's subjects in order).
// `facharbeitSentence` is facharbeitReason() of the document, or empty.
ResultPanel resultPanel(
    const Result &result, const std::vector<std::string> &subjectNames, const std::string &facharbeitSentence);

// A component's results of Block II as the report shows them:
// "schriftlich 10, mündlich 12", "mündlich 7", "besondere Lernleistung 13".
std::string componentResults(const Component &component);
// A component's line of the text report, without its indentation:
// "Physik: schriftlich 10, mündlich 12: 4 · (2 · 10 + 12) / 3 = 128/3 = 43".
std::string componentLine(const Component &component);
// The heads of the report's Block II table after the subject: "Ergebnis",
// "Faktor", "ungerundet", "Summe gewichtet".
const std::array<const char *, 4> &componentColumnCaptions();

// The kinds of subject in the order of `Kind`, each with its key in the
// document file and its caption in a list ("fremdsprache", "Fremdsprache
// (fortgeführt)").
const std::vector<std::pair<std::string, std::string>> &kindCaptions();

} // namespace zensoria::abipro2010
