/*
 * Both open calls just show the window; going back or closing hides it and shows the main window.
 */
#include "TFReadMe.h"

#include <QCloseEvent>

namespace zensoria {

TFReadMe::TFReadMe(QWidget *mainWindow) : QWidget(nullptr), mainWindow_(mainWindow) {}

void TFReadMe::openInformationen() { show(); }
void TFReadMe::openBeachten() { show(); }
void TFReadMe::pBBeachten() {}
void TFReadMe::pBBeachtenClick() {}

void TFReadMe::BzurueckClick()
{
    hide();
    if (mainWindow_)
        mainWindow_->show();
}

void TFReadMe::closeEvent(QCloseEvent *event)
{
    // An ignored close event leaves the hiding to BzurueckClick.
    event->ignore();
    BzurueckClick();
}

} // namespace zensoria
