// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseReasons.h"

#include "abipro2010/CourseReasons.h"
#include "base/qt/QtText.h"

namespace zensoria {

// The qualified call picks the core's function; without the namespace it would also match this
// one, which takes the same arguments. The same holds for the two functions below.
QStringList subjectReasons(const abipro2010::Document &document, const abipro2010::Result &result, int subject)
{
    return base::toQStringList(abipro2010::subjectReasons(document, result, subject));
}

QString courseReason(const abipro2010::Document &document, const abipro2010::Result &result, int subject, int semester)
{
    return base::toQString(abipro2010::courseReason(document, result, subject, semester));
}

// The conversion keeps an empty line empty, so callers can test the result for emptiness.
QString facharbeitReason(const abipro2010::Document &document, const abipro2010::Result &result)
{
    return base::toQString(abipro2010::facharbeitReason(document, result));
}

} // namespace zensoria
