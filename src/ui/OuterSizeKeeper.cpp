// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OuterSizeKeeper.h"

#include "ui/ContentScrollArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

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

bool OuterSizeKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && !m_frameFitted) {
        if (event->type() == QEvent::Show) {
            fit();
        } else if (event->type() == QEvent::Move && !frame().isNull()) {
            fit();
        }
    }
    return false;
}

QSize OuterSizeKeeper::frame() const
{
    const QSize f = m_window->frameGeometry().size() - m_window->geometry().size();
    return f.width() > 0 || f.height() > 0 ? f : QSize(0, 0);
}

void OuterSizeKeeper::fit()
{
    const QSize frame = this->frame();
    if (!frame.isNull())
        m_frameFitted = true;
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
    if (frame.isNull()) {
        // The place of the frame to come; the window manager puts the client inside it.
        m_window->resize(client);
        m_window->move(place);
    } else {
        const QPoint border = m_window->geometry().topLeft() - m_window->frameGeometry().topLeft();
        m_window->setGeometry(QRect(place + border, client));
    }
}

} // namespace zensoria
