// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zensoria::base {

// The rules a file of this program is evaluated by: the 840-point data file
// of the Mainzer Studienstufe and the two tables of today's rules (AbiPrO of
// 21 July 2010, the Abitur up to 2026 and from 2027). Which one a file
// belongs to is decided by the file itself (batch::documentRules); this type
// only names the answer wherever it is written or read.
enum class RuleSet {
    Mss840,
    Mss2014,
    Mss2027,
};

// Every rule set, in the order of the class overview.
inline constexpr std::array<RuleSet, 3> kRuleSets{RuleSet::Mss840, RuleSet::Mss2014, RuleSet::Mss2027};

// "mss840", "mss2014", "mss2027": the "regelwerk" of the command line's JSON
// lines, of the class table and of --umwandeln.
std::string_view ruleSetKey(RuleSet ruleSet);
// The rule set of a key; none for any other text.
std::optional<RuleSet> ruleSetFromKey(std::string_view key);
// The rule set's title in UTF-8: "MSS mit 840 Punkten (Datendateien)",
// "Abitur bis 2026 (900 Punkte)", "Abitur ab 2027".
std::string_view ruleSetTitle(RuleSet ruleSet);
// What is said of the rule set's standing, in UTF-8: empty, except for the
// provisional table from 2027.
std::string_view ruleSetProvisionalNote(RuleSet ruleSet);
// The highest total the rule set gives: 840 or 900.
int ruleSetMaximum(RuleSet ruleSet);

} // namespace zensoria::base
