// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/VisibleText.h"

#include "base/Utf8.h"

namespace zensoria::base {

namespace {

// The format characters (Cf) of the Basic Multilingual Plane and the line and
// paragraph separators (Zl, Zp): invisible, yet they reorder, hide or break text.
bool isFormatCharacter(char32_t c)
{
    return c == 0x00AD || (c >= 0x0600 && c <= 0x0605) || c == 0x061C || c == 0x06DD || c == 0x070F
        || (c >= 0x0890 && c <= 0x0891) || c == 0x08E2 || c == 0x180E || (c >= 0x200B && c <= 0x200F)
        || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF
        || (c >= 0xFFF9 && c <= 0xFFFB);
}

void appendHex(std::string &out, const char *prefix, unsigned value, int digits)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 0xF];
}

} // namespace

bool isMaskedCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || isFormatCharacter(c);
}

std::string visibleText(std::string_view bytes, std::size_t characters)
{
    std::string out;
    std::size_t shown = 0; // the characters of `out`
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Char c = decodeUtf8(bytes, i);
        const std::string_view character = bytes.substr(i, c.length);
        // An escape ("\x7f", "\u200b") is all ASCII: its bytes are its characters.
        const std::string piece = visibleText(character);
        const std::size_t width = c.valid && piece == character ? 1 : piece.size();
        if (shown + width > characters)
            return out + "…";
        out += piece;
        shown += width;
        i += c.length;
    }
    return out;
}

std::string visibleText(std::string_view bytes)
{
    // Most texts are printable ASCII and are shown as they are.
    bool plain = true;
    for (const char b : bytes)
        plain = plain && b >= 0x20 && b < 0x7F;
    if (plain)
        return std::string(bytes);

    std::string out;
    out.reserve(bytes.size() + 8);
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Char c = decodeUtf8(bytes, i);
        if (!c.valid)
            appendHex(out, "\\x", unsigned(c.code), 2);
        else if (c.code == '\n')
            out += "\\n";
        else if (c.code == '\r')
            out += "\\r";
        else if (c.code == '\t')
            out += "\\t";
        else if (c.code < 0x20 || (c.code >= 0x7F && c.code <= 0x9F))
            appendHex(out, "\\x", unsigned(c.code), 2);
        else if (isFormatCharacter(c.code))
            appendHex(out, "\\u", unsigned(c.code), 4);
        else
            out.append(bytes.substr(i, c.length));
        i += c.length;
    }
    return out;
}

} // namespace zensoria::base
