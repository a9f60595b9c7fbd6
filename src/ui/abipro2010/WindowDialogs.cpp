// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowDialogs.h"

#include "base/qt/QtText.h"

#include "ui/ErrorReport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

// Puts the window's questions to the user through Qt's modal dialogs and turns the outcome into
// plain values. Each method blocks until the user has answered, and a cancelled dialog comes back
// as an empty string, an empty optional, Cancel or false, so the caller can stop without further
// checks. The methods keep no state between calls, which lets the windows share one instance.
QString StandardWindowDialogs::openFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, {}, filter);
}

QString StandardWindowDialogs::saveFileName(
    QWidget *parent, const QString &caption, const QString &suggestion, const QString &filter)
{
    // Built as an object instead of calling getSaveFileName, because the default suffix has to be
    // set on a dialog.
    QFileDialog dialog(parent, caption, suggestion, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the one of the suggestion, so
    // that the file is found again (and the overwrite question asks about it).
    dialog.setDefaultSuffix(QFileInfo(suggestion).suffix());
    dialog.selectFile(suggestion);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

WindowDialogs::UnsavedAnswer StandardWindowDialogs::unsavedChanges(QWidget *parent, const QString &text)
{
    return askAboutUnsavedChanges(parent, text);
}

std::optional<abipro2010::Rules> StandardWindowDialogs::chooseRules(QWidget *parent, const QString &text)
{
    const QStringList items{base::toQString(abipro2010::rulesTitle(abipro2010::Rules::Bis2026)),
        base::toQString(abipro2010::rulesTitle(abipro2010::Rules::Ab2027))};
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, applicationTitle(), text, items, 0, false, &ok);
    if (!ok)
        return std::nullopt;
    // The dialog returns the text, not the index, so the two titles must differ; the first one is
    // preselected and the list cannot be edited.
    return chosen == items.at(1) ? abipro2010::Rules::Ab2027 : abipro2010::Rules::Bis2026;
}

bool StandardWindowDialogs::confirm(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    QPushButton *ok = box.addButton(u"&OK"_s, QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(u"&Abbrechen"_s, QMessageBox::RejectRole);
    // Enter cancels as well as Escape: going on takes a deliberate choice of OK.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok;
}

bool StandardWindowDialogs::print(QWidget *parent, QPrinter &printer)
{
    // The dialog writes the accepted settings into the caller's printer; the printing itself is
    // left to the caller.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

StandardWindowDialogs &StandardWindowDialogs::instance()
{
    static StandardWindowDialogs dialogs;
    return dialogs;
}

} // namespace zensoria
