// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/Evaluation.h"

#include <QByteArray>
#include <QString>

namespace zensoria::abipro2010 {

// The report page laid out like a certificate: per subject the four
// semesters (points not brought in stand in brackets, brought-in ones in
// bold), the weight, Block I, Block II per component, total, grade and the
// reasons. Like the 840-point report: cp1252, lines ended by CR LF, every
// text from the document escaped.
QByteArray htmlReport(const Document &document, const Result &result);
// Writes the page atomically; throws Failure when it cannot.
void writeHtmlReport(const Document &document, const Result &result, const QString &path);

} // namespace zensoria::abipro2010
