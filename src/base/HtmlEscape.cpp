// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/HtmlEscape.h"

namespace zensoria::base {

const char *htmlEntity(char32_t code)
{
    switch (code) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    default:
        return nullptr;
    }
}

std::string htmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Every byte of a multi-byte character is 0x80 or above: none is an entity.
        if (const char *entity = htmlEntity(static_cast<unsigned char>(c)))
            out += entity;
        else
            out += c;
    }
    return out;
}

} // namespace zensoria::base
