// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Evaluation.h"

namespace zensoria::abipro2010 {

// Block I of a validated document: the best admissible selection of courses
// (§ 10 AbiPrO, the tie rule), or the diagnosis why there is none.
BlockOne evaluateBlockOne(const Document &document);

} // namespace zensoria::abipro2010
