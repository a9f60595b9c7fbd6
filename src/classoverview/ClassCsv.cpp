// SPDX-License-Identifier: GPL-3.0-or-later
#include "classoverview/ClassCsv.h"

#include "base/qt/QtText.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::classoverview {

namespace {

QString number(const std::optional<int> &value)
{
    return value ? QString::number(*value) : QString();
}

// C0, DEL and C1 controls, and the two Unicode line breaks that some
// programs honour inside a cell.
bool isControl(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

} // namespace

QStringList csvHeader()
{
    return {u"Datei"_s, u"Regelwerk"_s, u"Name"_s, u"Block I"_s, u"Block II"_s, u"Gesamt"_s, u"Note"_s, u"Bestanden"_s,
        u"Gründe"_s};
}

QString csvCell(const QString &text)
{
    QString cell;
    cell.reserve(text.size() + 3);
    // Judged on the text as it came: a tab or CR in front is a formula lead
    // in some spreadsheets even though it becomes a blank below; and a
    // spreadsheet that trims leading blanks on import sees the first
    // character that is no blank (a space, a control, a line separator).
    if (!text.isEmpty()) {
        qsizetype i = 0;
        while (i < text.size() && (text.at(i).isSpace() || isControl(text.at(i))))
            ++i;
        const QChar lead = i < text.size() ? text.at(i) : QChar();
        const QChar first = text.front();
        if (lead == u'=' || lead == u'+' || lead == u'-' || lead == u'@' || first == u'\t' || first == u'\r')
            cell += u'\'';
    }
    for (const QChar c : text)
        cell += isControl(c) ? u' ' : c;
    if (cell.contains(u';') || cell.contains(u'"')) {
        cell.replace(u'"', u"\"\""_s);
        cell = u'"' + cell + u'"';
    }
    return cell;
}

QStringList csvCells(const ClassRow &row)
{
    QString bestanden;
    if (row.bestanden)
        bestanden = *row.bestanden ? u"ja"_s : u"nein"_s;
    return {row.datei, base::toQString(base::ruleSetKey(row.regelwerk)), row.name, number(row.blockI),
        number(row.blockII), number(row.gesamt), row.note, bestanden, row.gruende.join(u" | "_s)};
}

namespace {

QByteArray line(const QStringList &cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString &c : cells)
        out.append(csvCell(c));
    return (out.join(u';') + u"\r\n"_s).toUtf8();
}

} // namespace

QByteArray csvHead()
{
    return QByteArray("\xEF\xBB\xBF") + line(csvHeader());
}

QByteArray csvLine(const ClassRow &row)
{
    return line(csvCells(row));
}

QByteArray classCsv(const QList<ClassRow> &rows)
{
    QByteArray out = csvHead();
    for (const ClassRow &row : rows)
        out += csvLine(row);
    return out;
}

} // namespace zensoria::classoverview
