// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classoverview/ClassRow.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace zensoria::classoverview {

// The header line's cells, in order.
QStringList csvHeader();

// One cell as it goes into the file: a leading apostrophe before a text that a
// spreadsheet would take for a formula, every control character a blank, and
// RFC 4180 quotes around a cell holding ";" or a quote.
QString csvCell(const QString &text);

// The cells of one row, in the header's order, before csvCell.
QStringList csvCells(const ClassRow &row);

// The byte-order mark and the header line; one row's line (CR LF included).
QByteArray csvHead();
QByteArray csvLine(const ClassRow &row);

// The whole table for a German spreadsheet: UTF-8 with a byte-order mark, ";"
// between cells, every line ended by CR LF. Rows in the order given.
QByteArray classCsv(const QList<ClassRow> &rows);

} // namespace zensoria::classoverview
