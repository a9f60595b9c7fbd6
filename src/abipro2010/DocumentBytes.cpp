// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/DocumentBytes.h"

#include "abipro2010/ResultJson.h"

namespace zensoria::abipro2010 {

DocumentBytesEvaluation evaluateDocumentBytes(std::string_view bytes)
{
    // As the file reader: one byte more than allowed shows that it is too large.
    const std::string_view read = bytes.substr(0, kMaxFileSize + 1);
    DocumentBytesEvaluation e;
    e.claimed = detectFormat(read);
    if (!e.claimed)
        return e;
    e.load = loadDocument(read);
    e.rules = e.load.format.value_or(*e.claimed);
    if (e.load.valid())
        e.result = evaluate(*e.load.document);
    return e;
}

std::string documentBytesJsonLine(std::string_view file, const DocumentBytesEvaluation &e)
{
    if (!e.claimed)
        return notADocumentJsonLine(file);
    return documentJsonLine(file, e.rules, e.load.errors, e.result ? &*e.result : nullptr);
}

} // namespace zensoria::abipro2010
