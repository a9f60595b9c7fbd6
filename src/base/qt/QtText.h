// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

// The one conversion between the UTF-8 texts of the Qt-free core and QString,
// where a model meets a widget or a QtCore part.
namespace zensoria::base {

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline std::string toUtf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

inline QStringList toQStringList(const std::vector<std::string> &texts)
{
    QStringList out;
    out.reserve(qsizetype(texts.size()));
    for (const std::string &t : texts)
        out.append(toQString(t));
    return out;
}

} // namespace zensoria::base
