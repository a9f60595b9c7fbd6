// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/Evaluation.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zensoria::abipro2010 {

// Files above this size are refused before they are parsed.
inline constexpr std::size_t kMaxFileSize = 1024 * 1024;

struct LoadResult {
    // The rules named by the file's "format", when it names one of ours.
    std::optional<Rules> format;
    // Set when the file is a well-formed document: valid JSON, a known format
    // and version, no unknown keys, every value of the right type and range.
    // It may still break the rules of the document as a whole; those errors
    // are in `errors` too (see validate()).
    std::optional<Document> document;
    // German texts, each naming its place ("faecher[3].halbjahre[2]: 16 liegt
    // nicht zwischen 0 und 15"); empty when the document may be evaluated.
    Texts errors;

    bool valid() const { return document.has_value() && errors.empty(); }
};

// Reads a `zensoria-mss2014` or `zensoria-mss2027` document, version 1
// (UTF-8 JSON), from its bytes. Never throws, whatever the bytes.
LoadResult loadDocument(std::string_view bytes);

// Why the bytes are no Zensoria document at all, when they show it before
// any JSON is read (the first byte after a byte order mark and white space
// is not "{"): an empty file, a data file of the 840-point rules (named as
// such: it opens in the desktop program), a text in UTF-16, anything else
// („keine Zensoria-Datei“). Empty when the bytes may be a JSON object; then
// the JSON reader says what is wrong. loadDocument() gives this text.
std::string notAJsonText(std::string_view bytes);

// Which of our formats the bytes claim to be: a JSON object whose "format" is
// one of ours, or a broken JSON text that names one of our formats as its
// "format" (so that its errors are ours to report); none otherwise. A record
// of the 840-point rules never qualifies: its first byte is a length of 30 or
// less, while a JSON object starts with "{".
std::optional<Rules> detectFormat(std::string_view bytes);

// How the beginning of a file starts, after a byte order mark and JSON white
// space: with "{" (a JSON object, what detectFormat() looks into), with
// something else (never one of our documents, whatever follows), or not yet
// at all (empty or all white space: the rest of the file decides). The one
// test of the first byte for every entry.
enum class FileStart { Blank, JsonObject, Other };
FileStart fileStart(std::string_view start);
// False when `start` already shows that detectFormat() finds no format in
// the whole file (FileStart::Other).
bool mayClaimFormat(std::string_view start);

// The file's text: UTF-8, pretty-printed with two spaces, keys in a fixed
// order, every optional key written, ending in a newline. Reading it back
// gives the same Document.
std::string toJson(const Document &document);

} // namespace zensoria::abipro2010
