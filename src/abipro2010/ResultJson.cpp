// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/ResultJson.h"

#include "abipro2010/JsonWriter.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::abipro2010 {

namespace {

QByteArray facharbeitJson(const std::optional<FacharbeitSelection> &fa)
{
    if (!fa)
        return QByteArrayLiteral("null");
    return JsonObject()
        .add("fach", jsonString(fa->fach))
        .add("punkte", QByteArray::number(fa->punkte))
        .add("eingebracht", jsonBool(fa->broughtIn))
        .add("plaetze", QByteArray::number(fa->places))
        .done();
}

QByteArray subjectsJson(const Selection &s)
{
    QByteArray out = "[";
    for (qsizetype i = 0; i < s.subjects.size(); ++i) {
        const SubjectSelection &row = s.subjects.at(i);
        QByteArray in = "[";
        for (int h = 0; h < kSemesterCount; ++h)
            in += (h ? "," : "") + jsonBool(row.broughtIn[size_t(h)]);
        out += (i ? "," : "")
            + JsonObject()
                  .add("name", jsonString(row.name))
                  .add("gewicht", QByteArray::number(row.weight))
                  .add("eingebracht", in + ']')
                  .add("summe_gewichtet", QByteArray::number(row.weightedSum))
                  .done();
    }
    return out + ']';
}

QByteArray name(const QString &text)
{
    return text.isEmpty() ? QByteArrayLiteral("null") : jsonString(text);
}

QByteArray dutiesJson(const DutySubjects &d)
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
    o.add("P", s ? QByteArray::number(s->p) : QByteArrayLiteral("null"))
        .add("EI", s ? QByteArray::number(s->ei) : QByteArrayLiteral("null"))
        .add("doppelt_gewertet", s ? jsonStringList(s->doubled) : QByteArrayLiteral("[]"))
        .add("faecher", s ? subjectsJson(*s) : QByteArrayLiteral("[]"))
        .add("kurse", s ? QByteArray::number(s->courses) : QByteArrayLiteral("null"))
        .add("unterkurse", s ? QByteArray::number(s->underCourses) : QByteArrayLiteral("null"))
        .add("facharbeit", s ? facharbeitJson(s->facharbeit) : QByteArrayLiteral("null"));
}

QByteArray blockOneJson(const BlockOne &b)
{
    JsonObject o;
    addSelection(o, b.selection);
    o.add("pflichtrollen", b.selection ? dutiesJson(b.selection->duties) : QByteArrayLiteral("null"))
        .add("bestanden", jsonBool(b.passed))
        .add("gruende", jsonStringList(b.reasons));
    if (b.withoutUnderLimit) {
        JsonObject e;
        addSelection(e, b.withoutUnderLimit);
        o.add("ersatzauswertung", e.done());
    }
    return o.done();
}

QByteArray typeKey(Component::Type t)
{
    switch (t) {
    case Component::Type::Schriftlich:
        return QByteArrayLiteral("\"schriftlich\"");
    case Component::Type::Muendlich:
        return QByteArrayLiteral("\"muendlich\"");
    default:
        return QByteArrayLiteral("\"bll\"");
    }
}

QByteArray blockTwoJson(const BlockTwo &b)
{
    QByteArray list = "[";
    for (qsizetype i = 0; i < b.components.size(); ++i) {
        const Component &c = b.components.at(i);
        list += (i ? "," : "")
            + JsonObject()
                  .add("fach", jsonString(c.fach))
                  .add("art", typeKey(c.type))
                  .add("schriftlich", jsonIntOrNull(c.written))
                  .add("muendlich", jsonIntOrNull(c.oral))
                  .add("faktor", QByteArray::number(c.factor))
                  .add("ungerundet", jsonString(c.unrounded))
                  .add("gewichtet", QByteArray::number(c.weighted))
                  .done();
    }
    list += ']';
    return JsonObject()
        .add("pruefungskomponenten", QByteArray::number(b.componentCount))
        .add("faktor", QByteArray::number(b.factor))
        .add("komponenten", list)
        .add("EII", QByteArray::number(b.eii))
        .add("bestanden", jsonBool(b.passed))
        .add("gruende", jsonStringList(b.reasons))
        .done();
}

} // namespace

QByteArray errorJson(Rules rules, const QStringList &errors, bool membersOnly)
{
    JsonObject o;
    o.add("format", jsonString(resultFormatName(rules))).add("version", "1").add("fehler", jsonStringList(errors));
    return membersOnly ? o.members() : o.done();
}

QByteArray resultJson(const Result &r, bool membersOnly)
{
    if (!r.errors.isEmpty())
        return errorJson(r.rules, r.errors, membersOnly);
    JsonObject o;
    o.add("format", jsonString(resultFormatName(r.rules)))
        .add("version", "1")
        .add("block1", blockOneJson(r.blockOne))
        .add("block2", blockTwoJson(r.blockTwo))
        .add("gesamt", jsonIntOrNull(r.total))
        .add("note", jsonStringOrNull(r.note))
        .add("bestanden", jsonBool(r.passed))
        .add("gruende", jsonStringList(r.reasons));
    return membersOnly ? o.members() : o.done();
}

} // namespace zensoria::abipro2010
