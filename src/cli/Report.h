// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace zensoria::batch {
struct FileEvaluation;
} // namespace zensoria::batch

namespace zensoria::cli {

// The German text block of one file as UTF-8, lines ending in "\n".
QByteArray textReport(const batch::FileEvaluation &result);
// One JSON object on one line, keys in their documented order, ending in "\n".
QByteArray jsonLine(const batch::FileEvaluation &result);

} // namespace zensoria::cli
