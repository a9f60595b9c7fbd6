// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/VisibleText.h"

#include "base/VisibleText.h"
#include "base/qt/FileAccess.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

QString visibleText(const QString &text)
{
    // Most texts are printable ASCII and are shown as they are.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; }))
        return text;
    // A lone surrogate that stands for no byte of a file name has no UTF-8
    // form: it is shown as its escape, the rest through the one masking.
    QString out;
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        const QByteArray bytes = pathToBytes(text.mid(start, end - start));
        const std::string shown = base::visibleText(std::string_view(bytes.constData(), size_t(bytes.size())));
        out += QString::fromUtf8(shown.data(), qsizetype(shown.size()));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (QChar::isSurrogate(c) && !(c >= 0xDC80 && c <= 0xDCFF)) {
            flush(i);
            out += u"\\u"_s + QString::number(c, 16);
            start = i + 1;
        }
    }
    flush(text.size());
    return out;
}

} // namespace zensoria::cli
