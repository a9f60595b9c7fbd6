// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/PanelScrollArea.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace zensoria {

PanelScrollArea::PanelScrollArea(QWidget *panel, QWidget *parent) : QScrollArea(parent)
{
    // The panel's own controls take the focus, not the area around them.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setWidget(panel);
    panel->installEventFilter(this);
    fitPanel();
}

void PanelScrollArea::fitPanel()
{
    QWidget *panel = widget();
    if (!panel)
        return;
    const int width = std::max(viewport()->width(), panel->minimumSizeHint().width());
    QLayout *layout = panel->layout();
    const int least = layout && layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(width)
                                                            : panel->minimumSizeHint().height();
    const bool scrolls = least > viewport()->height();
    // Scrolling, the panel keeps its width beside the scroll bar.
    const int room = scrolls && !verticalScrollBar()->isVisible()
        ? std::max(panel->minimumSizeHint().width(), width - verticalScrollBar()->sizeHint().width())
        : width;
    panel->resize(room, std::max(least, viewport()->height()));
}

void PanelScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitPanel();
}

bool PanelScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // A longer sentence needs more height: the panel is fitted again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        fitPanel();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace zensoria
