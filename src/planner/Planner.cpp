// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/Planner.h"

#include "base/Text.h"

namespace zensoria::planner {

// Judges evaluation results against a target and turns them into a table and a sentence. makePlan
// evaluates the rule set once for each points value and asks this function about the outcome;
// planSentence only words the finished plan.
bool reaches(const Outcome &outcome, Target target)
{
    if (!outcome.passed)
        return false;
    if (target.isPass())
        return true;
    const std::optional<int> tenths = outcome.note ? gradeTenths(*outcome.note) : std::nullopt;
    // A smaller number is a better grade. A pass whose note is missing or cannot be read as a
    // grade does not reach a grade target.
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
        // Keeps the first hit: if 9 and 11 points reach the target but 10 do not, the answer is 9.
        // A stored 0 also counts as found.
        if (row.reached && !plan.mindestens)
            plan.mindestens = k;
    }
    return plan;
}

std::string planSentence(const Plan &plan, const OpenGroups &open, Target target)
{
    const std::string groups = base::join(groupCaptions(open), ", ");
    const std::string what = target.isPass() ? std::string("das Bestehen") : targetText(target);
    if (!plan.mindestens)
        return "In den offenen Feldern (" + groups + ") ist " + what + " auch mit " + std::to_string(kMaxPoints)
            + " Punkten nicht erreichbar.";
    const int k = *plan.mindestens;
    const std::string points = k == 1 ? std::string("1 Punkt") : std::to_string(k) + " Punkten";
    return "Mit " + points + " in jedem offenen Feld (" + groups + ") ist " + what + " erreichbar.";
}

} // namespace zensoria::planner
