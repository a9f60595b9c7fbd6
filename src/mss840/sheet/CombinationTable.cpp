// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/sheet/CombinationTable.h"

#include "mss840/sheet/Notenblatt.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840 {

namespace {
// Holds the 27 course combinations and sets up the sheet for the one selected. Each row stores its
// subjects as one-letter keys and its usable buttons as bit masks, built here with number n in bit
// n - 1. pKombinationSetzen turns the keys into labels with groupName, sets the buttons, copies
// the labels to the other fields that show them and finally picks each menu from the label. The
// order matters because the later steps read back text that the earlier ones wrote.
constexpr uint8_t b(int a, int b2 = 0, int c = 0, int d = 0, int e = 0)
{
    // Zero means no entry and must be caught, since it would shift by -1. b(2, 3) gives 2 + 4 = 6,
    // and b(1, 2, 3, 5, 6) gives 55.
    auto bit = [](int n) { return n ? uint8_t(1u << (n - 1)) : uint8_t(0); };
    return uint8_t(bit(a) | bit(b2) | bit(c) | bit(d) | bit(e));
}
} // namespace

// No.                     LK 1..3           GK 1..6                         LK enabled  LK checked  GK enabled       GK
// checked
const std::array<CombinationRow, 27> kCombinations = {{
    /*  1 */ {{'F', 'M', 'D'}, {'G', 'N', 'R', 'S', 'X', 'Y'}, b(1, 2, 3), 0, b(1), 1},
    /*  2 */ {{'F', 'N', 'D'}, {'G', 'M', 'R', 'S', 'X', 'Y'}, b(1, 2, 3), 0, b(1), 1},
    /*  3 */ {{'F', 'D', 'G'}, {'M', 'N', 'R', 'S', 'X', 'Y'}, b(2, 3), 0, b(1, 2), 0},
    /*  4 */ {{'F', 'F', 'M'}, {'D', 'G', 'N', 'R', 'S', 'Y'}, b(1, 2, 3), 0, b(2), 2},
    /*  5 */ {{'F', 'F', 'N'}, {'D', 'G', 'M', 'R', 'S', 'Y'}, b(1, 2, 3), 0, b(2), 2},
    /*  6 */ {{'F', 'F', 'G'}, {'D', 'M', 'N', 'R', 'S', 'Y'}, b(1, 2, 3), 0, b(2, 3), 0},
    /*  7 */ {{'F', 'M', 'N'}, {'D', 'G', 'R', 'S', 'X', 'Y'}, b(1, 2, 3), 0, b(2), 2},
    /*  8 */ {{'F', 'M', 'G'}, {'D', 'N', 'R', 'S', 'X', 'Y'}, b(1, 2, 3), 0, b(1, 2, 3, 5, 6), 0},
    /*  9 */ {{'F', 'N', 'N'}, {'D', 'G', 'M', 'R', 'S', 'Y'}, b(2, 3), 0, b(2), 2},
    /* 10 */ {{'F', 'N', 'G'}, {'D', 'M', 'R', 'S', 'X', 'Y'}, b(2, 3), 0, b(1, 2, 3, 5, 6), 0},
    /* 11 */ {{'M', 'N', 'D'}, {'F', 'G', 'R', 'S', 'X', 'Y'}, b(1, 2, 3), 0, b(2), 2},
    /* 12 */ {{'M', 'D', 'G'}, {'F', 'N', 'R', 'S', 'X', 'Y'}, b(2, 3), 0, b(1, 2, 3, 5, 6), 0},
    /* 13 */ {{'M', 'N', 'G'}, {'D', 'F', 'R', 'S', 'X', 'Y'}, b(2, 3), 0, b(1, 2), 0},
    /* 14 */ {{'N', 'N', 'D'}, {'F', 'G', 'M', 'R', 'S', 'Y'}, b(1, 2), 0, b(2), 2},
    /* 15 */ {{'N', 'D', 'G'}, {'F', 'M', 'R', 'S', 'X', 'Y'}, b(3), 0, b(1, 2, 3, 5, 6), 0},
    /* 16 */ {{'F', 'M', 'S'}, {'D', 'G', 'N', 'R', 'X', 'Y'}, b(1, 2, 3), 0, b(2), 2},
    /* 17 */ {{'F', 'M', 'R'}, {'D', 'G', 'N', 'S', 'X', 'Y'}, b(1, 2, 3), 0, b(2), 2},
    /* 18 */ {{'F', 'M', 'K'}, {'D', 'G', 'N', 'R', 'S', 'X'}, b(1, 2, 3), 0, b(2), 2},
    /* 19 */ {{'F', 'N', 'S'}, {'D', 'G', 'M', 'R', 'X', 'Y'}, b(2, 3), 0, b(2), 2},
    /* 20 */ {{'F', 'N', 'R'}, {'D', 'G', 'M', 'S', 'X', 'Y'}, b(2, 3), 0, b(2), 2},
    /* 21 */ {{'F', 'N', 'K'}, {'D', 'G', 'M', 'R', 'S', 'X'}, b(2, 3), 0, b(2), 2},
    /* 22 */ {{'M', 'D', 'S'}, {'F', 'G', 'N', 'R', 'X', 'Y'}, b(2, 3), 0, b(2), 2},
    /* 23 */ {{'M', 'D', 'R'}, {'F', 'G', 'N', 'S', 'X', 'Y'}, b(2, 3), 0, b(2), 2},
    /* 24 */ {{'M', 'D', 'K'}, {'F', 'G', 'N', 'R', 'S', 'X'}, b(2, 3), 0, b(2), 2},
    /* 25 */ {{'N', 'D', 'S'}, {'F', 'G', 'M', 'R', 'X', 'Y'}, b(3), 3, b(2), 2},
    /* 26 */ {{'N', 'D', 'R'}, {'F', 'G', 'M', 'S', 'X', 'Y'}, b(3), 3, b(2), 2},
    /* 27 */ {{'N', 'D', 'K'}, {'F', 'G', 'M', 'R', 'S', 'X'}, b(3), 3, b(2), 2},
}};

// The strings are matched in full by the menu functions below and by the Grundkurs qualification,
// so a changed spelling here has to be changed there as well. An unknown key gives a null string.
QString groupName(char key)
{
    switch (key) {
    case 'F':
        return u"Fremdsprache"_s;
    case 'M':
        return u"Mathe"_s;
    case 'D':
        return u"Deutsch"_s;
    case 'N':
        return u"Naturwissenschaft"_s;
    case 'G':
        return u"Gemeinschaftskunde"_s;
    case 'R':
        return u"Religion"_s;
    case 'S':
        return u"Sport"_s;
    case 'K':
        return u"Künstlerisches Fach"_s;
    // The Grundkurs qualification forbids zero semesters for a row with this name, so the label
    // also carries a rule.
    case 'X':
        return u"FS/NW/INF"_s;
    case 'Y':
        return u"FS/NW/INF/KF/Phi"_s;
    }
    return {};
}

// Mathe, Deutsch and Sport have no case here and fall through to PMnon.
QString menuForLeistungskurs(const QString &name)
{
    if (name == u"Fremdsprache"_s)
        return u"PMLKFremdsprache"_s;
    if (name == u"Gemeinschaftskunde"_s)
        return u"PMLKGK"_s;
    if (name == u"Naturwissenschaft"_s)
        return u"PMNaturwissen"_s;
    if (name == u"Künstlerisches Fach"_s)
        return u"PMKF"_s;
    if (name == u"Religion"_s)
        return u"PMLKReli"_s;
    return u"PMnon"_s;
}

// Differs from the Leistungskurs version in more than the menu names: Gemeinschaftskunde has no
// case and gets PMnon, while the two mixed groups have menus of their own.
QString menuForGrundkurs(const QString &name)
{
    if (name == u"Fremdsprache"_s)
        return u"PMGKFremdsprache"_s;
    if (name == u"Künstlerisches Fach"_s)
        return u"PMKF"_s;
    if (name == u"Naturwissenschaft"_s)
        return u"PMNaturwissen"_s;
    if (name == u"Religion"_s)
        return u"PMGKReli"_s;
    if (name == u"FS/NW/INF"_s)
        return u"PMFsNwInf"_s;
    if (name == u"FS/NW/INF/KF/Phi"_s)
        return u"PMFsNwInfKfPhi"_s;
    return u"PMnon"_s;
}

void pKombinationSetzen(Notenblatt &sheet)
{
    const int nr = sheet.kombinationsnummer();
    // A number outside 1 to 27 skips the table, but the copying and the menus below still run on
    // the labels already present.
    if (nr >= 1 && nr <= 27) {
        const CombinationRow &row = kCombinations[size_t(nr - 1)];
        // The three group names first, then the RBLK buttons the row doesn't keep.
        for (int n = 1; n <= 3; ++n)
            sheet.setText(field::LLKN(n), groupName(row.lk[n - 1]));
        // This loop only disables and the RBGK loop below only enables, so buttons not touched
        // keep the state they had before the call. In row 3 the mask is 6, bit 0 is clear and
        // RBLK(1) is disabled.
        for (int n = 1; n <= 3; ++n)
            if (!(row.lkEnabled & (1u << (n - 1))))
                sheet.setEnabled(field::RBLK(n), false);
        // Zero leaves the choice to the user. Rows 25 to 27 check button 3, the only one they keep
        // enabled.
        if (row.lkChecked)
            sheet.setChecked(field::RBLK(row.lkChecked), true);
        for (int n = 1; n <= 6; ++n)
            sheet.setText(field::EGK(n), groupName(row.gk[n - 1]));
        for (int n = 1; n <= 6; ++n)
            if (row.gkEnabled & (1u << (n - 1)))
                sheet.setEnabled(field::RBGK(n), true);
        // Where a row names a button here, it is also the only one in its gkEnabled mask.
        if (row.gkChecked)
            sheet.setChecked(field::RBGK(row.gkChecked), true);
    }
    // Key Y stands only in the sixth place of the table, so this replaces its mixed label wherever
    // it was set. It has to happen before the menus are chosen: EGK(6) then gets PMKF instead of
    // PMFsNwInfKfPhi.
    if (sheet.text(field::EGK(6)) == u"FS/NW/INF/KF/Phi"_s)
        sheet.setText(field::EGK(6), u"Künstlerisches Fach"_s);
    for (int n = 1; n <= 3; ++n)
        sheet.setText(field::ELKN(n), sheet.text(field::LLKN(n)));
    // Reads ELKN, which the loop above has just filled, so the two loops cannot be swapped.
    for (int n = 1; n <= 3; ++n)
        sheet.setText(field::LLK(n), sheet.text(field::ELKN(n)));
    for (int n = 1; n <= 3; ++n)
        sheet.setText(field::RBLK(n), sheet.text(field::LLKN(n)));
    const QString pmnon = u"PMnon"_s;
    for (int n = 1; n <= 3; ++n)
        sheet.setMenu(field::ELKN(n), pmnon);
    for (int n = 1; n <= 3; ++n)
        sheet.setMenu(field::ELKN(n), menuForLeistungskurs(sheet.text(field::ELKN(n))));
    for (int n = 1; n <= 6; ++n)
        sheet.setMenu(field::EGK(n), pmnon);
    // Uses the label as it now stands on the sheet, including the replacement made in EGK(6).
    for (int n = 1; n <= 6; ++n)
        sheet.setMenu(field::EGK(n), menuForGrundkurs(sheet.text(field::EGK(n))));
}

} // namespace zensoria::mss840
