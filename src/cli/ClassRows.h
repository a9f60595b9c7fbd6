// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classoverview/ClassRow.h"

namespace zensoria::cli {

struct FileEvaluation;

// The class table's row of one evaluated file.
classoverview::ClassRow classRow(const FileEvaluation &result);

// Evaluates the file as zensoria-auswertung does and returns its row.
classoverview::ClassRow evaluateClassRow(const QString &path);

} // namespace zensoria::cli
