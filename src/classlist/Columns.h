// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"

#include <optional>
#include <string>
#include <string_view>

// The columns of the Kursliste and the words of its cells, shared by the
// reader and the writer.
namespace zensoria::classlist::detail {

enum Column {
    Regeln,
    Name,
    Bemerkung,
    Fach,
    Art,
    Lf,
    Freiwillig,
    Semester11_2,
    Semester12_1,
    Semester12_2,
    Semester13,
    Schriftlich,
    Muendlich,
    FacharbeitFach,
    FacharbeitPunkte,
    BllFach,
    BllPunkte,
    BllEingebracht,
    ColumnCount,
};

// The header as the table writes it ("Facharbeit Punkte").
std::string_view columnTitle(int column);
// The column a header cell names: its title or another name of it, case and
// white space not counting.
std::optional<int> columnOfHeader(std::string_view header);

// The word of a kind as the document writes it ("religion_ethik") or as the
// window shows it ("Religion / Ethik"), case and white space not counting.
std::optional<abipro2010::Kind> kindOfCell(std::string_view cell);
// "mss2014"/"mss2027", also "zensoria-mss2014" and the titles of the rules.
std::optional<abipro2010::Rules> rulesOfCell(std::string_view cell);

} // namespace zensoria::classlist::detail
