// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace zensoria::batch {
struct FileEvaluation;
} // namespace zensoria::batch

namespace zensoria::cli {

using namespace batch;

// The German text block of one file as UTF-8, lines ending in "\n".
QByteArray textReport(const FileEvaluation &result);
// One JSON object on one line, keys in their documented order, ending in "\n".
QByteArray jsonLine(const FileEvaluation &result);

} // namespace zensoria::cli
