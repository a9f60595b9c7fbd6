// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonText.h"

#include "base/Json.h"
#include "base/qt/FileAccess.h"

namespace zensoria::cli {

namespace {

// Characters the writer puts out as their plain UTF-8 bytes: printable ASCII
// but the quote and the backslash, and every other BMP character but the
// surrogates.
bool isPlain(char16_t c)
{
    if (c < 0x80)
        return c >= 0x20 && c != u'"' && c != u'\\';
    return c < 0xD800 || c >= 0xE000;
}

} // namespace

void appendJsonString(QByteArray &out, QStringView text)
{
    for (const QChar ch : text) {
        if (!isPlain(ch.unicode())) {
            // Anything to escape, or a file name's byte kept apart: the base's writer.
            const QByteArray bytes = pathToBytes(text.toString());
            std::string json;
            base::appendJsonString(json, std::string_view(bytes.constData(), size_t(bytes.size())));
            out.append(json.data(), qsizetype(json.size()));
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
