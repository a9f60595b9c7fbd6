// SPDX-License-Identifier: GPL-3.0-or-later
#include "classoverview/ClassStatistics.h"

#include "base/QtText.h"
#include "classtable/ClassTableStatistics.h"

namespace zensoria::classoverview {

QList<RuleSetSummary> summarize(const QList<ClassRow> &rows)
{
    QList<RuleSetSummary> out;
    for (const classtable::RuleSetSummary &s : classtable::summarize(tableRows(rows), fileNameOrder())) {
        RuleSetSummary summary;
        summary.regelwerk = base::toQString(s.regelwerk);
        for (const classtable::TableRow &row : s.rows)
            summary.rows.append(classRow(row));
        summary.files = s.files;
        summary.evaluated = s.evaluated;
        summary.passed = s.passed;
        summary.failed = s.failed;
        summary.notEvaluable = s.notEvaluable;
        summary.meanGrade = s.meanGrade;
        summary.medianGrade = s.medianGrade;
        for (const auto &[from, to] :
            {std::pair{&s.bestTotal, &summary.bestTotal}, std::pair{&s.lowestTotal, &summary.lowestTotal}})
            if (*from)
                *to = NamedTotal{(*from)->points, base::toQString((*from)->datei)};
        summary.gradeCounts = s.gradeCounts;
        out.append(summary);
    }
    return out;
}

QString gradeText(int hundredths)
{
    return base::toQString(classtable::gradeText(hundredths));
}

} // namespace zensoria::classoverview
