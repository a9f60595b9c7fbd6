// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/qt/HtmlEscape.h"

#include "base/HtmlEscape.h"

namespace zensoria {

// Looks up one UTF-16 unit at a time; a unit without an entity is copied, so surrogate pairs stay
// intact.
QString htmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (const char *entity = base::htmlEntity(c.unicode()))
            out += QLatin1StringView(entity);
        else
            out += c;
    }
    return out;
}

} // namespace zensoria
