// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/DocumentRuleSet.h"

#include "abipro2010/Evaluation.h"
#include "base/Text.h"
#include "base/TextFailure.h"

namespace zensoria::planner {

DocumentRuleSet::DocumentRuleSet(abipro2010::Document document) : m_document(std::move(document))
{
    // The points of open results do not change what the validation looks at
    // (only their range), so a document that validates once validates at every k.
    const abipro2010::Result result = abipro2010::evaluate(m_document);
    if (!result.errors.empty())
        throw base::TextFailure(base::join(result.errors, "\n"));
}

std::string DocumentRuleSet::regelwerk() const
{
    return abipro2010::rulesKey(m_document.rules);
}

abipro2010::Document DocumentRuleSet::filled(const OpenGroups &open, int points) const
{
    abipro2010::Document d = m_document;
    for (OpenGroup g : open) {
        const std::optional<int> semester = semesterIndex(g);
        for (abipro2010::Subject &s : d.subjects) {
            if (semester) {
                if (auto &cell = s.semesters[size_t(*semester)])
                    cell = points;
            } else if (s.examination) {
                if (s.examination->written)
                    s.examination->written = points;
                if (s.examination->oral)
                    s.examination->oral = points;
            }
        }
    }
    return d;
}

Outcome DocumentRuleSet::evaluate(const OpenGroups &open, int points) const
{
    const abipro2010::Result result = abipro2010::evaluate(filled(open, points));
    if (!result.errors.empty())
        throw base::TextFailure(base::join(result.errors, "\n"));
    return Outcome{result.total, result.note, result.passed};
}

int DocumentRuleSet::maximumTotal() const
{
    return 900;
}

int DocumentRuleSet::thresholdTotal(Target target) const
{
    // Read off the rule set's own grade table; 300 is the least total of a pass.
    constexpr int lowest = 300;
    if (target.isPass())
        return lowest;
    for (int total = lowest; total <= maximumTotal(); ++total)
        if (const auto tenths = gradeTenths(abipro2010::gradeText(total)); tenths && *tenths <= target.tenths)
            return total;
    return maximumTotal();
}

} // namespace zensoria::planner
