// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/DocumentFile.h"
#include "abipro2010/Evaluation.h"
#include "planner/OpenGroup.h"
#include "planner/Planner.h"
#include "planner/Target.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The evaluation of a document of today's rules from its bytes, and every
// line zensoria-auswertung prints for it, in standard C++ alone: the command
// line and the web module call these same functions. File names are bytes
// (a byte that is no UTF-8 is shown as "\xff" in text and as U+FFFD in JSON).
//
// One way to refuse: what can be refused comes back with `errors`, the
// German lines the command line prints for it, one per fault, empty when it
// worked (as a document's LoadResult has them). Nothing here throws, and
// nothing is answered through a pointer.
namespace zensoria::batch {

// A value checked here, or why it could not be had: `value` when `errors` is
// empty.
template <class T> struct Checked {
    std::optional<T> value;
    std::vector<std::string> errors;
};

// The one decision of every entry: the table of rules the bytes claim as a
// document of today's rules, or none (an 840-point data file, or no data
// file at all). `bytes` is the file's start, at most one byte more than a
// document may hold.
std::optional<abipro2010::Rules> documentRules(std::string_view bytes);

// A document read and evaluated.
struct DocumentOutcome {
    abipro2010::Rules rules = abipro2010::Rules::Bis2026; // the format's, else the claimed ones
    abipro2010::LoadResult load;
    std::optional<abipro2010::Result> result; // when the file loaded without errors
    // The pupil's name where no document gives it: a pupil of a Kursliste
    // who became no document (the class table names the row by it).
    std::string name;

    // Whether the file counts as not evaluated for the exit status.
    bool failed() const { return !result.has_value(); }
};

// Loads, validates and evaluates the bytes. Never throws.
DocumentOutcome evaluateDocument(std::string_view bytes, abipro2010::Rules claimed);

// The text block of `zensoria-auswertung fileName` (ending in a newline) and
// the line of `--json` (without the newline): "datei", "regelwerk", then the
// members of the result object (or its "fehler").
std::string documentText(std::string_view fileName, const DocumentOutcome &outcome);
std::string documentJsonLine(std::string_view fileName, const DocumentOutcome &outcome);

// The same from the bytes of a file alone. Bytes that are no document of
// today's rules give a line with "fehler" saying so.
std::string evaluationJsonLine(std::string_view bytes, std::string_view fileName);
// The text "Die Datei ist kein Dokument der heutigen Regeln …".
std::string notADocumentText();

// --ziel and --offen as the options' texts: the checked values, or the error
// the command line gives for them ("--ziel: „x“ ist kein gültiges Ziel; …").
struct PlanningOptions {
    planner::Target target;
    planner::OpenGroups open;
    std::vector<std::string> errors; // empty when both are valid; else the first one's
};
Checked<planner::Target> targetOption(std::string_view text);
Checked<planner::OpenGroups> openOption(std::string_view text);
PlanningOptions planningOptions(std::string_view target, std::string_view open);

// The planner's JSON line of a file (without the newline), for either rule set.
std::string planJsonLine(std::string_view fileName, std::string_view regelwerk, const planner::Plan &plan,
    const planner::OpenGroups &open, planner::Target target);

// `--json --ziel target --offen open fileName` for the bytes of a document:
// the planner's line, or the line the command line prints instead (a file
// that cannot be evaluated); the option's error when one is not valid.
Checked<std::string> documentPlanJsonLine(
    std::string_view bytes, std::string_view fileName, std::string_view target, std::string_view open);

// What that line is made of: the options as checked; the document as
// evaluated (none for bytes that are no document of today's rules); the plan
// when the planner could make one, with the rules' key and the target's
// threshold total (without a plan, why not is among the outcome's errors).
struct DocumentPlan {
    PlanningOptions options;
    std::optional<DocumentOutcome> outcome;
    std::optional<planner::Plan> plan;
    std::string regelwerk;
    int thresholdTotal = 0;
};
DocumentPlan planDocument(std::string_view bytes, std::string_view target, std::string_view open);
// The same for bytes whose rules are decided, with the options checked.
DocumentPlan planDocument(
    std::string_view bytes, abipro2010::Rules rules, planner::Target target, const planner::OpenGroups &open);
// The same for a document already evaluated.
DocumentPlan planDocument(DocumentOutcome outcome, planner::Target target, const planner::OpenGroups &open);

// `--umwandeln rules`: the document with every entry kept and only the rules
// changed, as the bytes the command line writes; or why not (the errors, one
// per line, as the command line lists them). The results before and after,
// when both tables could evaluate it.
struct Conversion {
    std::optional<std::string> bytes;
    std::vector<std::string> errors;
    bool inputErrors = false; // converted with its input errors
    std::optional<abipro2010::Rules> from;
    std::optional<abipro2010::Result> before, after;
};
// The table of a rules key, "mss2014" or "mss2027"; nothing for any other text.
std::optional<abipro2010::Rules> rulesFromKey(std::string_view key);
// The target of `--umwandeln`: "mss2014" or "mss2027", else the command
// line's error "--umwandeln: unbekanntes Ziel …".
Checked<abipro2010::Rules> conversionTarget(std::string_view key);
Conversion convertDocument(std::string_view bytes, abipro2010::Rules target);
// The same with the target as the option's text; an unknown one is an error.
Conversion convertDocument(std::string_view bytes, std::string_view target);
// "518 Punkte, Note 2,7" or "nicht bestanden", as the conversion names a result.
std::string conversionSummary(const abipro2010::Result &result);

// The HTML report's bytes as `--html` writes them, or why not (as the command
// line says it) when the document is not evaluated.
Checked<std::string> documentHtmlReport(std::string_view bytes);

} // namespace zensoria::batch
