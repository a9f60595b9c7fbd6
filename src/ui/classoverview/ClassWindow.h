// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classoverview/ClassRow.h"

#include <QFutureWatcher>
#include <QStringList>
#include <QThreadPool>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTemporaryDir;

namespace zensoria::classlist {
struct ClassListImport;
} // namespace zensoria::classlist

namespace zensoria {

class ClassTableModel;
class Dialogs;

// "Klasse auswerten…": an ordinary window beside the main window that
// evaluates every data file of a folder in the background, shows the rows in
// a sortable table and exports them as CSV and as the overview page. The
// main window's sheet is never touched: a pupil's report opens from a
// temporary file.
class ClassWindow : public QWidget {
    Q_OBJECT
public:
    using Evaluator = std::function<classoverview::ClassRow(const QString &path)>;
    using UrlOpener = std::function<bool(const QUrl &url)>;

    // Without dialogs the window shows its failures in message boxes.
    explicit ClassWindow(QWidget *parent = nullptr, Dialogs *dialogs = nullptr);
    ~ClassWindow() override;

    // What the menu item "Klasse auswerten…" does: shows the main window's
    // class window (made on first use, beside it) and brings it to the front.
    // The main window stays as it is.
    static ClassWindow *open(QWidget *mainWindow);

    // Test seams, in the manner of a file dialog that a test fills: the next
    // folder or save name is taken instead of asking (an empty text is a
    // cancelled dialog); the evaluator replaces the real evaluation of a file;
    // the opener replaces the desktop's browser.
    static void setNextFolder(const QString &folder);
    // The same for the file dialog of "Kursliste öffnen…".
    static void setNextClassList(const QString &path);
    static void setNextDocumentsFolder(const QString &folder);
    static void setNextSaveFileName(const QString &fileName);
    // The name the last save dialog proposed (or would have, with a name set
    // in advance).
    static QString lastSaveSuggestion();
    void setEvaluator(Evaluator evaluator);
    void setUrlOpener(UrlOpener opener);
    void setThreadCount(int threads);

    // The folder's data files, by name: *.dat (840 points) and *.json.
    static QStringList dataFiles(const QString &folder);
    // The folder's other files, by name: they are not evaluated, and the
    // status line says so.
    static QStringList skippedFiles(const QString &folder);

    bool isEvaluating() const;
    const ClassTableModel *model() const { return m_model; }

    // The lines the reader of the Kursliste wrote (empty for a folder).
    QStringList classListLog() const;

public slots:
    void chooseFolder();
    void evaluateFolder(const QString &folder);
    // "Kursliste öffnen…": the pupils of a table as the rows of a folder,
    // the reader's lines below the status; "Dokumente speichern…" writes
    // one document per pupil into a folder.
    void chooseClassList();
    void openClassList(const QString &path);
    void saveDocuments();
    void cancel();
    void exportCsv();
    void exportOverview();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void rowReady(int index);
    void evaluationFinished();
    void showReport(const QModelIndex &viewIndex);
    void showDetails(const QModelIndex &viewIndex);
    void fitColumns();
    void updateButtons();
    // " 2 Dateien wurden übersprungen, weil …: a, b." or nothing.
    QString skippedNote() const;
    // The rows in file-name order, as both exports list them.
    QList<classoverview::ClassRow> sortedRows() const;
    std::optional<QString> saveFileName(const QString &caption, const QString &suggestion, const QString &filter);
    // One export: what it is called (its dialog says "… speichern", its
    // error "Die …", its status line "… gespeichert: path"), the name the
    // dialog suggests, the dialog's filter and the bytes it writes.
    struct Export {
        QString noun;
        QString suggestion;
        QString filter;
        std::function<QByteArray(const QList<classoverview::ClassRow> &)> content;
    };
    void exportRows(const Export &e);
    // Back to a folder's rows: the table's documents and lines are dropped.
    void leaveClassList();
    // The report of a pupil of the table, from the document's bytes.
    void showClassListReport(const classoverview::ClassRow &row, const QString &target);

    Dialogs *m_dialogs;
    std::unique_ptr<Dialogs> m_ownDialogs;
    Evaluator m_evaluator;
    UrlOpener m_opener;
    QThreadPool m_pool;
    QFutureWatcher<classoverview::ClassRow> m_watcher;
    QString m_folder;
    QStringList m_files;
    QStringList m_skipped;
    bool m_running = false; // from the start until the watcher's last signal
    bool m_cancelled = false;
    bool m_complete = false;
    std::unique_ptr<QTemporaryDir> m_reports;

    QLineEdit *m_folderEdit;
    QPushButton *m_chooseButton;
    QProgressBar *m_progress;
    QPushButton *m_cancelButton;
    QLabel *m_status;
    ClassTableModel *m_model;
    QSortFilterProxyModel *m_sorted;
    QTableView *m_table;
    QLabel *m_details;
    QPushButton *m_csvButton;
    QPushButton *m_overviewButton;

    // The Kursliste: its documents while its rows are shown.
    std::unique_ptr<classlist::ClassListImport> m_classList;
    QLabel *m_sourceLabel;
    QPushButton *m_classListButton;
    QPushButton *m_documentsButton;
    QPlainTextEdit *m_classListLog;
};

} // namespace zensoria
