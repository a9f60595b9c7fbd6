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

// The Grundkurs and Wahlkurs rows with what was entered and what the result
// brought in; the names come from the sheet's own fields, so neither a prefix
// nor a cell name is built here.
void courseRows(const Notenblatt &sheet, FileEvaluation &out)
{
    out.courses.reserve(kSearchRows);
    for (int r = 0; r < kSearchRows; ++r) {
        // Three counts run side by side: r from 0 over both kinds of rows, the sheet's rows from
        // 3, and EGK and EWK each from 1. So r = 0 is row 3 and EGK(1), and r = kGKRows is EWK(1).
        const int row = r + 3; // EGK1 .. EWK2
        const FieldHandle nameField = r < kGKRows ? field::EGK(r + 1) : field::EWK(r - kGKRows + 1);
        CourseRow course;
        course.prefix = sheet.field(nameField).name;
        course.name = sheet.text(nameField);
        for (int semester = 1; semester <= 4; ++semester) {
            const FieldHandle cell = field::cell(row, semester);
            course.points[size_t(semester - 1)] = sheet.text(cell);
            // Read from the result's part of out, so the result must have been moved there before
            // this function is called.
            const bool in = out.broughtIn[size_t(r)][size_t(semester - 1)];
            course.broughtIn[size_t(semester - 1)] = in;
            if (in)
                out.eingebracht.append(sheet.field(cell).name);
        }
        out.courses.append(std::move(course));
    }
}

// `start`, when given, is what was already read of the file.
void run(Notenblatt &sheet, ScriptedDialogs &dialogs, const QString &path, const std::optional<QByteArrayView> *start,
    const HtmlRequest *html, FileEvaluation &out)
{
    sheet.setChecked(field::NautoAus, true);
    sheet.setChecked(field::BFalschein, true);
    // PLaden is given no path, only the sheet, so the path has to be in its field before loading.
    sheet.setText(field::EADD, path);

    // start has three states: null means nobody has read the file yet and PLaden does it; a
    // pointer to an empty optional means that reading failed; otherwise it points to the bytes
    // read.
    const LoadOutcome loaded = start ? loadRecord(sheet, *start) : PLaden(sheet);
    if (loaded == LoadOutcome::Refused) {
        // The window's one refusal, told here with its cause.
        out.error = dataFileLoadFailure(path, start ? *start : std::nullopt);
        if (start) {
            out.unread = !start->has_value();
        } else {
            // PLaden only reports the refusal, so the file is read once more to tell one that
            // cannot be read from one whose content was refused.
            DataFileReader reader;
            const DataFileReader::Start read = reader.read(path);
            out.unread = !read.rules && !read.record;
        }
        return;
    }
    out.kombination = sheet.kombinationsnummer();
    // Taken before the calculation, whose dialogs go into the same log; afterwards the two groups
    // could not be told apart.
    out.loadMessageCount = int(dialogs.log().size());

    TabbedNotebook1Change(sheet);
    std::optional<Result> result = pErrechnen(sheet);
    out.messages = dialogs.texts();

    if (!result) {
        // Starts behind the messages of the load, so none of them is taken for the stop. With 2
        // load messages out of 4, only indexes 2 and 3 are looked at, and the first match wins.
        for (int i = out.loadMessageCount; i < out.messages.size() && !out.stop; ++i)
            if (isPreconditionMessage(out.messages.at(i)))
                out.stop = out.messages.at(i);
        if (!out.stop)
            out.stop = u"Die Auswertung hat kein Ergebnis geliefert."_s;
        // The grade label keeps what the load left in it.
        out.grade = sheet.text(field::Ldurchschnittp);
        return;
    }
    // Assigns only the base part, so the file name, messages and combination number already set in
    // out remain. courseRows needs broughtIn from it.
    static_cast<Result &>(out) = std::move(*result);
    courseRows(sheet, out);

    if (html) {
        // A report that fails must not cost the result: caught here, it sets only htmlError,
        // whereas the handlers in evaluate would set error for the whole file.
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

// The sheet is constructed with the dialogs, so m_dialogs must stay declared before m_sheet;
// members are initialised in the order of declaration.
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
    // The address is never null, even when start is empty, which keeps a failed read apart from a
    // file not yet read.
    return evaluate(path, &start, html);
}

FileEvaluation FileEvaluator::evaluate(
    const QString &path, const std::optional<QByteArrayView> *start, const HtmlRequest *html)
{
    FileEvaluation out;
    out.file = path;
    // Sheet and log both carry over from the previous file; without clearing, its dialogs would be
    // counted among this file's load messages.
    m_sheet.restoreInitialState();
    m_dialogs.clear();
    Notenblatt &sheet = m_sheet;
    try {
        // run fills out in place, so what it had set before an exception is still returned beside
        // the error.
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
