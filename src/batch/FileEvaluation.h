// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/qt/ScriptedDialogs.h"
#include "mss840/evaluation/Errechnen.h"
#include "mss840/sheet/Notenblatt.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zensoria::batch {

using mss840::PartResult;

// A Grundkurs or Wahlkurs row as the page "Grundkurse" shows it after the search.
struct CourseRow {
    QString prefix; // "EGK1" .. "EWK2"
    QString name;
    std::array<QString, 4> points;   // semester order
    std::array<bool, 4> broughtIn{}; // the bold cells
};

// One data file evaluated: what the file was and how the run went, and the
// typed result of "Errechnen" (its parts stay empty when the file could not
// be loaded or the run stopped at its precondition).
struct FileEvaluation : mss840::Result {
    QString file;                 // as given on the command line
    std::optional<QString> error; // set when the file could not be loaded or evaluated
    // The file could not be read at all (missing, a folder, a device or a
    // pipe, no permission): then it is a file of no rule set, not a data
    // file of the 840 points; `error` says why.
    bool unread = false;
    int kombination = 0;         // the stored combination number
    QStringList messages;        // every dialog text, in order
    int loadMessageCount = 0;    // the first ones of messages came from loading
    std::optional<QString> stop; // the precondition's message when the run stopped there
    // grade: after a stop, what the grade label still shows from the load.

    // The rows of the result's broughtIn with what was entered in them.
    QStringList eingebracht; // brought-in cell names, rows and semesters in order
    QList<CourseRow> courses;

    bool htmlWritten = false;
    std::optional<QString> htmlError; // why the report asked for could not be written
};

struct HtmlRequest {
    QString path;
    QString name;
};

// Evaluates file after file on one sheet of its own, which it puts back to the
// state of a new sheet before each file: the same result as a fresh sheet per
// file, without building one. One evaluator per thread.
class FileEvaluator {
public:
    FileEvaluator();
    // Loads the data file exactly as "Laden" does, switches the page once and
    // runs "Errechnen", which hands out its result. With a request, the
    // report of that sheet is written afterwards. Never throws.
    FileEvaluation evaluate(const QString &path, const HtmlRequest *html = nullptr);
    // The same with the file already read: `start` is what "Laden" would
    // read of it (see loadRecord), nothing when reading it failed.
    FileEvaluation evaluateContent(
        const QString &path, std::optional<QByteArrayView> start, const HtmlRequest *html = nullptr);

private:
    FileEvaluation evaluate(const QString &path, const std::optional<QByteArrayView> *start, const HtmlRequest *html);

    ScriptedDialogs m_dialogs;
    mss840::Notenblatt m_sheet;
};

// The same with a fresh sheet.
FileEvaluation evaluateFile(const QString &path, const HtmlRequest *html = nullptr);

} // namespace zensoria::batch
