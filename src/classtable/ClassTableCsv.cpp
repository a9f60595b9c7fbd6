// SPDX-License-Identifier: GPL-3.0-or-later
#include "classtable/ClassTableCsv.h"

#include "base/Utf8.h"

namespace zensoria::classtable {

namespace {

std::string number(const std::optional<int> &value)
{
    return value ? std::to_string(*value) : std::string();
}

// C0, DEL and C1 controls, and the two Unicode line breaks that some
// programs honour inside a cell.
bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The character at `pos`; a byte that is no UTF-8 stands for U+FFFD.
base::Utf8Char characterAt(std::string_view text, std::size_t pos)
{
    base::Utf8Char c = base::decodeUtf8(text, pos);
    if (!c.valid)
        c.code = 0xFFFD;
    return c;
}

} // namespace

const std::vector<std::string> &csvHeader()
{
    static const std::vector<std::string> header{
        "Datei", "Regelwerk", "Name", "Block I", "Block II", "Gesamt", "Note", "Bestanden", "Gründe"};
    return header;
}

std::string csvCell(std::string_view text)
{
    std::string cell;
    cell.reserve(text.size() + 3);
    // Judged on the text as it came: a tab or CR in front is a formula lead
    // in some spreadsheets even though it becomes a blank below; and a
    // spreadsheet that trims leading blanks on import, or a reader that does
    // not see what is invisible, takes the first visible character that is
    // no blank (a space, a control, a line separator, a zero-width space, a
    // byte order mark, …) for the start.
    if (!text.empty()) {
        std::size_t i = 0;
        char32_t lead = 0;
        while (i < text.size()) {
            const base::Utf8Char c = characterAt(text, i);
            if (!base::isSpace(c.code) && !isControl(c.code) && !base::isInvisible(c.code)) {
                lead = c.code;
                break;
            }
            i += c.length;
        }
        const char first = text.front();
        if (lead == U'=' || lead == U'+' || lead == U'-' || lead == U'@' || first == '\t' || first == '\r')
            cell += '\'';
    }
    bool quote = false;
    for (std::size_t i = 0; i < text.size();) {
        const base::Utf8Char c = characterAt(text, i);
        i += c.length;
        if (isControl(c.code)) {
            cell += ' ';
        } else if (c.code == U'"') {
            cell += "\"\"";
            quote = true;
        } else {
            quote = quote || c.code == U';';
            base::appendUtf8(cell, c.code);
        }
    }
    return quote ? '"' + cell + '"' : cell;
}

std::vector<std::string> csvCells(const TableRow &row)
{
    std::string bestanden;
    if (row.bestanden)
        bestanden = *row.bestanden ? "ja" : "nein";
    return {row.datei, row.unread ? std::string() : std::string(base::ruleSetKey(row.regelwerk)), row.name,
        number(row.blockI), number(row.blockII), number(row.gesamt), row.note, bestanden, joinedReasons(row.gruende)};
}

namespace {

std::string line(const std::vector<std::string> &cells)
{
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ';';
        out += csvCell(cells[i]);
    }
    return out + "\r\n";
}

} // namespace

std::string csvHead()
{
    return "\xEF\xBB\xBF" + line(csvHeader());
}

std::string csvLine(const TableRow &row)
{
    return line(csvCells(row));
}

std::string classCsv(const std::vector<TableRow> &rows)
{
    std::string out = csvHead();
    for (const TableRow &row : rows)
        out += csvLine(row);
    return out;
}

} // namespace zensoria::classtable
