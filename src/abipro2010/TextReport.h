// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/Evaluation.h"

#include <string>

namespace zensoria::abipro2010 {

// The German text of a result in UTF-8, lines indented by two spaces and
// ended by "\n": the rules, Block I with the course table (brought-in points
// in [ ]), Block II per component, the total, the grade and every reason.
std::string textReport(const Document &document, const Result &result);

} // namespace zensoria::abipro2010
