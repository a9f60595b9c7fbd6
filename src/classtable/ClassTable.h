// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/RuleSet.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The class table in standard C++ alone: the rows, the CSV, the statistics
// and the overview page of a class, for the command line, the class window
// and the web module alike. Texts are UTF-8.
namespace zensoria::classtable {

// One pupil's line of the class table, whichever rule set evaluated it.
struct TableRow {
    std::string datei; // the file as the user named it
    base::RuleSet regelwerk = base::RuleSet::Mss840;
    // The file could not be read at all (missing, a folder, a pipe): the CSV
    // names no rule set for it; the overview counts it with the data files.
    bool unread = false;
    std::string name; // empty for the 840 data file, which holds none
    std::optional<int> blockI;
    std::optional<int> blockII;
    std::optional<int> gesamt;
    std::string note;                 // "2,4" when passed, else empty
    std::optional<bool> bestanden;    // none: the file could not be evaluated
    std::vector<std::string> gruende; // why not passed, or why not evaluated

    bool evaluated() const { return bestanden.has_value(); }
};

// How file names are ordered for a reader: "2" before "10", letter case
// aside, German collation, the exact text deciding between otherwise equal
// names. Negative, zero or positive. The program orders them with its
// platform's collator, the web module with the browser's.
using FileNameOrder = std::function<int(std::string_view, std::string_view)>;

// Rows ordered by file name; rows of equal names keep their order.
void sortByFileName(std::vector<TableRow> &rows, const FileNameOrder &order);

// The grade "1,0" … "4,0" in tenths (10 … 40); none for any other text.
std::optional<int> gradeTenths(std::string_view note);

// The label of a rule set on the overview page and in the class window: its
// title, for the table from 2027 the note that it is provisional.
std::string ruleSetLabel(base::RuleSet regelwerk);

// The texts of the reasons cell: the reasons joined by " | ".
std::string joinedReasons(const std::vector<std::string> &gruende);

} // namespace zensoria::classtable
