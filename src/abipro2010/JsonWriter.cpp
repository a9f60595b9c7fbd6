// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/JsonWriter.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::abipro2010 {

QByteArray jsonString(const QString &text)
{
    QString out = u"\""_s;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"')
            out += u"\\\""_s;
        else if (u == u'\\')
            out += u"\\\\"_s;
        else if (u == u'\n')
            out += u"\\n"_s;
        else if (u == u'\r')
            out += u"\\r"_s;
        else if (u == u'\t')
            out += u"\\t"_s;
        else if (u < 0x20 || u == 0x7F)
            out += u"\\u"_s + QString::number(u, 16).rightJustified(4, u'0');
        else
            out += c;
    }
    // Encoded as a whole, so that surrogate pairs stay together.
    return (out + u'"').toUtf8();
}

QByteArray jsonStringOrNull(const std::optional<QString> &text)
{
    return text ? jsonString(*text) : QByteArrayLiteral("null");
}

QByteArray jsonStringList(const QStringList &texts)
{
    QByteArray out = "[";
    // The comma goes before every element but the first, so an empty list gives [].
    for (qsizetype i = 0; i < texts.size(); ++i)
        out += (i ? "," : "") + jsonString(texts.at(i));
    return out + ']';
}

QByteArray jsonIntOrNull(const std::optional<int> &value)
{
    return value ? QByteArray::number(*value) : QByteArrayLiteral("null");
}

} // namespace zensoria::abipro2010
