// SPDX-License-Identifier: GPL-3.0-or-later
#include "classtable/ClassTableStatistics.h"

#include <algorithm>
#include <cstdint>

namespace zensoria::classtable {

namespace {

// Groups the rows of a class by rule set and works out each group's figures. summarize copies the
// rows one rule set at a time and hands each group that is not empty to summary, which sorts it
// before counting, because a tie for the best or lowest total goes to the first file in that
// order. Grades are collected in tenths, averaged to hundredths and turned into text by gradeText.
RuleSetSummary summary(base::RuleSet regelwerk, std::vector<TableRow> rows, const FileNameOrder &order)
{
    RuleSetSummary s;
    s.regelwerk = regelwerk;
    sortByFileName(rows, order);
    s.rows = std::move(rows);
    s.files = int(s.rows.size());

    std::vector<int> grades; // tenths
    for (const TableRow &row : s.rows) {
        if (!row.bestanden)
            ++s.notEvaluable;
        else if (*row.bestanden)
            ++s.passed;
        else
            ++s.failed;

        if (row.bestanden && *row.bestanden) {
            if (const std::optional<int> tenths = gradeTenths(row.note)) {
                grades.push_back(*tenths);
                // gradeTenths yields 10 to 40 or none, which keeps the index within 0 to 30: "2,4"
                // is 24 and lands at 14.
                ++s.gradeCounts[std::size_t(*tenths - 10)];
            }
        }
        // The first file in name order keeps a tie.
        if (row.gesamt) {
            if (!s.bestTotal || *row.gesamt > s.bestTotal->points)
                s.bestTotal = NamedTotal{*row.gesamt, row.datei};
            if (!s.lowestTotal || *row.gesamt < s.lowestTotal->points)
                s.lowestTotal = NamedTotal{*row.gesamt, row.datei};
        }
    }

    s.evaluated = s.passed + s.failed;
    if (!grades.empty()) {
        // Grades of 2,3, 2,4 and 2,4 sum to 71, and (20 * 71 + 3) / 6 = 237, shown as "2,37".
        const std::int64_t n = std::int64_t(grades.size());
        std::int64_t sum = 0;
        for (int g : grades)
            sum += g;
        // sum / n tenths = 10 * sum / n hundredths, rounded half up.
        s.meanGrade = int((20 * sum + n) / (2 * n));
        std::sort(grades.begin(), grades.end());
        const std::size_t half = std::size_t(n / 2);
        // An even count takes the mean of the middle two: 23 and 24 give 47 * 5 = 235.
        s.medianGrade = n % 2 ? grades[half] * 10 : (grades[half - 1] + grades[half]) * 5;
    }
    return s;
}

} // namespace

std::vector<RuleSetSummary> summarize(const std::vector<TableRow> &rows, const FileNameOrder &order)
{
    std::vector<RuleSetSummary> out;
    for (const base::RuleSet regelwerk : base::kRuleSets) {
        std::vector<TableRow> own;
        for (const TableRow &row : rows)
            if (row.regelwerk == regelwerk)
                own.push_back(row);
        if (!own.empty())
            out.push_back(summary(regelwerk, std::move(own), order));
    }
    return out;
}

std::string gradeText(int hundredths)
{
    const std::string whole = std::to_string(hundredths / 100);
    const int rest = hundredths % 100;
    if (rest % 10 == 0)
        return whole + ',' + std::to_string(rest / 10);
    // The zero keeps 205 from reading as "2,5": it becomes "2,05".
    return whole + ',' + (rest < 10 ? "0" : "") + std::to_string(rest);
}

} // namespace zensoria::classtable
