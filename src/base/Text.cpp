// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Text.h"

#include "base/Utf8.h"

namespace zensoria::base {

std::string join(const Texts &texts, std::string_view separator)
{
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += texts[i];
    }
    return out;
}

Texts split(std::string_view text, char separator)
{
    Texts parts;
    std::size_t start = 0;
    // Leaves only through the last part, so n separators give n + 1 parts: "a,,b" becomes "a", ""
    // and "b", and "a," ends with an empty part.
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string leftJustified(std::string_view text, std::size_t width)
{
    std::string out(text);
    // Counted in UTF-16 units, not bytes: "ä" is two bytes but one unit, so width 3 adds two
    // spaces.
    const std::size_t length = utf16Length(text);
    if (length < width)
        out.append(width - length, ' ');
    return out;
}

std::string rightJustified(std::string_view text, std::size_t width, char fill)
{
    const std::size_t length = utf16Length(text);
    std::string out;
    // Both sizes are unsigned, so without this check a text longer than the width would wrap to a
    // huge fill count.
    if (length < width)
        out.append(width - length, fill);
    out += text;
    return out;
}

std::string trimmedRight(std::string text)
{
    // Tabs and line breaks stay; back() needs a non-empty text.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace zensoria::base
