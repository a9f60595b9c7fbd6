// SPDX-License-Identifier: GPL-3.0-or-later
// The module's functions for JavaScript: each one hands the bytes to the
// same function of the core that zensoria-auswertung and the window call and
// gives back what it gives, unchanged. Bytes come and go as Uint8Array,
// texts as JavaScript strings (UTF-8 inside).
//
//   const core = await require('./zensoria-core.js')();  // Node
//   const core = await ZensoriaCore();                    // a page's plain script
//
// version()                          "0.97", as `zensoria --version` names it
// evaluate(bytes, fileName)          the line of `zensoria-auswertung --json fileName`
//                                    without its newline; bytes that are no
//                                    document of today's rules give an error line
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
// pointsEntry(text)                  a typed points entry: {wert: 0..15, or null for
//                                    an empty text or null, "nicht belegt"} or
//                                    {grund: why it is refused}

#include "JsBytes.h"

#include "abipro2010/CourseReasons.h"
#include "abipro2010/DocumentBytes.h"
#include "abipro2010/DocumentFile.h"
#include "abipro2010/EntryCheck.h"
#include "abipro2010/Evaluation.h"
#include "abipro2010/HtmlReport.h"
#include "abipro2010/ResultJson.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/TextFailure.h"
#include "planner/DocumentRuleSet.h"
#include "planner/PlanJson.h"
#include "planner/Planner.h"

#include <emscripten/bind.h>

#include <optional>
#include <string>
#include <string_view>

using emscripten::val;

namespace zensoria::web {
namespace {

using namespace abipro2010;

std::string version()
{
    return ZENSORIA_VERSION;
}

// The line without its newline, as a JavaScript string.
val withoutNewline(const std::string &line)
{
    std::string_view text = line;
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    return jsString(text);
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

val evaluateLine(const val &bytes, const std::string &fileName)
{
    return withoutNewline(documentBytesJsonLine(fileName, evaluateDocumentBytes(bytesFrom(bytes))));
}

struct PlanRequest {
    planner::Target target;
    planner::OpenGroups open;
};

PlanRequest planRequest(const std::string &target, const std::string &open)
{
    if (const std::string error = planner::targetOptionError(target); !error.empty())
        throwError(error);
    if (const std::string error = planner::groupsOptionError(open); !error.empty())
        throwError(error);
    std::string bad;
    return {*planner::parseTarget(target), *planner::parseGroups(open, &bad)};
}

// The plan of an evaluated document; without one, the evaluation's errors
// (the document's input errors, or what the planner refuses) are in `e`.
std::optional<planner::Plan> planOf(DocumentBytesEvaluation &e, const PlanRequest &request)
{
    if (!e.result)
        return std::nullopt;
    try {
        return planner::makePlan(planner::DocumentRuleSet(*e.load.document), request.open, request.target);
    } catch (const base::TextFailure &f) {
        e.result.reset();
        e.load.errors = base::split(f.utf8(), '\n');
        return std::nullopt;
    }
}

val planLine(const val &bytes, const std::string &fileName, const std::string &target, const std::string &open)
{
    const PlanRequest request = planRequest(target, open);
    DocumentBytesEvaluation e = evaluateDocumentBytes(bytesFrom(bytes));
    if (const std::optional<planner::Plan> plan = planOf(e, request))
        return withoutNewline(planner::planJsonLine(fileName, rulesKey(e.rules), *plan, request.open, request.target));
    return withoutNewline(documentBytesJsonLine(fileName, e));
}

val planView(const val &bytes, const std::string & /* fileName, as for plan() */, const std::string &target,
    const std::string &open)
{
    const PlanRequest request = planRequest(target, open);
    DocumentBytesEvaluation e = evaluateDocumentBytes(bytesFrom(bytes));
    val out = val::object();
    const std::optional<planner::Plan> plan = planOf(e, request);
    if (!plan) {
        out.set("fehler", textArray(e.claimed ? e.load.errors : Texts{notADocumentText()}));
        return out;
    }
    const planner::DocumentRuleSet rules(*e.load.document);
    out.set("satz", planner::planSentence(*plan, request.open, request.target));
    out.set("schwelle", rules.thresholdTotal(request.target));
    val reached = val::array();
    for (const planner::PlanRow &row : plan->rows)
        reached.call<void>("push", row.reached);
    out.set("erreicht", reached);
    return out;
}

Rules rulesOf(const std::string &key)
{
    const std::optional<Rules> rules = rulesFromFormat("zensoria-" + key);
    if (!rules)
        throwError("rules: \"mss2014\" oder \"mss2027\", nicht \"" + key + "\"");
    return *rules;
}

val bytesOrErrors(const LoadResult &load, const std::optional<Rules> &rules)
{
    val out = val::object();
    if (load.document)
        out.set("bytes", uint8Array(toJson(rules ? convert(*load.document, *rules) : *load.document)));
    else
        out.set("fehler", textArray(load.errors));
    return out;
}

LoadResult loaded(const val &bytes)
{
    const std::string data = bytesFrom(bytes);
    return loadDocument(std::string_view(data).substr(0, kMaxFileSize + 1));
}

val convertDocument(const val &bytes, const std::string &rules)
{
    const Rules target = rulesOf(rules);
    return bytesOrErrors(loaded(bytes), target);
}

val normalize(const val &bytes)
{
    return bytesOrErrors(loaded(bytes), std::nullopt);
}

val report(const val &bytes)
{
    const DocumentBytesEvaluation e = evaluateDocumentBytes(bytesFrom(bytes));
    if (!e.result)
        return val::null();
    return uint8Array(htmlReport(*e.load.document, *e.result));
}

val newDocument(const std::string &rules)
{
    Document d;
    d.rules = rulesOf(rules);
    return uint8Array(toJson(d));
}

std::string explain(const val &bytes)
{
    const DocumentBytesEvaluation e = evaluateDocumentBytes(bytesFrom(bytes));
    std::vector<std::string> names;
    if (e.load.document)
        for (const Subject &s : e.load.document->subjects)
            names.push_back(s.name);
    Texts errors;
    for (const std::string &error : e.load.errors)
        errors.push_back(wordedForWindow(error, names));
    const std::string note = e.claimed ? rulesProvisionalNote(e.rules) : std::string();
    std::string why = "[";
    if (e.load.document) {
        const Result result = e.result ? *e.result : evaluate(*e.load.document);
        for (std::size_t i = 0; i < names.size(); ++i)
            why += (i ? "," : "") + base::jsonStringList(subjectReasons(*e.load.document, result, int(i)));
        const std::string fa = facharbeitReason(*e.load.document, result);
        return "{\"hinweis\":" + (note.empty() ? std::string("null") : base::jsonString(note))
            + ",\"fehler\":" + base::jsonStringList(errors) + ",\"warum\":" + why
            + "],\"facharbeit\":" + (fa.empty() ? std::string("null") : base::jsonString(fa)) + '}';
    }
    return "{\"hinweis\":" + (note.empty() ? std::string("null") : base::jsonString(note))
        + ",\"fehler\":" + base::jsonStringList(errors) + ",\"warum\":[],\"facharbeit\":null}";
}

val pointsEntry(const val &text)
{
    const std::string typed = text.isNull() || text.isUndefined() ? std::string() : text.as<std::string>();
    val out = val::object();
    if (const std::optional<std::string> refusal = pointsEntryRefusal(typed)) {
        out.set("grund", *refusal);
        return out;
    }
    const std::optional<int> value = pointsEntryValue(typed);
    out.set("wert", value ? val(*value) : val::null());
    return out;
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
    emscripten::function("pointsEntry", &pointsEntry);
}
