// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "ui/UnsavedChanges.h"

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace zensoria {

// The questions the window for today's rules asks beyond the three message
// boxes: the file dialogs, the unsaved-changes question, the choice of the
// rules and the print dialog. The window shows the real dialogs; a test hands
// in a double that answers at once.
class WindowDialogs : public UnsavedChangesQuestion {
public:
    using UnsavedAnswer = UnsavedChangesQuestion::Answer;

    // The file to open; empty when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &filter) = 0;
    // The file to write; empty when cancelled.
    virtual QString saveFileName(
        QWidget *parent, const QString &caption, const QString &suggestion, const QString &filter) = 0;
    // unsavedChanges(): "Speichern", "Verwerfen" or "Abbrechen".
    // Which rules hold for a new document; nothing when cancelled.
    virtual std::optional<abipro2010::Rules> chooseRules(QWidget *parent, const QString &text) = 0;
    // OK / Abbrechen before something is done; true means go on.
    virtual bool confirm(QWidget *parent, const QString &caption, const QString &text) = 0;
    // The print dialog on the printer; true when the user chose to print.
    virtual bool print(QWidget *parent, QPrinter &printer) = 0;
};

// The real dialogs: QFileDialog, QMessageBox, QInputDialog and QPrintDialog.
class StandardWindowDialogs : public WindowDialogs {
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &filter) override;
    QString saveFileName(
        QWidget *parent, const QString &caption, const QString &suggestion, const QString &filter) override;
    UnsavedAnswer unsavedChanges(QWidget *parent, const QString &text) override;
    std::optional<abipro2010::Rules> chooseRules(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &caption, const QString &text) override;
    bool print(QWidget *parent, QPrinter &printer) override;

    // The one instance the program's windows share.
    static StandardWindowDialogs &instance();
};

} // namespace zensoria
