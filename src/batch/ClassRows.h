// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classoverview/ClassRow.h"

namespace zensoria::batch {

struct FileEvaluation;
struct AbiPro2010Evaluation;

// The class table's row of one evaluated file: a data file of the 840 rules,
// or a document of today's rules.
classoverview::ClassRow classRow(const FileEvaluation &result);
classoverview::ClassRow classRow(const AbiPro2010Evaluation &result);

// Evaluates the file as zensoria-auswertung does, by the rules its content
// names, and returns its row.
classoverview::ClassRow evaluateClassRow(const QString &path);

} // namespace zensoria::batch
