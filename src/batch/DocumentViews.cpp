// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/DocumentViews.h"

#include "abipro2010/CourseReasons.h"
#include "abipro2010/EntryCheck.h"
#include "abipro2010/Evaluation.h"
#include "base/Json.h"
#include "batch/DocumentLines.h"

namespace zensoria::batch {

using namespace abipro2010;
using std::string;
using std::string_view;

namespace {

// Builds what a window needs from a document's bytes. explanationJson evaluates the document and
// collects reasons for each subject; normalisedDocument loads it and writes it back without
// evaluating; emptyDocument writes a Document with only its rules set. An empty text becomes a
// JSON null here.
string stringOrNull(const string &text)
{
    return text.empty() ? string("null") : base::jsonString(text);
}

} // namespace

string explanationJson(string_view bytes)
{
    const std::optional<Rules> rules = documentRules(bytes);
    // Without rules this stays at its defaults, with no document and no errors, so the loops below
    // add nothing.
    DocumentOutcome outcome;
    if (rules)
        outcome = evaluateDocument(bytes, *rules);
    const std::optional<Document> &document = outcome.load.document;
    std::vector<string> names;
    if (document)
        for (const Subject &s : document->subjects)
            names.push_back(s.name);
    Texts errors;
    for (const string &error : outcome.load.errors)
        errors.push_back(wordedForWindow(error, names));
    string out = "{\"hinweis\":" + stringOrNull(rules ? rulesProvisionalNote(outcome.rules) : string())
        + ",\"fehler\":" + base::jsonStringList(errors) + ",\"warum\":[";
    string facharbeit;
    if (document) {
        // With input errors the reasons still follow what the core computes.
        const Result result = outcome.result ? *outcome.result : evaluate(*document);
        // Each subject gets its own array, even if it has no reasons, which keeps position i of
        // "warum" on subject i of the document.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0)
                out += ',';
            out += base::jsonStringList(subjectReasons(*document, result, int(i)));
        }
        facharbeit = facharbeitReason(*document, result);
    }
    return out + "],\"facharbeit\":" + stringOrNull(facharbeit) + '}';
}

NormalisedDocument normalisedDocument(string_view bytes)
{
    NormalisedDocument out;
    const LoadResult load = loadDocument(bytes);
    // Input errors are not passed on when a document loaded, so bytes and errors are never both
    // filled.
    if (load.document)
        out.bytes = toJson(*load.document);
    else
        out.errors = load.errors;
    return out;
}

string emptyDocument(Rules rules)
{
    Document d;
    d.rules = rules;
    return toJson(d);
}

} // namespace zensoria::batch
