// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace zensoria::abipro2010 {

// A JSON string literal in UTF-8: quotes, backslashes and control characters escaped.
QByteArray jsonString(const QString &text);
QByteArray jsonStringOrNull(const std::optional<QString> &text);
QByteArray jsonStringList(const QStringList &texts);
QByteArray jsonIntOrNull(const std::optional<int> &value);
inline QByteArray jsonBool(bool b)
{
    return b ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

// Builds a compact object with its keys in the order they are added.
class JsonObject {
public:
    JsonObject &add(const char *key, const QByteArray &json)
    {
        m_out += m_out.isEmpty() ? "" : ",";
        m_out += '"';
        m_out += key;
        m_out += "\":";
        m_out += json;
        return *this;
    }
    QByteArray members() const { return m_out; }
    QByteArray done() const { return '{' + m_out + '}'; }

private:
    QByteArray m_out;
};

} // namespace zensoria::abipro2010
