// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zensoria::cli {

// A text for the terminal with every control character shown as an escape
// ("\n", "\r", "\t", "\x1b"; "\u202e" for the invisible format characters
// that reorder or break lines), so that a name from a data file or a file
// name can neither begin a line of its own nor steer the terminal. A byte of
// a file name that is not UTF-8 shows as "\xff".
QString visibleText(const QString &text);

} // namespace zensoria::cli
