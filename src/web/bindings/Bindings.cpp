// SPDX-License-Identifier: GPL-3.0-or-later
// The module's functions for JavaScript: each one hands the bytes to the
// same function of the core that zensoria-auswertung and the window call
// (batch/DocumentLines.h, batch/DocumentViews.h, abipro2010/EntryCheck.h)
// and gives back what it gives, unchanged. Of a file's bytes, as of a file
// the program reads, only one more than a document may hold count. Bytes come and go as Uint8Array,
// texts as JavaScript strings (UTF-8 inside).
//
//   const core = await require('./zensoria-core.js')();  // Node
//   const core = await ZensoriaCore();                    // a page's plain script
//
// version()                          "0.97", as `zensoria --version` names it
// evaluate(bytes, fileName)          the line of `zensoria-auswertung --json fileName`
//                                    without its newline; bytes that are no
//                                    document of today's rules give a line with
//                                    "regelwerk": null and "fehler" saying so
// plan(bytes, fileName, target, open)
//                                    the line of `--json --ziel target --offen open`
//                                    ("2,5", "13,pruefungen"); a target or group
//                                    the options refuse throws an Error with the
//                                    program's message
// planView(bytes, fileName, target, open)
//                                    what the planner panel shows beside that line:
//                                    {satz: the planner's sentence, schwelle: the
//                                    target's threshold total for the chart,
//                                    erreicht: [16 booleans, points 0..15]}, or the
//                                    line's {fehler: [texts]} when there is no plan
// convert(bytes, rules)              rules "mss2014" or "mss2027":
//                                    {bytes} as `--umwandeln rules` writes them,
//                                    or {fehler: [texts]} when the bytes do not load;
//                                    other rules than these two throw an Error
//                                    with the program's complaint
// report(bytes)                      the HTML report's bytes as `--html` writes
//                                    them, or null when the document cannot be
//                                    evaluated (then `--html` writes none either)
// newDocument(rules)                 the bytes of the empty document "Neu" starts
// normalize(bytes)                   {bytes} as "Speichern" writes the document,
//                                    or {fehler: [texts]} when the bytes do not load
//                                    (an empty name or no subject: the reader
//                                    refuses such a document, so it gives fehler)
// explain(bytes)                     a JSON text {"hinweis": the provisional label
//                                    of the 2027 table or null, "fehler": [the input
//                                    errors as the window words them], "warum": [for
//                                    each subject in document order, the window's
//                                    "Warum?" sentences as a list], "facharbeit":
//                                    the Facharbeit's sentence or null}
// extraOral(bytes, fileName)         the line of `--json --zusatzpruefung fileName`
//                                    without its newline: for each written subject
//                                    without an oral result the 16 rows of an
//                                    additional oral examination
// view(bytes, fileName, target, open, extraOral)
//                                    everything the page shows in one JSON text
//                                    (batch/PageView.h): "ergebnis" as evaluate,
//                                    "erklaerung" as explain, "anzeige" the
//                                    result panel, "pruefungen" Block II, "plan"
//                                    as plan (an empty open: null), "planfehler"
//                                    what plan would throw, "planansicht" as
//                                    planView, "zusatz" as extraOral when
//                                    extraOral is true; the document is read
//                                    and evaluated once
// labels()                           a JSON text of the captions and choices of
//                                    the page's inputs (pageLabelsJson)
// save(bytes)                        as normalize, with the errors in the words
//                                    of the window's refused save
// pointsEntry(text)                  a typed points entry: {wert: 0..15, or null for
//                                    an empty text or null, "nicht belegt"} or
//                                    {grund: why it is refused}
// visibleText(text)                  the text as the command line shows a name:
//                                    control and invisible format characters as
//                                    escapes ("\u202e", "\n", "\x1b")

#include "JsBytes.h"

#include "abipro2010/DocumentFile.h"
#include "abipro2010/EntryCheck.h"
#include "base/VisibleText.h"
#include "batch/DocumentLines.h"
#include "batch/DocumentViews.h"
#include "batch/ExtraOralLines.h"
#include "batch/PageView.h"
#include "planner/Planner.h"

#include <emscripten/bind.h>

#include <optional>
#include <string>

using emscripten::val;

namespace zensoria::web {
namespace {

using abipro2010::Texts;

std::string version()
{
    return ZENSORIA_VERSION;
}

// The file's start as the program reads a file.
std::string fileStart(const val &bytes)
{
    return bytesFrom(bytes, abipro2010::kMaxFileSize + 1);
}

val textArray(const Texts &texts)
{
    val out = val::array();
    for (const std::string &t : texts)
        out.call<void>("push", t);
    return out;
}

[[noreturn]] void throwError(const std::string &text)
{
    val::global("Error").new_(text).throw_();
    __builtin_unreachable();
}

val bytesOrErrors(const std::optional<std::string> &bytes, const Texts &errors)
{
    val out = val::object();
    if (bytes)
        out.set("bytes", uint8Array(*bytes));
    else
        out.set("fehler", textArray(errors));
    return out;
}

val evaluateLine(const val &bytes, const std::string &fileName)
{
    return jsString(batch::evaluationJsonLine(fileStart(bytes), fileName));
}

val planLine(const val &bytes, const std::string &fileName, const std::string &target, const std::string &open)
{
    const batch::PlanAnswer answer = batch::documentPlanJsonLine(fileStart(bytes), fileName, target, open);
    if (!answer.error.empty())
        throwError(answer.error);
    return jsString(answer.line);
}

val planView(const val &bytes, const std::string & /* fileName, as for plan() */, const std::string &target,
    const std::string &open)
{
    const batch::DocumentPlan p = batch::planDocument(fileStart(bytes), target, open);
    if (!p.options.error.empty())
        throwError(p.options.error);
    val out = val::object();
    if (!p.plan) {
        out.set("fehler", textArray(p.outcome ? p.outcome->load.errors : Texts{batch::notADocumentText()}));
        return out;
    }
    out.set("satz", planner::planSentence(*p.plan, p.options.open, p.options.target));
    out.set("schwelle", p.thresholdTotal);
    val reached = val::array();
    for (const planner::PlanRow &row : p.plan->rows)
        reached.call<void>("push", row.reached);
    out.set("erreicht", reached);
    return out;
}

val extraOralLine(const val &bytes, const std::string &fileName)
{
    return jsString(batch::documentExtraOralJsonLine(fileStart(bytes), fileName));
}

abipro2010::Rules rulesOf(const std::string &key)
{
    const std::optional<abipro2010::Rules> rules = batch::rulesFromKey(key);
    if (!rules) // the command line's complaint about an unknown target of --umwandeln
        throwError(batch::convertDocument(std::string_view(), std::string_view(key)).errors.front());
    return *rules;
}

val convertDocument(const val &bytes, const std::string &rules)
{
    const batch::Conversion conversion = batch::convertDocument(fileStart(bytes), rulesOf(rules));
    return bytesOrErrors(conversion.bytes, conversion.errors);
}

val normalize(const val &bytes)
{
    const batch::NormalisedDocument document = batch::normalisedDocument(fileStart(bytes));
    return bytesOrErrors(document.bytes, document.errors);
}

val report(const val &bytes)
{
    const std::optional<std::string> html = batch::documentHtmlReport(fileStart(bytes), nullptr);
    return html ? uint8Array(*html) : val::null();
}

val newDocument(const std::string &rules)
{
    return uint8Array(batch::emptyDocument(rulesOf(rules)));
}

std::string explain(const val &bytes)
{
    return batch::explanationJson(fileStart(bytes));
}

val pointsEntry(const val &text)
{
    const std::string typed = text.isNull() || text.isUndefined() ? std::string() : text.as<std::string>();
    val out = val::object();
    if (const std::optional<std::string> refusal = abipro2010::pointsEntryRefusal(typed)) {
        out.set("grund", *refusal);
        return out;
    }
    const std::optional<int> value = abipro2010::pointsEntryValue(typed);
    out.set("wert", value ? val(*value) : val::null());
    return out;
}

std::string visibleText(const std::string &text)
{
    return base::visibleText(text);
}

std::string pageView(
    const val &bytes, const std::string &fileName, const std::string &target, const std::string &open, bool extraOral)
{
    return batch::pageViewJson(fileStart(bytes), batch::PageRequest{fileName, target, open, extraOral});
}

std::string labels()
{
    return batch::pageLabelsJson();
}

val save(const val &bytes)
{
    const batch::NormalisedDocument document = batch::savedDocument(fileStart(bytes));
    return bytesOrErrors(document.bytes, document.errors);
}

} // namespace
} // namespace zensoria::web

EMSCRIPTEN_BINDINGS(zensoria_core)
{
    using namespace zensoria::web;
    emscripten::function("version", &version);
    emscripten::function("evaluate", &evaluateLine);
    emscripten::function("plan", &planLine);
    emscripten::function("planView", &planView);
    emscripten::function("convert", &convertDocument);
    emscripten::function("report", &report);
    emscripten::function("newDocument", &newDocument);
    emscripten::function("normalize", &normalize);
    emscripten::function("explain", &explain);
    emscripten::function("extraOral", &extraOralLine);
    emscripten::function("pointsEntry", &pointsEntry);
    emscripten::function("visibleText", &visibleText);
    emscripten::function("view", &pageView);
    emscripten::function("labels", &labels);
    emscripten::function("save", &save);
}
