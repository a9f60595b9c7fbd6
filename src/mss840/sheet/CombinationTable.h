// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace zensoria::mss840 {

class Notenblatt;

// One row of the combination table: group keys of the three Leistungskurse and
// six Grundkurse, and the choice buttons the row keeps enabled or checks.
struct CombinationRow {
    char lk[3]; // keys F, M, D, N, G, R, S, K, X, Y
    char gk[6];
    uint8_t lkEnabled; // bit n-1 set: RBLKn stays enabled
    uint8_t lkChecked; // 0 or the RBLK button the row checks
    uint8_t gkEnabled; // bit n-1 set: the row enables RBGKn
    uint8_t gkChecked; // 0 or the RBGK button the row checks
};

// Rows 1..27; kCombinations[0] is combination 1.
extern const std::array<CombinationRow, 27> kCombinations;

// The group text of a key, e.g. 'F' -> "Fremdsprache".
QString groupName(char key);

// The refinement menu that a name's text calls for.
QString menuForLeistungskurs(const QString &name);
QString menuForGrundkurs(const QString &name);

// Applies the combination in force (Kombinationsnummer) to the sheet.
void pKombinationSetzen(Notenblatt &sheet);

} // namespace zensoria::mss840
