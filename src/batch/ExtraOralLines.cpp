// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/ExtraOralLines.h"

#include "abipro2010/ExtraOral.h"
#include "batch/DocumentLines.h"

namespace zensoria::batch {

// Gives the extra oral JSON line for a document, or its ordinary evaluation line when the bytes
// claim no format or yield no result; extraOral takes both document and result, so the failed()
// check has to come first.
std::string documentExtraOralJsonLine(std::string_view bytes, std::string_view fileName)
{
    const std::optional<abipro2010::Rules> rules = documentRules(bytes);
    if (!rules)
        return evaluationJsonLine(bytes, fileName);
    const DocumentOutcome outcome = evaluateDocument(bytes, *rules);
    if (outcome.failed())
        return documentJsonLine(fileName, outcome);
    return abipro2010::extraOralJsonLine(
        fileName, outcome.rules, abipro2010::extraOral(*outcome.load.document, *outcome.result));
}

} // namespace zensoria::batch
