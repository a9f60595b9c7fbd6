// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/VisibleText.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

namespace {

QString hex(uint value, int digits)
{
    return QString::number(value, 16).rightJustified(digits, u'0');
}

} // namespace

QString visibleText(const QString &text)
{
    // Most texts hold nothing to escape and are shown as they are, unchanged.
    const auto plain = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x20 && u < 0x7F ? true : u >= 0xA0 && u < 0x2000 && !c.isSurrogate();
    };
    if (std::all_of(text.cbegin(), text.cend(), plain))
        return text;

    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            out += u"\\x"_s + hex(u - 0xDC00, 2); // a file name's byte that is no UTF-8
        } else if (c.isSurrogate()) {
            out += u"\\u"_s + hex(u, 4);
        } else if (u == u'\n') {
            out += u"\\n"_s;
        } else if (u == u'\r') {
            out += u"\\r"_s;
        } else if (u == u'\t') {
            out += u"\\t"_s;
        } else if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            out += u"\\x"_s + hex(u, 2);
        } else if (c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph) {
            out += u"\\u"_s + hex(u, 4);
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace zensoria::cli
