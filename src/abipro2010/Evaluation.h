// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zensoria::abipro2010 {

using Texts = std::vector<std::string>;

// One subject in Block I, in the order of the document.
struct SubjectSelection {
    std::string name;
    int weight = 1;                               // 2 for the two double-counted Leistungsfächer
    std::array<bool, kSemesterCount> broughtIn{}; // "eingebracht"
    int weightedSum = 0;                          // the brought-in points times the weight
};

struct FacharbeitSelection {
    std::string fach;
    int punkte = 0;
    bool broughtIn = false;
    int places = 0; // up to 2026: 1 when brought in (on top of the 35); from 2027: 0, 1 or 2 of the 36
};

// Which subject fulfils each duty of § 10 Abs. 2 Nr. 1 AbiPrO in the chosen
// selection (empty when none does).
struct DutySubjects {
    std::string deutsch;                   // a
    std::string fremdsprache;              // b: a continued foreign language, four courses
    std::string mathematik;                // c
    std::string naturwissenschaft;         // d: four courses
    std::string gesellschaftswissenschaft; // e: four courses
    std::string secondSubject;             // f: one course of a second language, a second science or Informatik
    std::string kunst;                     // g: two courses
};

// A choice of courses and what it gives.
struct Selection {
    int p = 0;     // the weighted sum P
    int ei = 0;    // round(P * 40 / 44)
    Texts doubled; // the two double-counted Leistungsfächer, in document order
    std::vector<SubjectSelection> subjects;
    int courses = 0;      // courses brought in (35 up to 2026; 36 minus the Facharbeit's places from 2027)
    int underCourses = 0; // brought-in results under 5 points; a doubled course counts once
    std::optional<FacharbeitSelection> facharbeit;
    DutySubjects duties;
};

struct BlockOne {
    // The best admissible selection, or none when there is none.
    std::optional<Selection> selection;
    // When only the limit of seven under-5 results stops every selection: the
    // best selection without that limit, for information ("ersatzauswertung").
    std::optional<Selection> withoutUnderLimit;
    bool passed = false;
    Texts reasons;
};

// One Prüfungskomponente of Block II.
struct Component {
    enum class Type { Schriftlich, Muendlich, Bll };
    std::string fach;
    Type type = Type::Schriftlich;
    std::optional<int> written;
    std::optional<int> oral;
    std::optional<int> bll;  // the BLL's points (Type::Bll only)
    int factor = 5;          // 5 with four components, 4 with five
    std::string unrounded;   // the exact value as a fraction in lowest terms: "70/3", "45"
    int weighted = 0;        // rounded half up per subject (§ 12 Abs. 1 Nr. 2 AbiPrO)
    bool sufficient = false; // at least 5 points in single weighting
};

struct BlockTwo {
    int componentCount = 4; // "pruefungskomponenten"
    int factor = 5;
    std::vector<Component> components; // the Leistungsfächer, the oral subjects, the BLL, each in document order
    int eii = 0;
    bool passed = false;
    Texts reasons;
};

struct Result {
    Rules rules = Rules::Bis2026;
    // Input errors (validate()); when there are any, nothing else is set.
    Texts errors;
    BlockOne blockOne;
    BlockTwo blockTwo;
    std::optional<int> total;        // EI + EII, when there is a Block I
    std::optional<std::string> note; // "1,9", only when passed
    bool passed = false;
    Texts reasons; // every failed condition: Block I, the admission, Block II
};

// The whole evaluation: validation, Block I (the best admissible selection
// with its tie rule, or the diagnosis why there is none), Block II, the total,
// the grade and the reasons. Pure and deterministic.
Result evaluate(const Document &document);

// The grade of a total of 300..900 ("4,0" .. "1,0"), cut to one decimal.
std::string gradeText(int total);
// EI from the weighted sum P over the table's weightings: P * 40 / weightings,
// rounded half up; 44 weightings in both tables. Block I
// computes EI through this function alone.
inline constexpr int blockOnePoints(int p, int weightings = 44)
{
    return (80 * p + weightings) / (2 * weightings);
}

} // namespace zensoria::abipro2010
