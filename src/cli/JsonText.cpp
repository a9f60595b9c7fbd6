// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonText.h"

#include "storage/FileAccess.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zensoria::cli {

namespace {

// Characters the writer puts out as their plain UTF-8 bytes: printable ASCII
// but the quote and the backslash, and every other BMP character but the
// surrogates and the last two (which the fast path leaves to Qt).
bool isPlain(char16_t c)
{
    if (c < 0x80)
        return c >= 0x20 && c != u'"' && c != u'\\' && c != 0x7F;
    return c < 0xD800 || (c >= 0xE000 && c < 0xFFFE);
}

} // namespace

void appendJsonString(QByteArray &out, QStringView text)
{
    for (const QChar ch : text) {
        if (!isPlain(ch.unicode())) {
            // Anything to escape (or an odd surrogate): Qt's writer itself. A
            // file name's byte that is no UTF-8 shows as U+FFFD, since JSON
            // text is UTF-8 throughout.
            const QByteArray array =
                QJsonDocument(QJsonArray{pathForDisplay(text.toString())}).toJson(QJsonDocument::Compact);
            out.append(array.constData() + 1, array.size() - 2);
            return;
        }
    }
    out.append('"');
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80) {
            out.append(char(c));
        } else if (c < 0x800) {
            out.append(char(0xC0 | (c >> 6)));
            out.append(char(0x80 | (c & 0x3F)));
        } else {
            out.append(char(0xE0 | (c >> 12)));
            out.append(char(0x80 | ((c >> 6) & 0x3F)));
            out.append(char(0x80 | (c & 0x3F)));
        }
    }
    out.append('"');
}

void appendJsonStringArray(QByteArray &out, const QStringList &texts)
{
    out.append('[');
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out.append(',');
        appendJsonString(out, texts.at(i));
    }
    out.append(']');
}

} // namespace zensoria::cli
