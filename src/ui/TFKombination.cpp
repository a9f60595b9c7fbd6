/*
 * Shows the main window again whether the user goes back or closes this window, which is hidden
 * and never destroyed here.
 */
#include "TFKombination.h"

#include <QCloseEvent>

namespace zensoria {

TFKombination::TFKombination(QWidget *mainWindow) : QWidget(nullptr), mainWindow_(mainWindow) {}

void TFKombination::BzurueckClick()
{
    hide();
    if (mainWindow_)
        mainWindow_->show();
}

void TFKombination::closeEvent(QCloseEvent *event)
{
    event->ignore();
    BzurueckClick();
}

} // namespace zensoria
