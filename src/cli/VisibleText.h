// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zensoria::cli {

// base::visibleText() for a QString: a text for the terminal with every
// control and format character shown as an escape; a byte of a file name
// that is not UTF-8 shows as "\xff".
QString visibleText(const QString &text);

} // namespace zensoria::cli
