// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/ClassLines.h"

#include "base/Json.h"
#include "classtable/ClassTableCsv.h"

#include <algorithm>

namespace zensoria::batch {

using classtable::TableRow;

// Turns one outcome into a row of one of three shapes: input errors with reasons only, passed with
// points and grade, or not passed with points and reasons. Values that do not apply stay unset.
TableRow documentClassRow(std::string_view fileName, const DocumentOutcome &e)
{
    TableRow row;
    row.datei = std::string(fileName);
    row.regelwerk = abipro2010::ruleSet(e.rules);
    row.name = e.load.document ? e.load.document->name : e.name;
    // A missing result takes its reasons from loading; a result with errors brings its own.
    if (!e.result || !e.result->errors.empty()) {
        // Input errors: no result, only what is wrong with the file.
        row.gruende = e.result ? e.result->errors : e.load.errors;
        // A row without points must still give at least one reason.
        if (row.gruende.empty())
            row.gruende.push_back("Die Datei wurde nicht ausgewertet.");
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
        row.note = r.note.value_or(std::string());
    else
        row.gruende = r.reasons;
    return row;
}

std::string desktopDataFileText()
{
    return "Datendatei der 840 Punkte – im Programm Zensoria öffnen";
}

namespace {

bool endsWithDat(std::string_view name)
{
    // Must come first: for a shorter name, size() - 4 would wrap around.
    if (name.size() < 4)
        return false;
    const std::string_view end = name.substr(name.size() - 4);
    return end[0] == '.' && (end[1] == 'd' || end[1] == 'D') && (end[2] == 'a' || end[2] == 'A')
        && (end[3] == 't' || end[3] == 'T');
}

} // namespace

ClassView classView(const std::vector<ClassFile> &files, const classtable::FileNameOrder &order)
{
    ClassView view;
    view.rows.reserve(files.size());
    for (const ClassFile &file : files) {
        // One byte beyond the limit is kept, so an oversized file still measures as too large
        // while the rest of it is not looked at.
        const std::string_view bytes(file.bytes.data(), std::min(file.bytes.size(), abipro2010::kMaxFileSize + 1));
        if (const std::optional<abipro2010::Rules> rules = documentRules(bytes))
            view.rows.push_back(documentClassRow(file.name, evaluateDocument(bytes, *rules)));
        else
            view.skipped.push_back({file.name, endsWithDat(file.name) ? desktopDataFileText() : notADocumentText()});
    }
    // Sorted before both outputs are made, so the CSV and the overview get the rows in the same
    // order.
    classtable::sortByFileName(view.rows, order);
    view.csv = classtable::classCsv(view.rows);
    view.overview = classtable::overviewPage(view.rows, view.skipped, order);
    return view;
}

std::vector<ClassListOutcome> classListOutcomes(const classlist::ClassListImport &list)
{
    std::vector<ClassListOutcome> out;
    out.reserve(list.pupils.size() + list.refused.size());
    auto pupil = list.pupils.begin();
    auto refused = list.refused.begin();
    while (pupil != list.pupils.end() || refused != list.refused.end()) {
        if (refused == list.refused.end() || (pupil != list.pupils.end() && pupil->line < refused->line)) {
            const std::string &bytes = pupil->document;
            out.push_back(
                {pupil->fileName, evaluateDocument(bytes, documentRules(bytes).value_or(abipro2010::Rules::Bis2026))});
            ++pupil;
        } else {
            // No result is set here, so documentClassRow takes the reasons from load.errors and,
            // without a loaded document, the name from the outcome.
            ClassListOutcome o{refused->fileName, {}};
            o.outcome.rules = refused->rules.value_or(abipro2010::Rules::Bis2026);
            o.outcome.load.format = refused->rules;
            o.outcome.load.errors = refused->reasons;
            o.outcome.name = refused->name;
            out.push_back(std::move(o));
            ++refused;
        }
    }
    return out;
}

ClassView classListView(const classlist::ClassListImport &list, const classtable::FileNameOrder &order)
{
    ClassView view;
    // Not sorted by file name, unlike classView: the rows keep the line order of the list.
    for (const ClassListOutcome &pupil : classListOutcomes(list))
        view.rows.push_back(documentClassRow(pupil.fileName, pupil.outcome));
    view.csv = classtable::classCsv(view.rows);
    view.overview = classtable::overviewPage(view.rows, {}, order);
    return view;
}

std::string classRowsJson(const std::vector<TableRow> &rows)
{
    std::string out = "[";
    for (const TableRow &row : rows) {
        // Longer than the opening bracket means a row is already there, so a comma is due; no rows
        // give "[]".
        if (out.size() > 1)
            out += ',';
        base::JsonObject o;
        o.add("datei", base::jsonString(row.datei));
        o.add("regelwerk", base::jsonString(base::ruleSetKey(row.regelwerk)));
        o.add("name", base::jsonString(row.name));
        o.add("blockI", base::jsonIntOrNull(row.blockI));
        o.add("blockII", base::jsonIntOrNull(row.blockII));
        o.add("gesamt", base::jsonIntOrNull(row.gesamt));
        o.add("note", base::jsonString(row.note));
        // Three states: null marks a row that was not evaluated, which differs from false for not
        // passed.
        o.add("bestanden", row.bestanden ? base::jsonBool(*row.bestanden) : std::string("null"));
        o.add("gruende", base::jsonStringList(row.gruende));
        out += o.done();
    }
    return out + ']';
}

} // namespace zensoria::batch
