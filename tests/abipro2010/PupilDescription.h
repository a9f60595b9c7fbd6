// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A random pupil in one line, for the message of a failed comparison.

#include "CoreText.h"
#include "abipro2010/Document.h"
#include "base/qt/QtText.h"

#include <QString>

namespace zensoria::abipro2010::testing {

// Flattens a document into one string, subjects first in their stored order, then Facharbeit and
// BLL where the document has them. A missing value prints as "-", which keeps a course not taken
// apart from one with 0 points. A subject comes out like "Englisch LF: 9 10 - 8 [9/-]; ".
inline QString describePupil(const Document &d)
{
    using namespace Qt::Literals::StringLiterals;
    QString out;
    for (const Subject &s : d.subjects) {
        out += base::toQString(s.name) + (s.leistungsfach ? u" LF"_s : QString())
            + (s.isOralExamSubject() ? u" mdl"_s : QString()) + (s.freiwillig ? u" (f)"_s : QString()) + u':';
        for (const auto &p : s.semesters)
            out += u' ' + (p ? QString::number(*p) : u"-"_s);
        // An examination with neither result still prints as [-/-], so it differs from no
        // examination.
        if (s.examination)
            out += u" [%1/%2]"_s.arg(s.examination->written ? QString::number(*s.examination->written) : u"-"_s,
                s.examination->oral ? QString::number(*s.examination->oral) : u"-"_s);
        out += u"; "_s;
    }
    if (d.facharbeit)
        out += u"FA %1 %2; "_s.arg(base::toQString(d.facharbeit->fach)).arg(d.facharbeit->punkte);
    if (d.bll)
        out += u"BLL %1 %2"_s.arg(d.bll->punkte).arg(d.bll->eingebracht);
    return out;
}

} // namespace zensoria::abipro2010::testing
