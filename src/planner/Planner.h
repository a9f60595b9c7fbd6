// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planner/OpenGroup.h"
#include "planner/Target.h"

#include <array>
#include <optional>
#include <string>

namespace zensoria::planner {

// The result of one evaluation, as the rule set's own output states it.
struct Outcome {
    std::optional<int> total;        // the total points, when the rule set gives one
    std::optional<std::string> note; // the grade or the rule set's failed text
    bool passed = false;
    bool operator==(const Outcome &) const = default;
};

// One rule set as the planner sees it: a loaded document that can be
// evaluated with every open cell set to the same points, by the rule set's own
// evaluation. The document itself is never changed. An adapter throws
// base::TextFailure (with the German text the user would be told) when the document cannot be
// evaluated at all.
class RuleSet {
public:
    virtual ~RuleSet() = default;

    // "mss840", "mss2014": the key "regelwerk" of the command line's JSON.
    virtual std::string regelwerk() const = 0;
    // The document evaluated with `points` (0..15) in every cell of the open groups.
    virtual Outcome evaluate(const OpenGroups &open, int points) const = 0;
    // The highest total of the rule set (840, 900).
    virtual int maximumTotal() const = 0;
    // The smallest total that gives the target's grade (for "bestehen": the
    // smallest total a pass can have); the chart draws it as the threshold.
    virtual int thresholdTotal(Target target) const = 0;
};

inline constexpr int kMaxPoints = 15;

struct PlanRow {
    int points = 0;
    Outcome outcome;
    bool reached = false; // the target is reached at these points
};

struct Plan {
    std::array<PlanRow, kMaxPoints + 1> rows;
    // The smallest points that reach the target; nothing when none does.
    std::optional<int> mindestens;
};

// Passed, and for a grade target a grade of that or better.
bool reaches(const Outcome &outcome, Target target);

// The table for points 0..15 and the smallest that reaches the target. All
// sixteen rows are evaluated and searched: the table need not be monotone.
// Throws what the rule set throws.
Plan makePlan(const RuleSet &rules, const OpenGroups &open, Target target);

// "Mit 9 Punkten in jedem offenen Feld (13, Prüfungen) ist 2,0 erreichbar."
// or "In den offenen Feldern (13, Prüfungen) ist 2,0 auch mit 15 Punkten
// nicht erreichbar."
std::string planSentence(const Plan &plan, const OpenGroups &open, Target target);

} // namespace zensoria::planner
