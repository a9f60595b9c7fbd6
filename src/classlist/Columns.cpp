// SPDX-License-Identifier: GPL-3.0-or-later
#include "classlist/Columns.h"

#include "classlist/TableText.h"

#include <iterator>

namespace zensoria::classlist::detail {

namespace {

// Translates table words into columns, kinds and rule sets, and a column back into its title. Each
// lookup folds the cell once, compares it with the known words in turn and returns the first
// match, or nullopt. Column is the index into kTitles and the position in kKindCaptions is cast to
// Kind, so both lists must keep the order of their enums; a swapped entry would silently mislabel
// data.
constexpr std::string_view kTitles[ColumnCount] = {
    "Regeln",
    "Name",
    "Bemerkung",
    "Fach",
    "Art",
    "LF",
    "(f)",
    // Words around the semesters: a spreadsheet takes a bare "11/2" or
    // "12/1" for a date and writes it back as one.
    "Halbjahr 11/2",
    "Halbjahr 12/1",
    "Halbjahr 12/2",
    "Halbjahr 13",
    "schriftlich",
    "mündlich",
    "Facharbeit Fach",
    "Facharbeit Punkte",
    "BLL Fach",
    "BLL Punkte",
    "BLL eingebracht",
};

// Other names of a column, folded.
struct Alias {
    // Compared as it stands with the folded header, so it must be stored in lower case and without
    // white space; an entry "HJ 12/1" could never match.
    std::string_view name;
    Column column;
};
constexpr Alias kAliases[] = {
    {"regelwerk", Regeln},
    {"leistungsfach", Lf},
    {"freiwillig", Freiwillig},
    {"f", Freiwillig},
    {"muendlich", Muendlich},
    {"11/2", Semester11_2},
    {"12/1", Semester12_1},
    {"12/2", Semester12_2},
    {"13", Semester13},
    {"hj11/2", Semester11_2},
    {"hj12/1", Semester12_1},
    {"hj12/2", Semester12_2},
    {"hj13", Semester13},
    {"11.2", Semester11_2},
    {"12.1", Semester12_1},
    {"12.2", Semester12_2},
    {"11,2", Semester11_2},
    {"12,1", Semester12_1},
    {"12,2", Semester12_2},
    {"prüfungschriftlich", Schriftlich},
    {"schriftlicheprüfung", Schriftlich},
    {"prüfungmündlich", Muendlich},
    {"mündlicheprüfung", Muendlich},
    {"facharbeit-fach", FacharbeitFach},
    {"facharbeit-punkte", FacharbeitPunkte},
    {"bll-fach", BllFach},
    {"bll-punkte", BllPunkte},
    {"bll-eingebracht", BllEingebracht},
};

// The captions of the course table's "Art" column, in the order of the kinds.
constexpr std::string_view kKindCaptions[] = {
    "Deutsch",
    "Mathematik",
    "Fremdsprache (fortgeführt)",
    "Neu begonnene Fremdsprache",
    "Naturwissenschaft",
    "Gesellschaftswissenschaft",
    "Religion / Ethik",
    "Künstlerisches Fach",
    "Sport",
    "Informatik",
    "Sonstiges Fach",
};

} // namespace

std::string_view columnTitle(int column)
{
    // `column` indexes the array directly and must lie between 0 and ColumnCount - 1.
    return kTitles[column];
}

std::optional<int> columnOfHeader(std::string_view header)
{
    // " halbjahr 11/2" folds to "halbjahr11/2" and equals the folded title at index 7,
    // Semester11_2; "HJ 12/1" becomes "hj12/1" and is found among the aliases. An empty header
    // gives nullopt, because no title or alias is empty.
    const std::string key = folded(header);
    for (int c = 0; c < ColumnCount; ++c)
        if (key == folded(kTitles[c]))
            return c;
    for (const Alias &alias : kAliases)
        if (key == alias.name)
            return int(alias.column);
    return std::nullopt;
}

std::optional<abipro2010::Kind> kindOfCell(std::string_view cell)
{
    const std::string key = folded(cell);
    for (int k = 0; k < int(std::size(kKindCaptions)); ++k) {
        const auto kind = abipro2010::Kind(k);
        // The key is compared as it stands, while the caption has to be folded first: "Religion /
        // Ethik" becomes "religion/ethik".
        if (key == abipro2010::kindKey(kind) || key == folded(kKindCaptions[k]))
            return kind;
    }
    return std::nullopt;
}

std::optional<abipro2010::Rules> rulesOfCell(std::string_view cell)
{
    const std::string key = folded(cell);
    for (const auto rules : {abipro2010::Rules::Bis2026, abipro2010::Rules::Ab2027})
        if (key == abipro2010::rulesKey(rules) || key == abipro2010::formatName(rules)
            || key == folded(abipro2010::rulesTitle(rules)))
            return rules;
    return std::nullopt;
}

} // namespace zensoria::classlist::detail
