// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classtable/ClassTable.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zensoria::classtable {

// A total and the file it belongs to.
struct NamedTotal {
    int points = 0;
    std::string datei;
};

// What the overview page says about the pupils of one rule set.
struct RuleSetSummary {
    base::RuleSet regelwerk = base::RuleSet::Mss840;
    std::vector<TableRow> rows; // sorted by file name

    // Every file of the rule set; the evaluated ones (each a pupil) have
    // passed or failed, the others could not be evaluated.
    int files = 0;
    int evaluated = 0;
    int passed = 0;
    int failed = 0;
    int notEvaluable = 0;

    // Of those who passed, in hundredths of a grade (243 = 2,43).
    std::optional<int> meanGrade;
    std::optional<int> medianGrade;
    // Over every row that has a total, passed or not.
    std::optional<NamedTotal> bestTotal;
    std::optional<NamedTotal> lowestTotal;

    // Index 0 is the grade 1,0, index 30 the grade 4,0.
    std::array<int, 31> gradeCounts{};
};

// One summary per rule set present, in the order of base::kRuleSets.
std::vector<RuleSetSummary> summarize(const std::vector<TableRow> &rows, const FileNameOrder &order);

// Hundredths of a grade as German text: 240 as "2,4", 243 as "2,43".
std::string gradeText(int hundredths);

} // namespace zensoria::classtable
