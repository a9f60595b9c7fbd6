// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QScreen;
class QWindow;
class QWidget;

namespace zensoria {

class ContentScrollArea;

// Puts a top-level window at its place with its outer size (frame included),
// inside the available area of its screen. Sizes and places are logical
// pixels, which Qt scales for the screen; nothing here scales again.
//
// The window manager puts its frame around a window only after it is shown
// and tells its size some time later, by moving the client area. So the
// window is fitted when it is first shown, with the frame it has then, and
// once more when the frame becomes known: the client then gives way to the
// frame, and the frame is put on the window's place (while the window manager
// takes the window in, the window reports a passing place, where a resize
// alone would pin it). A window that does not fit the available area is moved
// into it; one larger than the area shrinks to it and its content scrolls.
// The window never gets smaller than its controls need otherwise, and a
// maximised, full-screen or minimised window is left alone.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget *window, QPoint position, QSize outerSize, ContentScrollArea *content);

    // The available area of the screen a window at `position` opens on.
    static QRect availableArea(QPoint position, const QWidget *window);

    // Puts a window that opens beside the main window (the planner, the class
    // window) right of it where the screen has room, else as far right as the
    // available area allows, and never larger than that area. The main
    // window's frame stands in for the window's own, which is not known yet.
    static void placeBeside(QWidget *window, const QWidget *mainWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QSize frameOf(const QWidget *window); // (0, 0) while none is known
    QSize expectedFrame() const;
    void fit();
    void watchNative();

    QWidget *m_window;
    QPoint m_position;
    QSize m_outer;
    ContentScrollArea *m_content;
    QWindow *m_native = nullptr;
    bool m_frameFitted = false;
};

} // namespace zensoria
