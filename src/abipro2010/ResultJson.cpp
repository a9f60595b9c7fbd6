// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/ResultJson.h"

#include "base/Json.h"

namespace zensoria::abipro2010 {

namespace {

using base::jsonBool;
using base::jsonIntOrNull;
using base::JsonObject;
using base::jsonString;
using base::jsonStringList;
using base::jsonStringOrNull;

// Builds the JSON text of an evaluation from the inside out: each helper returns a finished JSON
// value, which the next level adds to its object as it is. Text must therefore pass through
// jsonString or name() before it is added. resultJson() and errorJson() make the whole result, or
// just its members without braces, and documentJsonLine() puts those members behind the file name
// and the rules to form one line per document.
std::string number(int n)
{
    return std::to_string(n);
}

std::string facharbeitJson(const std::optional<FacharbeitSelection> &fa)
{
    if (!fa)
        return std::string("null");
    return JsonObject()
        .add("fach", jsonString(fa->fach))
        .add("punkte", number(fa->punkte))
        .add("eingebracht", jsonBool(fa->broughtIn))
        .add("plaetze", number(fa->places))
        .done();
}

// "eingebracht" holds one boolean per semester in semester order, so a reader can match them by
// position.
std::string subjectsJson(const Selection &s)
{
    std::string out = "[";
    for (std::size_t i = 0; i < s.subjects.size(); ++i) {
        const SubjectSelection &row = s.subjects[i];
        std::string in = "[";
        for (int h = 0; h < kSemesterCount; ++h)
            in.append(h ? "," : "").append(jsonBool(row.broughtIn[size_t(h)]));
        out.append(i ? "," : "");
        out += JsonObject()
                   .add("name", jsonString(row.name))
                   .add("gewicht", number(row.weight))
                   .add("eingebracht", in + ']')
                   .add("summe_gewichtet", number(row.weightedSum))
                   .done();
    }
    return out + ']';
}

// An empty name stands for a duty without a subject and is written as null instead of "".
std::string name(const std::string &text)
{
    return text.empty() ? std::string("null") : jsonString(text);
}

std::string dutiesJson(const DutySubjects &d)
{
    return JsonObject()
        .add("a", name(d.deutsch))
        .add("b", name(d.fremdsprache))
        .add("c", name(d.mathematik))
        .add("d", name(d.naturwissenschaft))
        .add("e", name(d.gesellschaftswissenschaft))
        .add("f", name(d.secondSubject))
        .add("g", name(d.kunst))
        .done();
}

// The members a selection gives to "block1" and to "ersatzauswertung".
void addSelection(JsonObject &o, const std::optional<Selection> &s)
{
    // All seven members are written even without a selection, as null or as an empty list, so that
    // a reader finds the same keys either way.
    o.add("P", s ? number(s->p) : std::string("null"))
        .add("EI", s ? number(s->ei) : std::string("null"))
        .add("doppelt_gewertet", s ? jsonStringList(s->doubled) : std::string("[]"))
        .add("faecher", s ? subjectsJson(*s) : std::string("[]"))
        .add("kurse", s ? number(s->courses) : std::string("null"))
        .add("unterkurse", s ? number(s->underCourses) : std::string("null"))
        .add("facharbeit", s ? facharbeitJson(s->facharbeit) : std::string("null"));
}

std::string blockOneJson(const BlockOne &b)
{
    JsonObject o;
    addSelection(o, b.selection);
    o.add("pflichtrollen", b.selection ? dutiesJson(b.selection->duties) : std::string("null"))
        .add("bestanden", jsonBool(b.passed))
        .add("gruende", jsonStringList(b.reasons));
    // Unlike the members above, this one is left out altogether when there is no such selection.
    if (b.withoutUnderLimit) {
        JsonObject e;
        addSelection(e, b.withoutUnderLimit);
        o.add("ersatzauswertung", e.done());
    }
    return o.done();
}

// The quotes are part of the returned text, because it goes into the object as a finished JSON
// value.
std::string typeKey(Component::Type t)
{
    switch (t) {
    case Component::Type::Schriftlich:
        return std::string("\"schriftlich\"");
    case Component::Type::Muendlich:
        return std::string("\"muendlich\"");
    default:
        return std::string("\"bll\"");
    }
}

// Absent written or oral results become null, which keeps them apart from 0 points.
std::string blockTwoJson(const BlockTwo &b)
{
    std::string list = "[";
    for (std::size_t i = 0; i < b.components.size(); ++i) {
        const Component &c = b.components[i];
        list.append(i ? "," : "");
        list += JsonObject()
                    .add("fach", jsonString(c.fach))
                    .add("art", typeKey(c.type))
                    .add("schriftlich", jsonIntOrNull(c.written))
                    .add("muendlich", jsonIntOrNull(c.oral))
                    .add("faktor", number(c.factor))
                    .add("ungerundet", jsonString(c.unrounded))
                    .add("gewichtet", number(c.weighted))
                    .done();
    }
    list += ']';
    return JsonObject()
        .add("pruefungskomponenten", number(b.componentCount))
        .add("faktor", number(b.factor))
        .add("komponenten", list)
        .add("EII", number(b.eii))
        .add("bestanden", jsonBool(b.passed))
        .add("gruende", jsonStringList(b.reasons))
        .done();
}

} // namespace

// With `membersOnly` the braces are missing, so that the caller can set the members beside its own
// in a single object.
std::string errorJson(Rules rules, const Texts &errors, bool membersOnly)
{
    JsonObject o;
    o.add("format", jsonString(resultFormatName(rules)))
        .add("version", std::string("1"))
        .add("fehler", jsonStringList(errors));
    return membersOnly ? o.members() : o.done();
}

// Input errors take the place of the whole result: no block, total or grade is written then, only
// the members of errorJson().
std::string resultJson(const Result &r, bool membersOnly)
{
    if (!r.errors.empty())
        return errorJson(r.rules, r.errors, membersOnly);
    JsonObject o;
    o.add("format", jsonString(resultFormatName(r.rules)))
        .add("version", std::string("1"))
        .add("block1", blockOneJson(r.blockOne))
        .add("block2", blockTwoJson(r.blockTwo))
        .add("gesamt", jsonIntOrNull(r.total))
        .add("note", jsonStringOrNull(r.note))
        .add("bestanden", jsonBool(r.passed))
        .add("gruende", jsonStringList(r.reasons));
    return membersOnly ? o.members() : o.done();
}

// When `result` is given, `errors` is not used and the members follow the result's own rules,
// while "regelwerk" comes from `rules`; the two should agree. A result that holds input errors
// still gives the error form. The closing newline makes each document one line of output.
std::string documentJsonLine(std::string_view file, Rules rules, const Texts &errors, const Result *result)
{
    const std::string members = result ? resultJson(*result, true) : errorJson(rules, errors, true);
    return "{\"datei\":" + jsonString(file) + ",\"regelwerk\":" + jsonString(rulesKey(rules)) + ',' + members + "}\n";
}

std::string notADocumentText()
{
    return "kein Dokument der heutigen Regeln („zensoria-mss2014“ oder „zensoria-mss2027“); Datendateien der 840 "
           "Punkte wertet zensoria-auswertung aus";
}

// Carries neither "regelwerk" nor "format", and "fehler" is a single text here, not a list as in
// errorJson().
std::string notADocumentJsonLine(std::string_view file)
{
    return "{\"datei\":" + jsonString(file) + ",\"fehler\":" + jsonString(notADocumentText()) + "}\n";
}

} // namespace zensoria::abipro2010
