// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zensoria::mss840 {

// A whole number in decimal, as QString::number writes it. The numbers a
// sheet holds (0 .. 999: points, totals, a stored byte) come from a static
// table without allocating; others are written anew.
QString decimalText(int value);

} // namespace zensoria::mss840
