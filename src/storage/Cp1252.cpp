// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Cp1252.h"

#include <array>

namespace zensoria {

namespace {

// Bytes 80 to 9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Maps one character to its byte; whatever the code page lacks becomes "?".
char encodeOne(char32_t c)
{
    // U+0080 to U+009F must go through the table: U+0081 is found there and keeps its number,
    // U+0080 is not and ends as "?".
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // The index is the offset from 0x80: U+2122 stands at index 25 and gives byte 0x99.
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

// One byte gives one UTF-16 unit and no two bytes share a character, so toCp1252 restores the same
// bytes.
QString fromCp1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *to++ = QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u));
    }
    return out;
}

// Writes at most `max` bytes without a terminator and returns their count; longer text is cut
// silently.
qsizetype toCp1252(QStringView text, char *out, qsizetype max)
{
    qsizetype written = 0;
    for (qsizetype i = 0; i < text.size() && written < max; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // a character beyond the 16-bit range is one character, so one "?"
            out[written++] = '?';
        } else if (c.isSurrogate()) {
            out[written++] = '?';
        } else {
            out[written++] = encodeOne(c.unicode());
        }
    }
    return written;
}

QByteArray toCp1252(QStringView text)
{
    // Never more bytes than UTF-16 units.
    QByteArray out(text.size(), Qt::Uninitialized);
    // A surrogate pair fills two units but one byte, so the uninitialized tail must go.
    out.truncate(toCp1252(text, out.data(), out.size()));
    return out;
}

// Decodes the bytes instead of encoding the text, so a "?" byte never matches an unencodable
// character.
bool equalsCp1252(QStringView text, QByteArrayView bytes)
{
    if (text.size() != bytes.size())
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto u = static_cast<unsigned char>(bytes[i]);
        if (text[i].unicode() != (u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u)))
            return false;
    }
    return true;
}

} // namespace zensoria
