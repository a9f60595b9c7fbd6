// SPDX-License-Identifier: GPL-3.0-or-later
#include "classtable/ClassTable.h"

#include "abipro2010/Document.h"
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

std::string ruleSetLabel(std::string_view regelwerk)
{
    if (regelwerk == "mss840")
        return "MSS mit 840 Punkten (Datendateien)";
    // Today's rules as their own pages name them; from 2027 with the note
    // that the table is provisional.
    if (regelwerk == "mss2014")
        return abipro2010::rulesTitle(abipro2010::Rules::Bis2026);
    if (regelwerk == "mss2027")
        return abipro2010::rulesProvisionalNote(abipro2010::Rules::Ab2027);
    return std::string(regelwerk);
}

int ruleSetMaximum(std::string_view regelwerk)
{
    return regelwerk == "mss840" ? 840 : 900;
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
