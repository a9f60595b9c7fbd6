// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Data files for the tests of zensoria-auswertung, written by the program's
// own writer from sheets set up through its own operations.

#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/storage/DataFile.h"

#include <QFileInfo>
#include <QString>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::testing {

// A sheet of one combination, filled the way a user fills it.
class SheetBuilder {
public:
    explicit SheetBuilder(int kombination) : m_dialogs(false), m_sheet(m_dialogs)
    {
        m_sheet.setChecked(u"NautoAus"_s, true);
        m_sheet.setText(u"EKN"_s, QString::number(kombination));
        mss840::Pnummer(m_sheet);
    }
    SheetBuilder &row(const char16_t *prefix, std::array<int, 4> points)
    {
        for (int s = 1; s <= 4; ++s)
            m_sheet.setText(mss840::cellName(prefix, s), QString::number(points[s - 1]));
        return *this;
    }
    SheetBuilder &set(const QString &field, int points)
    {
        m_sheet.setText(field, QString::number(points));
        return *this;
    }
    SheetBuilder &check(const QString &button)
    {
        m_sheet.setChecked(button, true);
        return *this;
    }
    bool saveTo(const QString &path)
    {
        m_sheet.setText(u"EADD"_s, path);
        return mss840::Pspeichern(m_sheet).written() && QFileInfo(path).size() == 424;
    }

private:
    ScriptedDialogs m_dialogs;
    mss840::Notenblatt m_sheet;
};

// Combination 1 (Leistungskurse Fremdsprache, Mathe, Deutsch; oral subject
// Gemeinschaftskunde, fixed by the combination) with Deutsch abgestuft:
// Leistungskurse 60 + 60 + 16 = 136, examinations 4 x 50 = 200, and the
// Grundkurs rows whose best choice brings in 211 points.
inline SheetBuilder &passingSheet(SheetBuilder &&b)
{
    return b.row(u"ELK1", {10, 10, 10, 10})
        .row(u"ELK2", {10, 10, 10, 10})
        .row(u"ELK3", {8, 7, 9, 10})
        .row(u"EGK1", {10, 10, 10, 10})
        .row(u"EGK2", {6, 4, 7, 8})
        .row(u"EGK3", {12, 13, 11, 9})
        .row(u"EGK4", {15, 15, 15, 15})
        .row(u"EGK5", {3, 5, 6, 2})
        .row(u"EGK6", {9, 9, 9, 9})
        .row(u"EWK1", {11, 11, 11, 11})
        .row(u"EWK2", {7, 6, 5, 4})
        .set(u"EALK1"_s, 10)
        .set(u"EALK2"_s, 10)
        .set(u"EALK3"_s, 10)
        .set(u"EAGK4"_s, 10)
        .check(u"RBLK3"_s);
}

} // namespace zensoria::testing
