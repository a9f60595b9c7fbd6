// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace zensoria::bench {

// Writes `count` data files into `folder` (created if needed) and returns
// their paths, or nothing when one could not be written. Most are sheets
// filled the way a user fills them (any of the 27 combinations, refined
// names, random points, both choices, now and then the BLL) and saved by the
// program's own writer; some are raw records with values no window writes
// (points above 15, combinations outside 1..27, stray choices); a few are
// broken (short, or a name length above 30), so every path of the load runs.
// The same seed gives the same files.
QStringList makeDataFiles(const QString &folder, int count, uint32_t seed = 20261222u);

} // namespace zensoria::bench
