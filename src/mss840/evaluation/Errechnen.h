// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace zensoria::mss840 {

class Notenblatt;

// "Errechnen": checks that both choices are made, then runs the five stages
// in order. The stages hand their results on only through the sheet.
void pErrechnen(Notenblatt &sheet);

// The messages with which pErrechnen refuses to run: neither choice made,
// the abgestuft Leistungskurs missing, the oral examination subject missing.
struct PreconditionMessages {
    std::u16string_view nothingChosen;
    std::u16string_view abgestuftMissing;
    std::u16string_view oralMissing;
};
inline constexpr PreconditionMessages kPreconditionMessages = {
    u"Bitte wählen Sie das abgestufte Fach und Ihr 4. Prüfungsfach aus!",
    u"Bitte wählen Sie das abgestufte Fach aus!",
    u"Bitte wählen Sie Ihr 4. Prüfungsfach aus!",
};
// Whether `text` is one of the three.
bool isPreconditionMessage(const QString &text);

void pLKQualifikation(Notenblatt &sheet);
void pPruefungsqualifikation(Notenblatt &sheet);
void pGKQualifikation(Notenblatt &sheet);
void pGKErgebnis(Notenblatt &sheet);
void pGesamtergebnis(Notenblatt &sheet);

// The average grade ("4,0" ... "1,0") of a total of three passed parts;
// nothing for a total outside 280 .. 840.
std::optional<QString> averageGrade(int total);

} // namespace zensoria::mss840
