// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

namespace zensoria {

// The course table: the arrow keys move between the cells, Tab moves on to
// the next control of the window (useDesktopTableKeys). In an open editor Tab
// takes the entry and goes on to the next cell, as in a spreadsheet, but at
// the last cell (and Umschalt+Tab at the first) it leaves the table instead
// of starting over. The columns fit the width: the points columns keep
// their headers whole, "Art" gives way first (its editor shows it whole), so that "schriftl." and "mündl." need no
// sideways scrolling.
class CourseTableView : public QTableView {
    Q_OBJECT
public:
    explicit CourseTableView(QWidget *parent = nullptr);

    // The widths the columns want; call after the model is set.
    void fitColumns();

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool atEdge(bool forward) const;
};

} // namespace zensoria
