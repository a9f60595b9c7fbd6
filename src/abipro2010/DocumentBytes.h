// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/DocumentFile.h"
#include "abipro2010/Evaluation.h"

#include <optional>
#include <string>
#include <string_view>

namespace zensoria::abipro2010 {

// A file's bytes taken as zensoria-auswertung takes the file: of its bytes
// only one more than a document may hold count; they decide whether it is a
// document of today's rules, which is then loaded and, without input errors,
// evaluated.
struct DocumentBytesEvaluation {
    std::optional<Rules> claimed; // none: no document of today's rules
    Rules rules = Rules::Bis2026;
    LoadResult load;
    std::optional<Result> result;
};
DocumentBytesEvaluation evaluateDocumentBytes(std::string_view bytes);

// Its JSON line, ending in a newline (documentJsonLine(), or
// notADocumentJsonLine() for bytes that are no document).
std::string documentBytesJsonLine(std::string_view file, const DocumentBytesEvaluation &evaluation);

} // namespace zensoria::abipro2010
