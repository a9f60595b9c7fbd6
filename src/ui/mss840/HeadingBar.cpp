// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/HeadingBar.h"

#include <cmath>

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
    // Aqua on the highlight colour, the highlight darkened as far as aqua
    // needs to be read (a contrast of at least 4.5:1).
    const QColor aqua(0, 255, 255);
    QColor ground = palette().color(QPalette::Highlight);
    while (contrast(aqua, ground) < kLeastContrast && ground.value() > 0)
        ground = ground.darker(110);
    QPalette p = palette();
    p.setColor(QPalette::Window, ground);
    p.setColor(QPalette::WindowText, aqua);
    setPalette(p);
    // Read out as its word, not as a run of "=".
    setAccessibleName(QString(QLabel::text()).remove(u'=').trimmed());
}

double HeadingBar::contrast(const QColor &a, const QColor &b)
{
    // Relative luminance and contrast ratio as WCAG 2.1 defines them.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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
