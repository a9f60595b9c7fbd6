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
//                                    or {fehler: [texts]} when the bytes do not load
// report(bytes)                      the HTML report's bytes as `--html` writes
//                                    them, or null when the document cannot be
//                                    evaluated (then `--html` writes none either)
// newDocument(rules)                 the bytes of the empty document "Neu" starts
// normalize(bytes)                   {bytes} as "Speichern" writes the document,
//                                    or {fehler: [texts]} when the bytes do not load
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

#include "abipro2010/EntryCheck.h"

#include <emscripten/bind.h>

#include <optional>
#include <string>

using emscripten::val;

namespace zensoria::web {
namespace {

std::string version()
{
    return ZENSORIA_VERSION;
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

} // namespace
} // namespace zensoria::web

EMSCRIPTEN_BINDINGS(zensoria_core)
{
    using namespace zensoria::web;
    emscripten::function("version", &version);
    emscripten::function("pointsEntry", &pointsEntry);
}
