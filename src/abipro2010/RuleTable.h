// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"

#include <optional>

namespace zensoria::abipro2010 {

// What differs between the two tables of Block I; everything else (the
// duties of § 10 Abs. 2, the Prüfungshalbjahr, 0 points, Block II, the grade)
// is the same law. The table from 2027 rests on secondary sources only (the
// wording of the amendment of 31 January 2024 could not be checked): correct
// it here when the text is confirmed.
struct RuleTable {
    Rules rules;
    int results;                   // brought-in results: 35 courses, or 36 results
    int weightings;                // the denominator of EI = P * 40 / weightings
    int underLimit;                // at most this many brought-in results under 5 points
    std::optional<int> sportLimit; // at most this many courses of a Grundfach Sport
    bool facharbeitOnTop;          // true: counted once beside the courses; false: takes free places
    int facharbeitMinimum;         // the least points with which the Facharbeit may be brought in
    int facharbeitMaxPlaces;       // free places the Facharbeit may take (when not on top)
    bool facharbeitUnderCounts;    // a Facharbeit under 5 points counts as one under-5 result
    int blockOneMinimum;           // EI needed for Block I (§ 9 Abs. 3 AbiPrO)
    const char *resultsText;       // "35 Kursen" / "36 Ergebnissen" in the reasons
};

const RuleTable &ruleTable(Rules rules);

} // namespace zensoria::abipro2010
