// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zensoria::batch {

// One qualification part as its indicators show it after "Errechnen".
struct PartResult {
    int points = 0;
    bool passed = false;
    std::optional<QString> reason;  // the fail indicator's text while it is shown
    std::optional<QString> reason2; // only the examination part: its second line
};

// A Grundkurs or Wahlkurs row as the page "Grundkurse" shows it.
struct CourseRow {
    QString prefix; // "EGK1" .. "EWK2"
    QString name;
    std::array<QString, 4> points;   // semester order
    std::array<bool, 4> broughtIn{}; // the bold cells
};

struct FileEvaluation {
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

    PartResult leistungskurse;
    PartResult pruefungen;
    std::optional<QString> bll; // the BLL verdict while it is shown
    PartResult grundkurse;
    QStringList eingebracht; // bold cell names, rows and semesters in order
    QList<CourseRow> courses;
    std::optional<int> total; // only when all three parts passed
    QString grade;            // text of Ldurchschnittp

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
    // Loads the data file exactly as "Laden" does, switches the page once,
    // runs "Errechnen" and reads the result off the indicators. With a
    // request, the report of that sheet is written afterwards. Never throws.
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
