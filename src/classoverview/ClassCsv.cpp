// SPDX-License-Identifier: GPL-3.0-or-later
#include "classoverview/ClassCsv.h"

#include "base/Utf8.h"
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
bool isControl(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

// The first character a spreadsheet may read as the cell's start: past the
// blanks and controls that an import may trim and past everything invisible.
char32_t leadCharacter(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (!(QChar::isSpace(c) || isControl(c) || base::isInvisible(c)))
            return c;
    }
    return 0;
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
    // spreadsheet that trims leading blanks on import, or a reader that does
    // not see what is invisible, takes the first visible character that is
    // no blank (a space, a control, a line separator, a zero-width space, a
    // byte order mark, …) for the start.
    if (!text.isEmpty()) {
        const char32_t lead = leadCharacter(text);
        const QChar first = text.front();
        if (lead == u'=' || lead == u'+' || lead == u'-' || lead == u'@' || first == u'\t' || first == u'\r')
            cell += u'\'';
    }
    for (const QChar c : text)
        cell += isControl(c.unicode()) ? u' ' : c;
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
    return {row.datei, row.unread ? QString() : base::toQString(base::ruleSetKey(row.regelwerk)), row.name,
        number(row.blockI), number(row.blockII), number(row.gesamt), row.note, bestanden, row.gruende.join(u" | "_s)};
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
