// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

// Windows-1252, the code page of the 840-point files and pages. All 256
// bytes decode; the five bytes the code page leaves undefined (81, 8D, 8F, 90,
// 9D) stand for the control characters of the same number, so every byte
// string survives decoding and encoding unchanged.
namespace zensoria::base {

namespace detail {
// Bytes 80 to 9F; the rest of the code page is Latin-1.
inline constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace detail

// The character a byte stands for.
inline char16_t cp1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? detail::kCp1252High[byte - 0x80] : char16_t(byte);
}
// The byte of a character, or "?" when the code page cannot hold it.
char unicodeToCp1252(char32_t code);

// UTF-8 to one byte per character ("?" for what the code page cannot hold, and
// for each byte that is no UTF-8) and back.
std::string toCp1252(std::string_view utf8);
std::string fromCp1252(std::string_view bytes);

} // namespace zensoria::base
