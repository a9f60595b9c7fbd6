/*
 * Turns a combination number into the course names, choice buttons and refinement menus of a
 * sheet. A constant table holds one row per number, with one-letter group keys for the courses and
 * masks for the buttons. The keys become group texts, the texts are written into the sheet and
 * copied to the fields that repeat them, and the menus are then chosen from the texts found there.
 * Because each stage reads what the one before has written, the order of the steps matters.
 */
#include "sheet/Kombinationen.h"

#include "sheet/Notenblatt.h"

namespace zensoria {

namespace {
// Builds the button masks of the table below. Each argument is a button number from 1 to 8, or 0
// for none, and a repeated number changes nothing because the bits are joined by OR. b(3) is 4,
// b(1, 2) is 3.
constexpr uint8_t b(int a, int b2 = 0, int c = 0, int d = 0, int e = 0)
{
    auto bit = [](int n) { return n ? uint8_t(1u << (n - 1)) : uint8_t(0); };
    return uint8_t(bit(a) | bit(b2) | bit(c) | bit(d) | bit(e));
}
} // namespace

// No.                     LK 1..3           GK 1..6                         LK enabled  LK checked  GK enabled       GK checked
const std::array<Kombination, 27> kKombinationen = {{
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

// Whatever text a key yields must stay equal, letter for letter, to the literals in the menu
// functions and in the EGK6 test. The empty result for an unlisted key would in turn select PMnon.
QString gruppenname(char key)
{
    switch (key) {
    case 'F': return QStringLiteral("Fremdsprache");
    case 'M': return QStringLiteral("Mathe");
    case 'D': return QStringLiteral("Deutsch");
    case 'N': return QStringLiteral("Naturwissenschaft");
    case 'G': return QStringLiteral("Gemeinschaftskunde");
    case 'R': return QStringLiteral("Religion");
    case 'S': return QStringLiteral("Sport");
    case 'K': return QStringLiteral("Künstlerisches Fach");
    case 'X': return QStringLiteral("FS/NW/INF");
    case 'Y': return QStringLiteral("FS/NW/INF/KF/Phi");
    }
    return {};
}

// Decides by the displayed text, so it also works for a name that didn't come from the table.
// PMnon is the answer for every text without an entry, for example Mathe.
QString menuForLeistungskurs(const QString &name)
{
    if (name == u"Fremdsprache") return QStringLiteral("PMLKFremdsprache");
    if (name == u"Gemeinschaftskunde") return QStringLiteral("PMLKGK");
    if (name == u"Naturwissenschaft") return QStringLiteral("PMNaturwissen");
    if (name == u"Künstlerisches Fach") return QStringLiteral("PMKF");
    if (name == u"Religion") return QStringLiteral("PMLKReli");
    return QStringLiteral("PMnon");
}

// Only this function knows the two mixed groups, since the table uses 'X' and 'Y' for Grundkurse
// alone.
QString menuForGrundkurs(const QString &name)
{
    if (name == u"Fremdsprache") return QStringLiteral("PMGKFremdsprache");
    if (name == u"Künstlerisches Fach") return QStringLiteral("PMKF");
    if (name == u"Naturwissenschaft") return QStringLiteral("PMNaturwissen");
    if (name == u"Religion") return QStringLiteral("PMGKReli");
    if (name == u"FS/NW/INF") return QStringLiteral("PMFsNwInf");
    if (name == u"FS/NW/INF/KF/Phi") return QStringLiteral("PMFsNwInfKfPhi");
    return QStringLiteral("PMnon");
}

// The caller must have stored the number and reset the choice buttons beforehand. RBLK buttons are
// only ever disabled here and RBGK buttons only enabled, so neither group returns to its starting
// state by itself.
void pKombinationSetzen(Notenblatt &sheet)
{
    const int nr = sheet.kombinationsnummer();
    // Guards the index: 1 maps to element 0 and 27 to element 26. Any other number leaves names
    // and buttons alone, yet the copies and menus are still refreshed below.
    if (nr >= 1 && nr <= 27) {
        const Kombination &row = kKombinationen[size_t(nr - 1)];
        // The three group names first, then the RBLK buttons the row doesn't keep.
        for (int n = 1; n <= 3; ++n)
            sheet.setText(composed(u"LLK", n, u"N"), gruppenname(row.lk[n - 1]));
        // For row 14 the mask is 3, so only RBLK3 fails the test and is disabled.
        for (int n = 1; n <= 3; ++n)
            if (!(row.lkEnabled & (1u << (n - 1))))
                sheet.setEnabled(composed(u"RBLK", n), false);
        // 0 means no preselection; otherwise the value is the button's own number. Checking it
        // through the sheet also unchecks any other button of the same group.
        if (row.lkChecked)
            sheet.setChecked(composed(u"RBLK", row.lkChecked), true);
        for (int n = 1; n <= 6; ++n)
            sheet.setText(composed(u"EGK", n), gruppenname(row.gk[n - 1]));
        // Row 8 has the mask 55, which enables every RBGK button but the fourth, the one beside
        // Sport.
        for (int n = 1; n <= 6; ++n)
            if (row.gkEnabled & (1u << (n - 1)))
                sheet.setEnabled(composed(u"RBGK", n), true);
        // Comes into play where the mask leaves one button, as in row 1, where RBGK1 is both
        // enabled and checked.
        if (row.gkChecked)
            sheet.setChecked(composed(u"RBGK", row.gkChecked), true);
    }
    // Swaps the widest mixed group for a definite one while the name can still influence the menu:
    // done after the menu loop, EGK6 would keep PMFsNwInfKfPhi under a name that calls for PMKF.
    if (sheet.text(QStringLiteral("EGK6")) == u"FS/NW/INF/KF/Phi")
        sheet.setText(QStringLiteral("EGK6"), QStringLiteral("Künstlerisches Fach"));
    // The names travel from LLK1N to ELK1N and from there to LLK1, likewise for 2 and 3, so this
    // loop must finish before the next one reads.
    for (int n = 1; n <= 3; ++n)
        sheet.setText(composed(u"ELK", n, u"N"), sheet.text(composed(u"LLK", n, u"N")));
    for (int n = 1; n <= 3; ++n)
        sheet.setText(composed(u"LLK", n), sheet.text(composed(u"ELK", n, u"N")));
    for (int n = 1; n <= 3; ++n)
        sheet.setText(composed(u"RBLK", n), sheet.text(composed(u"LLK", n, u"N")));
    const QString pmnon = QStringLiteral("PMnon");
    for (int n = 1; n <= 3; ++n)
        sheet.setMenu(composed(u"ELK", n, u"N"), pmnon);
    // The text is read back from the field so that the menu fits what is displayed, even when no
    // row was applied.
    for (int n = 1; n <= 3; ++n) {
        const QString f = composed(u"ELK", n, u"N");
        sheet.setMenu(f, menuForLeistungskurs(sheet.text(f)));
    }
    for (int n = 1; n <= 6; ++n)
        sheet.setMenu(composed(u"EGK", n), pmnon);
    // For row 1 the first field holds Gemeinschaftskunde and stays at PMnon, the second holds
    // Naturwissenschaft and gets PMNaturwissen.
    for (int n = 1; n <= 6; ++n) {
        const QString f = composed(u"EGK", n);
        sheet.setMenu(f, menuForGrundkurs(sheet.text(f)));
    }
}

} // namespace zensoria
