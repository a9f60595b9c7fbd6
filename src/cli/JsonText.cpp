// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonText.h"

#include "base/Json.h"
#include "base/qt/FileAccess.h"

namespace zensoria::cli {

void appendJsonString(QByteArray &out, QStringView text)
{
    // The text's bytes as the file access would write them: a file name's
    // byte kept apart comes back as that byte, which the base's writer then
    // shows as U+FFFD.
    thread_local QByteArray bytes;
    thread_local std::string json;
    bytes.clear();
    appendPathBytes(bytes, text);
    json.clear();
    base::appendJsonString(json, std::string_view(bytes.constData(), size_t(bytes.size())));
    out.append(json.data(), qsizetype(json.size()));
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
