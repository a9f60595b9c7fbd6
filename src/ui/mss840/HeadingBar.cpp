// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/HeadingBar.h"

#include <QFontMetrics>

#include <algorithm>

namespace zensoria {

HeadingBar::HeadingBar(const QString &name, const QString &text, QWidget *parent)
    : QLabel(text, parent), m_base(parent->font())
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    m_floor = m_base;
    m_floor.setPointSizeF(std::min<qreal>(7, m_base.pointSizeF()));
    setFixedHeight(QFontMetrics(m_base).height() + 4);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Highlight));
    p.setColor(QPalette::WindowText, QColor(0, 255, 255));
    setPalette(p);
}

QSize HeadingBar::minimumSizeHint() const
{
    return {QFontMetrics(m_floor).horizontalAdvance(text()) + 8, height()};
}

void HeadingBar::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    QFont f = m_base;
    while (f.pointSizeF() > m_floor.pointSizeF() && QFontMetrics(f).horizontalAdvance(text()) + 8 > width())
        f.setPointSizeF(std::max(m_floor.pointSizeF(), f.pointSizeF() - 0.5));
    if (f != font())
        setFont(f);
}

} // namespace zensoria
