// SPDX-License-Identifier: GPL-3.0-or-later
#include "classoverview/ClassStatistics.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::classoverview {

namespace {

// Condenses class rows into one summary per rule set: counts, best and lowest total, mean and
// median grade. summarize() splits the rows by rule set and hands each group that has rows to
// summary(), which sorts its own copy by file name before counting. Grades are summed in tenths,
// the mean and median are kept in hundredths, and gradeText() turns hundredths into text.
RuleSetSummary summary(base::RuleSet regelwerk, QList<ClassRow> rows)
{
    RuleSetSummary s;
    s.regelwerk = regelwerk;
    sortByFileName(rows);
    s.rows = rows;
    s.files = int(rows.size());

    QList<int> grades; // tenths
    for (const ClassRow &row : s.rows) {
        if (!row.bestanden)
            ++s.notEvaluable;
        else if (*row.bestanden)
            ++s.passed;
        else
            ++s.failed;

        // A passed row whose note is no grade still counts as passed but stays out of the mean and
        // median.
        if (row.bestanden && *row.bestanden) {
            if (const std::optional<int> tenths = gradeTenths(row.note)) {
                grades.append(*tenths);
                // Slot 0 stands for "1,0" (10 tenths), slot 30 for "4,0".
                ++s.gradeCounts[size_t(*tenths - 10)];
            }
        }
        // The first file in name order keeps a tie.
        if (row.gesamt) {
            // Any row with a total competes here, passed or not.
            if (!s.bestTotal || *row.gesamt > s.bestTotal->points)
                s.bestTotal = NamedTotal{*row.gesamt, row.datei};
            if (!s.lowestTotal || *row.gesamt < s.lowestTotal->points)
                s.lowestTotal = NamedTotal{*row.gesamt, row.datei};
        }
    }

    s.evaluated = s.passed + s.failed;
    // Without grades, mean and median keep their initial values and nothing is divided by zero.
    if (!grades.isEmpty()) {
        const qint64 n = grades.size();
        qint64 sum = 0;
        for (int g : grades)
            sum += g;
        // sum / n tenths = 10 * sum / n hundredths, rounded half up.
        s.meanGrade = int((20 * sum + n) / (2 * n));
        std::sort(grades.begin(), grades.end());
        // For 20 and 21 tenths the median is 41 * 5 = 205 hundredths; for an odd count the middle
        // grade is scaled by 10.
        s.medianGrade = n % 2 ? grades.at(n / 2) * 10 : (grades.at(n / 2 - 1) + grades.at(n / 2)) * 5;
    }
    return s;
}

} // namespace

QList<RuleSetSummary> summarize(const QList<ClassRow> &rows)
{
    QList<RuleSetSummary> out;
    // The summaries follow the order of kRuleSets, not that of the rows.
    for (const base::RuleSet regelwerk : base::kRuleSets) {
        QList<ClassRow> own;
        for (const ClassRow &row : rows)
            if (row.regelwerk == regelwerk)
                own.append(row);
        if (!own.isEmpty())
            out.append(summary(regelwerk, own));
    }
    return out;
}

QString gradeText(int hundredths)
{
    const QString whole = QString::number(hundredths / 100);
    const int rest = hundredths % 100;
    // 240 gives "2,4" and 200 gives "2,0"; 207 needs the padding below to become "2,07" instead of
    // "2,7".
    if (rest % 10 == 0)
        return whole + u',' + QString::number(rest / 10);
    return whole + u',' + QString::number(rest).rightJustified(2, u'0');
}

} // namespace zensoria::classoverview
