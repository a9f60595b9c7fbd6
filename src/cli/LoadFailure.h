// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zensoria::cli {

// Why the file at the path is no data file that "Laden" could load, in German
// for the command line, whose reader wants the cause; the window keeps its one
// message. `start` is what was read of the file, nothing when reading failed.
QString dataFileLoadFailure(const QString &path, std::optional<QByteArrayView> start);

} // namespace zensoria::cli
