// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/Evaluation.h"

#include <string>

namespace zensoria::abipro2010 {

// The report page laid out like a certificate: per subject the four
// semesters (points not brought in stand in brackets, brought-in ones in
// bold), the weight, Block I, Block II per component, total, grade and the
// reasons. Like the 840-point report: cp1252, lines ended by CR LF, every
// text from the document escaped.
std::string htmlReport(const Document &document, const Result &result);

} // namespace zensoria::abipro2010
