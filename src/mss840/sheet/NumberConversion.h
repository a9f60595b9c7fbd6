// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

namespace zensoria::mss840 {

// The one number conversion of the program. After leading blanks either an
// optional sign and decimal digits (-2147483647 .. 2147483647), or "$" and
// hexadecimal digits whose value fits in 32 bits, taken as signed ("$FFFFFFFF"
// is -1). Nothing may follow the digits. Anything else is not a number.
std::optional<int32_t> parseNumber(QStringView text);

} // namespace zensoria::mss840
