// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zensoria::cli {

struct FileEvaluation;

// The German text block of one file, lines ending in "\n".
QString textReport(const FileEvaluation &result);
// One JSON object on one line, keys in their documented order, ending in "\n".
QByteArray jsonLine(const FileEvaluation &result);

} // namespace zensoria::cli
