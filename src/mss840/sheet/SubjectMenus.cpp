// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/sheet/SubjectMenus.h"

#include "mss840/sheet/Notenblatt.h"

#include <array>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::mss840 {

namespace {

// Holds the popup menus as constant tables and turns a pick into a text written to the sheet. Each
// item table is bound to a menu name in kMenus; a pick handler passes its fixed menu name to
// pickMenuItem, which finds the table, checks the index and writes the caption through setText.
// That write may set off the target's own change rule. The two functions at the end copy a changed
// course name to the fields that repeat it.
constexpr MenuItem kLKFremdsprache[] = {
    {u"Fremdsprache", u"Fremdsprache"},
    {u"Englisch", u"Englisch"},
    {u"Franzsisch1", u"Französisch"},
    {u"Latein1", u"Latein"},
    {u"Griechisch1", u"Griechisch"},
    {u"Russisch1", u"Russisch"},
};
constexpr MenuItem kLKGK[] = {
    {u"Gemeinschaftskunde1", u"Gemeinschaftskunde"},
    {u"Geschichte1", u"Geschichte"},
    {u"Sozialkunde1", u"Sozialkunde"},
    {u"Erdkunde1", u"Erdkunde"},
};
constexpr MenuItem kNaturwissen[] = {
    {u"Naturwissenschaft", u"Naturwissenschaft"},
    {u"Physik1", u"Physik"},
    {u"Chemie1", u"Chemie"},
    {u"Biologie1", u"Biologie"},
};
constexpr MenuItem kKF[] = {
    {u"KnstlerischesFach1", u"Künstlerisches Fach"},
    {u"BildendeKunst1", u"Bildende Kunst"},
    {u"Musik1", u"Musik"},
};
constexpr MenuItem kLKReli[] = {
    {u"Religionslehre1", u"Religionslehre"},
    {u"evangelischeReligionslehre1", u"evangelische Religionslehre"},
    {u"katholischeReligionslehre1", u"katholische Religionslehre"},
};
constexpr MenuItem kGKFremdsprache[] = {
    {u"Fremdsprache1", u"Fremdsprache"},
    {u"Englisch1", u"Englisch"},
    {u"Franzsisch2", u"Französisch"},
    {u"Latein2", u"Latein"},
    {u"Griechisch2", u"Griechisch"},
    {u"Russisch2", u"Russisch"},
    {u"Spanisch1", u"Spanisch"},
    {u"Italienisch1", u"Italienisch"},
    {u"Chinesisch1", u"Chinesisch"},
    {u"Japanisch1", u"Japanisch"},
};
constexpr MenuItem kGKReli[] = {
    {u"Religionslehre2", u"Religionslehre"},
    {u"evangelischeReligionslehre2", u"evangelische Religionslehre"},
    {u"KatholischeReligionslehre2", u"Katholische Religionslehre"},
    {u"Ethikunterricht1", u"Ethikunterricht"},
};
// An item is picked by its position, so the order of rows matters to callers. The first ten
// captions follow kGKFremdsprache, while the component names differ from menu to menu.
constexpr MenuItem kFsNwInf[] = {
    {u"Fremdsprache2", u"Fremdsprache"},
    {u"Englisch2", u"Englisch"},
    {u"Franzsisch3", u"Französisch"},
    {u"Latein3", u"Latein"},
    {u"Griechisch3", u"Griechisch"},
    {u"Russisch3", u"Russisch"},
    {u"Spanisch2", u"Spanisch"},
    {u"Italienisch2", u"Italienisch"},
    {u"Chinesisch2", u"Chinesisch"},
    {u"Japanisch2", u"Japanisch"},
    {u"Naturwissenschaft1", u"Naturwissenschaft"},
    {u"Physik2", u"Physik"},
    {u"Chemie2", u"Chemie"},
    {u"Biologie2", u"Biologie"},
    {u"Informatik1", u"Informatik"},
};
// The first fifteen captions stand in the same order as in kFsNwInf, so index 14 is "Informatik"
// in both; the four further subjects follow from index 15.
constexpr MenuItem kFsNwInfKfPhi[] = {
    {u"MenuItem1", u"Fremdsprache"},
    {u"MenuItem2", u"Englisch"},
    {u"MenuItem3", u"Französisch"},
    {u"MenuItem4", u"Latein"},
    {u"MenuItem5", u"Griechisch"},
    {u"MenuItem6", u"Russisch"},
    {u"MenuItem7", u"Spanisch"},
    {u"MenuItem8", u"Italienisch"},
    {u"MenuItem9", u"Chinesisch"},
    {u"MenuItem10", u"Japanisch"},
    {u"MenuItem11", u"Naturwissenschaft"},
    {u"MenuItem12", u"Physik"},
    {u"MenuItem13", u"Chemie"},
    {u"MenuItem14", u"Biologie"},
    {u"MenuItem15", u"Informatik"},
    {u"KnstlerischesFach2", u"Künstlerisches Fach"},
    {u"BildendeKunst2", u"Bildende Kunst"},
    {u"Musik2", u"Musik"},
    {u"Philosophie1", u"Philosophie"},
};
// Position and caption agree, so item 12 writes "12". The captions are plain digits, which
// parseNumber reads back as 0 to 15.
constexpr MenuItem kPunkte[] = {
    {u"MI0", u"0"},
    {u"MI1", u"1"},
    {u"MI2", u"2"},
    {u"MI3", u"3"},
    {u"MI4", u"4"},
    {u"MI5", u"5"},
    {u"MI6", u"6"},
    {u"MI7", u"7"},
    {u"MI8", u"8"},
    {u"MI9", u"9"},
    {u"MI10", u"10"},
    {u"MI11", u"11"},
    {u"MI12", u"12"},
    {u"MI13", u"13"},
    {u"MI14", u"14"},
    {u"MI15", u"15"},
};

// The spans point into the tables above, which live as long as the program, so callers may keep
// what allMenus and findMenu return. PMnon has an empty span, so any pick from it throws.
const std::array<Menu, 11> kMenus = {{
    {u"PMLKFremdsprache", u"pPMLKFremdsprache", kLKFremdsprache},
    {u"PMnon", u"", {}},
    {u"PMLKGK", u"pPMLKGK", kLKGK},
    {u"PMNaturwissen", u"pPMNw", kNaturwissen},
    {u"PMKF", u"pPMKF", kKF},
    {u"PMLKReli", u"pPMR", kLKReli},
    {u"PMGKFremdsprache", u"pPMGKFS", kGKFremdsprache},
    {u"PMGKReli", u"pPMGKR", kGKReli},
    {u"PMFsNwInf", u"pPMFsNwInf", kFsNwInf},
    {u"PMFsNwInfKfPhi", u"pPMFsNwInfKfPhi", kFsNwInfKfPhi},
    {u"PMPunkte", u"pPMPunkte", kPunkte},
}};

} // namespace

std::span<const Menu> allMenus()
{
    return kMenus;
}

const Menu *findMenu(const QString &name)
{
    // The name must match exactly, including upper and lower case.
    for (const Menu &m : kMenus)
        if (name == QStringView(m.name))
            return &m;
    return nullptr;
}

void pickMenuItem(Notenblatt &sheet, const QString &menu, int item, const QString &target)
{
    const Menu *m = findMenu(menu);
    // The order matters: the null test guards the access to items, and the test for a negative
    // index comes before the cast, which would turn -1 into a huge number. A refused pick throws
    // before the sheet is touched.
    if (!m || item < 0 || size_t(item) >= m->items.size())
        throw std::out_of_range("no such menu item");
    // Through setText: an equal text runs nothing, a different one runs the
    // target's own rule (Change, a repeat rule, or nothing for a Wahlkurs).
    sheet.setText(target, QString::fromUtf16(m->items[size_t(item)].caption));
}

// Menu and handler are tied only by text, here and in kMenus. A misspelt menu name still compiles
// and shows up as std::out_of_range at the first pick.
void pPMLKFremdsprache(Notenblatt &s, int i, const QString &t)
{
    pickMenuItem(s, u"PMLKFremdsprache"_s, i, t);
}
void pPMLKGK(Notenblatt &s, int i, const QString &t)
{
    pickMenuItem(s, u"PMLKGK"_s, i, t);
}
void pPMNw(Notenblatt &s, int i, const QString &t)
{
    pickMenuItem(s, u"PMNaturwissen"_s, i, t);
}
void pPMKF(Notenblatt &s, int i, const QString &t)
{
    pickMenuItem(s, u"PMKF"_s, i, t);
}
// The short handler name stands for PMLKReli; the menu with "Ethikunterricht" belongs to pPMGKR.
void pPMR(Notenblatt &s, int i, const QString &t)
{
    pickMenuItem(s, u"PMLKReli"_s, i, t);
}
void pPMGKFS(Notenblatt &s, int i, const QString &t)
{
    pickMenuItem(s, u"PMGKFremdsprache"_s, i, t);
}
void pPMGKR(Notenblatt &s, int i, const QString &t)
{
    pickMenuItem(s, u"PMGKReli"_s, i, t);
}
void pPMFsNwInf(Notenblatt &s, int i, const QString &t)
{
    pickMenuItem(s, u"PMFsNwInf"_s, i, t);
}
void pPMFsNwInfKfPhi(Notenblatt &s, int i, const QString &t)
{
    pickMenuItem(s, u"PMFsNwInfKfPhi"_s, i, t);
}
void pPMPunkte(Notenblatt &s, int i, const QString &t)
{
    pickMenuItem(s, u"PMPunkte"_s, i, t);
}

void ELKNChange(Notenblatt &sheet, int n)
{
    // This is a reference to the sheet's own text and not a copy, so the source field must keep
    // its text until the third write is done. With n = 2 and "Physik" in ELKN(2), the fields
    // RBLK(2), LLK(2) and LALK(2) all receive "Physik".
    const QString &master = sheet.text(field::ELKN(n));
    sheet.setText(field::RBLK(n), master);
    sheet.setText(field::LLK(n), master);
    sheet.setText(field::LALK(n), master);
}

void EGKChange(Notenblatt &sheet, int n)
{
    // Only the button's caption follows the course name; whether the button is checked is not
    // touched. An emptied name empties the caption too.
    sheet.setText(field::RBGK(n), sheet.text(field::EGK(n)));
}

} // namespace zensoria::mss840
