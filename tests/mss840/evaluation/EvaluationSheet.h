// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A grade sheet for the evaluation tests, set up only through the sheet's own
// operations: the combination through EKN and "Auswählen", choices by
// checking buttons, points by writing the cells, names by menu picks.

#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/sheet/SubjectMenus.h"

#include <QList>
#include <QStringList>
#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840::test {

struct EvaluationSheet {
    ScriptedDialogs dialogs;
    Notenblatt sheet{dialogs};

    explicit EvaluationSheet(int kombination)
    {
        // No question about resetting the points.
        sheet.setChecked(u"NautoAus"_s, true);
        sheet.setText(u"EKN"_s, QString::number(kombination));
        Pnummer(sheet);
        dialogs.clear();
    }

    // Four semesters of a row, or three for the Leistungskurse' first three.
    void row(const char16_t *prefix, int n, std::initializer_list<int> points)
    {
        int semester = 1;
        for (int p : points)
            sheet.setText(cellName(composed(prefix, n), semester++), QString::number(p));
    }
    void allCells(int p)
    {
        for (const char16_t *r : kRows)
            for (int s = 1; s <= 4; ++s)
                sheet.setText(cellName(r, s), QString::number(p));
    }
    void set(const QString &name, int p) { sheet.setText(name, QString::number(p)); }
    void abgestuft(int n) { sheet.setChecked(composed(u"RBLK", n), true); }
    void oral(int n) { sheet.setChecked(composed(u"RBGK", n), true); }
    void pick(const QString &menu, int item, const QString &target) { pickMenuItem(sheet, menu, item, target); }

    QStringList boldCells() const
    {
        QStringList out;
        for (const char16_t *r : kRows)
            for (int s = 1; s <= 4; ++s)
                if (const QString c = cellName(r, s); sheet.field(c).bold)
                    out.append(c);
        return out;
    }
    QStringList boldCellsOf(const QString &rowPrefix) const
    {
        QStringList out;
        for (int s = 1; s <= 4; ++s)
            if (sheet.bold(cellName(rowPrefix, s)))
                out.append(cellName(rowPrefix, s));
        return out;
    }

    // Everything a user can see of every field, for before/after comparisons.
    QStringList snapshot() const
    {
        QStringList out;
        for (const Field &f : sheet.fields())
            out.append(
                u"%1|%2|%3|%4|%5|%6"_s.arg(f.name, f.text).arg(f.shown).arg(f.checked).arg(f.bold).arg(int(f.colour)));
        return out;
    }
};

} // namespace zensoria::mss840::test
