/*
 * Going back, closing and confirming all hide this window and show the main one; confirming also
 * emits weiter.
 */
#include "TFName.h"

#include <QCloseEvent>

namespace zensoria {

TFName::TFName(QWidget *mainWindow) : QWidget(nullptr), mainWindow_(mainWindow) {}

QString TFName::name() const { return QStringLiteral("Ihr Name"); }

void TFName::BokClick()
{
    // The main window is shown before the slots of weiter run.
    BzurueckClick();
    emit weiter();
}

void TFName::BzurueckClick()
{
    hide();
    if (mainWindow_)
        mainWindow_->show();
}

void TFName::closeEvent(QCloseEvent *event)
{
    event->ignore();
    BzurueckClick();
}

} // namespace zensoria
