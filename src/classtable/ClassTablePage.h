// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classtable/ClassTable.h"
#include "classtable/ClassTableStatistics.h"

#include <string>
#include <vector>

namespace zensoria::classtable {

// A file left out before any evaluation (in a folder: not a data file by its
// name), with the reason in German.
struct SkippedFile {
    std::string datei;
    std::string grund;
};

// The grade chart of one rule set as an inline SVG element, well-formed XML:
// one bar per grade 1,0 … 4,0 and one for "nicht bestanden", each that is not
// empty labelled with its count, a title and a description naming every
// count as the text alternative.
std::string gradeHistogramSvg(const RuleSetSummary &summary, int number);

// The class page: the files skipped, if any, grouped by reason; then one
// section per rule set present with the counts (files, evaluated, passed,
// failed, not evaluable), mean and median grade, best and lowest total, the
// chart and the table of the files. UTF-8, every line ended by CR LF; no
// script and nothing outside the page; printable on A4.
std::string overviewPage(
    const std::vector<TableRow> &rows, const std::vector<SkippedFile> &skipped, const FileNameOrder &order);

} // namespace zensoria::classtable
