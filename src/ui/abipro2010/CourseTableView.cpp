// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/abipro2010/CourseTableView.h"

#include "ui/TableKeys.h"
#include "ui/abipro2010/CourseTableModel.h"

#include <QHeaderView>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

// Adapts a plain table view to the course table: how Tab leaves it and how its columns share the
// width. When an editor closes with a request for the next or previous cell, closeEditor asks
// atEdge whether there is such a cell and otherwise passes the focus on to the neighbouring
// control. fitColumns sets the widths from the font, the model's headers and the viewport, and
// resizeEvent runs it again after a resize. It addresses columns by the enum of CourseTableModel,
// so the view needs that model or one with the same columns.
CourseTableView::CourseTableView(QWidget *parent) : QTableView(parent)
{
    useDesktopTableKeys(this);
}

// With 8 rows and 10 columns the forward edge is row 7, column 9, and the backward edge row 0,
// column 0. Without a current cell or a model the answer is true, so that Tab leaves the table.
bool CourseTableView::atEdge(bool forward) const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !model())
        return true;
    const int rows = model()->rowCount(), columns = model()->columnCount();
    return forward ? current.row() == rows - 1 && current.column() == columns - 1
                   : current.row() == 0 && current.column() == 0;
}

// The edge is tested before the base class is called, because that call moves the current cell. At
// the edge NoHint closes the editor without wrapping round.
void CourseTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    if ((forward || hint == QAbstractItemDelegate::EditPreviousItem) && atEdge(forward)) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        focusNextPrevChild(forward);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

void CourseTableView::fitColumns()
{
    if (!model())
        return;
    const QFontMetrics metrics(font());
    QHeaderView *header = horizontalHeader();
    // This call sets the mode of all sections, so the stretch for the name has to follow it.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(CourseTableModel::Name, QHeaderView::Stretch);
    // The header makes no section narrower than this minimum, so it has to lie below the narrow
    // columns set next.
    header->setMinimumSectionSize(metrics.horizontalAdvance(u"(f)"_s) + 20);
    setColumnWidth(CourseTableModel::Leistungsfach, metrics.horizontalAdvance(u"LF"_s) + 34);
    setColumnWidth(CourseTableModel::Freiwillig, metrics.horizontalAdvance(u"(f)"_s) + 34);
    // A semester cell holds "15 ✓", the examination cells their longer headers.
    const int semester = std::max(metrics.horizontalAdvance(u"12/2"_s), metrics.horizontalAdvance(u"15 ✓"_s)) + 24;
    for (int c = CourseTableModel::Semester11_2; c < CourseTableModel::ColumnCount; ++c) {
        const QString title = model()->headerData(c, Qt::Horizontal).toString();
        setColumnWidth(c, std::max(semester, metrics.horizontalAdvance(title) + 16));
    }
    // "Art" as wide as its longest text where there is room; else it gives
    // way, down to a short kind's width, so that the subject keeps its own.
    int others = 0;
    for (int c = 0; c < CourseTableModel::ColumnCount; ++c)
        if (c != CourseTableModel::Name && c != CourseTableModel::Kind)
            others += columnWidth(c);
    const int full = metrics.horizontalAdvance(u"Gesellschaftswissenschaft"_s) + 40;
    const int least = metrics.horizontalAdvance(u"Fremdsprache"_s) + 24;
    const int subject = metrics.horizontalAdvance(u"Bildende Kunst"_s) + 16;
    // With a viewport of 640, others 400 and subject 110, "Art" gets 130 if that lies between
    // least and full. At 500 the room is -10 and least applies. The stretched name column takes
    // what remains.
    const int room = viewport()->width() - others - subject;
    setColumnWidth(CourseTableModel::Kind, std::clamp(room, least, full));
}

void CourseTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

} // namespace zensoria
