// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Planning.h"

#include "cli/VisibleText.h"

#include "base/Text.h"
#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"
#include "base/qt/QtText.h"
#include "batch/DocumentEvaluation.h"
#include "batch/DocumentFiles.h"
#include "batch/DocumentLines.h"
#include "batch/FileEvaluation.h"
#include "cli/Report.h"
#include "planner/RecordRuleSet.h"

#include <algorithm>
#include <cstdio>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

using namespace batch;

using planner::OpenGroup;
using planner::OpenGroups;
using planner::Plan;
using planner::PlanRow;
using planner::Target;

namespace {

// Answers how many points are still needed in the open fields to reach a target. While arguments
// are read, takePlanningOption checks and stores each value as text; planningError then checks the
// combination, and runPlanning parses the stored texts again and works through the files. Each
// file becomes one complete answer, a plan or the ordinary report of its failure, before anything
// is written. Documents and data files take separate routes to the plan but share planText and
// planJson.
const QString kZiel = u"--ziel"_s;
const QString kOffen = u"--offen"_s;

// Nothing when one of the comma-separated keys is not a group.
std::optional<OpenGroups> parseGroups(const QString &value)
{
    return batch::openOption(textBytes(value)).value;
}

QString noteText(const PlanRow &row)
{
    return row.outcome.note ? base::toQString(*row.outcome.note) : u"-"_s;
}

bool write(std::FILE *stream, const QByteArray &bytes)
{
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    // The flush stands first in the condition so that it runs even after a short write.
    return std::fflush(stream) == 0 && written;
}

} // namespace

bool isPlanningOption(const QString &key)
{
    return key == kZiel || key == kOffen;
}

// Every key other than --ziel lands in the slot of --offen, so the key must have passed
// isPlanningOption. A slot is filled only by a valid value, and giving an option twice is an error
// even with the same value.
QString takePlanningOption(Options &options, const QString &key, const QString &value)
{
    std::optional<QString> &slot = key == kZiel ? options.ziel : options.offen;
    if (slot)
        return u"%1 ist mehrfach angegeben"_s.arg(key);
    // Parsed here only for its errors; the text itself is stored and parsed again by
    // planningTarget and planningGroups.
    const std::vector<std::string> errors =
        key == kZiel ? batch::targetOption(textBytes(value)).errors : batch::openOption(textBytes(value)).errors;
    if (!errors.empty())
        return pathFromBytes(QByteArrayView(errors.front().data(), qsizetype(errors.front().size())));
    slot = value;
    return {};
}

QString planningError(const Options &options)
{
    if (options.ziel && !options.offen)
        return u"--ziel verlangt --offen"_s;
    if (options.offen && !options.ziel)
        return u"--offen verlangt --ziel"_s;
    // The two checks above leave either both options or neither, so testing for the pair is enough
    // here.
    if (isPlanning(options) && options.htmlPath)
        return u"--ziel und --offen gehen nicht zusammen mit --html"_s;
    return {};
}

bool isPlanning(const Options &options)
{
    return options.ziel && options.offen;
}

QString planningUsageLine()
{
    return u"       zensoria-auswertung --ziel ZIEL --offen GRUPPE[,GRUPPE...] [--json] [-j N] [--]\n"
           "                           DATENDATEI..."_s;
}

QString planningHelp()
{
    return u"  --ziel ZIEL    \"Was brauche ich noch?\": mit wie vielen Punkten in jedem noch\n"
           "                 offenen Feld ZIEL erreicht wird, dazu die Tabelle für 0 bis 15\n"
           "                 Punkte; ZIEL ist bestehen oder eine Note von 4,0 bis 1,0 (z. B. 2,5)\n"
           "  --offen GRUPPE[,GRUPPE...]\n"
           "                 die offenen Felder (nur zusammen mit --ziel): 11_2, 12_1, 12_2,\n"
           "                 13 (jeweils das ganze Halbjahr), pruefungen (die Prüfungsergebnisse)\n"_s;
}

// The fallback to bestehen() applies when --ziel is missing or does not parse, which a call that
// passed the checks does not reach.
Target planningTarget(const Options &options)
{
    return planner::parseTarget(options.ziel.value_or(QString()).toStdString()).value_or(Target::bestehen());
}

OpenGroups planningGroups(const Options &options)
{
    return parseGroups(options.offen.value_or(QString())).value_or(OpenGroups());
}

QString planText(const QString &file, const Plan &plan, const OpenGroups &open, Target target)
{
    // Starts at 4, the length of the heading "Note", and grows to the longest entry, so the
    // columns after it stay aligned.
    qsizetype noteWidth = 4;
    for (const PlanRow &row : plan.rows)
        noteWidth = std::max(noteWidth, noteText(row).size());

    QString out = visibleText(file) + u":\n  "_s + base::toQString(planner::planSentence(plan, open, target)) + u'\n';
    const auto line = [&](const QString &points, const QString &total, const QString &note, const QString &passed,
                          const QString &reached) {
        // The fixed widths are the lengths of the headings: 6 for "Punkte", 12 for "Gesamtpunkte",
        // 9 for "bestanden". A longer value is not cut off, it only pushes its row to the right.
        QString l = u"  "_s + points.rightJustified(6) + u"  "_s + total.rightJustified(12) + u"  "_s
            + note.leftJustified(noteWidth) + u"  "_s + passed.leftJustified(9) + u"  "_s + reached;
        // A row that misses the target has an empty last column; after "nein" that would leave 5
        // spaces of padding and 2 of separation at the end.
        while (l.endsWith(u' '))
            l.chop(1);
        out += l + u'\n';
    };
    line(u"Punkte"_s, u"Gesamtpunkte"_s, u"Note"_s, u"bestanden"_s, u"Ziel"_s);
    for (const PlanRow &row : plan.rows) {
        line(QString::number(row.points), row.outcome.total ? QString::number(*row.outcome.total) : u"-"_s,
            noteText(row), row.outcome.passed ? u"ja"_s : u"nein"_s, row.reached ? u"erreicht"_s : QString());
    }
    return out;
}

QByteArray planJson(
    const QString &file, const std::string &regelwerk, const Plan &plan, const OpenGroups &open, Target target)
{
    const std::string line = batch::planJsonLine(textBytes(file), regelwerk, plan, open, target) + '\n';
    return QByteArray(line.data(), qsizetype(line.size()));
}

int runPlanning(const Options &options)
{
    const Target target = planningTarget(options);
    const OpenGroups open = planningGroups(options);

    // One failed file sets this to 1 for good, yet the files after it are still planned.
    int status = 0;
    bool first = true;
    bool outputWritten = true;
    DataFileReader reader;
    for (const QString &file : options.dataFiles) {
        QByteArray answer;
        // Serves the data file route only. The answer is assigned last, so it stays empty if
        // makePlan throws.
        const auto plan = [&](const planner::RuleSet &rules) {
            const Plan p = planner::makePlan(rules, open, target);
            answer = options.json ? planJson(file, rules.regelwerk(), p, open, target)
                                  : planText(file, p, open, target).toUtf8();
        };
        // First the file as it is: what cannot be loaded or evaluated is told
        // exactly as without the planner. A document is read once.
        const DataFileReader::Start start = reader.read(file);
        // Rules found at the start mean a document; otherwise the record that was read is
        // evaluated as a data file.
        if (const auto &rules = start.rules) {
            batch::DocumentPlan p = batch::planDocument(start.document, *rules, target, open);
            if (p.plan) {
                answer = options.json ? planJson(file, p.regelwerk, *p.plan, open, target)
                                      : planText(file, *p.plan, open, target).toUtf8();
            } else {
                AbiPro2010Evaluation plain;
                // Assigns only the base part, moved out of the plan's outcome; the file name does
                // not belong to it and is set next.
                static_cast<batch::DocumentOutcome &>(plain) = std::move(*p.outcome);
                plain.file = file;
                status = 1;
                answer = options.json ? abiPro2010JsonLine(plain) : abiPro2010Text(plain).toUtf8();
            }
        } else {
            FileEvaluation plain = FileEvaluator().evaluateContent(file, start.record);
            if (!plain.error && !plain.stop) {
                try {
                    // Built from the path and not from start.record, so it can fail even though
                    // the evaluation went well. Such a failure is put into plain.error.
                    plan(planner::RecordRuleSet::fromFile(file));
                } catch (const Failure &f) {
                    plain.error = f.text();
                } catch (const std::exception &e) {
                    plain.error = QString::fromLocal8Bit(e.what());
                }
            }
            // Tested after the attempt to plan, so that an error from the planner is reported in
            // the same way as one from the evaluation.
            if (plain.error || plain.stop) {
                status = 1;
                answer = options.json ? jsonLine(plain) : textReport(plain);
            }
        }
        // Text blocks are separated by an empty line, with none before the first; JSON stays at
        // one line per file.
        if (!options.json && !first)
            answer.prepend('\n');
        first = false;
        outputWritten = write(stdout, answer) && outputWritten;
        // Once standard output fails, the remaining files are not evaluated, since their answers
        // could not be delivered.
        if (!outputWritten)
            break;
    }
    if (!outputWritten) {
        write(stderr, "zensoria-auswertung: Die Ausgabe konnte nicht geschrieben werden.\n");
        return 1;
    }
    return status;
}

} // namespace zensoria::cli
