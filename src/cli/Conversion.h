// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace zensoria::cli {

// "--umwandeln ZIEL EIN AUS": whether the arguments ask for a conversion.
bool isConversionCall(const QStringList &arguments);
// Runs the conversion call (batch::convertDocument); writes its messages to
// standard error, every name through the one masking, and returns the exit
// status (0 done, 1 not loadable or not written, 2 wrong call).
int runConversion(const QStringList &arguments);

} // namespace zensoria::cli
