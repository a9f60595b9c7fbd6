// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/qt/Cp1252.h"

#include "base/Cp1252.h"

namespace zensoria {

namespace {

// The table is the base's: one code page for every part.
char16_t decodeOne(unsigned char b)
{
    return base::cp1252ToUnicode(b);
}

char encodeOne(char32_t c)
{
    return base::unicodeToCp1252(c);
}

} // namespace

QString fromCp1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *to++ = QChar(decodeOne(u));
    }
    return out;
}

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
    out.truncate(toCp1252(text, out.data(), out.size()));
    return out;
}

bool equalsCp1252(QStringView text, QByteArrayView bytes)
{
    if (text.size() != bytes.size())
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto u = static_cast<unsigned char>(bytes[i]);
        if (text[i].unicode() != decodeOne(u))
            return false;
    }
    return true;
}

} // namespace zensoria
