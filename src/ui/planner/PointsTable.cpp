// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/PointsTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

namespace zensoria {

// Builds the widgets around a sixteen-row points table and fills its cells. makePointsTable() sets
// up an empty, read-only table without a horizontal scroll bar; fillPointsTable() can then run
// repeatedly, reusing the items and setting text, alignment and font afresh. Its last step sets a
// minimum width that makes up for the missing scroll bar, and tableBesideChart() gives spare width
// to the chart.
QLabel *makeSentenceLabel(QWidget *parent, const QString &objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QTableWidget *makePointsTable(
    QWidget *parent, const QString &objectName, const QString &accessibleName, const QStringList &headers)
{
    auto *table = new QTableWidget(kPointsRows, int(headers.size()), parent);
    table->setObjectName(objectName);
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

// The layout has no parent yet: the caller must install it in a widget or another layout, which
// then owns it.
QHBoxLayout *tableBesideChart(QTableWidget *table, QWidget *chart)
{
    auto *body = new QHBoxLayout;
    body->addWidget(table);
    body->addWidget(chart, 1);
    return body;
}

void fillPointsTable(QTableWidget &table, const std::array<QStringList, kPointsRows> &cells, int rightAligned,
    std::optional<int> bold, const QString &emptyMeaning)
{
    for (int k = 0; k < kPointsRows; ++k) {
        // A list shorter than the table's column count leaves the remaining cells of that row as
        // they were.
        for (int c = 0; c < int(cells[size_t(k)].size()); ++c) {
            QTableWidgetItem *item = table.item(k, c);
            if (!item) {
                item = new QTableWidgetItem;
                table.setItem(k, c, item);
            }
            const QString &text = cells[size_t(k)][c];
            item->setText(text);
            // An empty cell is read out as what it means.
            item->setData(Qt::AccessibleTextRole, text.isEmpty() ? emptyMeaning : text);
            item->setTextAlignment(c < rightAligned ? Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)
                                                    : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
            QFont f = item->font();
            // An empty optional equals no row number, so no row is bold; with 7 only row 7 is, and
            // a row left bold by an earlier fill becomes normal again.
            f.setBold(bold == k);
            item->setFont(f);
        }
    }
    // The table shows all its columns: wide enough for "Leider durchgefallen!".
    table.resizeColumnsToContents();
    // Both frame edges plus room for the vertical scroll bar, counted even while it is hidden.
    // With frame 1, bar 15 and columns of 40, 60 and 100 the minimum is 2 + 15 + 200 = 217.
    int width = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < table.columnCount(); ++c)
        width += table.columnWidth(c);
    table.setMinimumWidth(width);
}

} // namespace zensoria
