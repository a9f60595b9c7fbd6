// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Evaluation.h"

namespace zensoria::abipro2010 {

// The most subjects a document may hold (a pupil has about 15).
inline constexpr int kMaxSubjects = 64;

// The rules of a document as a whole, in German, each naming its place:
// unique names, exactly three Leistungsfächer, one Deutsch and one
// Mathematik, the examinations and the Prüfungsprofil (§ 13 Abs. 1 AbiPrO),
// no two Religion/Ethik subjects in one semester, the Facharbeit in a
// Leistungsfach, no BLL beside five Prüfungsfächer, and the value ranges a
// Document built in code might break. Empty when evaluate() may run.
Texts validate(const Document &document);

} // namespace zensoria::abipro2010
