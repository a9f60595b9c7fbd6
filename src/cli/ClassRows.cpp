// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ClassRows.h"

#include "cli/FileEvaluation.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

using classoverview::ClassRow;

namespace {

// A failed part's fail indicator, both lines of the examination part as one.
QString reason(const PartResult &part)
{
    QString text = part.reason.value_or(QString());
    if (part.reason2)
        text += u' ' + *part.reason2;
    return text;
}

} // namespace

ClassRow classRow(const FileEvaluation &r)
{
    ClassRow row;
    row.datei = r.file;
    row.regelwerk = u"mss840"_s;
    if (r.error) {
        row.gruende.append(*r.error);
        return row;
    }
    if (r.stop) {
        row.gruende.append(*r.stop);
        return row;
    }
    // The 840 rules have no blocks: the two qualifications of the courses
    // stand for Block I, the examinations for Block II.
    row.blockI = r.leistungskurse.points + r.grundkurse.points;
    row.blockII = r.pruefungen.points;
    row.gesamt = r.total;
    row.bestanden = r.total.has_value();
    if (*row.bestanden) {
        row.note = r.grade;
        return row;
    }
    for (const PartResult *part : {&r.leistungskurse, &r.pruefungen, &r.grundkurse})
        if (!part->passed || part->reason)
            row.gruende.append(reason(*part));
    return row;
}

ClassRow evaluateClassRow(const QString &path)
{
    return classRow(evaluateFile(path));
}

} // namespace zensoria::cli
