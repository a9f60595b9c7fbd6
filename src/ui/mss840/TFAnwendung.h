// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/qt/FileAccess.h"
#include "mss840/sheet/Notenblatt.h"
#include "ui/mss840/SheetBinding.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QUrl>
#include <functional>

class QAction;
class QCloseEvent;
class QMenu;
class QTabWidget;

namespace zensoria {

class Dialogs;
class TFKombination;
class TFName;
class TFReadMe;
class TFUeber;
class UnsavedChangesQuestion;

// The main window: the grade sheet on four pages, the main menu with the two
// option groups and the buttons of the settings page. It owns the sheet; its
// SheetBinding mirrors the sheet in the controls and hands every edit to it.
// The pages are built by mainwindowpages, the menu by buildMainMenu, the
// handlers live in TFAnwendungHandlers.cpp.
class TFAnwendung : public QMainWindow {
    Q_OBJECT
public:
    explicit TFAnwendung(Dialogs &dialogs, QWidget *parent = nullptr);
    ~TFAnwendung() override;

    mss840::Notenblatt &sheet() { return m_sheet; }

    // The secondary windows are created after the main window, so they are
    // handed over afterwards. FName's "Weiter" runs MInichtdaClick.
    void setSecondaryWindows(TFKombination *kombination, TFName *name, TFReadMe *readMe, TFUeber *ueber);

    // The menu "Extras" (objectName "MExtras"), between "Ansicht" and "Info".
    // A further window of the sheet adds its entry to the table in
    // MainMenu.cpp with a slot of this class; the program's other windows
    // add theirs from outside: extrasMenu()->addAction(...).
    QMenu *extrasMenu() const { return m_extras; }

    // The program's windows beside the sheet's, as the program (src/app)
    // hands them in: the main window opens them and waits for them without
    // knowing one. Without them the main window stands alone: "Laden" takes
    // every file as a data file, and nothing else is closed at the end.
    class OtherWindows {
    public:
        virtual ~OtherWindows() = default;
        // "Laden" of the file at the path: true when another window took it
        // (a document of today's rules opens in a window of its own).
        virtual bool openFile(const QString &path) = 0;
        // Before the program ends: closes every other window, each asking
        // about its unsaved changes; false when one stays open.
        virtual bool closeAll() = 0;
    };
    void setOtherWindows(OtherWindows *windows) { m_otherWindows = windows; }

    using PopupChooser = SheetBinding::PopupChooser;
    void setPopupChooser(PopupChooser chooser) { m_binding.setPopupChooser(std::move(chooser)); }

    // Asks for a path for "Adresse zum Speichern", starting from the current
    // one; an empty result chooses nothing. By default a QFileDialog; tests
    // answer in its stead.
    using FileChooser = std::function<QString(QWidget *parent, const QString &current)>;
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }

    // Opens a written report, by default with QDesktopServices::openUrl;
    // false when nothing could open it.
    using UrlOpener = std::function<bool(const QUrl &url)>;
    void setUrlOpener(UrlOpener opener) { m_urlOpener = std::move(opener); }

    // The report written last in this run, empty before the first.
    QString lastReport() const { return m_lastReport; }

    // Whether the entries differ from what was last saved or loaded (or, before
    // either, from a new sheet): the names, points, choices and the typed
    // combination number that "Speichern" writes. The path alone is no entry.
    bool hasUnsavedEntries() const;

    // The page captions in notebook order.
    static QStringList pageCaptions();

signals:
    // The main window has closed: the program ends.
    void closed();

public slots:
    void Pnummer();
    void BnotenClick();
    void Pspeichern();
    void PLaden();
    void Errechnen1Click();
    void pHTMLspeichern();
    void MInichtdaClick();
    void Tschuss();
    void BherausClick();
    void InformationenClick();
    void BeachtenClick();
    void UeberClick();
    void Einstellungen1Click();
    void Leistungskurse1Click();
    void Grundkurse1Click();
    void AbiturPrfungen1Click();
    void NautoNachfrageClick();
    void NautoEinClick();
    void NautoAusClick();
    void BFalscheinClick();
    void BFalschausClick();

    // The "…" button beside "Adresse zum Speichern": puts a chosen path into
    // the field, and does nothing else.
    void choosePath();
    // "Extras" > "Bericht im Browser öffnen".
    void openReport();
    // "Extras" > "Was brauche ich noch?": the planner window beside this one.
    void openPlanner();
    // The question about unsaved entries at the end (the real box unless a
    // test hands in its own).
    void setUnsavedChangesQuestion(UnsavedChangesQuestion *question) { m_unsavedQuestion = question; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void guarded(const std::function<void()> &handler);
    // Tells the user what a save came to (the success message through
    // `dialogs`, the standard error report on failure); true when written.
    bool showSaveOutcome(Dialogs &dialogs, const SaveOutcome &outcome);
    QByteArray entries() const;
    UnsavedChangesQuestion &unsavedQuestion();
    // Asks about unsaved entries; false when the program is to stay open.
    bool mayEnd();
    // Asks the same before "Laden" replaces the entries; false when the
    // entries are to stay (Abbrechen, or the save did not happen).
    bool mayReplaceEntries();
    void openSecondary(QWidget *window, const std::function<void()> &show);
    void showPage(int index);
    void focusPage(int index);

    Dialogs &m_dialogs;
    UnsavedChangesQuestion *m_unsavedQuestion = nullptr;
    OtherWindows *m_otherWindows = nullptr;
    mss840::Notenblatt m_sheet;
    // After the sheet, so it goes first and takes its links to the sheet along.
    SheetBinding m_binding;
    QTabWidget *m_notebook = nullptr;
    QList<QWidget *> m_firstControls; // of each page
    QMenu *m_extras = nullptr;
    QAction *m_openReport = nullptr;
    QString m_lastReport;
    QByteArray m_savedEntries; // the record as last saved or loaded
    QString m_entriesFile;     // where they were saved to or loaded from, empty before either
    FileChooser m_fileChooser;
    UrlOpener m_urlOpener;
    TFKombination *m_kombination = nullptr;
    TFName *m_name = nullptr;
    TFReadMe *m_readMe = nullptr;
    TFUeber *m_ueber = nullptr;
};

} // namespace zensoria
