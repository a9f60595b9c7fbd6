// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/RuleSet.h"

namespace zensoria::base {

namespace {

// Keeps the fixed facts of each rule set in one table row, from which the functions below answer.
// entry() turns the enum value into the row number without a range check, so the rows must stand
// in the order of RuleSet and a new value needs its own row. The views point to string literals
// and stay valid throughout the run.
struct Entry {
    std::string_view key;
    std::string_view title;
    std::string_view provisionalNote;
    int maximum;
};

// Indexed by RuleSet.
constexpr std::array<Entry, 3> kEntries{{
    {"mss840", "MSS mit 840 Punkten (Datendateien)", "", 840},
    {"mss2014", "Abitur bis 2026 (900 Punkte)", "", 900},
    {"mss2027", "Abitur ab 2027",
        "Abitur ab 2027 (vorläufig: Änderung der AbiPrO vom 31.01.2024, Wortlaut nicht geprüft)", 900},
}};

const Entry &entry(RuleSet ruleSet)
{
    return kEntries[static_cast<std::size_t>(ruleSet)];
}

} // namespace

std::string_view ruleSetKey(RuleSet ruleSet)
{
    return entry(ruleSet).key;
}

std::optional<RuleSet> ruleSetFromKey(std::string_view key)
{
    // The comparison is exact, so "MSS840" finds nothing.
    for (const RuleSet ruleSet : kRuleSets)
        if (entry(ruleSet).key == key)
            return ruleSet;
    return std::nullopt;
}

std::string_view ruleSetTitle(RuleSet ruleSet)
{
    return entry(ruleSet).title;
}

std::string_view ruleSetProvisionalNote(RuleSet ruleSet)
{
    return entry(ruleSet).provisionalNote;
}

int ruleSetMaximum(RuleSet ruleSet)
{
    return entry(ruleSet).maximum;
}

} // namespace zensoria::base
