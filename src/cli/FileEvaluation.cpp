// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FileEvaluation.h"

#include "evaluation/Errechnen.h"
#include "sheet/Failure.h"
#include "sheet/Notenblatt.h"
#include "sheet/ScriptedDialogs.h"
#include "storage/DataFile.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::cli {

namespace {

// Evaluates a data file by working a Notenblatt as a window would be worked, with scripted dialogs
// in place of message boxes. The path goes into a field of the sheet, the load and the calculation
// run on it, and the results are read back from labels, visibility and bold type. Being shown
// carries meaning: text of a hidden label counts as absent. Results are read only after the
// calculation has shown something, since a refused run leaves nothing to read.
std::optional<QString> shownText(const Notenblatt &sheet, const QString &name)
{
    if (sheet.shown(name))
        return sheet.text(name);
    return std::nullopt;
}

// A part's total, whether it passed, and the lines of its reason while shown.
PartResult readPart(const Notenblatt &sheet, ResultPart part)
{
    PartResult out;
    out.points = sheet.value(resultIndicators(part, IndicatorRole::Points).constFirst());
    out.passed = sheet.shown(resultIndicators(part, IndicatorRole::Passed).constFirst());
    const QStringList reason = resultIndicators(part, IndicatorRole::Failed);
    out.reason = shownText(sheet, reason.at(0));
    // Not every part has a second reason label, so the size is checked before at(1).
    if (reason.size() > 1)
        out.reason2 = shownText(sheet, reason.at(1));
    return out;
}

// Whether any stage of "Errechnen" has shown its indicators. Loading hid them
// all, so after a refused run every one is still hidden.
bool stagesRan(const Notenblatt &sheet)
{
    for (const ResultIndicator &r : kResultIndicators)
        if (r.role == IndicatorRole::Caption && sheet.shown(QString::fromUtf16(r.name)))
            return true;
    return false;
}

void readResults(const Notenblatt &sheet, FileEvaluation &out)
{
    out.leistungskurse = readPart(sheet, ResultPart::Leistungskurse);
    out.pruefungen = readPart(sheet, ResultPart::Pruefungen);
    out.bll = shownText(sheet, resultIndicators(ResultPart::Pruefungen, IndicatorRole::Verdict).constFirst());
    out.grundkurse = readPart(sheet, ResultPart::Grundkurse);

    // The first three entries of kRows are left out. The s of a cell name runs from 1 to 4 and is
    // stored at 0 to 3.
    for (int r = 3; r < int(kRows.size()); ++r) {
        CourseRow row;
        row.prefix = QString::fromUtf16(kRows[r]);
        row.name = sheet.text(row.prefix);
        for (int s = 1; s <= 4; ++s) {
            const QString cell = cellName(row.prefix, s);
            row.points[s - 1] = sheet.text(cell);
            // Bold type is how the sheet marks a cell that is brought in; the cell names are
            // collected row by row.
            row.broughtIn[s - 1] = sheet.bold(cell);
            if (row.broughtIn[s - 1])
                out.eingebracht.append(cell);
        }
        out.courses.append(row);
    }

    // The total stays unset unless all three parts passed without a reason shown: 200, 150 and 300
    // points give 650, but one failed part gives no total.
    if (out.leistungskurse.passed && out.pruefungen.passed && out.grundkurse.passed && !out.leistungskurse.reason
        && !out.pruefungen.reason && !out.grundkurse.reason)
        out.total = out.leistungskurse.points + out.pruefungen.points + out.grundkurse.points;
    out.grade = sheet.text(u"Ldurchschnittp"_s);
}

void run(Notenblatt &sheet, ScriptedDialogs &dialogs, const QString &path, const HtmlRequest *html, FileEvaluation &out)
{
    sheet.setChecked(u"NautoAus"_s, true);
    sheet.setChecked(u"BFalschein"_s, true);
    // PLaden gets only the sheet, so the path travels in this field; the HTML step below reuses
    // the field for its own path.
    sheet.setText(u"EADD"_s, path);

    PLaden(sheet);
    for (const ScriptedDialogs::Entry &e : dialogs.log()) {
        if (e.kind == ScriptedDialogs::Kind::ErrorBox) {
            out.error = e.text;
            return;
        }
    }
    out.kombination = sheet.kombinationsnummer();
    // Marks where the load's messages end. After two load dialogs the search for a stop reason
    // starts at index 2, which relies on texts() and log() running in step.
    out.loadMessageCount = int(dialogs.log().size());

    TabbedNotebook1Change(sheet);
    pErrechnen(sheet);
    out.messages = dialogs.texts();

    if (!stagesRan(sheet)) {
        // The first precondition message wins; if there is none, a general sentence keeps stop
        // from staying empty.
        for (int i = out.loadMessageCount; i < out.messages.size() && !out.stop; ++i)
            if (isPreconditionMessage(out.messages.at(i)))
                out.stop = out.messages.at(i);
        if (!out.stop)
            out.stop = u"Die Auswertung hat kein Ergebnis geliefert."_s;
        // The grade label keeps what the load left in it.
        out.grade = sheet.text(u"Ldurchschnittp"_s);
        return;
    }
    readResults(sheet, out);

    if (html) {
        // Caught here and not in evaluateFile, so a page that fails to write sets htmlError and
        // leaves error unset.
        try {
            sheet.setText(u"EADD"_s, html->path);
            pHTMLschreiben(sheet, html->name);
            out.htmlWritten = true;
        } catch (const Failure &f) {
            out.htmlError = f.text();
        } catch (const std::exception &e) {
            out.htmlError = QString::fromLocal8Bit(e.what());
        }
    }
}

} // namespace

FileEvaluation evaluateFile(const QString &path, const HtmlRequest *html)
{
    FileEvaluation out;
    out.file = path;
    // Declared before the sheet that is built on it, so it is also destroyed after it.
    ScriptedDialogs dialogs(false);
    Notenblatt sheet(dialogs);
    try {
        run(sheet, dialogs, path, html, out);
    } catch (const Failure &f) {
        // What the window would hand to its standard error report.
        out.error = f.text();
    } catch (const std::exception &e) {
        out.error = QString::fromLocal8Bit(e.what());
    }
    return out;
}

} // namespace zensoria::cli
