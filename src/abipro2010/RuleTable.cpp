// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/RuleTable.h"

namespace zensoria::abipro2010 {

namespace {

// § 10 AbiPrO as amended on 13 August 2014: 35 courses, 8 of them counted
// twice, the Facharbeit once on top when it has at least 5 points (§ 10
// Abs. 8), so 44 weightings at most; at most 3 courses of a Grundfach Sport.
constexpr RuleTable kBis2026{
    .rules = Rules::Bis2026,
    .results = 35,
    .weightings = 44,
    .underLimit = 7,
    .sportLimit = 3,
    .facharbeitOnTop = true,
    .facharbeitMinimum = 5,
    .facharbeitMaxPlaces = 1,
    .facharbeitUnderCounts = false,
    .blockOneMinimum = 200,
    .resultsText = "35 Kursen",
};

// From the Abitur 2027 (amendment of 31 January 2024, provisional): 36
// results, always 44 weightings; the Facharbeit takes one or two free places
// instead of counting on top, from 1 point on, and then counts as one under-5
// result when under 5; no limit on Sport.
constexpr RuleTable kAb2027{
    .rules = Rules::Ab2027,
    .results = 36,
    .weightings = 44,
    .underLimit = 7,
    .sportLimit = std::nullopt,
    .facharbeitOnTop = false,
    .facharbeitMinimum = 1,
    .facharbeitMaxPlaces = 2,
    .facharbeitUnderCounts = true,
    .blockOneMinimum = 200,
    .resultsText = "36 Ergebnissen",
};

} // namespace

const RuleTable &ruleTable(Rules rules)
{
    return rules == Rules::Bis2026 ? kBis2026 : kAb2027;
}

} // namespace zensoria::abipro2010
