/*
 * Hides itself and shows the main window again, on the button's way back as well as on closing.
 */
#include "TFUeber.h"

#include <QCloseEvent>

namespace zensoria {

TFUeber::TFUeber(QWidget *mainWindow) : QWidget(nullptr), mainWindow_(mainWindow) {}

void TFUeber::BzurueckClick()
{
    hide();
    if (mainWindow_)
        mainWindow_->show();
}

void TFUeber::closeEvent(QCloseEvent *event)
{
    event->ignore();
    BzurueckClick();
}

} // namespace zensoria
