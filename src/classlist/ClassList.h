// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The "Kursliste": a year group of today's rules as one table, one row per
// pupil and subject, as a coordinator keeps it in a spreadsheet. Reading and
// writing it in standard C++ alone, so that the command line, the class
// window and the web page read a table with the same code. The format is
// described in docs/kursliste.md and zensoria-kursliste(5).
namespace zensoria::classlist {

// A table larger than this is refused before it is read.
inline constexpr std::size_t kMaxTableSize = 20 * 1024 * 1024;
// At most this many rows below the header; a larger table is refused whole.
inline constexpr std::size_t kMaxRows = 50000;
// At most this many subjects of one pupil; further rows of the pupil are refused.
inline constexpr std::size_t kMaxSubjects = 100;
// At most this many bytes in one cell; a longer cell refuses its row.
inline constexpr std::size_t kMaxCellSize = 4000;
// At most this many refused rows are named one by one; the rest are counted.
inline constexpr std::size_t kMaxRefusals = 1000;

struct ImportedPupil {
    std::string name;
    // The file name a document of this pupil gets in a folder: made from the
    // name, safe on Windows, macOS and Linux, unique in the table even where
    // case does not count, ending in ".json".
    std::string fileName;
    // The bytes of the document, exactly as "Speichern" writes them.
    std::string document;
    // The line of the table where the pupil's first row starts.
    std::size_t line = 0;
};

// A pupil whose rows say something the reader refuses: no document, but a
// row in the class table with the reasons, as a file that cannot be read.
struct RefusedPupil {
    std::string name;
    std::string fileName; // as ImportedPupil::fileName, unique among all pupils of the table
    std::size_t line = 0;
    std::optional<abipro2010::Rules> rules; // as a row gave them, if one did
    std::vector<std::string> reasons;       // "Zeile 7: …", German, UTF-8
};

struct ClassListImport {
    // In the order of their first rows.
    std::vector<ImportedPupil> pupils;
    // Also in the order of their first rows; a table's pupils are both lists
    // merged by `line`.
    std::vector<RefusedPupil> refused;
    // German lines, UTF-8: which encoding and separator were read, unknown
    // and missing columns, each refused row with its line, pupil and reason,
    // and which pupils became no document.
    std::vector<std::string> log;
    // "UTF-8", "UTF-8 mit BOM", "windows-1252", "UTF-16LE" or "UTF-16BE";
    // empty when the bytes were not read.
    std::string encoding;
    // False: the bytes are no Kursliste at all (too large, no header row,
    // too many rows); `log` says why and `pupils` is empty.
    bool readable = false;
    // The number of rows that were refused (each named in `log`, up to
    // kMaxRefusals) and of pupils that became no document.
    std::size_t refusedRows = 0;
    std::size_t refusedPupils = 0;
};

// Reads a Kursliste from its bytes. Never throws, whatever the bytes.
ClassListImport readClassList(std::string_view bytes);

// The table of the documents (their bytes, in the given order): UTF-8 with
// a byte order mark, ";" between cells, CRLF after each row. Empty, with
// `error` set, when a document does not load or the table cannot hold it
// (two documents of the same name, a subject twice in one document).
std::string writeClassList(const std::vector<std::string> &documents, std::string *error);

// The header row and one example pupil of the rules, as writeClassList writes them.
std::string classListTemplate(abipro2010::Rules rules);

// A file name made from a pupil's name (without making it unique).
std::string safeFileName(std::string_view name);

} // namespace zensoria::classlist
