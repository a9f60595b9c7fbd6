// SPDX-License-Identifier: GPL-3.0-or-later
// The class window's Kursliste: a year group from one table instead of a
// folder, shown as a folder's rows, and its documents written to a folder.
#include "base/qt/Dialogs.h"
#include "base/qt/Failure.h"
#include "base/qt/QtText.h"
#include "batch/ClassListFiles.h"
#include "batch/ClassRows.h"
#include "classlist/ClassList.h"
#include "ui/ErrorReport.h"
#include "ui/classoverview/ClassTableModel.h"
#include "ui/classoverview/ClassWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using classoverview::ClassRow;

namespace {

// Loads a table of pupils into the window and keeps the import in m_classList, from which both the
// reports and the saved documents are made. openClassList evaluates the pupils directly, without
// m_watcher, and appends one row each to the model. showClassListReport finds the pupil of a row
// again by its file name. m_complete is cleared before loading and set once the rows are in, and
// saveDocuments does nothing until then. The two choosers look for an answer set in advance before
// they show a dialog.
std::optional<QString> &nextClassList()
{
    // One slot for the whole process, not one per window. No value means that the dialog is shown;
    // an empty text counts as a cancelled dialog.
    static std::optional<QString> path;
    return path;
}

std::optional<QString> &nextDocumentsFolder()
{
    static std::optional<QString> folder;
    return folder;
}

// Empties the slot as it reads it, so an answer set in advance serves one call and the next call
// shows its dialog again.
std::optional<QString> take(std::optional<QString> &slot)
{
    std::optional<QString> value = slot;
    slot.reset();
    return value;
}

} // namespace

void ClassWindow::setNextClassList(const QString &path)
{
    nextClassList() = path;
}

void ClassWindow::setNextDocumentsFolder(const QString &folder)
{
    nextDocumentsFolder() = folder;
}

// Converts the reader's lines from UTF-8 on each call. Without an import the list is empty.
QStringList ClassWindow::classListLog() const
{
    QStringList lines;
    if (m_classList)
        for (const std::string &line : m_classList->log)
            lines.append(base::toQString(line));
    return lines;
}

void ClassWindow::chooseClassList()
{
    // Tested before the slot is taken, so a path set in advance is not used up while an evaluation
    // runs.
    if (isEvaluating())
        return;
    std::optional<QString> path = take(nextClassList());
    if (!path)
        path = QFileDialog::getOpenFileName(
            this, u"Kursliste öffnen"_s, m_folder, u"Kursliste (*.csv *.txt);;Alle Dateien (*)"_s);
    // A cancelled file dialog returns an empty text too, so one test covers both sources.
    if (!path->isEmpty())
        openClassList(*path);
}

// Leaves the model and m_files as they are. With m_classList null, saveDocuments returns at once.
void ClassWindow::leaveClassList()
{
    m_classList.reset();
    m_classListLog->clear();
    m_classListLog->hide();
    m_sourceLabel->setText(u"Ordner:"_s);
}

void ClassWindow::openClassList(const QString &path)
{
    if (isEvaluating())
        return;
    // The old rows go before the file is read, so an unreadable table does not leave another
    // source's rows under its name.
    m_model->clear();
    m_details->clear();
    m_table->scrollToTop();
    m_table->horizontalScrollBar()->setValue(0);
    m_files.clear();
    m_skipped.clear();
    m_complete = false;
    // The table's own directory becomes the starting point of the later dialogs.
    m_folder = QFileInfo(path).absolutePath();
    m_sourceLabel->setText(u"Kursliste:"_s);
    m_folderEdit->setText(QDir::toNativeSeparators(path));
    // Must come before the log is filled, as classListLog reads m_classList.
    m_classList = std::make_unique<classlist::ClassListImport>(batch::readClassListFile(path));
    m_classListLog->setPlainText(classListLog().join(u'\n'));
    m_classListLog->show();
    // The import is kept for its log, but m_complete stays false, so no documents can be saved
    // from it.
    if (!m_classList->readable) {
        m_progress->setRange(0, 1);
        m_progress->setValue(0);
        m_status->setText(u"„%1“ ist keine Kursliste; warum, steht darunter."_s.arg(QFileInfo(path).fileName()));
        updateButtons();
        return;
    }
    // The same rows as the documents' files would give, in the table's order.
    int unreadable = 0;
    for (const batch::AbiPro2010Evaluation &e : batch::evaluateClassList(*m_classList)) {
        const ClassRow row = batch::classRow(e);
        // Rows that could not be evaluated are still appended and counted in done: of 30 pupils
        // with 2 such rows, the status says 30 evaluated and 2 of them not evaluable.
        unreadable += row.evaluated() ? 0 : 1;
        m_model->append(row);
    }
    const int done = m_model->rowCount();
    // With no pupils the range is 0 to 1 at value 0, an empty bar; a range of 0 to 0 would make Qt
    // show a busy indicator.
    m_progress->setRange(0, std::max(1, done));
    m_progress->setValue(done);
    m_complete = true;
    fitColumns();
    QString text = u"Fertig: %1 Schüler aus der Kursliste ausgewertet."_s.arg(done);
    if (unreadable == 1)
        text += u" 1 davon ist nicht auswertbar (der Grund steht in der Tabelle)."_s;
    else if (unreadable > 1)
        text += u" %1 davon sind nicht auswertbar (die Gründe stehen in der Tabelle)."_s.arg(unreadable);
    if (done > 0)
        text += u" Doppelklick auf eine Zeile zeigt ihren Bericht."_s;
    m_status->setText(text);
    updateButtons();
}

// Needs a loaded m_classList, which it dereferences unchecked. Failures are thrown, so the caller
// has to handle them. If file names repeat, the first pupil wins.
void ClassWindow::showClassListReport(const ClassRow &row, const QString &target)
{
    const std::string fileName = base::toUtf8(row.datei);
    for (const classlist::ImportedPupil &pupil : m_classList->pupils) {
        if (pupil.fileName != fileName)
            continue;
        // Evaluates the pupil anew, this time with a target for the HTML. Where the document
        // yields no rules of its own, Bis2026 applies.
        const batch::AbiPro2010Evaluation result = batch::evaluateAbiPro2010(row.datei, pupil.document,
            batch::documentRules(pupil.document).value_or(abipro2010::Rules::Bis2026), &target);
        if (!result.htmlWritten)
            throw Failure(result.htmlError.value_or(u"Der Bericht wurde nicht geschrieben."_s));
        if (!m_opener(QUrl::fromLocalFile(target)))
            throw Failure(u"Der Bericht „%1“ konnte nicht im Browser geöffnet werden"_s.arg(target));
        m_status->setText(u"Bericht von „%1“ an den Browser übergeben."_s.arg(row.datei));
        return;
    }
    throw Failure(u"„%1“ steht nicht in der Kursliste."_s.arg(row.datei));
}

void ClassWindow::saveDocuments()
{
    if (!m_classList || !m_complete || isEvaluating())
        return;
    std::optional<QString> folder = take(nextDocumentsFolder());
    if (!folder)
        folder = QFileDialog::getExistingDirectory(this, u"Ordner für die Dokumente wählen"_s, m_folder);
    if (folder->isEmpty())
        return;
    runGuarded(*m_dialogs, [&] {
        // The first pass runs with false and reports files already there; only after consent does
        // a second pass run with true. The message after a refusal relies on the first pass having
        // written nothing in that case.
        batch::DocumentsWritten written = batch::writeClassListDocuments(*m_classList, *folder, false);
        if (!written.existing.isEmpty()) {
            QStringList names;
            // Keeps the question short: for 13 existing files it lists ten names and "… und 3
            // weitere".
            for (const QString &path : written.existing.mid(0, 10))
                names.append(QFileInfo(path).fileName());
            if (written.existing.size() > 10)
                names.append(u"… und %1 weitere"_s.arg(written.existing.size() - 10));
            const QString question = written.existing.size() == 1
                ? u"Im Ordner gibt es schon eine der Dateien: %1. Ersetzen?"_s.arg(names.join(u", "_s))
                : u"Im Ordner gibt es schon %1 der Dateien: %2. Alle ersetzen?"_s.arg(written.existing.size())
                      .arg(names.join(u", "_s));
            if (!m_dialogs->ask(question, u"Dokumente speichern"_s)) {
                m_status->setText(u"Keine Dokumente gespeichert."_s);
                return;
            }
            written = batch::writeClassListDocuments(*m_classList, *folder, true);
        }
        // Looks at the last pass made. A single error suppresses the success line, and all errors
        // go into one message.
        if (!written.errors.isEmpty())
            throw Failure(written.errors.join(u"\n"_s));
        m_status->setText(
            u"%1 Dokumente gespeichert in %2"_s.arg(written.written.size()).arg(QDir::toNativeSeparators(*folder)));
    });
}

} // namespace zensoria
