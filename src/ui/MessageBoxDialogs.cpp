// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBoxDialogs.h"

#include "ui/ErrorReport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

std::unique_ptr<QMessageBox> box(QMessageBox::Icon icon, const QString &caption, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    auto box = std::make_unique<QMessageBox>(icon, caption, text, buttons, QApplication::activeWindow());
    box->setDefaultButton(defaultButton);
    box->setEscapeButton(defaultButton);
    // German captions whether or not Qt's own translation is installed.
    if (QAbstractButton *yes = box->button(QMessageBox::Yes))
        yes->setText(u"&Ja"_s);
    if (QAbstractButton *no = box->button(QMessageBox::No))
        no->setText(u"&Nein"_s);
    // A short text ("Datei gespeichert") makes a narrow box, whose title bar
    // would cut the caption: the box is at least as wide as the caption in a
    // title font, beside the title bar's icon and buttons.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        QFont title = box->font();
        title.setBold(true);
        const int width = QFontMetrics(title).horizontalAdvance(caption) + 8 * QFontMetrics(title).height();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
            grid->columnCount());
    }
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
