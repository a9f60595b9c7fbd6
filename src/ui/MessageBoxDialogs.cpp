// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBoxDialogs.h"

#include "ui/ErrorReport.h"

#include <QAbstractButton>
#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

// Builds the message boxes and runs them. box() does the common setup, the three static functions
// choose icon and buttons, and ask(), message() and errorBox() call exec(), which returns once the
// box is closed. The unique_ptr is a temporary there, so each box is destroyed at the end of its
// statement.
std::unique_ptr<QMessageBox> box(QMessageBox::Icon icon, const QString &caption, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // With no active window the parent is null and the box stands alone.
    auto box = std::make_unique<QMessageBox>(icon, caption, text, buttons, QApplication::activeWindow());
    box->setDefaultButton(defaultButton);
    box->setEscapeButton(defaultButton);
    // German captions whether or not Qt's own translation is installed.
    if (QAbstractButton *yes = box->button(QMessageBox::Yes))
        yes->setText(u"&Ja"_s);
    // button() gives null for a button the box was not built with, as in the boxes with only OK.
    if (QAbstractButton *no = box->button(QMessageBox::No))
        no->setText(u"&Nein"_s);
    return box;
}

} // namespace

std::unique_ptr<QMessageBox> MessageBoxDialogs::questionBox(const QString &text, const QString &caption)
{
    return box(QMessageBox::Critical, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

std::unique_ptr<QMessageBox> MessageBoxDialogs::messageBox(const QString &text)
{
    return box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> MessageBoxDialogs::errorReportBox(const QString &text, const QString &caption)
{
    return box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBoxDialogs::ask(const QString &text, const QString &caption)
{
    // Escape yields the escape button, No, and therefore false.
    return questionBox(text, caption)->exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::message(const QString &text)
{
    messageBox(text)->exec();
}

void MessageBoxDialogs::errorBox(const QString &text, const QString &caption)
{
    errorReportBox(text, caption)->exec();
}

} // namespace zensoria
