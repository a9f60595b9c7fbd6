// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/ClassRows.h"

#include "base/RuleSet.h"
#include "batch/ClassLines.h"
#include "batch/DocumentEvaluation.h"
#include "batch/FileEvaluation.h"

using namespace Qt::Literals::StringLiterals;

namespace zensoria::batch {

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
    row.regelwerk = base::RuleSet::Mss840;
    row.unread = r.unread; // a file that could not be read is of no rule set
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

ClassRow classRow(const AbiPro2010Evaluation &e)
{
    // The file name as given, not through the table's UTF-8.
    ClassRow row = classoverview::classRow(documentClassRow({}, e));
    row.datei = e.file;
    return row;
}

ClassRow evaluateClassRow(const QString &path)
{
    // Read once: the decision and the evaluation see the same bytes.
    DataFileReader reader;
    const DataFileReader::Start start = reader.read(path);
    if (start.rules)
        return classRow(evaluateAbiPro2010(path, start.document, *start.rules, nullptr));
    return classRow(FileEvaluator().evaluateContent(path, start.record));
}

} // namespace zensoria::batch
