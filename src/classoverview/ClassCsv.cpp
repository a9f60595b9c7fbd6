// SPDX-License-Identifier: GPL-3.0-or-later
#include "classoverview/ClassCsv.h"

#include "base/qt/QtText.h"
#include "classtable/ClassTableCsv.h"

namespace zensoria::classoverview {

namespace {

// Gives the class table's CSV functions a Qt interface: rows and texts are converted to the UTF-8
// types of classtable, which does the formatting. Single cells come back as QString through
// tableText, whole lines and files as bytes that are not decoded again.
QByteArray bytes(const std::string &text)
{
    // The length is passed along, so a zero byte would not end the copy early.
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

QStringList csvHeader()
{
    return tableTexts(classtable::csvHeader());
}

QString csvCell(const QString &text)
{
    return tableText(classtable::csvCell(base::toUtf8(text)));
}

QStringList csvCells(const ClassRow &row)
{
    return tableTexts(classtable::csvCells(tableRow(row)));
}

QByteArray csvHead()
{
    return bytes(classtable::csvHead());
}

QByteArray csvLine(const ClassRow &row)
{
    return bytes(classtable::csvLine(tableRow(row)));
}

QByteArray classCsv(const QList<ClassRow> &rows)
{
    return bytes(classtable::classCsv(tableRows(rows)));
}

} // namespace zensoria::classoverview
