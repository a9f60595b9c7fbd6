// SPDX-License-Identifier: GPL-3.0-or-later
// The module's functions for JavaScript: each one hands the bytes to the
// same function of the core that zensoria-auswertung and the window call
// (batch/DocumentLines.h, batch/DocumentViews.h, batch/ClassLines.h,
// classlist/ClassList.h, abipro2010/EntryCheck.h)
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
// classView(files)                   files: [{name, bytes}] chosen together; each
//                                    decided and evaluated as `zensoria-auswertung
//                                    --csv name…` does (batch/ClassLines.h):
//                                    {zeilen: [the rows in file-name order, the
//                                    CSV's columns], uebersprungen: [{datei, grund}
//                                    of the files that are no documents], csv: the
//                                    table's bytes as --csv writes them for the
//                                    rows in that order, uebersicht: the page's
//                                    bytes as --uebersicht writes it (naming the
//                                    skipped files, if any)}; file names ordered
//                                    as the program orders them (the browser's
//                                    German collator, digits as numbers, case
//                                    aside, then the exact text)
// classList(bytes)                   a Kursliste read by the core's reader
//                                    (classlist/ClassList.h): {lesbar, kodierung,
//                                    protokoll: [the reader's lines], dokumente:
//                                    [{name, datei, bytes} of each pupil's document]}
//                                    and the class as `--kursliste TABELLE` with
//                                    --csv and --uebersicht evaluates it (the pupils
//                                    who became no document as rows not evaluated),
//                                    as classView gives it, the rows and the CSV in
//                                    the table's order of the pupils
// pointsEntry(text)                  a typed points entry: {wert: 0..15, or null for
//                                    an empty text or null, "nicht belegt"} or
//                                    {grund: why it is refused}
// visibleText(text)                  the text as the command line shows a name:
//                                    control and invisible format characters as
//                                    escapes ("\u202e", "\n", "\x1b")
//
// Errors. No exception ever leaves the module: a JavaScript exception thrown
// through its frames skips their epilogues and leaves the frames on the
// module's stack, so that after some tens of thousands of refused calls every
// call fails. A binding refuses a call with refuse(text) (a C++ exception),
// and every binding is registered through bind<&function>("name"), which
// catches it in C++ and returns an Error object instead; the module's
// JavaScript side (Calls.js, run after the functions are registered) throws
// it in the caller's frame, restores the stack pointer should anything else
// be thrown from inside, and gives every string argument with a lone
// surrogate a U+FFFD in its place (as a file name's byte that is no UTF-8
// becomes one). A value that is no Uint8Array where bytes are expected, and
// one that is no string for a `const std::string &` parameter, are refused
// the same way. A new binding: a function that takes `const val &` for bytes
// and `const std::string &` for texts, returns its value (std::string, int,
// bool or val) and calls refuse() for what it refuses, and one line
// bind<&function>("name") in EMSCRIPTEN_BINDINGS.

#include "JsBytes.h"

#include "abipro2010/DocumentFile.h"
#include "abipro2010/EntryCheck.h"
#include "base/Utf8.h"
#include "base/VisibleText.h"
#include "batch/ClassLines.h"
#include "batch/DocumentLines.h"
#include "batch/DocumentViews.h"
#include "batch/ExtraOralLines.h"
#include "batch/PageView.h"
#include "classlist/ClassList.h"
#include "planner/Planner.h"

#include <emscripten/bind.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

using emscripten::val;

namespace zensoria::web {
namespace {

using abipro2010::Texts;

std::string version()
{
    return ZENSORIA_VERSION;
}

// A refused call: caught by bind()'s wrapper, thrown by Calls.js as an Error.
struct Refusal {
    std::string text;
};

[[noreturn]] void refuse(const std::string &text)
{
    throw Refusal{text};
}

// A parameter as JavaScript hands it over: a text arrives as any value and
// is refused here unless it is a string (embind's own check would throw from
// inside the call, after copying the texts before it, which then stay).
template <typename T> struct FromJs {
    using Type = T;
    static T take(T value) { return std::forward<T>(value); }
};
template <> struct FromJs<const std::string &> {
    using Type = const val &;
    static std::string take(const val &value)
    {
        if (!value.isString())
            refuse("Hier wird ein Text erwartet.");
        return value.as<std::string>();
    }
};

// The binding F as JavaScript calls it: what F returns, or an Error object
// with the text of F's refusal (or of any other C++ exception), never a throw.
template <auto F> struct Guarded;
template <typename R, typename... Args, R (*F)(Args...)> struct Guarded<F> {
    static val call(typename FromJs<Args>::Type... args)
    {
        try {
            return val(F(FromJs<Args>::take(args)...));
        } catch (const Refusal &refusal) {
            return val::global("Error").new_(refusal.text);
        } catch (const std::exception &e) {
            return val::global("Error").new_(std::string(e.what()));
        }
    }
};

template <auto F> void bind(const char *name)
{
    emscripten::function(name, &Guarded<F>::call);
}

// The file's start as the program reads a file.
std::string fileStart(const val &bytes)
{
    if (!bytes.instanceof (val::global("Uint8Array")))
        refuse("Die Bytes der Datei werden als Uint8Array erwartet.");
    return bytesFrom(bytes, abipro2010::kMaxFileSize + 1);
}

val textArray(const Texts &texts)
{
    val out = val::array();
    for (const std::string &t : texts)
        out.call<void>("push", t);
    return out;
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
    const batch::Checked<std::string> answer = batch::documentPlanJsonLine(fileStart(bytes), fileName, target, open);
    if (!answer.value)
        refuse(answer.errors.front());
    return jsString(*answer.value);
}

val planView(const val &bytes, const std::string & /* fileName, as for plan() */, const std::string &target,
    const std::string &open)
{
    const batch::DocumentPlan p = batch::planDocument(fileStart(bytes), target, open);
    if (!p.options.errors.empty())
        refuse(p.options.errors.front());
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
    const batch::Checked<abipro2010::Rules> rules = batch::conversionTarget(key);
    if (!rules.value) // the command line's complaint about an unknown target of --umwandeln
        refuse(rules.errors.front());
    return *rules.value;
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
    const batch::Checked<std::string> html = batch::documentHtmlReport(fileStart(bytes));
    return html.value ? uint8Array(*html.value) : val::null();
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
    if (!text.isNull() && !text.isUndefined() && !text.isString())
        refuse("Die Eingabe wird als Text erwartet.");
    const std::string typed = text.isNull() || text.isUndefined() ? std::string() : text.as<std::string>();
    val out = val::object();
    if (const std::optional<std::string> refusal =
            abipro2010::pointsEntryRefusal(typed, abipro2010::EntryWording::Window)) {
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

val pageView(
    const val &bytes, const std::string &fileName, const std::string &target, const std::string &open, bool extraOral)
{
    return jsString(batch::pageViewJson(fileStart(bytes), batch::PageRequest{fileName, target, open, extraOral}));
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

// --- the class ---

// Negative, zero or positive as the UTF-16 units of the two texts compare
// (QString's and JavaScript's exact order).
int compareUtf16(std::string_view a, std::string_view b)
{
    const auto unit = [](char32_t c, int i) -> char32_t {
        if (c < 0x10000)
            return i == 0 ? c : 0;
        return i == 0 ? 0xD800 + ((c - 0x10000) >> 10) : 0xDC00 + ((c - 0x10000) & 0x3FF);
    };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const base::Utf8Char x = base::decodeUtf8(a, i), y = base::decodeUtf8(b, j);
        for (int k = 0; k < 2; ++k)
            if (unit(x.code, k) != unit(y.code, k))
                return unit(x.code, k) < unit(y.code, k) ? -1 : 1;
        i += x.length;
        j += y.length;
    }
    return (i < a.size()) - (j < b.size());
}

// The order of the program's file names for these names: the browser's
// collator for German with digits as numbers and letter case aside (the
// collator the program uses, with the same settings), the exact text
// deciding between otherwise equal names. Sorted once in JavaScript: first
// by the exact text, then (a stable sort) by the collator.
classtable::FileNameOrder browserOrder(const std::vector<std::string> &names)
{
    val sorted = val::array();
    for (const std::string &n : names)
        sorted.call<void>("push", n);
    val options = val::object();
    options.set("numeric", true);
    options.set("sensitivity", std::string("accent"));
    const val collator = val::global("Intl")["Collator"].new_(std::string("de-DE"), options);
    sorted.call<void>("sort");
    sorted.call<void>("sort", collator["compare"]);
    auto rank = std::make_shared<std::unordered_map<std::string, int>>();
    const int count = sorted["length"].as<int>();
    for (int i = 0; i < count; ++i)
        rank->emplace(sorted[i].as<std::string>(), i);
    return [rank](std::string_view a, std::string_view b) {
        const auto x = rank->find(std::string(a)), y = rank->find(std::string(b));
        if (x != rank->end() && y != rank->end())
            return x->second - y->second;
        return compareUtf16(a, b);
    };
}

val classViewObject(const batch::ClassView &view)
{
    val out = val::object();
    out.set("zeilen", val::global("JSON").call<val>("parse", jsString(batch::classRowsJson(view.rows))));
    val skipped = val::array();
    for (const classtable::SkippedFile &f : view.skipped) {
        val file = val::object();
        file.set("datei", f.datei);
        file.set("grund", f.grund);
        skipped.call<void>("push", file);
    }
    out.set("uebersprungen", skipped);
    out.set("csv", uint8Array(view.csv));
    out.set("uebersicht", uint8Array(view.overview));
    return out;
}

val classView(const val &files)
{
    std::vector<batch::ClassFile> chosen;
    const int count = files["length"].as<int>();
    chosen.reserve(std::size_t(count));
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const val file = files[i];
        if (!file["name"].isString())
            refuse("Hier wird ein Text erwartet.");
        chosen.push_back({file["name"].as<std::string>(), fileStart(file["bytes"])});
        names.push_back(chosen.back().name);
    }
    return classViewObject(batch::classView(chosen, browserOrder(names)));
}

val classList(const val &bytes)
{
    if (!bytes.instanceof (val::global("Uint8Array")))
        refuse("Die Bytes der Datei werden als Uint8Array erwartet.");
    const classlist::ClassListImport list = classlist::readClassList(bytesFrom(bytes, classlist::kMaxTableSize + 1));
    std::vector<std::string> names;
    names.reserve(list.pupils.size() + list.refused.size());
    for (const classlist::ImportedPupil &pupil : list.pupils)
        names.push_back(pupil.fileName);
    for (const classlist::RefusedPupil &pupil : list.refused)
        names.push_back(pupil.fileName);
    val out = classViewObject(batch::classListView(list, browserOrder(names)));
    out.set("lesbar", list.readable);
    out.set("kodierung", list.encoding);
    out.set("protokoll", textArray(list.log));
    val documents = val::array();
    for (const classlist::ImportedPupil &pupil : list.pupils) {
        val d = val::object();
        d.set("name", pupil.name);
        d.set("datei", pupil.fileName);
        d.set("bytes", uint8Array(pupil.document));
        documents.call<void>("push", d);
    }
    out.set("dokumente", documents);
    return out;
}

} // namespace
} // namespace zensoria::web

EMSCRIPTEN_BINDINGS(zensoria_core)
{
    using namespace zensoria::web;
    bind<&version>("version");
    bind<&evaluateLine>("evaluate");
    bind<&planLine>("plan");
    bind<&planView>("planView");
    bind<&convertDocument>("convert");
    bind<&report>("report");
    bind<&newDocument>("newDocument");
    bind<&normalize>("normalize");
    bind<&explain>("explain");
    bind<&extraOralLine>("extraOral");
    bind<&pointsEntry>("pointsEntry");
    bind<&visibleText>("visibleText");
    bind<&classView>("classView");
    bind<&classList>("classList");
    bind<&pageView>("view");
    bind<&labels>("labels");
    bind<&save>("save");
}
