// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"

#include <QMainWindow>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace zensoria {

class CourseTableModel;
class Dialogs;
class ExtraOralPanel;
class PlannerPanel;
class WindowDialogs;

// The window for today's rules (the 900-point Gesamtqualifikation of the
// AbiPrO 2010, up to the Abitur 2026 or from 2027): an ordinary window of its
// own beside the 840-point windows. The course table edits the document in
// its model; the result, the marks of the brought-in courses, the reasons,
// the planner and the additional oral examination follow every change at once.
class GesamtqualifikationWindow : public QMainWindow {
    Q_OBJECT
public:
    // `dialogs` shows the error report, `windowDialogs` the file, print and
    // unsaved-changes dialogs (both outlive the window).
    GesamtqualifikationWindow(Dialogs &dialogs, WindowDialogs &windowDialogs, QWidget *parent = nullptr);
    ~GesamtqualifikationWindow() override;

    // An empty document under the rules, not yet saved.
    void newDocument(abipro2010::Rules rules);
    // Opens the file in this window without asking about unsaved changes;
    // a file that cannot be read is told through the error report and the
    // window stays as it was. True when opened.
    bool openFile(const QString &path);

    const abipro2010::Document &document() const;
    CourseTableModel &model() { return *m_model; }
    QTableView &table() { return *m_table; }
    PlannerPanel &plannerPanel() { return *m_planner; }
    ExtraOralPanel &extraOralPanel() { return *m_extraOral; }
    const QString &filePath() const { return m_path; }
    bool hasUnsavedChanges() const;

    // The menu's operations (the tests trigger the actions by objectName).
    void fileNew();
    void fileOpen();
    bool fileSave();
    bool fileSaveAs();
    void saveHtml();
    void savePdf();
    void print();
    void changeRules();
    void addSubject();
    void removeSubject();
    void moveSubject(int step);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    QWidget *buildTablePane();
    QWidget *buildResultPane();
    // Asks about unsaved changes; true when the current document may go.
    bool mayDiscard();
    bool saveTo(const QString &path);
    void replaceDocument(const abipro2010::Document &document);
    void setSaved(const QString &path);
    void documentChanged();
    void showResult();
    void showSubjectReasons();
    void showBelowTable();
    void takeBelowTable();
    void refuse(const QString &reason);
    QString suggestedName(const QString &suffix) const;
    void guarded(const std::function<void()> &handler);

    Dialogs &m_dialogs;
    WindowDialogs &m_windowDialogs;
    CourseTableModel *m_model;
    QTableView *m_table = nullptr;
    PlannerPanel *m_planner = nullptr;
    ExtraOralPanel *m_extraOral = nullptr;
    QLabel *m_rulesNote = nullptr;
    QLineEdit *m_pupilName = nullptr;
    QComboBox *m_facharbeitFach = nullptr;
    QLineEdit *m_facharbeitPunkte = nullptr;
    QLineEdit *m_bllFach = nullptr;
    QLineEdit *m_bllPunkte = nullptr;
    QCheckBox *m_bllEingebracht = nullptr;
    QLabel *m_resultLabels[8] = {};
    QLabel *m_reasons = nullptr;
    QLabel *m_subjectReasons = nullptr;
    QLabel *m_inputHint = nullptr;

    QString m_path;
    abipro2010::Document m_saved;
    bool m_updating = false;
};

} // namespace zensoria
