// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ContentScrollArea.h"

#include <QLayout>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

// Tells the surrounding layout how much room to ask for: the size hints follow the content plus
// the frame, until setYielding(true) makes the minimum fall back to QScrollArea's own.
ContentScrollArea::ContentScrollArea(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setObjectName(u"contentScrollArea"_s);
    setFrameShape(QFrame::NoFrame);
    // The area is no stop of the keyboard order; its content's controls are.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content);
}

void ContentScrollArea::setYielding(bool yielding)
{
    if (m_yielding == yielding)
        return;
    m_yielding = yielding;
    // Makes the parent layout ask for the size hints again; otherwise the old minimum would stay
    // in force.
    updateGeometry();
}

QSize ContentScrollArea::minimumSizeHint() const
{
    if (m_yielding || !widget())
        return QScrollArea::minimumSizeHint();
    const int frame = 2 * frameWidth();
    return widget()->minimumSizeHint().expandedTo(widget()->minimumSize()) + QSize(frame, frame);
}

QSize ContentScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(frame, frame);
}

QSize FormArea::minimumSizeHint() const
{
    const QRect controls = childrenRect();
    if (controls.isEmpty())
        return {0, 0};
    // QRect::right() is x + width - 1: a control at x 10, 20 wide, ends at 29 and needs a width of
    // 30.
    return {controls.right() + 1, controls.bottom() + 1};
}

} // namespace zensoria
