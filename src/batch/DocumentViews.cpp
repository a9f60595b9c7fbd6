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

// Turns the bytes of a document into the JSON explanation, into the bytes a save writes, and into
// an empty document to start from. The bytes overload of explanationJson decides and evaluates,
// then hands outcome and subject names to the other overload, which a caller with an outcome at
// hand can use directly. Names are gathered even when loading failed, because the errors are
// reworded with them. In the JSON an empty sentence stands as null.
string stringOrNull(const string &text)
{
    return text.empty() ? string("null") : base::jsonString(text);
}

} // namespace

std::vector<string> subjectNamesOf(string_view bytes, const DocumentOutcome &outcome)
{
    std::vector<string> names;
    if (outcome.load.document) {
        for (const Subject &s : outcome.load.document->subjects)
            names.push_back(s.name);
        return names;
    }
    // A document the reader refuses still names its subjects where it can.
    const std::optional<base::JsonValue> root = base::parseJson(bytes, nullptr);
    // subjects and each name point into root, so root has to stay alive until the names are copied
    // out.
    const base::JsonValue *subjects = root ? root->member("faecher") : nullptr;
    if (!subjects || subjects->type != base::JsonValue::Type::Array)
        return names;
    for (const base::JsonValue &s : subjects->items) {
        const base::JsonValue *name = s.type == base::JsonValue::Type::Object ? s.member("name") : nullptr;
        // An entry without a usable name still takes its place, so that index i stays subject i:
        // the entries {"name":"Physik"}, 5, {"name":"Kunst"} give "Physik", "", "Kunst".
        names.push_back(name && name->type == base::JsonValue::Type::String ? name->text : string());
    }
    return names;
}

string explanationJson(string_view bytes)
{
    const std::optional<Rules> rules = documentRules(bytes);
    // Stays empty when there are no rules, so the overload finds neither document nor errors and
    // answers with empty lists and nulls.
    DocumentOutcome outcome;
    if (rules)
        outcome = evaluateDocument(bytes, *rules);
    return explanationJson(rules.has_value(), outcome, subjectNamesOf(bytes, outcome));
}

string explanationJson(bool isDocument, const DocumentOutcome &outcome, const std::vector<string> &names)
{
    const std::optional<Document> &document = outcome.load.document;
    Texts errors;
    for (const string &error : outcome.load.errors)
        errors.push_back(wordedForWindow(error, names));
    // outcome.rules holds a table even for bytes that are no document (its default), hence the
    // test of isDocument before asking for the note.
    string out = "{\"hinweis\":" + stringOrNull(isDocument ? rulesProvisionalNote(outcome.rules) : string())
        + ",\"fehler\":" + base::jsonStringList(errors) + ",\"warum\":[";
    string facharbeit;
    if (document) {
        // With input errors the reasons still follow what the core computes.
        const Result result = outcome.result ? *outcome.result : evaluate(*document);
        for (std::size_t i = 0; i < document->subjects.size(); ++i) {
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
    // Errors that come beside a loaded document are not passed on here; the caller gets either
    // bytes or errors.
    if (load.document)
        out.bytes = toJson(*load.document);
    else
        out.errors = load.errors;
    return out;
}

NormalisedDocument savedDocument(string_view bytes)
{
    NormalisedDocument out = normalisedDocument(bytes);
    if (!out.errors.empty()) {
        DocumentOutcome outcome;
        // Loaded a second time because normalisedDocument hands out only the errors. Filling load
        // is enough, as subjectNamesOf reads nothing else of the outcome.
        outcome.load = loadDocument(bytes);
        const std::vector<string> names = subjectNamesOf(bytes, outcome);
        for (string &error : out.errors)
            error = wordedForWindow(error, names);
    }
    return out;
}

string emptyDocument(Rules rules)
{
    Document d;
    d.rules = rules;
    return toJson(d);
}

} // namespace zensoria::batch
