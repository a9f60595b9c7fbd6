// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OuterSizeKeeper.h"

#include "ui/ContentScrollArea.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zensoria {

OuterSizeKeeper::OuterSizeKeeper(QWidget *window, QPoint position, QSize outerSize, ContentScrollArea *content)
    : QObject(window), m_window(window), m_position(position), m_outer(outerSize), m_content(content)
{
    // Until a frame is known, the client area takes the whole outer size.
    window->resize(outerSize);
    window->move(position); // a top-level window's position includes its frame
    window->installEventFilter(this);
}

QRect OuterSizeKeeper::availableArea(QPoint position, const QWidget *window)
{
    QScreen *screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void OuterSizeKeeper::placeBeside(QWidget *window, const QWidget *mainWindow)
{
    const QRect main = mainWindow->frameGeometry();
    const QSize frame = main.size() - mainWindow->size();
    const QRect area = availableArea(main.topLeft(), window);
    QPoint place = main.topRight() + QPoint(8, 0);
    QSize outer = window->size() + frame;
    if (area.isValid()) {
        outer = outer.boundedTo(area.size());
        place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
        place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    }
    // The window's own frame is known only once the window manager has
    // framed it: a keeper puts that frame, title bar included, on the place.
    auto *keeper = new OuterSizeKeeper(window, place, outer, nullptr);
    if (window->isVisible()) {
        keeper->fit();
        keeper->watchNative();
    }
}

bool OuterSizeKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (m_frameFitted)
        return false;
    if (watched == m_window && event->type() == QEvent::Show) {
        fit();
        watchNative();
    } else if ((watched == m_window && event->type() == QEvent::Move)
        || (watched == m_native && event->type() == QEvent::Expose)) {
        if (!frameOf(m_window).isNull())
            fit();
    }
    return false;
}

void OuterSizeKeeper::watchNative()
{
    // The window manager may frame the window without moving its client
    // area; the native window's exposure then tells that it is framed.
    if (QWindow *native = m_window->windowHandle(); native && native != m_native) {
        m_native = native;
        native->installEventFilter(this);
    }
}

QSize OuterSizeKeeper::frameOf(const QWidget *window)
{
    const QSize f = window->frameGeometry().size() - window->geometry().size();
    return f.width() > 0 || f.height() > 0 ? f : QSize(0, 0);
}

QSize OuterSizeKeeper::expectedFrame() const
{
    // Until the window manager has framed this window, the frame of another
    // window it has framed is the best guess: the frames of a desktop are alike.
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w != m_window && !frameOf(w).isNull())
            return frameOf(w);
    return {0, 0};
}

void OuterSizeKeeper::fit()
{
    const QSize known = frameOf(m_window);
    if (!known.isNull())
        m_frameFitted = true;
    const QSize frame = known.isNull() ? expectedFrame() : known;
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;

    // What the controls need, with the content asking for all of its room.
    if (m_content)
        m_content->setYielding(false);
    if (QLayout *layout = m_window->layout())
        layout->activate();
    QSize client = (m_outer - frame).expandedTo(m_window->minimumSizeHint());

    const QRect area = availableArea(m_position, m_window);
    if (area.isValid()) {
        const QSize room = area.size() - frame;
        if (client.width() > room.width() || client.height() > room.height()) {
            if (m_content)
                m_content->setYielding(true);
            if (QLayout *layout = m_window->layout())
                layout->activate();
            client = client.boundedTo(room);
        }
    }

    // The frame's top left corner on the place, moved inside the area.
    QPoint place = m_position;
    if (area.isValid()) {
        const QSize outer = client + frame;
        place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
        place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    }
    if (known.isNull()) {
        // The place of the frame to come; the window manager puts the client inside it.
        m_window->resize(client);
        m_window->move(place);
    } else {
        const QPoint border = m_window->geometry().topLeft() - m_window->frameGeometry().topLeft();
        m_window->setGeometry(QRect(place + border, client));
    }
}

} // namespace zensoria
