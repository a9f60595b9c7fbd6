// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The text layer of the Kursliste: the encodings a spreadsheet saves, the
// cells of a CSV text, and the guard that keeps a spreadsheet from reading a
// cell as a formula. Standard C++ alone.
namespace zensoria::classlist::detail {

// The bytes as UTF-8 and the name of the encoding they were read in: a byte
// order mark of UTF-8 or UTF-16 says it; otherwise valid UTF-8 is UTF-8 and
// anything else windows-1252, in which every byte stands for a character.
struct DecodedText {
    std::string text;
    std::string encoding;
};
DecodedText decodeTable(std::string_view bytes);

struct Cell {
    std::string text;
    bool quoted = false;  // the cell stood in quotes (`""` is an empty text, not an empty cell)
    bool tooLong = false; // longer than the limit; `text` holds its beginning
};

// One record after the other, quotes and line breaks in quotes as a
// spreadsheet writes them; at most `maxCells` cells of a record are kept
// (the others are counted), each at most `maxCellSize` bytes.
class RecordReader {
public:
    RecordReader(std::string_view text, char separator, std::size_t maxCells, std::size_t maxCellSize);
    // False at the end of the text.
    bool next();
    const std::vector<Cell> &cells() const { return m_cells; }
    std::size_t cellCount() const { return m_cellCount; }
    // True when a cell beyond the kept ones holds more than white space.
    bool droppedText() const { return m_droppedText; }
    // The line of the text where the record starts, from 1.
    std::size_t line() const { return m_line; }
    // The record's quote was never closed: it ran to the end of the text.
    bool unclosedQuote() const { return m_unclosed; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_nextLine = 1;
    char m_separator;
    std::size_t m_maxCells;
    std::size_t m_maxCellSize;
    std::vector<Cell> m_cells;
    std::size_t m_cellCount = 0;
    bool m_droppedText = false;
    std::size_t m_line = 1;
    bool m_unclosed = false;
};

// A cell as the table writes it: guarded when a spreadsheet would read it
// as a formula, in quotes when it holds a separator, a quote or a line break.
std::string writtenCell(std::string_view text);
// The text of a cell as read: without the guard writtenCell() adds.
std::string unguarded(std::string text);

// For comparing headers and words: lower case (ASCII and Ä, Ö, Ü), without
// white space.
std::string folded(std::string_view text);

} // namespace zensoria::classlist::detail
