// SPDX-License-Identifier: GPL-3.0-or-later
#include "classlist/TableText.h"

#include "base/Cp1252.h"
#include "base/Utf8.h"

namespace zensoria::classlist::detail {

namespace {

std::string fromUtf16(std::string_view bytes, bool littleEndian)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    const auto unit = [&](std::size_t i) {
        const unsigned char a = static_cast<unsigned char>(bytes[i]);
        const unsigned char b = static_cast<unsigned char>(bytes[i + 1]);
        return littleEndian ? char32_t(a | (b << 8)) : char32_t((a << 8) | b);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (code >= 0xD800 && code < 0xE000)
            code = 0xFFFD;
        base::appendUtf8(out, code);
    }
    if (bytes.size() % 2 != 0)
        base::appendUtf8(out, 0xFFFD);
    return out;
}

// UTF-8 as the byte order mark declares it: a byte that starts no UTF-8
// character becomes U+FFFD here, as a document holds it, so that two names
// never differ only in bytes that no document can keep.
std::string validUtf8(std::string_view bytes)
{
    if (base::isValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 16);
    for (std::size_t i = 0; i < bytes.size();) {
        const base::Utf8Char c = base::decodeUtf8(bytes, i);
        if (c.valid)
            out.append(bytes.substr(i, c.length));
        else
            base::appendUtf8(out, 0xFFFD);
        i += c.length;
    }
    return out;
}

// Blanks and what a spreadsheet shows as nothing: controls, the line and
// paragraph separators, and every invisible character (base::isInvisible:
// format characters, variation selectors, the fillers that draw no glyph).
bool isInvisible(char32_t c)
{
    return base::isSpace(c) || c < 0x20 || (c >= 0x7F && c < 0xA0) || base::isInvisible(c);
}

// What a spreadsheet may take for a formula: "=", "+", "-" or "@" after any
// blank or invisible character, or a tab or carriage return in front.
bool formulaLead(std::string_view text)
{
    if (text.empty())
        return false;
    if (text.front() == '\t' || text.front() == '\r')
        return true;
    std::size_t i = 0;
    while (i < text.size()) {
        const base::Utf8Char c = base::decodeUtf8(text, i);
        if (!c.valid || !isInvisible(c.code))
            break;
        i += c.length;
    }
    return i < text.size() && (text[i] == '=' || text[i] == '+' || text[i] == '-' || text[i] == '@');
}

// Guarded by an apostrophe in front: a formula lead, or an apostrophe in
// front of a text that is guarded itself (so that reading takes exactly one
// apostrophe away, and only the one the writer put there).
bool needsGuard(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == '\'')
        ++i;
    return formulaLead(text.substr(i));
}

} // namespace

DecodedText decodeTable(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return {validUtf8(bytes.substr(3)), "UTF-8 mit BOM"};
    if (bytes.substr(0, 2) == "\xFF\xFE")
        return {fromUtf16(bytes.substr(2), true), "UTF-16LE"};
    if (bytes.substr(0, 2) == "\xFE\xFF")
        return {fromUtf16(bytes.substr(2), false), "UTF-16BE"};
    if (base::isValidUtf8(bytes))
        return {std::string(bytes), "UTF-8"};
    return {base::fromCp1252(bytes), "windows-1252"};
}

RecordReader::RecordReader(std::string_view text, char separator, std::size_t maxCells, std::size_t maxCellSize)
    : m_text(text), m_separator(separator), m_maxCells(maxCells), m_maxCellSize(maxCellSize)
{
}

bool RecordReader::next()
{
    if (m_pos >= m_text.size())
        return false;
    m_cells.clear();
    m_cellCount = 0;
    m_droppedText = false;
    m_unclosed = false;
    m_line = m_nextLine;

    Cell cell;
    bool atCellStart = true;
    bool inQuotes = false;
    const auto append = [&](char c) {
        if (cell.text.size() < m_maxCellSize)
            cell.text += c;
        else
            cell.tooLong = true;
    };
    const auto finishCell = [&] {
        if (m_cellCount < m_maxCells)
            m_cells.push_back(std::move(cell));
        else if (!base::isBlank(cell.text))
            m_droppedText = true;
        ++m_cellCount;
        cell = Cell();
        atCellStart = true;
    };
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos++];
        if (inQuotes) {
            if (c == '"') {
                if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                    append('"');
                    ++m_pos;
                } else {
                    inQuotes = false;
                }
                continue;
            }
            if (c == '\n' || (c == '\r' && (m_pos >= m_text.size() || m_text[m_pos] != '\n')))
                ++m_nextLine;
            append(c);
            continue;
        }
        if (atCellStart && c == '"') {
            cell.quoted = true;
            inQuotes = true;
            atCellStart = false;
            continue;
        }
        if (c == m_separator) {
            finishCell();
            continue;
        }
        if (c == '\n' || c == '\r') {
            if (c == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n')
                ++m_pos;
            ++m_nextLine;
            finishCell();
            return true;
        }
        atCellStart = false;
        append(c);
    }
    m_unclosed = inQuotes;
    finishCell();
    return true;
}

std::string writtenCell(std::string_view text)
{
    std::string cell;
    cell.reserve(text.size() + 3);
    if (needsGuard(text))
        cell += '\'';
    cell += text;
    bool quote = false;
    for (const char c : cell)
        quote = quote || c == ';' || c == ',' || c == '"' || (static_cast<unsigned char>(c) < 0x20);
    if (!quote)
        return cell;
    std::string quoted = "\"";
    for (const char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string unguarded(std::string text)
{
    if (!text.empty() && text.front() == '\'' && needsGuard(std::string_view(text).substr(1)))
        text.erase(0, 1);
    return text;
}

std::string folded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const base::Utf8Char c = base::decodeUtf8(text, i);
        i += c.length;
        if (!c.valid) {
            out += char(c.code);
            continue;
        }
        if (base::isSpace(c.code))
            continue;
        char32_t code = c.code;
        if ((code >= 'A' && code <= 'Z') || code == 0xC4 || code == 0xD6 || code == 0xDC)
            code += 0x20;
        base::appendUtf8(out, code);
    }
    return out;
}

} // namespace zensoria::classlist::detail
