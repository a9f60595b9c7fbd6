// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers shared by the storage tests: a filled sheet and a snapshot of
// every field, so a test can say "nothing changed" and show what did.

#include "base/qt/Failure.h"
#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/storage/DataFile.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840::fixture {

inline void set(Notenblatt &s, const char *name, const char *text)
{
    s.setText(QString::fromLatin1(name), QString::fromUtf8(text));
}

// Combination 8 (Fremdsprache, Mathe, Gemeinschaftskunde) refined and filled:
// every row has its own points, Leistungskurs 2 is abgestuft, Religion is the
// oral subject. "05" keeps the form in which it was typed.
inline void fill(Notenblatt &s)
{
    s.setChecked(u"NautoAus"_s, true);
    set(s, "EKN", "8");
    Pnummer(s);
    set(s, "ELK1N", "Englisch");
    set(s, "EGK2", "Physik");
    set(s, "EWK1", "Informatik");
    const char *points[11][4] = {{"11", "12", "13", "14"}, {"8", "9", "10", "7"}, {"5", "6", "4", "3"},
        {"10", "10", "11", "12"}, {"9", "8", "7", "6"}, {"15", "14", "13", "12"}, {"05", "5", "5", "5"},
        {"1", "2", "3", "4"}, {"0", "0", "0", "1"}, {"13", "13", "13", "13"}, {"2", "2", "2", "2"}};
    for (int r = 0; r < 11; ++r)
        for (int sem = 1; sem <= 4; ++sem)
            s.setText(cellName(kRows[size_t(r)], sem), QString::fromLatin1(points[r][sem - 1]));
    set(s, "EALK1", "12");
    set(s, "EALK2", "9");
    set(s, "EALK3", "7");
    set(s, "EAGK4", "11");
    s.setChecked(u"RBLK2"_s, true);
    s.setChecked(u"RBGK3"_s, true);
    TabbedNotebook1Change(s);
}

struct Snapshot {
    std::vector<Field> fields;
    int kombinationsnummer;
};

inline Snapshot snapshot(const Notenblatt &s)
{
    return {s.fields(), s.kombinationsnummer()};
}

// The first difference between two states, empty when there is none.
inline QString difference(const Snapshot &a, const Snapshot &b)
{
    if (a.kombinationsnummer != b.kombinationsnummer)
        return u"Kombinationsnummer %1 / %2"_s.arg(a.kombinationsnummer).arg(b.kombinationsnummer);
    for (size_t i = 0; i < a.fields.size(); ++i) {
        const Field &x = a.fields[i], &y = b.fields[i];
        if (x.text != y.text)
            return x.name + u" text \"%1\" / \"%2\""_s.arg(x.text, y.text);
        if (x.shown != y.shown || x.checked != y.checked || x.enabled != y.enabled || x.bold != y.bold
            || x.colour != y.colour || x.menu != y.menu || x.line != y.line)
            return x.name + u" flags or menu"_s;
    }
    return {};
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// What the main window does with what a save or load came to: the success
// message, the load's error box, the standard error report (here the Failure
// it would show, thrown), so that a test sees every text the user would.
inline void tell(Notenblatt &s, const SaveOutcome &outcome)
{
    if (outcome.kind == SaveOutcome::Kind::Written)
        s.dialogs().message(outcome.text);
    else if (outcome.kind == SaveOutcome::Kind::Failed)
        throw Failure(outcome.text);
}
inline void tell(Notenblatt &s, LoadOutcome outcome)
{
    if (outcome == LoadOutcome::Refused)
        showLoadRefusal(s.dialogs());
}

} // namespace zensoria::mss840::fixture
