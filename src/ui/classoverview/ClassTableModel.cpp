// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/classoverview/ClassTableModel.h"

#include "base/RuleSet.h"
#include "base/qt/QtText.h"
#include "classoverview/ClassCsv.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using classoverview::ClassRow;

namespace {

// Presents the evaluated files as a flat table and sorts them. The cell texts come from csvCells()
// by column number, so these enumerators must keep the order of the CSV columns. ClassTableModel
// adds colours, icons and tooltips and gives bare numbers under SortRole; ClassSortModel sits on
// top, reads that role and compares numbers as numbers and texts by the file name order. Rows are
// appended one at a time or cleared together.
enum Column { Datei, Regelwerk, Name, BlockI, BlockII, Gesamt, Note, Bestanden, Gruende };

// Empty figures sort below every number.
QVariant figure(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant(-1);
}

} // namespace

int ClassTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ClassTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(classoverview::csvHeader().size());
}

QVariant ClassTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ClassRow &row = m_rows.at(index.row());
    const int column = index.column();

    if (role == Qt::TextAlignmentRole && column >= BlockI && column <= Note)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == SortRole) {
        switch (column) {
        case BlockI:
            return figure(row.blockI);
        case BlockII:
            return figure(row.blockII);
        case Gesamt:
            return figure(row.gesamt);
        case Note:
            // The best grade first; no grade after the worst.
            return classoverview::gradeTenths(row.note).value_or(99);
        default:
            break;
        }
        role = Qt::DisplayRole;
    }
    const bool failed = !row.evaluated() || !*row.bestanden;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        if (column == Bestanden && !row.evaluated())
            return u"nicht auswertbar"_s;
        // The rule set by its title, as the overview page heads its part; the
        // tooltip as the page's heading says it, provisional or not.
        if (column == Regelwerk)
            return role == Qt::ToolTipRole ? classoverview::ruleSetLabel(row.regelwerk)
                                           : base::toQString(base::ruleSetTitle(row.regelwerk));
        // The tooltip has each reason on a line of its own.
        if (column == Gruende && role == Qt::ToolTipRole)
            return row.gruende.join(u'\n');
        return classoverview::csvCells(row).value(column);
    case Qt::FontRole:
        // A row that failed or could not be read is bold, not only tinted.
        if (failed) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        if (!row.evaluated())
            return QBrush(QColor(255, 240, 200));
        return failed ? QBrush(QColor(255, 226, 226)) : QVariant();
    case Qt::ForegroundRole:
        return failed ? QBrush(Qt::black) : QVariant();
    case Qt::DecorationRole:
        if (column == Bestanden && failed)
            return QApplication::style()->standardIcon(
                row.evaluated() ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning);
        return {};
    default:
        return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return classoverview::csvHeader().value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ClassTableModel::clear()
{
    // The reset makes attached views and the sort model drop their indexes, which would otherwise
    // point at rows that are gone.
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ClassTableModel::append(const ClassRow &row)
{
    // First and last new row are the same: with 4 rows present the new one is row 4. The list may
    // change only between the begin and end calls.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.append(row);
    endInsertRows();
}

ClassSortModel::ClassSortModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(ClassTableModel::SortRole);
}

bool ClassSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Both sides are read under the sort role, so two figures arrive as ints and go to the base
    // class, while two texts take the file name order.
    const QVariant l = left.data(sortRole()), r = right.data(sortRole());
    if (l.typeId() == QMetaType::QString && r.typeId() == QMetaType::QString)
        return classoverview::compareFileNames(l.toString(), r.toString()) < 0;
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace zensoria
