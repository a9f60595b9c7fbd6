// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/sheet/NumberConversion.h"

namespace zensoria::mss840 {

// Turns a text into a number by trying the cheapest reading first: one or two bare digits, then
// "$" with hexadecimal digits, then decimal with an optional sign. Each path takes the text to its
// end or gives nullopt.
std::optional<int32_t> parseNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // What nearly every cell holds, one or two decimal digits, needs no loop.
    const auto digit = [&](qsizetype at) { return text[at].unicode() >= u'0' && text[at].unicode() <= u'9'; };
    if (n == 1 && digit(0))
        return int32_t(text[0].unicode() - u'0');
    if (n == 2 && digit(0) && digit(1))
        return int32_t(10 * (text[0].unicode() - u'0') + (text[1].unicode() - u'0'));

    // Only the space character is skipped here; a leading tab or a trailing blank ends in nullopt.
    while (i < n && text[i] == u' ')
        ++i;
    if (i == n)
        return std::nullopt;

    if (text[i] == u'$') {
        ++i;
        if (i == n)
            return std::nullopt;
        uint64_t value = 0;
        for (; i < n; ++i) {
            const char16_t c = text[i].unicode();
            int digit;
            if (c >= u'0' && c <= u'9')
                digit = c - u'0';
            else if (c >= u'a' && c <= u'f')
                digit = c - u'a' + 10;
            else if (c >= u'A' && c <= u'F')
                digit = c - u'A' + 10;
            else
                return std::nullopt;
            value = value * 16 + uint64_t(digit);
            // Testing after every digit keeps value within 32 bits before the next multiplication,
            // so 64 bits cannot overflow however long the text is. Leading zeros do no harm, as
            // the limit is on the value and not on the digit count.
            if (value > 0xFFFFFFFFu)
                return std::nullopt;
        }
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }

    bool negative = false;
    if (text[i] == u'+' || text[i] == u'-') {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == n)
        return std::nullopt;
    int64_t value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // The limit applies before the sign, so "-2147483648" is refused, while "$80000000" does
        // give that number.
        if (value > 2147483647)
            return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

} // namespace zensoria::mss840
