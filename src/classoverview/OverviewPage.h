// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classoverview/ClassRow.h"
#include "classoverview/ClassStatistics.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace zensoria::classoverview {

// The grade chart of one rule set as an inline SVG element, well-formed XML:
// one bar per grade 1,0 … 4,0 and one for "nicht bestanden", each labelled
// with its count, a title and a description as the text alternative.
QString gradeHistogramSvg(const RuleSetSummary &summary, int number);

// The class page: one section per rule set present with the counts, mean and
// median grade, best and lowest total, the chart and the table of pupils.
// UTF-8, every line ended by CR LF; no script and nothing outside the page.
QByteArray overviewPage(const QList<ClassRow> &rows);

} // namespace zensoria::classoverview
