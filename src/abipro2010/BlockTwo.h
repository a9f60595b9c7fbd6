// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Evaluation.h"

namespace zensoria::abipro2010 {

// Block II of a validated document (§ 12 AbiPrO).
BlockTwo evaluateBlockTwo(const Document &document);

} // namespace zensoria::abipro2010
