// SPDX-License-Identifier: GPL-3.0-or-later
// The number conversion on arbitrary text: it never crashes and agrees with a
// second, deliberately plain reading of the same grammar.
#include "mss840/sheet/NumberConversion.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Digits as a string, leading zeros dropped, compared by length and then
// alphabetically: no arithmetic that could overflow on the way.
std::optional<int32_t> plainReading(const std::u16string &t)
{
    size_t i = 0;
    while (i < t.size() && t[i] == u' ')
        ++i;
    std::u16string rest = t.substr(i);
    if (rest.empty())
        return std::nullopt;

    auto withoutZeros = [](std::u16string d) {
        const size_t nz = d.find_first_not_of(u'0');
        return nz == std::u16string::npos ? std::u16string() : d.substr(nz);
    };

    if (rest[0] == u'$') {
        std::u16string digits = rest.substr(1);
        if (digits.empty())
            return std::nullopt;
        for (char16_t c : digits)
            if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
                return std::nullopt;
        digits = withoutZeros(digits);
        if (digits.size() > 8)
            return std::nullopt;
        uint32_t v = 0;
        for (char16_t c : digits) {
            const uint32_t d = c <= u'9' ? uint32_t(c - u'0')
                : c <= u'F'              ? uint32_t(c - u'A' + 10)
                                         : uint32_t(c - u'a' + 10);
            v = v * 16 + d;
        }
        return int32_t(v);
    }

    bool negative = false;
    if (rest[0] == u'+' || rest[0] == u'-') {
        negative = rest[0] == u'-';
        rest.erase(0, 1);
    }
    if (rest.empty())
        return std::nullopt;
    for (char16_t c : rest)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const std::u16string digits = withoutZeros(rest);
    const std::u16string limit = u"2147483647";
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
        return std::nullopt;
    int32_t v = 0;
    for (char16_t c : digits)
        v = v * 10 + int32_t(c - u'0');
    return negative ? -v : v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks how the rest becomes text: one character per byte,
    // or raw UTF-16 so that any 16-bit unit (surrogates too) can appear.
    std::u16string text;
    if (data[0] & 1) {
        for (size_t i = 1; i + 1 < size; i += 2)
            text.push_back(char16_t(data[i] | (data[i + 1] << 8)));
    } else {
        for (size_t i = 1; i < size; ++i)
            text.push_back(char16_t(data[i]));
    }
    const auto ours = zensoria::mss840::parseNumber(QStringView(text.data(), qsizetype(text.size())));
    const auto plain = plainReading(text);
    if (ours != plain)
        std::abort();
    return 0;
}
