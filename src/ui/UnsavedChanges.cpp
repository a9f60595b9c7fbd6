// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UnsavedChanges.h"

#include "ui/ErrorReport.h"

#include <QMessageBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

// Runs the box modally and blocks until it is answered. The captions are set by hand, so the
// answer is found by comparing button pointers and not by a standard button code.
UnsavedChangesQuestion::Answer askAboutUnsavedChanges(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(u"&Speichern"_s, QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(u"&Verwerfen"_s, QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(u"&Abbrechen"_s, QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedChangesQuestion::Answer::Save;
    if (box.clickedButton() == discard)
        return UnsavedChangesQuestion::Answer::Discard;
    // Escape and closing the box count as the escape button, so whatever is not a clear choice
    // keeps the entries.
    return UnsavedChangesQuestion::Answer::Cancel;
}

UnsavedChangesQuestion &standardUnsavedChangesQuestion()
{
    struct Standard : UnsavedChangesQuestion {
        Answer unsavedChanges(QWidget *parent, const QString &text) override
        {
            return askAboutUnsavedChanges(parent, text);
        }
    };
    // Created on the first call and shared by all callers; it holds no state.
    static Standard question;
    return question;
}

} // namespace zensoria
