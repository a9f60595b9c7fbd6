// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/classoverview/ClassWindow.h"

#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"
#include "batch/ClassFolder.h"
#include "batch/ClassRows.h"
#include "batch/DocumentEvaluation.h"
#include "batch/FileEvaluation.h"
#include "classlist/ClassList.h"
#include "classoverview/ClassCsv.h"
#include "classoverview/OverviewPage.h"
#include "ui/AccessibleWindow.h"
#include "ui/ErrorReport.h"
#include "ui/MessageBoxDialogs.h"
#include "ui/OuterSizeKeeper.h"
#include "ui/QtTexts.h"
#include "ui/TableKeys.h"
#include "ui/classoverview/ClassTableModel.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using classoverview::ClassRow;

namespace {

// Evaluates the data files of a folder on a thread pool and shows a table row for each result.
// evaluateFolder() starts the run, rowReady() adds rows as the workers deliver them, and
// evaluationFinished() ends it, whether it ran through or was cancelled. m_running, m_cancelled
// and m_complete carry the state between these steps, and updateButtons() derives the buttons from
// them; exports need a complete run. A double click makes one file's report anew in a temporary
// folder and opens it. The slots here let a caller answer the next folder or save dialog in
// advance.
std::optional<QString> &nextFolder()
{
    static std::optional<QString> folder;
    return folder;
}

std::optional<QString> &nextSaveFileName()
{
    static std::optional<QString> name;
    return name;
}

QString &lastSuggestion()
{
    static QString suggestion;
    return suggestion;
}

// Hands out the preset answer and empties the slot, so it serves one question and the next one
// opens a real dialog again. A preset empty string is still a value and acts like a cancelled
// dialog.
std::optional<QString> takeNext(std::optional<QString> &slot)
{
    std::optional<QString> value = slot;
    slot.reset();
    return value;
}

// The file as zensoria-auswertung evaluates it, named within its folder.
ClassRow evaluateInFolder(const QString &path)
{
    ClassRow row = batch::evaluateClassRow(path);
    row.datei = QFileInfo(path).fileName();
    return row;
}

// Beside the class folder, not in it: a page or table written into the folder
// would be one more file that is no pupil's the next time it is evaluated.
// A folder without a parent (a drive's root) keeps it.
QString suggestedPath(const QString &folder, const QString &name)
{
    QDir dir(folder);
    if (folder.isEmpty())
        dir = QDir::home();
    else if (!dir.isRoot())
        dir.cdUp();
    return dir.filePath(name);
}

// A name typed without its extension gets it (".html", ".csv"): the browser
// and the spreadsheet know the file by it. "uebersicht." becomes
// "uebersicht.html", a name with any extension stays as typed.
QString withSuffix(const QString &path, const QString &suffix)
{
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path.endsWith(u'.') ? path + suffix.mid(1) : path + suffix;
}

} // namespace

ClassWindow::ClassWindow(QWidget *parent, Dialogs *dialogs)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs), m_evaluator(evaluateInFolder),
      m_opener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    if (!m_dialogs) {
        m_ownDialogs = std::make_unique<MessageBoxDialogs>();
        m_dialogs = m_ownDialogs.get();
    }
    setObjectName(u"ClassWindow"_s);
    useGermanQtTexts();
    announcePlainWindowsAsWindows();
    setWindowTitle(u"Klasse auswerten"_s);
    m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));

    auto *folderLabel = new QLabel(u"Ordner:"_s, this);
    m_folderEdit = new QLineEdit(this);
    m_folderEdit->setObjectName(u"folder"_s);
    m_folderEdit->setReadOnly(true);
    m_folderEdit->setPlaceholderText(u"Ordner mit Datendateien (*.dat, *.json) wählen"_s);
    folderLabel->setBuddy(m_folderEdit);
    m_chooseButton = new QPushButton(u"Ordner wählen…"_s, this);
    m_chooseButton->setObjectName(u"chooseFolder"_s);
    m_sourceLabel = folderLabel;
    m_classListButton = new QPushButton(u"Kursliste öffnen…"_s, this);
    m_classListButton->setObjectName(u"openClassList"_s);
    m_classListButton->setToolTip(u"Eine Stufe als Tabelle (CSV, eine Zeile je Schüler und Fach) auswerten"_s);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"progress"_s);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_cancelButton = new QPushButton(u"Abbrechen"_s, this);
    m_cancelButton->setObjectName(u"cancel"_s);

    m_status = new QLabel(u"Noch kein Ordner gewählt."_s, this);
    m_status->setObjectName(u"status"_s);
    m_status->setWordWrap(true);

    m_model = new ClassTableModel(this);
    m_sorted = new ClassSortModel(this);
    m_sorted->setSourceModel(m_model);
    m_table = new QTableView(this);
    m_table->setObjectName(u"table"_s);
    m_table->setAccessibleName(u"Klassentabelle"_s);
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(0, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    useDesktopTableKeys(m_table);
    // The reasons take the room the figures leave, so the file name stays in
    // sight; the chosen row's reasons stand in full below the table.
    m_table->horizontalHeader()->setStretchLastSection(true);
    // A chosen row selects every column: a bold header would only be cut.
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->verticalHeader()->hide();
    m_table->setToolTip(u"Doppelklick zeigt den Bericht der Datei im Browser."_s);

    m_csvButton = new QPushButton(u"CSV exportieren…"_s, this);
    m_csvButton->setObjectName(u"exportCsv"_s);
    m_overviewButton = new QPushButton(u"Übersicht exportieren…"_s, this);
    m_overviewButton->setObjectName(u"exportOverview"_s);
    auto *closeButton = new QPushButton(u"Schließen"_s, this);
    closeButton->setObjectName(u"close"_s);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(m_folderEdit, 1);
    folderRow->addWidget(m_chooseButton);
    folderRow->addWidget(m_classListButton);
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_cancelButton);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_csvButton);
    buttonRow->addWidget(m_overviewButton);
    m_documentsButton = new QPushButton(u"Dokumente speichern…"_s, this);
    m_documentsButton->setObjectName(u"saveDocuments"_s);
    m_documentsButton->setToolTip(u"Je Schüler der Kursliste ein Dokument in einen Ordner schreiben"_s);
    buttonRow->addWidget(m_documentsButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addLayout(progressRow);
    layout->addWidget(m_status);
    // What the reader of a Kursliste noticed, shown only for a table.
    m_classListLog = new QPlainTextEdit(this);
    m_classListLog->setObjectName(u"classListLog"_s);
    m_classListLog->setAccessibleName(u"Protokoll der Kursliste"_s);
    m_classListLog->setReadOnly(true);
    m_classListLog->setMaximumHeight(m_classListLog->fontMetrics().lineSpacing() * 6);
    m_classListLog->hide();
    layout->addWidget(m_classListLog);
    layout->addWidget(m_table, 1);
    // The reasons of the chosen row in full, whatever the width of the table.
    m_details = new QLabel(this);
    m_details->setObjectName(u"details"_s);
    m_details->setAccessibleName(u"Gründe der gewählten Zeile"_s);
    m_details->setWordWrap(true);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(m_details);
    layout->addLayout(buttonRow);
    resize(900, 520);

    connect(m_chooseButton, &QPushButton::clicked, this, &ClassWindow::chooseFolder);
    connect(m_cancelButton, &QPushButton::clicked, this, &ClassWindow::cancel);
    connect(m_csvButton, &QPushButton::clicked, this, &ClassWindow::exportCsv);
    connect(m_overviewButton, &QPushButton::clicked, this, &ClassWindow::exportOverview);
    connect(m_classListButton, &QPushButton::clicked, this, &ClassWindow::chooseClassList);
    connect(m_documentsButton, &QPushButton::clicked, this, &ClassWindow::saveDocuments);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window, as "Schließen" does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(m_table, &QTableView::doubleClicked, this, &ClassWindow::showReport);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, &ClassWindow::showDetails);
    connect(&m_watcher, &QFutureWatcherBase::resultReadyAt, this, &ClassWindow::rowReady);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &ClassWindow::evaluationFinished);
    updateButtons();
}

ClassWindow::~ClassWindow()
{
    // The workers hold nothing of the window but the file list they were given.
    m_watcher.cancel();
    // Cancelling keeps waiting files from starting but does not interrupt one being evaluated, so
    // closing the program may take as long as the files in progress.
    m_watcher.waitForFinished();
}

ClassWindow *ClassWindow::open(QWidget *mainWindow)
{
    // One window per main window, found by the object name the constructor sets. Closing merely
    // hides it, so it comes back with its table and is placed beside the main window just once.
    auto *window = mainWindow->findChild<ClassWindow *>(u"ClassWindow"_s, Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new ClassWindow(mainWindow);
        OuterSizeKeeper::placeBeside(window, mainWindow->window());
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void ClassWindow::setNextFolder(const QString &folder)
{
    nextFolder() = folder;
}

void ClassWindow::setNextSaveFileName(const QString &fileName)
{
    nextSaveFileName() = fileName;
}

QString ClassWindow::lastSaveSuggestion()
{
    return lastSuggestion();
}

void ClassWindow::setEvaluator(Evaluator evaluator)
{
    // Takes effect with the next folder, since a run works with its own copy. The function is
    // called from several pool threads at once and must allow that.
    m_evaluator = std::move(evaluator);
}

void ClassWindow::setUrlOpener(UrlOpener opener)
{
    m_opener = std::move(opener);
}

void ClassWindow::setThreadCount(int threads)
{
    m_pool.setMaxThreadCount(std::max(1, threads));
}

QStringList ClassWindow::dataFiles(const QString &folder)
{
    return batch::classFolderFiles(folder);
}

QStringList ClassWindow::skippedFiles(const QString &folder)
{
    return batch::classFolderSkipped(folder);
}

// The text starts with a space because it is appended to a finished status sentence; with nothing
// skipped it is empty.
QString ClassWindow::skippedNote() const
{
    if (m_skipped.isEmpty())
        return {};
    constexpr int kNamed = 5;
    // At most five names are given: of 7 skipped files the first 5 and "…" appear, while the count
    // still says 7.
    QStringList named = m_skipped.mid(0, kNamed);
    if (m_skipped.size() > kNamed)
        named.append(u"…"_s);
    if (m_skipped.size() == 1)
        return u" 1 Datei wurde übersprungen, weil sie weder auf .dat noch auf .json endet: %1."_s.arg(named.first());
    // The number is passed as a string to use the form of arg() that replaces both places in one
    // pass; a "%1" within a file name then stays as it is.
    return u" %1 Dateien wurden übersprungen, weil sie weder auf .dat noch auf .json enden: %2."_s.arg(
        QString::number(m_skipped.size()), named.join(u", "_s));
}

bool ClassWindow::isEvaluating() const
{
    // The future ends in a worker before its last rows arrive here.
    return m_running;
}

void ClassWindow::chooseFolder()
{
    std::optional<QString> folder = takeNext(nextFolder());
    if (!folder)
        folder = QFileDialog::getExistingDirectory(this, u"Ordner mit Datendateien wählen"_s, m_folder);
    // An empty folder means the dialog was cancelled, and the present table stays.
    if (!folder->isEmpty())
        evaluateFolder(*folder);
}

void ClassWindow::evaluateFolder(const QString &folder)
{
    if (isEvaluating())
        return;
    leaveClassList();
    m_folder = folder;
    m_folderEdit->setText(QDir::toNativeSeparators(folder));
    m_model->clear();
    m_details->clear();
    // A new folder starts at its first row, with the file names in sight.
    m_table->scrollToTop();
    m_table->horizontalScrollBar()->setValue(0);
    m_complete = false;
    m_files = dataFiles(folder);
    m_skipped = skippedFiles(folder);
    m_progress->setRange(0, std::max<int>(1, int(m_files.size())));
    m_progress->setValue(0);
    if (m_files.isEmpty()) {
        m_status->setText(u"Im Ordner gibt es keine Datendateien (*.dat, *.json)."_s + skippedNote());
        updateButtons();
        return;
    }
    m_status->setText(u"0 von %1 Dateien ausgewertet …"_s.arg(m_files.size()));
    // A copy of the evaluator: the workers never reach into the window.
    const Evaluator evaluator = m_evaluator;
    m_running = true;
    m_cancelled = false;
    m_watcher.setFuture(
        QtConcurrent::mapped(&m_pool, m_files, [evaluator](const QString &path) { return evaluator(path); }));
    updateButtons();
}

void ClassWindow::cancel()
{
    if (!isEvaluating() || m_cancelled)
        return;
    m_cancelled = true;
    // Files already being evaluated run to their end. m_running therefore stays set until the
    // watcher reports the finish, and no new folder can start before that.
    m_watcher.cancel();
    m_status->setText(u"Wird abgebrochen …"_s);
    updateButtons();
}

void ClassWindow::rowReady(int index)
{
    // Results already on their way when the user cancelled are dropped, so the table stays as it
    // was at that moment.
    if (m_cancelled)
        return;
    m_model->append(m_watcher.resultAt(index));
    // Progress counts the rows received and not the index, because a later file may be ready
    // before an earlier one.
    m_progress->setValue(m_model->rowCount());
    m_status->setText(u"%1 von %2 Dateien ausgewertet …"_s.arg(m_model->rowCount()).arg(m_files.size()));
}

void ClassWindow::evaluationFinished()
{
    m_running = false;
    fitColumns();
    const int done = m_model->rowCount();
    // A row that could not be evaluated still counts as done, so one unreadable file does not
    // block the exports. A cancelled run stays incomplete even if all its rows had arrived.
    m_complete = !m_cancelled && done == m_files.size();
    int unreadable = 0;
    for (const ClassRow &row : m_model->rows())
        unreadable += row.evaluated() ? 0 : 1;
    QString text = m_complete ? u"Fertig: %1 Dateien ausgewertet."_s.arg(done)
                              : u"Abgebrochen: %1 von %2 Dateien ausgewertet."_s.arg(done).arg(m_files.size());
    if (unreadable == 1)
        text += u" 1 davon ist nicht auswertbar (der Grund steht in der Tabelle)."_s;
    else if (unreadable > 1)
        text += u" %1 davon sind nicht auswertbar (die Gründe stehen in der Tabelle)."_s.arg(unreadable);
    if (m_complete && done > 0)
        text += u" Doppelklick auf eine Zeile zeigt ihren Bericht."_s;
    m_status->setText(text + skippedNote());
    updateButtons();
}

void ClassWindow::fitColumns()
{
    // The columns as wide as their texts, headers included; only a very long
    // file or pupil name gives way (its tooltip holds it whole). The reasons
    // take the rest; the chosen row's reasons stand in full below the table.
    const int last = m_model->columnCount() - 1;
    for (int c = 0; c < last; ++c)
        m_table->resizeColumnToContents(c);
    const int room = m_table->viewport()->width();
    for (const int column : {0, 2})
        m_table->setColumnWidth(column, std::min(m_table->columnWidth(column), std::max(room / 4, 80)));
    m_table->horizontalScrollBar()->setValue(0);
}

void ClassWindow::updateButtons()
{
    const bool running = isEvaluating();
    m_chooseButton->setEnabled(!running);
    m_cancelButton->setEnabled(running && !m_cancelled);
    // Only a whole class is exported: a cancelled run would leave pupils out.
    m_csvButton->setEnabled(!running && m_complete);
    m_overviewButton->setEnabled(!running && m_complete);
    m_classListButton->setEnabled(!running);
    m_documentsButton->setVisible(m_classList != nullptr);
    m_documentsButton->setEnabled(!running && m_complete && m_classList);
}

QList<ClassRow> ClassWindow::sortedRows() const
{
    // The model holds the rows in order of arrival, which varies with the threads. Sorting a copy
    // gives an export the same order each time, whatever column the view is sorted by.
    QList<ClassRow> rows = m_model->rows();
    classoverview::sortByFileName(rows);
    return rows;
}

std::optional<QString> ClassWindow::saveFileName(
    const QString &caption, const QString &suggestion, const QString &filter)
{
    lastSuggestion() = suggestedPath(m_folder, suggestion);
    std::optional<QString> name = takeNext(nextSaveFileName());
    if (!name)
        name = QFileDialog::getSaveFileName(this, caption, lastSuggestion(), filter);
    if (name->isEmpty())
        return std::nullopt;
    return withSuffix(*name, u"."_s + QFileInfo(suggestion).suffix());
}

void ClassWindow::exportCsv()
{
    exportRows({u"CSV-Tabelle"_s, u"klasse.csv"_s, u"CSV-Tabelle (*.csv)"_s,
        [](const QList<ClassRow> &rows) { return classoverview::classCsv(rows); }});
}

void ClassWindow::exportOverview()
{
    // The page names the files the window skipped, as the status line does.
    QList<classoverview::SkippedFile> skipped;
    for (const QString &name : m_skipped)
        skipped.append({name, u"weder .dat noch .json"_s});
    exportRows({u"Klassenübersicht"_s, u"uebersicht.html"_s, u"HTML-Seite (*.html *.htm)"_s,
        [skipped](const QList<ClassRow> &rows) { return classoverview::overviewPage(rows, skipped); }});
}

void ClassWindow::exportRows(const Export &e)
{
    // Holds the same condition as the buttons for callers that reach this method in another way.
    if (!m_complete)
        return;
    const std::optional<QString> path = saveFileName(e.noun + u" speichern"_s, e.suggestion, e.filter);
    if (!path)
        return;
    runGuarded(*m_dialogs, [&] {
        // The status line is set after the write, so it reports no file when the write throws.
        writeNewFile(*path, e.content(sortedRows()), u"Die "_s + e.noun);
        m_status->setText(u"%1 gespeichert: %2"_s.arg(e.noun, QDir::toNativeSeparators(*path)));
    });
}

void ClassWindow::showDetails(const QModelIndex &viewIndex)
{
    // The index belongs to the sorted view, whose row numbers differ from the model's; it must be
    // mapped before it is used on rows().
    const QModelIndex source = m_sorted->mapToSource(viewIndex);
    if (!source.isValid()) {
        m_details->clear();
        return;
    }
    const ClassRow &row = m_model->rows().at(source.row());
    // The verdict is read only after evaluated() has held, as an unreadable file has none.
    const QString verdict = !row.evaluated() ? u"nicht auswertbar"_s
        : *row.bestanden                     ? u"bestanden"_s
                                             : u"nicht bestanden"_s;
    m_details->setText(row.gruende.isEmpty() ? u"%1: %2."_s.arg(row.datei, verdict)
                                             : u"%1: %2 – %3"_s.arg(row.datei, verdict, row.gruende.join(u" "_s)));
}

void ClassWindow::showReport(const QModelIndex &viewIndex)
{
    const QModelIndex source = m_sorted->mapToSource(viewIndex);
    if (!source.isValid())
        return;
    const ClassRow &row = m_model->rows().at(source.row());
    if (!row.evaluated()) {
        m_status->setText(u"Für „%1“ gibt es keinen Bericht: %2"_s.arg(row.datei, row.gruende.join(u" | "_s)));
        return;
    }
    runGuarded(*m_dialogs, [&] {
        if (!m_reports || !m_reports->isValid())
            m_reports = std::make_unique<QTemporaryDir>();
        if (!m_reports->isValid())
            throw Failure(u"Für den Bericht gibt es keinen temporären Ordner: %1"_s.arg(m_reports->errorString()));
        // The report made afresh from the file, in a sheet or document of its
        // own. The 840 data file holds no name: its file's name stands in.
        const QFileInfo file(QDir(m_folder).filePath(row.datei));
        const QString target = m_reports->filePath(file.completeBaseName() + u".html"_s);
        if (m_classList) {
            showClassListReport(row, target);
            return;
        }
        bool written = false;
        std::optional<QString> why;
        batch::DataFileReader reader;
        const batch::DataFileReader::Start start = reader.read(file.filePath());
        if (const std::optional<abipro2010::Rules> &rules = start.rules) {
            const batch::AbiPro2010Evaluation result =
                batch::evaluateAbiPro2010(file.filePath(), start.document, *rules, &target);
            written = result.htmlWritten;
            why = result.htmlError;
        } else {
            const batch::HtmlRequest request{target, file.completeBaseName()};
            const batch::FileEvaluation result =
                batch::FileEvaluator().evaluateContent(file.filePath(), start.record, &request);
            written = result.htmlWritten;
            why = result.htmlError ? result.htmlError : result.error;
        }
        if (!written)
            throw Failure(why.value_or(u"Der Bericht wurde nicht geschrieben."_s));
        if (!m_opener(QUrl::fromLocalFile(target)))
            throw Failure(u"Der Bericht „%1“ konnte nicht im Browser geöffnet werden"_s.arg(target));
        // The desktop reports success once its opener has started, not when
        // a browser shows the page: say only what is known.
        m_status->setText(u"Bericht von „%1“ an den Browser übergeben."_s.arg(row.datei));
    });
}

void ClassWindow::closeEvent(QCloseEvent *event)
{
    // Closing hides the window without destroying it, so evaluationFinished() still runs
    // afterwards and frees it for the next folder.
    cancel();
    QWidget::closeEvent(event);
}

} // namespace zensoria
