// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBoxDialogs.h"

#include "ui/ErrorReport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

int run(QMessageBox::Icon icon, const QString &caption, const QString &text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    // German captions whether or not Qt's own translation is installed.
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(u"&Ja"_s);
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(u"&Nein"_s);
    return box.exec();
}

} // namespace

bool MessageBoxDialogs::ask(const QString &text, const QString &caption)
{
    return run(QMessageBox::Critical, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

void MessageBoxDialogs::message(const QString &text)
{
    run(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxDialogs::errorBox(const QString &text, const QString &caption)
{
    run(QMessageBox::Critical, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace zensoria
