// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classoverview/ClassRow.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSortFilterProxyModel>

namespace zensoria {

// The class table for a QTableView: the columns of the CSV, figures as
// numbers under SortRole so that a sorted view orders 90 before 100.
class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void clear();
    void append(const classoverview::ClassRow &row);
    const QList<classoverview::ClassRow> &rows() const { return m_rows; }

private:
    QList<classoverview::ClassRow> m_rows;
};

// The sorted view: figures by their numbers, texts in the order of the
// overview page (German collation, "2" before "10").
class ClassSortModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ClassSortModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace zensoria
