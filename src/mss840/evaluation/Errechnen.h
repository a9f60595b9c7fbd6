// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mss840/evaluation/GKQualifikation.h"

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace zensoria::mss840 {

class Notenblatt;

// One part of the result as its stage decided it.
struct PartResult {
    int points = 0;
    bool passed = false;
    std::optional<QString> reason;  // why it failed, as its fail indicator says
    std::optional<QString> reason2; // only the examination part: its second line
};

// The examination part and the comparison with the BLL.
struct ExaminationResult {
    PartResult part;
    std::optional<QString> bll; // the comparison, when it is shown
};

// What the last stage decides: the total of three passed parts and the grade
// it shows ("2,4", or "Leider durchgefallen!").
struct FinalResult {
    std::optional<int> total;
    QString grade;
};

// The result of "Errechnen", as the stages hand it out beside writing their
// indicators: what the command line, the planner and the class table read.
// Building it allocates nothing: its texts are the program's own.
struct Result {
    PartResult leistungskurse;
    PartResult pruefungen;
    std::optional<QString> bll; // the BLL comparison while it is shown
    PartResult grundkurse;
    // The Grundkurs and Wahlkurs cells the search brought in (the bold ones),
    // rows EGK1 .. EWK2, semesters in order.
    std::array<std::array<bool, 4>, kSearchRows> broughtIn{};
    std::optional<int> total; // only when all three parts passed
    QString grade;            // the average grade, or "Leider durchgefallen!"
};

// "Errechnen": checks that both choices are made, then runs the five stages
// in order. The stages hand their results on through the sheet, as the
// window shows them, and to the caller as the typed result; nothing when a
// precondition stopped the run (its message has been shown).
std::optional<Result> pErrechnen(Notenblatt &sheet);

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

// The stages, each returning what it decided. pLKQualifikation gives nothing
// when no Leistungskurs is marked abgestuft (it says so and stops).
std::optional<PartResult> pLKQualifikation(Notenblatt &sheet);
ExaminationResult pPruefungsqualifikation(Notenblatt &sheet);
GKResult pGKQualifikation(Notenblatt &sheet);
PartResult pGKErgebnis(Notenblatt &sheet);
FinalResult pGesamtergebnis(Notenblatt &sheet);

// The average grade ("4,0" ... "1,0") of a total of three passed parts;
// nothing for a total outside 280 .. 840.
std::optional<QString> averageGrade(int total);

} // namespace zensoria::mss840
