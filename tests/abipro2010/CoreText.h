// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The core's UTF-8 texts beside QtTest's QString: one conversion for the tests.

#include "abipro2010/DocumentFile.h"
#include "base/qt/QtText.h"

#include <QByteArray>

#include <QStringList>
#include <string>
#include <vector>

namespace zensoria::abipro2010::testing {

inline QString qt(const std::string &text)
{
    return base::toQString(text);
}

inline QStringList qt(const std::vector<std::string> &texts)
{
    return base::toQStringList(texts);
}

inline std::string u8(const QString &text)
{
    return base::toUtf8(text);
}

inline std::string_view view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

inline QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// The reader and the writer of documents over QByteArray.
inline LoadResult loadDocument(const QByteArray &json)
{
    return abipro2010::loadDocument(view(json));
}

inline std::optional<Rules> detectFormat(const QByteArray &json)
{
    return abipro2010::detectFormat(view(json));
}

inline QByteArray json(const Document &document)
{
    return bytes(toJson(document));
}

} // namespace zensoria::abipro2010::testing
