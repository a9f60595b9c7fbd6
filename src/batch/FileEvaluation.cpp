// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/FileEvaluation.h"

#include "batch/DocumentEvaluation.h"
#include "batch/LoadFailure.h"

#include "base/qt/Failure.h"
#include "base/qt/ScriptedDialogs.h"
#include "mss840/evaluation/Errechnen.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/storage/DataFile.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::batch {

using namespace mss840;

namespace {

std::optional<QString> shownText(const Notenblatt &sheet, FieldHandle name)
{
    if (sheet.shown(name))
        return sheet.text(name);
    return std::nullopt;
}

PartResult readPart(const Notenblatt &sheet, FieldHandle points, FieldHandle pass, FieldHandle fail)
{
    PartResult part;
    part.points = sheet.value(points);
    part.passed = sheet.shown(pass);
    part.reason = shownText(sheet, fail);
    return part;
}

// Whether any stage of "Errechnen" has shown its indicators. Loading hid them
// all, so after a refused run every one is still hidden.
bool stagesRan(const Notenblatt &sheet)
{
    for (size_t i = 0; i < kResultIndicators.size(); ++i)
        if (kResultIndicators[i].role == IndicatorRole::Caption && sheet.shown(kResultIndicatorHandles[i]))
            return true;
    return false;
}

void readResults(const Notenblatt &sheet, FileEvaluation &out)
{
    out.leistungskurse = readPart(sheet, field::LLKqup, field::Lbest, field::Ldurch);
    out.pruefungen = readPart(sheet, field::Lprp, field::Lprbe, field::Lprdurch);
    out.pruefungen.reason2 = shownText(sheet, field::Lprdurch2);
    out.bll = shownText(sheet, field::LBLL);
    out.grundkurse = readPart(sheet, field::LGKp, field::Lgrbest, field::Lgrdurch);

    // Course rows EGK1 .. EWK2; the names come from the sheet's own fields,
    // so neither a prefix nor a cell name is built here.
    out.courses.reserve(qsizetype(kRows.size()) - 3);
    for (int r = 3; r < field::kCourseRows; ++r) {
        CourseRow row;
        const FieldHandle nameField = r < 9 ? field::EGK(r - 2) : field::EWK(r - 8);
        row.prefix = sheet.field(nameField).name;
        row.name = sheet.text(nameField);
        for (int s = 1; s <= 4; ++s) {
            const Field &cell = sheet.field(field::cell(r, s));
            row.points[s - 1] = cell.text;
            row.broughtIn[s - 1] = cell.bold;
            if (cell.bold)
                out.eingebracht.append(cell.name);
        }
        out.courses.append(std::move(row));
    }

    if (out.leistungskurse.passed && out.pruefungen.passed && out.grundkurse.passed && !out.leistungskurse.reason
        && !out.pruefungen.reason && !out.grundkurse.reason)
        out.total = out.leistungskurse.points + out.pruefungen.points + out.grundkurse.points;
    out.grade = sheet.text(field::Ldurchschnittp);
}

// `start`, when given, is what was already read of the file.
void run(Notenblatt &sheet, ScriptedDialogs &dialogs, const QString &path, const std::optional<QByteArrayView> *start,
    const HtmlRequest *html, FileEvaluation &out)
{
    sheet.setChecked(field::NautoAus, true);
    sheet.setChecked(field::BFalschein, true);
    sheet.setText(field::EADD, path);

    if (start)
        loadRecord(sheet, *start);
    else
        PLaden(sheet);
    for (const ScriptedDialogs::Entry &e : dialogs.log()) {
        if (e.kind == ScriptedDialogs::Kind::ErrorBox) {
            // The window's one refusal, told here with its cause.
            out.error = dataFileLoadFailure(path, start ? *start : std::nullopt);
            if (start) {
                out.unread = !start->has_value();
            } else {
                DataFileReader reader;
                const DataFileReader::Start read = reader.read(path);
                out.unread = !read.rules && !read.record;
            }
            return;
        }
    }
    out.kombination = sheet.kombinationsnummer();
    out.loadMessageCount = int(dialogs.log().size());

    TabbedNotebook1Change(sheet);
    pErrechnen(sheet);
    out.messages = dialogs.texts();

    if (!stagesRan(sheet)) {
        for (int i = out.loadMessageCount; i < out.messages.size() && !out.stop; ++i)
            if (isPreconditionMessage(out.messages.at(i)))
                out.stop = out.messages.at(i);
        if (!out.stop)
            out.stop = u"Die Auswertung hat kein Ergebnis geliefert."_s;
        // The grade label keeps what the load left in it.
        out.grade = sheet.text(field::Ldurchschnittp);
        return;
    }
    readResults(sheet, out);

    if (html) {
        try {
            sheet.setText(field::EADD, html->path);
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

FileEvaluator::FileEvaluator() : m_dialogs(false), m_sheet(m_dialogs)
{
}

FileEvaluation FileEvaluator::evaluate(const QString &path, const HtmlRequest *html)
{
    return evaluate(path, nullptr, html);
}

FileEvaluation FileEvaluator::evaluateContent(
    const QString &path, std::optional<QByteArrayView> start, const HtmlRequest *html)
{
    return evaluate(path, &start, html);
}

FileEvaluation FileEvaluator::evaluate(
    const QString &path, const std::optional<QByteArrayView> *start, const HtmlRequest *html)
{
    FileEvaluation out;
    out.file = path;
    m_sheet.restoreInitialState();
    m_dialogs.clear();
    Notenblatt &sheet = m_sheet;
    try {
        run(sheet, m_dialogs, path, start, html, out);
    } catch (const Failure &f) {
        // What the window would hand to its standard error report.
        out.error = f.text();
    } catch (const std::exception &e) {
        out.error = QString::fromLocal8Bit(e.what());
    }
    return out;
}

FileEvaluation evaluateFile(const QString &path, const HtmlRequest *html)
{
    return FileEvaluator().evaluate(path, html);
}

} // namespace zensoria::batch
