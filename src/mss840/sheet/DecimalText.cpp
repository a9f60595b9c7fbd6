// SPDX-License-Identifier: GPL-3.0-or-later
#include "mss840/sheet/DecimalText.h"

#include <array>

namespace zensoria::mss840 {

namespace {

// Digits of 0 to 999 are laid out at compile time in cells of three characters, and decimalText
// returns the tail of one cell as a view.
constexpr int kTableSize = 1000;

// Three characters per number, right-aligned digits after leading blanks.
constexpr std::array<char16_t, 3 * kTableSize> buildTable()
{
    std::array<char16_t, 3 * kTableSize> table{};
    for (int v = 0; v < kTableSize; ++v) {
        table[size_t(3 * v + 0)] = v >= 100 ? char16_t(u'0' + v / 100) : u' ';
        // Tests the whole value, not the digit, so 105 keeps its inner zero.
        table[size_t(3 * v + 1)] = v >= 10 ? char16_t(u'0' + v / 10 % 10) : u' ';
        table[size_t(3 * v + 2)] = char16_t(u'0' + v % 10);
    }
    return table;
}

constexpr std::array<char16_t, 3 *kTableSize> kTable = buildTable();

} // namespace

QString decimalText(int value)
{
    if (value < 0 || value >= kTableSize)
        return QString::number(value);
    const qsizetype length = value >= 100 ? 3 : value >= 10 ? 2 : 1;
    // One past the value's cell: 129 for 42, and two back, at 127, stands the '4'.
    const char16_t *end = kTable.data() + 3 * value + 3;
    // Points into kTable, which has static storage, so the view never dangles; no terminator
    // follows the digits.
    return QString::fromRawData(reinterpret_cast<const QChar *>(end - length), length);
}

} // namespace zensoria::mss840
