// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Cp1252.h"

#include "base/Utf8.h"

namespace zensoria::base {

// Converts text between UTF-8 and Windows-1252 one character at a time, with the table of the
// header serving both directions.
char unicodeToCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // The position in the table gives the byte: U+20AC stands at 0 and becomes 0x80.
    for (std::size_t i = 0; i < detail::kCp1252High.size(); ++i)
        if (detail::kCp1252High[i] == c)
            return char(0x80 + i);
    return '?';
}

std::string toCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += char(b);
            ++i;
            continue;
        }
        // Advancing by `length` must also make progress for an invalid byte, or the loop would not
        // end.
        const Utf8Char c = decodeUtf8(utf8, i);
        out += c.valid ? unicodeToCp1252(c.code) : '?';
        i += c.length;
    }
    return out;
}

std::string fromCp1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes)
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(b)));
    return out;
}

} // namespace zensoria::base
