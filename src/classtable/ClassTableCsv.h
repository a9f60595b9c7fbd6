// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classtable/ClassTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace zensoria::classtable {

// The header line's cells, in order.
const std::vector<std::string> &csvHeader();

// One cell as it goes into the file: a leading apostrophe before a text that a
// spreadsheet would take for a formula, every control character a blank, and
// RFC 4180 quotes around a cell holding ";" or a quote. A byte that is no
// UTF-8 becomes U+FFFD.
std::string csvCell(std::string_view text);

// The cells of one row, in the header's order, before csvCell.
std::vector<std::string> csvCells(const TableRow &row);

// The byte-order mark and the header line; one row's line (CR LF included).
std::string csvHead();
std::string csvLine(const TableRow &row);

// The whole table for a German spreadsheet: UTF-8 with a byte-order mark, ";"
// between cells, every line ended by CR LF. Rows in the order given.
std::string classCsv(const std::vector<TableRow> &rows);

} // namespace zensoria::classtable
