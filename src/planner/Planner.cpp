// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/Planner.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::planner {

bool reaches(const Outcome &outcome, Target target)
{
    if (!outcome.passed)
        return false;
    if (target.isPass())
        return true;
    const std::optional<int> tenths = outcome.note ? gradeTenths(*outcome.note) : std::nullopt;
    return tenths && *tenths <= target.tenths;
}

Plan makePlan(const RuleSet &rules, const OpenGroups &open, Target target)
{
    Plan plan;
    for (int k = 0; k <= kMaxPoints; ++k) {
        PlanRow &row = plan.rows[size_t(k)];
        row.points = k;
        row.outcome = rules.evaluate(open, k);
        row.reached = reaches(row.outcome, target);
        if (row.reached && !plan.mindestens)
            plan.mindestens = k;
    }
    return plan;
}

QString planSentence(const Plan &plan, const OpenGroups &open, Target target)
{
    const QString groups = groupCaptions(open).join(u", "_s);
    const QString what = target.isPass() ? u"das Bestehen"_s : targetText(target);
    if (!plan.mindestens)
        return u"In den offenen Feldern (%1) ist %2 auch mit %3 Punkten nicht erreichbar."_s.arg(
            groups, what, QString::number(kMaxPoints));
    const int k = *plan.mindestens;
    const QString points = k == 1 ? u"1 Punkt"_s : u"%1 Punkten"_s.arg(k);
    return u"Mit %1 in jedem offenen Feld (%2) ist %3 erreichbar."_s.arg(points, groups, what);
}

} // namespace zensoria::planner
