// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

namespace zensoria {

// The content of a window inside a scroll area. As long as the window fits
// its screen, the area asks for the content's whole minimum size, so the
// window never cuts a control off and shows no scroll bar. On a screen that is
// too small for the window (a small display, a large scale) the area yields:
// the window may then be smaller than its content, which scrolls.
class ContentScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // Takes `content` over; it fills the area while there is room.
    ContentScrollArea(QWidget *content, QWidget *parent);

    bool isYielding() const { return m_yielding; }
    void setYielding(bool yielding);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    bool m_yielding = false;
};

// The content of a form whose controls are placed by coordinates: it needs
// the room of the rectangle its controls take, from its top left corner.
class FormArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }
};

} // namespace zensoria
