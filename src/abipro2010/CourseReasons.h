// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/Evaluation.h"

#include <string>

namespace zensoria::abipro2010 {

// Why a subject's courses count or not, in words (UTF-8), from the document
// and the result the core computed for it: which obligation of § 10 AbiPrO
// holds a course, that it was chosen as one of the best free courses, or why
// it was left out. The window's "Warum?" and the web page show these texts.
Texts subjectReasons(const Document &document, const Result &result, int subject);
// One course (semester 0..3) of a subject, one sentence.
std::string courseReason(const Document &document, const Result &result, int subject, int semester);
// The Facharbeit's line; empty without a Facharbeit.
std::string facharbeitReason(const Document &document, const Result &result);

} // namespace zensoria::abipro2010
