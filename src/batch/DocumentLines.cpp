// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/DocumentLines.h"

#include "abipro2010/HtmlReport.h"
#include "abipro2010/ResultJson.h"
#include "abipro2010/TextReport.h"
#include "abipro2010/Validation.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/TextFailure.h"
#include "base/VisibleText.h"
#include "planner/DocumentRuleSet.h"

namespace zensoria::batch {

using namespace abipro2010;
using std::string;
using std::string_view;

// Turns the bytes of one document into text, JSON, a plan, a converted document or an HTML page,
// without opening files itself. documentRules() settles whether the bytes claim a rule set,
// evaluateDocument() loads and evaluates them, and the output methods then choose between result
// and error form by whether a result is present. Planning adds its own options, which are checked
// before the bytes are looked at. Conversion loads the document directly and evaluates it under
// both rule sets.
std::optional<Rules> documentRules(string_view bytes)
{
    return detectFormat(bytes);
}

// `claimed` is the fallback for a load that finds no format, so the error output can still name a
// rule set; a format found by the load takes precedence. A result is set only after a valid load,
// which is why the methods below may dereference `load.document` whenever `result` is there.
DocumentOutcome evaluateDocument(string_view bytes, Rules claimed)
{
    DocumentOutcome out;
    out.rules = claimed;
    out.load = loadDocument(bytes);
    if (out.load.format)
        out.rules = *out.load.format;
    if (out.load.valid())
        out.result = evaluate(*out.load.document);
    return out;
}

namespace {

void makeVisible(string &text)
{
    text = base::visibleText(text);
}

void makeVisible(Texts &texts)
{
    for (string &t : texts)
        makeVisible(t);
}

// The document and its result as the terminal may show them: every name
// taken from the file with its control characters escaped, so that a name
// cannot begin a line of its own. The figures stay as they were evaluated.
std::pair<Document, Result> visibleCopies(Document d, Result r)
{
    // Both parameters are copies, so the caller's outcome keeps the raw names, which the JSON line
    // still needs.
    makeVisible(d.name);
    // The subjects' names of the document stand in the course table alone,
    // shortened there; escaped first, so that the escapes count too.
    for (Subject &s : d.subjects)
        s.name = base::visibleText(s.name, kQuotedLength);
    if (d.facharbeit)
        makeVisible(d.facharbeit->fach);
    if (d.bll)
        makeVisible(d.bll->fach);
    makeVisible(r.errors);
    makeVisible(r.reasons);
    makeVisible(r.blockOne.reasons);
    makeVisible(r.blockTwo.reasons);
    // Pointers to the optionals let the loop change the copies in place; a selection that is
    // absent is skipped.
    for (std::optional<Selection> *s : {&r.blockOne.selection, &r.blockOne.withoutUnderLimit}) {
        if (!*s)
            continue;
        makeVisible((*s)->doubled);
        for (SubjectSelection &row : (*s)->subjects)
            makeVisible(row.name);
        if ((*s)->facharbeit)
            makeVisible((*s)->facharbeit->fach);
    }
    for (Component &c : r.blockTwo.components)
        makeVisible(c.fach);
    // Without the moves the braces would copy both parameters once more.
    return {std::move(d), std::move(r)};
}

} // namespace

string documentText(string_view fileName, const DocumentOutcome &e)
{
    const string file = base::visibleText(fileName);
    if (e.result) {
        const auto [document, result] = visibleCopies(*e.load.document, *e.result);
        return file + ": " + textReport(document, result);
    }
    string out = file + ": " + rulesTitle(e.rules) + '\n';
    if (!rulesProvisionalNote(e.rules).empty())
        out += "  " + rulesProvisionalNote(e.rules) + '\n';
    out += "  Eingabefehler:\n";
    // visibleCopies() runs only when there is a result, so the load's errors, which may quote the
    // file, are escaped here.
    for (const string &error : e.load.errors)
        out += "    " + base::visibleText(error) + '\n';
    return out;
}

string documentJsonLine(string_view fileName, const DocumentOutcome &e)
{
    string line = "{\"datei\":";
    // The name goes in raw, not in the visibleText() form of the text block; quoting is left to
    // appendJsonString().
    base::appendJsonString(line, fileName);
    line += ",\"regelwerk\":";
    base::appendJsonString(line, rulesKey(e.rules));
    line += ',';
    // Both calls have to yield bare members without outer braces, because the object is opened
    // above and closed below.
    line += e.result ? resultJson(*e.result, true) : errorJson(e.rules, e.load.errors, true);
    line += '}';
    return line;
}

string notADocumentText()
{
    return "Die Datei ist kein Dokument der heutigen Regeln (ein JSON-Objekt mit „format“: „zensoria-mss2014“ "
           "oder „zensoria-mss2027“).";
}

string evaluationJsonLine(string_view bytes, string_view fileName)
{
    // Bytes that claim no rules still give one JSON object, with `regelwerk` null and the reason
    // in `fehler`, so each call answers with a single line.
    if (const std::optional<Rules> rules = documentRules(bytes))
        return documentJsonLine(fileName, evaluateDocument(bytes, *rules));
    string line = "{\"datei\":";
    base::appendJsonString(line, fileName);
    line += ",\"regelwerk\":null,\"fehler\":" + base::jsonStringList({notADocumentText()}) + '}';
    return line;
}

// --- the planner ---

namespace {

string validTargets()
{
    return "gültig sind: " + base::join(planner::validTargetTexts(), " ");
}

string validGroups()
{
    Texts keys;
    // Taken from the planner's own list, so the message follows when a group is added there.
    for (planner::OpenGroup g : planner::kAllGroups)
        keys.push_back(planner::groupKey(g));
    return "gültig sind: " + base::join(keys, " ") + " (mehrere durch Komma getrennt)";
}

} // namespace

Checked<planner::Target> targetOption(string_view text)
{
    Checked<planner::Target> out;
    out.value = planner::parseTarget(text);
    if (!out.value)
        out.errors.push_back("--ziel: „" + string(text) + "“ ist kein gültiges Ziel; " + validTargets());
    return out;
}

// The first bad key ends the check with a single error. `value` is set only after the loop, so
// groups accepted before that key are dropped rather than returned as a partial answer.
Checked<planner::OpenGroups> openOption(string_view text)
{
    Checked<planner::OpenGroups> out;
    planner::OpenGroups groups;
    for (const string &key : base::split(text, ',')) {
        const std::optional<planner::OpenGroup> g = planner::groupFromKey(key);
        if (!g) {
            out.errors.push_back(key.empty() ? "--offen: leere Gruppe in „" + string(text) + "“; " + validGroups()
                                             : "--offen: „" + key + "“ ist keine gültige Gruppe; " + validGroups());
            return out;
        }
        groups.push_back(*g);
    }
    out.value = planner::normalised(groups);
    return out;
}

PlanningOptions planningOptions(string_view target, string_view open)
{
    PlanningOptions out;
    Checked<planner::Target> t = targetOption(target);
    // A bad target returns before `open` is looked at, so the errors concern one option at a time.
    // Callers take empty `errors` as the sign that both values are usable.
    if (!t.value) {
        out.errors = std::move(t.errors);
        return out;
    }
    out.target = *t.value;
    Checked<planner::OpenGroups> g = openOption(open);
    if (g.value)
        out.open = std::move(*g.value);
    else
        out.errors = std::move(g.errors);
    return out;
}

string planJsonLine(string_view fileName, string_view regelwerk, const planner::Plan &plan,
    const planner::OpenGroups &open, planner::Target target)
{
    string out = "{\"datei\":";
    base::appendJsonString(out, fileName);
    out += ",\"regelwerk\":";
    base::appendJsonString(out, regelwerk);
    out += ",\"ziel\":";
    base::appendJsonString(out, planner::targetText(target));
    out += ",\"offen\":" + base::jsonStringList(planner::groupKeys(open));
    out += ",\"mindestens\":" + base::jsonIntOrNull(plan.mindestens) + ",\"tabelle\":[";
    for (const planner::PlanRow &row : plan.rows) {
        // The comma depends on the points, not on the position, so the plan must begin with its
        // row of 0 points: rows 0, 1, 2 give two commas, while a table starting at 1 would open
        // with one.
        if (row.points > 0)
            out += ',';
        out += "{\"punkte\":" + std::to_string(row.points) + ",\"gesamtpunkte\":"
            + base::jsonIntOrNull(row.outcome.total) + ",\"note\":" + base::jsonStringOrNull(row.outcome.note)
            + ",\"bestanden\":" + base::jsonBool(row.outcome.passed) + '}';
    }
    return out + "]}";
}

DocumentPlan planDocument(string_view bytes, Rules rules, planner::Target target, const planner::OpenGroups &open)
{
    return planDocument(evaluateDocument(bytes, rules), target, open);
}

// The other overloads end here once rules are known. `outcome` is taken by value and moved, so a
// caller that has already evaluated the file need not do so again.
DocumentPlan planDocument(DocumentOutcome outcome, planner::Target target, const planner::OpenGroups &open)
{
    DocumentPlan out;
    out.options.target = target;
    out.options.open = open;
    out.outcome = std::move(outcome);
    // The plan stays empty, which documentPlanJsonLine() reads as the cue for the ordinary error
    // line.
    if (out.outcome->failed())
        return out;
    // First the file as it is: what cannot be evaluated is told exactly as without the planner.
    try {
        const planner::DocumentRuleSet ruleSet(*out.outcome->load.document);
        out.plan = planner::makePlan(ruleSet, open, target);
        out.regelwerk = ruleSet.regelwerk();
        out.thresholdTotal = ruleSet.thresholdTotal(target);
    } catch (const base::TextFailure &f) {
        // The result has to go, since documentText() and documentJsonLine() choose by it and would
        // otherwise print a success and hide these errors. The failure text is split so that each
        // of its lines becomes an error of its own.
        out.outcome->result.reset();
        out.outcome->load.errors = base::split(f.utf8(), '\n');
    }
    return out;
}

DocumentPlan planDocument(string_view bytes, string_view target, string_view open)
{
    const PlanningOptions options = planningOptions(target, open);
    // With option errors the bytes are not examined at all. `outcome` is then empty, as it is for
    // bytes that are no document; only `options.errors` tells the two cases apart.
    const std::optional<Rules> rules = options.errors.empty() ? documentRules(bytes) : std::nullopt;
    if (!rules) {
        DocumentPlan out;
        out.options = options;
        return out;
    }
    return planDocument(bytes, *rules, options.target, options.open);
}

Checked<string> documentPlanJsonLine(string_view bytes, string_view fileName, string_view target, string_view open)
{
    Checked<string> answer;
    const DocumentPlan p = planDocument(bytes, target, open);
    // The order matters: bad options also leave `outcome` empty, so they must be asked first. They
    // alone fill `errors`; a file that is no document or cannot be evaluated still gives a JSON
    // line as the value.
    if (!p.options.errors.empty())
        answer.errors = p.options.errors;
    else if (!p.outcome)
        answer.value = evaluationJsonLine(bytes, fileName);
    else if (p.plan)
        answer.value = planJsonLine(fileName, p.regelwerk, *p.plan, p.options.open, p.options.target);
    else
        answer.value = documentJsonLine(fileName, *p.outcome);
    return answer;
}

// --- the conversion ---

std::optional<Rules> rulesFromKey(string_view key)
{
    // Either step can end in none: the key is unknown, or rulesOf() has no table for the rule set
    // it names.
    const std::optional<base::RuleSet> ruleSet = base::ruleSetFromKey(key);
    return ruleSet ? rulesOf(*ruleSet) : std::nullopt;
}

Checked<Rules> conversionTarget(string_view key)
{
    Checked<Rules> out;
    out.value = rulesFromKey(key);
    if (!out.value)
        out.errors.push_back("--umwandeln: unbekanntes Ziel " + string(key) + " (mss2014 oder mss2027)");
    return out;
}

Conversion convertDocument(string_view bytes, Rules target)
{
    Conversion out;
    const LoadResult load = loadDocument(bytes);
    // Asks for a document, not a valid load: one with input errors is converted all the same and
    // marked by `inputErrors`.
    if (!load.document) {
        out.errors = load.errors;
        return out;
    }
    // Every entry stays; only the rules change, and with them perhaps the result.
    const Document converted = convert(*load.document, target);
    out.bytes = toJson(converted);
    out.inputErrors = !load.errors.empty();
    out.from = load.document->rules;
    // Both results are set or neither, so a comparison of `before` and `after` has to allow for
    // their absence.
    if (load.valid()) {
        out.before = evaluate(*load.document);
        out.after = evaluate(converted);
    }
    return out;
}

Conversion convertDocument(string_view bytes, string_view target)
{
    Checked<Rules> rules = conversionTarget(target);
    if (rules.value)
        return convertDocument(bytes, *rules.value);
    Conversion out;
    out.errors = std::move(rules.errors);
    return out;
}

string conversionSummary(const Result &r)
{
    // A total of 500 with note 2,3 reads "500 Punkte, Note 2,3", the same total without a note
    // "500 Punkte, nicht bestanden", and no total just "nicht bestanden".
    return r.total ? std::to_string(*r.total) + " Punkte" + (r.note ? ", Note " + *r.note : string(", nicht bestanden"))
                   : string("nicht bestanden");
}

// --- the report ---

Checked<string> documentHtmlReport(string_view bytes)
{
    Checked<string> out;
    const std::optional<Rules> rules = documentRules(bytes);
    if (!rules) {
        out.errors.push_back(notADocumentText());
        return out;
    }
    const DocumentOutcome outcome = evaluateDocument(bytes, *rules);
    // A claimed format alone is not enough, since the page needs both document and result; the
    // individual load errors are not passed on here.
    if (!outcome.result) {
        out.errors.push_back("die Datei enthält Eingabefehler.");
        return out;
    }
    out.value = htmlReport(*outcome.load.document, *outcome.result);
    return out;
}

} // namespace zensoria::batch
