// SPDX-License-Identifier: GPL-3.0-or-later
#include "classtable/ClassTable.h"

#include "planner/Target.h"

#include <algorithm>

namespace zensoria::classtable {

void sortByFileName(std::vector<TableRow> &rows, const FileNameOrder &order)
{
    std::stable_sort(
        rows.begin(), rows.end(), [&](const TableRow &a, const TableRow &b) { return order(a.datei, b.datei) < 0; });
}

std::optional<int> gradeTenths(std::string_view note)
{
    return planner::gradeTenths(note);
}

std::string ruleSetLabel(base::RuleSet regelwerk)
{
    // Each rule set by its title; the table from 2027 with the note that it
    // is provisional, as its own pages say.
    const std::string_view note = base::ruleSetProvisionalNote(regelwerk);
    return std::string(note.empty() ? base::ruleSetTitle(regelwerk) : note);
}

std::string joinedReasons(const std::vector<std::string> &gruende)
{
    std::string out;
    for (std::size_t i = 0; i < gruende.size(); ++i) {
        if (i > 0)
            out += " | ";
        out += gruende[i];
    }
    return out;
}

} // namespace zensoria::classtable
