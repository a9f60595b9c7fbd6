// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/PointsTable.h"

#include "ui/TableKeys.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

namespace zensoria {

namespace {

// Builds and fills a points table and the pieces around it: a bold sentence label and a layout
// that puts a chart beside the table. makePointsTable() comes first and connects the table to
// showInScrollArea(); fillPointsTable() then writes the cells and can be called again for every
// new answer.
void showInScrollArea(QTableWidget &table, const QModelIndex &current)
{
    // The current index is invalid when the table has no current cell, and then there is no row to
    // show.
    if (!current.isValid())
        return;
    QScrollArea *area = nullptr;
    // Climbs from the table's parent and stops at the nearest scroll area; it stays null if there
    // is none.
    for (QWidget *w = table.parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea *>(w);
    // mapTo() below needs a widget that is an ancestor of the viewport, so the area's content must
    // really contain the table.
    if (!area || !area->widget() || !area->widget()->isAncestorOf(&table))
        return;
    // visualRect() covers only the current cell; moving its left edge to 0 makes the area aim at
    // the start of the row.
    QRect row = table.visualRect(current);
    row.setLeft(0);
    // With the header above it, so that the row is read with its column names.
    const QPoint top = table.viewport()->mapTo(area->widget(), row.topLeft());
    const int margin = table.horizontalHeader()->height();
    // Aims at the middle of the row, with a margin of half its height plus the header's. A row at
    // 200 with height 24 and a header of 30 give 212 ± 42, so 170 to 254 is brought into sight.
    area->ensureVisible(top.x(), top.y() + row.height() / 2, 0, row.height() / 2 + margin);
}

} // namespace

QLabel *makeSentenceLabel(QWidget *parent, const QString &objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    // A changed copy of the label's own font, so that only the weight differs.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QTableWidget *makePointsTable(
    QWidget *parent, const QString &objectName, const QString &accessibleName, const QStringList &headers)
{
    // The headers decide the number of columns; the cells have no items until fillPointsTable()
    // creates them.
    auto *table = new QTableWidget(kPointsRows, int(headers.size()), parent);
    table->setObjectName(objectName);
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    useDesktopTableKeys(table);
    // Where the whole panel scrolls inside its dock, the row with the focus
    // is scrolled into sight, not only within the table.
    QObject::connect(table->selectionModel(), &QItemSelectionModel::currentChanged, table,
        [table](const QModelIndex &current) { showInScrollArea(*table, current); });
    return table;
}

// Only the chart has a stretch factor, so spare width goes to it. The layout has no parent yet;
// the caller must add it to one.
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
        // A row may be shorter than the table, and the columns after its end then keep what they
        // had; it must not be longer.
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
            // Set for every cell, so a row that was bold in the last answer becomes normal again.
            // An empty optional equals no k, and then no row is bold.
            f.setBold(bold == k);
            item->setFont(f);
        }
    }
    // The table shows all its columns: wide enough for "Leider durchgefallen!".
    table.resizeColumnsToContents();
    // Measured anew on each fill, because the column widths follow the texts just written.
    int width = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < table.columnCount(); ++c)
        width += table.columnWidth(c);
    table.setMinimumWidth(width);
}

} // namespace zensoria
