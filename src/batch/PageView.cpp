// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/PageView.h"

#include "abipro2010/CourseReasons.h"
#include "abipro2010/ExtraOral.h"
#include "abipro2010/ResultPanel.h"
#include "base/Json.h"
#include "batch/DocumentLines.h"
#include "batch/DocumentViews.h"
#include "planner/OpenGroup.h"

namespace zensoria::batch {

using namespace abipro2010;
using std::string;
using std::string_view;

namespace {

// Puts together the JSON the page works from, by appending to a string the parts that other
// functions compute. pageViewJson first has the bytes classified; for bytes that are no document
// it answers with the message saying so and empty parts. Otherwise it evaluates once and passes
// that one outcome to the explanation, the result panel, the Block II components, the plan and the
// additional oral examination. pageLabelsJson needs no document and gives the captions for the
// inputs. Nothing is kept between calls.
string panelJson(const ResultPanel &panel)
{
    const auto stringOrNull = [](const string &text) {
        return base::jsonStringOrNull(text.empty() ? std::nullopt : std::optional<string>(text));
    };
    string out = "{\"werte\":" + base::jsonStringList({panel.values.begin(), panel.values.end()});
    out += ",\"kopf\":" + stringOrNull(panel.heading) + ",\"punkte\":" + base::jsonStringList(panel.items);
    out += ",\"erfuellt\":" + stringOrNull(panel.allMet) + ",\"facharbeit\":" + stringOrNull(panel.facharbeit);
    return out + '}';
}

// A null result, as for a document that could not be evaluated, gives the empty list.
string componentsJson(const Result *result)
{
    string out = "[";
    if (result) {
        for (const Component &c : result->blockTwo.components) {
            // Before the first component out holds just the opening bracket, so a size above 1
            // means that one has been written.
            if (out.size() > 1)
                out += ',';
            out += "{\"fach\":" + base::jsonString(c.fach) + ",\"ergebnis\":" + base::jsonString(componentResults(c))
                + ",\"faktor\":" + std::to_string(c.factor) + ",\"ungerundet\":" + base::jsonString(c.unrounded)
                + ",\"gewichtet\":" + std::to_string(c.weighted) + ",\"zeile\":" + base::jsonString(componentLine(c))
                + '}';
        }
    }
    return out + ']';
}

// What the window's panel of the additional oral examination shows beside
// the rows: the result without it, each subject's sentence (or the text that
// stands when no subject can take one) and the line of the chart: the total
// to beat, or without one the least total of a pass.
string extraOralViewJson(const ExtraOral &extra)
{
    constexpr int kLeastPassingTotal = 300;
    std::vector<string> sentences;
    for (const ExtraOralSubject &s : extra.subjects)
        sentences.push_back(extraOralSentence(extra, s));
    string out = "{\"ohne\":" + base::jsonString(extraOralWithoutText(extra.ohne));
    out += ",\"saetze\":" + base::jsonStringList(sentences) + ",\"keines\":";
    out += extra.subjects.empty() ? base::jsonString(extraOralNoneText()) : string("null");
    out += ",\"besser\":[";
    for (const ExtraOralSubject &s : extra.subjects) {
        // The last character is the opening bracket only before the first subject, since each
        // finished one ends in a closing bracket. Two subjects thus give [[...],[...]].
        out += out.back() == '[' ? "[" : ",[";
        // The comma depends on the row's points, not on its position: the rows have to begin with
        // the one for 0 points, and no other may have 0. Rows for 0, 1 and 2 give three values
        // with two commas.
        for (const ExtraOralRow &row : s.rows)
            out += string(row.points > 0 ? "," : "") + base::jsonBool(row.better);
        out += ']';
    }
    // The number and its name below hang on the same test and must change together: a total of 518
    // gives 518 with "ohne zusätzliche Prüfung", no total gives 300 with "bestehen".
    out += "],\"schwelle\":" + std::to_string(extra.ohne.total.value_or(kLeastPassingTotal));
    out += ",\"schwellentext\":" + base::jsonString(extra.ohne.total ? "ohne zusätzliche Prüfung" : "bestehen");
    return out + '}';
}

// The planner's part: the line, its error, and what the panel shows beside it.
void appendPlan(string &out, const DocumentOutcome &outcome, const PageRequest &request)
{
    // Each way out of this function writes all three keys, so the page can tell the cases apart by
    // which of them is null.
    if (!outcome.result || request.open.empty()) {
        out += ",\"plan\":null,\"planfehler\":null,\"planansicht\":null";
        return;
    }
    const PlanningOptions options = planningOptions(request.target, request.open);
    if (!options.errors.empty()) {
        // Only the first error is shown, and planning is not tried with options that did not pass
        // the check.
        out += ",\"plan\":null,\"planfehler\":" + base::jsonString(options.errors.front()) + ",\"planansicht\":null";
        return;
    }
    // planDocument takes the outcome by value, so the caller's own stays unchanged for the parts
    // that follow the plan.
    const DocumentPlan p = planDocument(outcome, options.target, options.open);
    if (!p.plan) {
        // Uses the outcome that came back, not the one passed in: the reason why there is no plan
        // is among the errors of the returned one.
        out += ",\"plan\":" + documentJsonLine(request.fileName, *p.outcome)
            + ",\"planfehler\":null,\"planansicht\":{\"fehler\":" + base::jsonStringList(p.outcome->load.errors) + '}';
        return;
    }
    out += ",\"plan\":" + planJsonLine(request.fileName, p.regelwerk, *p.plan, options.open, options.target);
    out += ",\"planfehler\":null,\"planansicht\":{\"satz\":"
        + base::jsonString(planner::planSentence(*p.plan, options.open, options.target))
        + ",\"schwelle\":" + std::to_string(p.thresholdTotal) + ",\"erreicht\":[";
    // As with the rows of the oral examination, the row for 0 points has to come first, because it
    // alone gets no comma.
    for (const planner::PlanRow &row : p.plan->rows)
        out += string(row.points > 0 ? "," : "") + base::jsonBool(row.reached);
    out += "]}";
}

} // namespace

string pageViewJson(string_view bytes, const PageRequest &request)
{
    const std::optional<Rules> rules = documentRules(bytes);
    if (!rules) {
        // No document of today's rules: what the separate functions say of it.
        Result none;
        // The panel is built from a Result, so the message goes in as its only error, with no
        // subject names and no Facharbeit sentence.
        none.errors = {notADocumentText()};
        string out = "{\"ergebnis\":" + evaluationJsonLine(bytes, request.fileName)
            + ",\"erklaerung\":" + explanationJson(bytes) + ",\"anzeige\":" + panelJson(resultPanel(none, {}, {}))
            + ",\"pruefungen\":[],\"plan\":null,\"planfehler\":null,\"planansicht\":null,\"zusatz\":";
        return out + (request.extraOral ? evaluationJsonLine(bytes, request.fileName) : string("null")) + '}';
    }
    const DocumentOutcome outcome = evaluateDocument(bytes, *rules);
    // Gathered once, for both the explanation and the panel, and also when the document was
    // refused, so that errors can name their subject.
    const std::vector<string> names = subjectNamesOf(bytes, outcome);
    string out = "{\"ergebnis\":" + documentJsonLine(request.fileName, outcome);
    out += ",\"erklaerung\":" + explanationJson(true, outcome, names);

    Result shown;
    if (outcome.result) {
        shown = *outcome.result;
    } else {
        // Without a result the panel still needs one to draw from: an empty Result gets the rules
        // and the load errors, and the panel is made from these instead of points.
        shown.rules = outcome.rules;
        shown.errors = outcome.load.errors;
    }
    // A result exists only for a file that loaded without errors, so the document may be
    // dereferenced once the result has been tested.
    const string facharbeit = outcome.result ? facharbeitReason(*outcome.load.document, *outcome.result) : string();
    out += ",\"anzeige\":" + panelJson(resultPanel(shown, names, facharbeit));
    out += ",\"pruefungen\":" + componentsJson(outcome.result ? &*outcome.result : nullptr);
    appendPlan(out, outcome, request);
    out += ",\"zusatz\":";
    if (!request.extraOral) {
        out += "null,\"zusatzansicht\":null";
    } else if (outcome.failed()) {
        // The additional examination builds on a result; without one, the line already given under
        // "ergebnis" is repeated here.
        out += documentJsonLine(request.fileName, outcome) + ",\"zusatzansicht\":null";
    } else {
        // Both dereferences rely on the branch above having taken every outcome without a result.
        const ExtraOral extra = extraOral(*outcome.load.document, *outcome.result);
        out += extraOralJsonLine(request.fileName, outcome.rules, extra);
        out += ",\"zusatzansicht\":" + extraOralViewJson(extra);
    }
    return out + '}';
}

string pageLabelsJson()
{
    string out = "{\"arten\":[";
    // Each pair ends in a closing bracket, so an opening one at the end of out marks the first
    // pair, which gets no comma.
    for (const auto &[key, caption] : kindCaptions())
        out += string(out.back() == '[' ? "" : ",") + base::jsonStringList({key, caption});
    out += "],\"ziele\":" + base::jsonStringList(planner::validTargetTexts()) + ",\"gruppen\":[";
    for (const planner::OpenGroup group : planner::kAllGroups)
        out += string(out.back() == '[' ? "" : ",")
            + base::jsonStringList({planner::groupKey(group), planner::groupCaption(group)});
    // Begin and end come from two separate calls and form a range only if both calls refer to the
    // same container; the column captions below need the same.
    out += "],\"zeilen\":" + base::jsonStringList({resultLineCaptions().begin(), resultLineCaptions().end()});
    out += ",\"pruefungsspalten\":"
        + base::jsonStringList({componentColumnCaptions().begin(), componentColumnCaptions().end()});
    return out + '}';
}

} // namespace zensoria::batch
