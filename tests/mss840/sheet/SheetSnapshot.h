// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for the sheet tests: a copy of the whole sheet and the list of what
// differs from it, so a test can say exactly which fields an operation may touch.

#include "mss840/sheet/Notenblatt.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840::test {

struct SheetSnapshot {
    std::vector<Field> fields;
    int kombinationsnummer = 0;

    explicit SheetSnapshot(const Notenblatt &sheet)
        : fields(sheet.fields()), kombinationsnummer(sheet.kombinationsnummer())
    {
    }

    // Every attribute that differs between this copy and the sheet now, as
    // "Field.attribute" ("EGK1_11_2.text", "RBLK2.checked", ...).
    QSet<QString> diff(const Notenblatt &sheet) const
    {
        QSet<QString> out;
        const std::vector<Field> &now = sheet.fields();
        if (now.size() != fields.size()) {
            out.insert(u"<field count>"_s);
            return out;
        }
        for (size_t i = 0; i < now.size(); ++i) {
            const Field &a = fields[i];
            const Field &b = now[i];
            const auto note = [&](const char *attr, bool differs) {
                if (differs)
                    out.insert(a.name + u'.' + QLatin1String(attr));
            };
            note("name", a.name != b.name);
            note("kind", a.kind != b.kind);
            note("text", a.text != b.text);
            note("shown", a.shown != b.shown);
            note("checked", a.checked != b.checked);
            note("enabled", a.enabled != b.enabled);
            note("bold", a.bold != b.bold);
            note("readOnly", a.readOnly != b.readOnly);
            note("colour", a.colour != b.colour);
            note("menu", a.menu != b.menu);
            note("group", a.group != b.group);
            note("rule", a.rule != b.rule);
            note("line", a.line != b.line);
        }
        if (kombinationsnummer != sheet.kombinationsnummer())
            out.insert(u"Kombinationsnummer"_s);
        return out;
    }
};

// The diff entries that are not in `allowed`, sorted for a readable failure.
inline QStringList outside(const QSet<QString> &diff, const QSet<QString> &allowed)
{
    QStringList out = (diff - allowed).values();
    out.sort();
    return out;
}

inline QStringList sorted(const QSet<QString> &set)
{
    QStringList out = set.values();
    out.sort();
    return out;
}

// The 44 point cells in row order, semesters in order, spelled out here
// rather than taken from the sheet so that a wrong name in the sheet shows.
inline QStringList pointCells()
{
    QStringList out;
    const QStringList rows = {u"ELK1"_s, u"ELK2"_s, u"ELK3"_s, u"EGK1"_s, u"EGK2"_s, u"EGK3"_s, u"EGK4"_s, u"EGK5"_s,
        u"EGK6"_s, u"EWK1"_s, u"EWK2"_s};
    const QStringList semesters = {u"_11_2"_s, u"_12_1"_s, u"_12_2"_s, u"_13"_s};
    for (const QString &r : rows)
        for (const QString &s : semesters)
            out.append(r + s);
    return out;
}

// The 32 cells of the Grundkurs and Wahlkurs rows, which carry the bold flag.
inline QStringList boldCells()
{
    return pointCells().mid(12);
}

inline QStringList examinationCells()
{
    return {u"EALK1"_s, u"EALK2"_s, u"EALK3"_s, u"EAGK4"_s, u"EBLL"_s};
}

// The point cells followed by the examination cells: the 49 cells that run Change.
inline QStringList allCells()
{
    return pointCells() + examinationCells();
}

// The result indicators that pAuswahlZuruecksetzen hides.
inline QStringList resultIndicators()
{
    return {u"LLKqu"_s, u"LLKqup"_s, u"LLkqumax"_s, u"Lbest"_s, u"Ldurch"_s, u"LGKqua"_s, u"LGKp"_s, u"Label1"_s,
        u"LGKqub"_s, u"Lgrbest"_s, u"Lgrdurch"_s, u"Lpr"_s, u"Lprp"_s, u"Lprq"_s, u"Lprbe"_s, u"Lprdurch"_s,
        u"Lprdurch2"_s, u"LBLL"_s, u"Ldurchschnitt"_s, u"Ldurchschnittp"_s};
}

inline QSet<QString> attrs(const QStringList &names, const char *attr)
{
    QSet<QString> out;
    for (const QString &n : names)
        out.insert(n + u'.' + QLatin1String(attr));
    return out;
}

// Records the texts a field shows to an observer of fieldChanged, in order.
class TextRecorder : public QObject {
public:
    TextRecorder(Notenblatt &sheet, QString field) : m_sheet(sheet), m_field(std::move(field))
    {
        connect(&sheet, &Notenblatt::fieldChanged, this, [this](const QString &name) {
            if (name == m_field)
                texts.append(m_sheet.text(name));
        });
    }
    QStringList texts;

private:
    Notenblatt &m_sheet;
    QString m_field;
};

// Records the names of all changed fields, in order.
class ChangeRecorder : public QObject {
public:
    explicit ChangeRecorder(Notenblatt &sheet)
    {
        connect(&sheet, &Notenblatt::fieldChanged, this, [this](const QString &name) { names.append(name); });
    }
    QStringList names;
};

// Writes down every change an observer sees, as "FIELD.attribute=value", by
// comparing the notified field with the copy seen before.
class StepRecorder : public QObject {
public:
    explicit StepRecorder(Notenblatt &sheet) : m_sheet(sheet)
    {
        for (const Field &f : sheet.fields())
            m_seen.insert(f.name, f);
        connect(&sheet, &Notenblatt::fieldChanged, this, [this](const QString &name) {
            const Field &now = m_sheet.field(name);
            Field &was = m_seen[name];
            const auto note = [&](const char *attr, bool differs, const QString &value) {
                if (differs)
                    steps.append(name + u'.' + QLatin1String(attr) + u'=' + value);
            };
            note("text", was.text != now.text, now.text);
            note("enabled", was.enabled != now.enabled, QString::number(int(now.enabled)));
            note("checked", was.checked != now.checked, QString::number(int(now.checked)));
            note("menu", was.menu != now.menu, now.menu);
            note("shown", was.shown != now.shown, QString::number(int(now.shown)));
            note("bold", was.bold != now.bold, QString::number(int(now.bold)));
            note("line", was.line != now.line, QString::number(now.line));
            was = now;
        });
    }
    QStringList steps;

private:
    Notenblatt &m_sheet;
    QHash<QString, Field> m_seen;
};

} // namespace zensoria::mss840::test
