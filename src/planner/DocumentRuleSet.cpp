// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/DocumentRuleSet.h"

#include "abipro2010/Evaluation.h"
#include "sheet/Failure.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::planner {

QString DocumentRuleSet::regelwerk() const
{
    return abipro2010::rulesKey(m_document.rules);
}

abipro2010::Document DocumentRuleSet::filled(const OpenGroups &open, int points) const
{
    abipro2010::Document d = m_document;
    for (OpenGroup group : open) {
        const std::optional<int> semester = semesterIndex(group);
        for (abipro2010::Subject &subject : d.subjects) {
            if (semester) {
                std::optional<int> &cell = subject.semesters[size_t(*semester)];
                if (cell)
                    cell = points;
            } else if (subject.examination) {
                if (subject.examination->written)
                    subject.examination->written = points;
                if (subject.examination->oral)
                    subject.examination->oral = points;
            }
        }
    }
    return d;
}

Outcome DocumentRuleSet::evaluate(const OpenGroups &open, int points) const
{
    const abipro2010::Result r = abipro2010::evaluate(filled(open, points));
    if (!r.errors.isEmpty())
        throw Failure(r.errors.join(u" "_s));
    return {r.total, r.note, r.passed};
}

int DocumentRuleSet::thresholdTotal(Target target) const
{
    // The grade is max(10, (1020 - E) div 18) tenths (§ 24 Abs. 4 AbiPrO and
    // its table), so a grade of t tenths or better needs E >= 1003 - 18 t;
    // a pass needs at least 300.
    if (target.isPass())
        return 300;
    return std::max(300, 1003 - 18 * target.tenths);
}

} // namespace zensoria::planner
