// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/Evaluation.h"

#include <QString>
#include <QStringList>

namespace zensoria {

// The core's reasons (abipro2010/CourseReasons.h) as the window's texts:
// why a subject's courses count or not.
QStringList subjectReasons(const abipro2010::Document &document, const abipro2010::Result &result, int subject);
// One course (semester 0..3) of a subject, one sentence.
QString courseReason(const abipro2010::Document &document, const abipro2010::Result &result, int subject, int semester);
// The Facharbeit's line; empty without a Facharbeit.
QString facharbeitReason(const abipro2010::Document &document, const abipro2010::Result &result);

} // namespace zensoria
