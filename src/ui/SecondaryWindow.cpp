// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SecondaryWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

void SecondaryWindow::BzurueckClick()
{
    // Hidden first, so the two windows do not stand on the screen together. Without a main window
    // this one just disappears.
    hide();
    if (mainWindow_)
        mainWindow_->show();
}

void SecondaryWindow::closeEvent(QCloseEvent *event)
{
    // Refusing the event keeps Qt from closing the window; it is hidden instead and can be shown
    // again with its contents.
    event->ignore();
    BzurueckClick();
}

} // namespace zensoria

namespace zensoria::secondarywindow {

namespace {

// The window manager puts its frame around a window only after it is shown
// and tells its size some time later, by moving the client area. Once the
// frame is known, the client shrinks so that frame and client keep the outer
// size; once per showing, and never on a maximised window. At the first
// showing the frame is also put on the window's place: while the window
// manager takes the window in, it reports a passing place (the screen's top
// left corner), where a resize alone would pin it.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget *window, QPoint position, QSize outerSize)
        : QObject(window), window_(window), position_(position), outer_(outerSize)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_) {
            if (event->type() == QEvent::Show)
                pending_ = true;
            if (pending_ && (event->type() == QEvent::Show || event->type() == QEvent::Move))
                adjust();
        }
        return false;
    }

private:
    void adjust()
    {
        const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
        if (frame.width() <= 0 && frame.height() <= 0)
            return; // no frame yet, or none at all
        pending_ = false;
        if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            return;
        // Never so small that a control that grew for a wide font is cut off.
        const QRect controls = window_->childrenRect();
        const QSize client = (outer_ - frame).expandedTo(QSize(controls.right() + 1, controls.bottom() + 1));
        if (!placed_) {
            placed_ = true;
            const QPoint border = window_->geometry().topLeft() - window_->frameGeometry().topLeft();
            window_->setGeometry(QRect(position_ + border, client));
        } else if (window_->size() != client) {
            window_->resize(client);
        }
    }

    QWidget *window_;
    QPoint position_;
    QSize outer_;
    bool pending_ = false;
    bool placed_ = false;
};

} // namespace

void setUp(QWidget *window, const QString &caption, QPoint position, QSize outerSize)
{
    // No Qt::WindowCloseButtonHint and no Qt::WindowSystemMenuHint: the user
    // leaves a secondary window only through its own buttons.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    window->setWindowTitle(caption);
    window->setFont(formFont());
    // Until a frame is known, the client area takes the whole outer size.
    window->resize(outerSize);
    window->move(position); // a top-level window's position includes its frame
    new OuterSizeKeeper(window, position, outerSize);
}

QFont formFont()
{
    QFont font;
    font.setFamilies({u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, u"Arial"_s, u"Liberation Sans"_s, u"Nimbus Sans"_s,
        u"DejaVu Sans"_s});
    // Pixels, not points, so the text keeps its proportion to the fixed form coordinates whatever
    // the font resolution.
    font.setPixelSize(11);
    return font;
}

void growToFit(QLabel *label)
{
    // Depends on text and font, so both must be set before. A 60 x 17 label needing 80 x 13
    // becomes 80 x 17, its top left corner unmoved.
    const QSize needed = label->sizeHint();
    QRect r = label->geometry();
    if (needed.width() > r.width())
        r.setWidth(needed.width());
    if (needed.height() > r.height())
        r.setHeight(needed.height());
    label->setGeometry(r);
}

} // namespace zensoria::secondarywindow
