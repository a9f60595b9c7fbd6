// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/ClassRows.h"

#include "base/RuleSet.h"
#include "base/qt/FileAccess.h"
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

namespace {

// The core's UTF-8 texts; a file name's byte that is no UTF-8 is kept as the
// file access keeps it.
QString qt(const std::string &text)
{
    return pathFromBytes(QByteArrayView(text.data(), qsizetype(text.size())));
}

QStringList qt(const std::vector<std::string> &texts)
{
    QStringList out;
    out.reserve(qsizetype(texts.size()));
    for (const std::string &t : texts)
        out.append(qt(t));
    return out;
}

} // namespace

ClassRow classRow(const AbiPro2010Evaluation &e)
{
    ClassRow row;
    row.datei = e.file;
    row.regelwerk = abipro2010::ruleSet(e.rules);
    if (e.load.document)
        row.name = qt(e.load.document->name);
    if (!e.result || !e.result->errors.empty()) {
        // Input errors: no result, only what is wrong with the file.
        row.gruende = qt(e.result ? e.result->errors : e.load.errors);
        if (row.gruende.isEmpty())
            row.gruende.append(u"Die Datei wurde nicht ausgewertet."_s);
        return row;
    }
    const abipro2010::Result &r = *e.result;
    if (r.blockOne.selection)
        row.blockI = r.blockOne.selection->ei;
    row.blockII = r.blockTwo.eii;
    // Today's rules state the total also when not passed.
    row.gesamt = r.total;
    row.bestanden = r.passed;
    if (r.passed)
        row.note = qt(r.note.value_or(std::string()));
    else
        row.gruende = qt(r.reasons);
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
