// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as every text of the program is held: one strict decoder (no overlong
// forms, no UTF-16 surrogates, nothing beyond U+10FFFF) for all that reads it.
namespace zensoria::base {

struct Utf8Char {
    char32_t code = 0;      // the character; for an invalid byte, that byte
    std::size_t length = 1; // bytes taken
    bool valid = false;     // false: the byte at the position starts no UTF-8 character
};

// The character that starts at `pos` (pos < text.size()).
Utf8Char decodeUtf8(std::string_view text, std::size_t pos);
void appendUtf8(std::string &out, char32_t code);
bool isValidUtf8(std::string_view text);

// The number of UTF-16 units of the text: the width a table column is measured in.
std::size_t utf16Length(std::string_view text);

// White space as the text fields and the reader see it: ASCII tab to
// carriage return and space, U+0085, U+00A0 and the Unicode separators.
bool isSpace(char32_t code);
// True when the text holds nothing but white space (or nothing).
bool isBlank(std::string_view text);
// Whether the character shows nothing: a format character (Cf: zero-width
// space and joiners, the marks that steer the direction of text, the byte
// order mark, the tags) or another one Unicode calls default ignorable
// (variation selectors, the Hangul fillers). A formula guard looks past them.
bool isInvisible(char32_t code);

} // namespace zensoria::base
