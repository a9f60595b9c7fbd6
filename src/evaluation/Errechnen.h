// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace zensoria {

class Notenblatt;

// "Errechnen": checks that both choices are made, then runs the five stages
// in order. The stages hand their results on only through the sheet.
void pErrechnen(Notenblatt &sheet);

void pLKQualifikation(Notenblatt &sheet);
void pPruefungsqualifikation(Notenblatt &sheet);
void pGKQualifikation(Notenblatt &sheet);
void pGKErgebnis(Notenblatt &sheet);
void pGesamtergebnis(Notenblatt &sheet);

// The average grade ("4,0" ... "1,0") of a total of three passed parts;
// nothing for a total outside 280 .. 840.
std::optional<QString> averageGrade(int total);

} // namespace zensoria
