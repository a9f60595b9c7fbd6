// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QHBoxLayout;
class QLabel;
class QTableWidget;
class QWidget;

namespace zensoria {

// What the planner and the part for an additional oral examination show
// alike: the answer as one bold sentence, and a table with one row for each
// points value 0..15.
inline constexpr int kPointsRows = 16;

QLabel *makeSentenceLabel(QWidget *parent, const QString &objectName);
QTableWidget *makePointsTable(
    QWidget *parent, const QString &objectName, const QString &accessibleName, const QStringList &headers);

// The table at its width, the chart taking the rest.
QHBoxLayout *tableBesideChart(QTableWidget *table, QWidget *chart);

// Writes the cells row by row (the first `rightAligned` columns right-aligned,
// the others left; an empty cell read out as `emptyMeaning`), the row `bold`
// in bold, and makes the table wide enough for all its columns.
void fillPointsTable(QTableWidget &table, const std::array<QStringList, kPointsRows> &cells, int rightAligned,
    std::optional<int> bold, const QString &emptyMeaning);

} // namespace zensoria
