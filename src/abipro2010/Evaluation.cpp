// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/Evaluation.h"

#include "abipro2010/BlockOne.h"
#include "abipro2010/BlockTwo.h"
#include "abipro2010/Validation.h"

#include <algorithm>

namespace zensoria::abipro2010 {

std::string gradeText(int total)
{
    // N = 17/3 - E/180 cut to one decimal, 1,0 from 823 on (§ 24 Abs. 4 and its table).
    const int tenths = std::clamp((1020 - total) / 18, 10, 40);
    std::string text = std::to_string(tenths / 10);
    text += ',';
    text += std::to_string(tenths % 10);
    return text;
}

Result evaluate(const Document &document)
{
    Result r;
    r.rules = document.rules;
    r.errors = validate(document);
    if (!r.errors.empty())
        return r;

    r.blockOne = evaluateBlockOne(document);
    r.blockTwo = evaluateBlockTwo(document);
    if (r.blockOne.selection)
        r.total = r.blockOne.selection->ei + r.blockTwo.eii;
    r.passed = r.blockOne.passed && r.blockTwo.passed;
    if (r.passed)
        r.note = gradeText(*r.total);

    r.reasons = r.blockOne.reasons;
    if (!r.blockOne.passed)
        // Block II counts only after the admission to the oral examination (§ 21 Abs. 3, § 24 Abs. 2).
        r.reasons.push_back("Die Qualifikation in Block I ist nicht erreicht; damit keine Zulassung zur mündlichen "
                            "Prüfung (§ 21 Abs. 3 AbiPrO) und keine bestandene Abiturprüfung (§ 24 Abs. 2 AbiPrO).");
    r.reasons.insert(r.reasons.end(), r.blockTwo.reasons.begin(), r.blockTwo.reasons.end());
    return r;
}

} // namespace zensoria::abipro2010
