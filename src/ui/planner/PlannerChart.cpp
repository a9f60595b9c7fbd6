// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/PlannerChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

PlannerChart::PlannerChart(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlannerChart::setPlan(
    const std::optional<planner::Plan> &plan, int threshold, int maximumTotal, const QString &target)
{
    m_plan = plan;
    m_threshold = threshold;
    m_maximumTotal = maximumTotal;
    m_target = target;
    update();
}

void PlannerChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    if (m_maximumTotal <= 0)
        return; // nothing to plan over
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const QColor ink = palette().text().color();

    // The scale covers the totals and the threshold, in whole hundreds.
    int low = m_threshold, high = m_threshold;
    if (m_plan) {
        for (const planner::PlanRow &row : m_plan->rows) {
            if (row.outcome.total) {
                low = std::min(low, *row.outcome.total);
                high = std::max(high, *row.outcome.total);
            }
        }
    }
    low = std::max(0, low / 100 * 100);
    high = std::min(m_maximumTotal, (high + 99) / 100 * 100);
    if (high <= low)
        high = std::min(m_maximumTotal, low + 100);
    if (high <= low)
        low = std::max(0, high - 100);

    const int left = fm.horizontalAdvance(u"0000"_s) + 10;
    const int top = fm.height();
    const QRect plot(left, top, std::max(10, width() - left - 12), std::max(10, height() - top - 2 * fm.height() - 8));
    const auto x = [&](int k) { return plot.left() + plot.width() * k / planner::kMaxPoints; };
    const auto y = [&](int total) { return plot.bottom() - (plot.height() * (total - low)) / std::max(1, high - low); };

    // Axes with the hundreds and every third points value.
    p.setPen(QPen(ink, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int total = low; total <= high; total += 100) {
        p.setPen(QPen(palette().mid().color(), 1, Qt::DotLine));
        p.drawLine(plot.left(), y(total), plot.right(), y(total));
        p.setPen(ink);
        const QString label = QString::number(total);
        p.drawText(plot.left() - 6 - fm.horizontalAdvance(label), y(total) + fm.ascent() / 2, label);
    }
    for (int k = 0; k <= planner::kMaxPoints; k += 3) {
        const QString label = QString::number(k);
        p.drawText(x(k) - fm.horizontalAdvance(label) / 2, plot.bottom() + fm.height() + 2, label);
    }
    const QString axis = u"Punkte in jedem offenen Feld"_s;
    p.drawText(plot.center().x() - fm.horizontalAdvance(axis) / 2, height() - 4, axis);

    // The threshold of the target.
    const QColor thresholdColour(0, 90, 200);
    p.setPen(QPen(thresholdColour, 2, Qt::DashLine));
    p.drawLine(plot.left(), y(m_threshold), plot.right(), y(m_threshold));
    const QString thresholdLabel = u"%1: %2 Punkte"_s.arg(m_target).arg(m_threshold);
    p.setPen(thresholdColour);
    // Above the line at the left, where the totals of few points lie lower.
    const int labelY =
        y(m_threshold) - 4 - fm.ascent() < plot.top() ? y(m_threshold) + fm.ascent() + 2 : y(m_threshold) - 4;
    p.drawText(plot.left() + 6, labelY, thresholdLabel);

    if (!m_plan)
        return;

    // The totals, joined where two neighbours both have one.
    const QColor line(0, 128, 0);
    p.setPen(QPen(line, 2));
    for (int k = 1; k <= planner::kMaxPoints; ++k) {
        const auto &a = m_plan->rows[size_t(k - 1)].outcome.total;
        const auto &b = m_plan->rows[size_t(k)].outcome.total;
        if (a && b)
            p.drawLine(x(k - 1), y(*a), x(k), y(*b));
    }
    for (const planner::PlanRow &row : m_plan->rows) {
        const int cx = x(row.points);
        if (!row.outcome.total) {
            p.setPen(QPen(QColor(255, 0, 0), 2));
            p.drawLine(cx - 4, plot.bottom() - 4, cx + 4, plot.bottom() + 4);
            p.drawLine(cx - 4, plot.bottom() + 4, cx + 4, plot.bottom() - 4);
            continue;
        }
        p.setPen(QPen(row.outcome.passed ? line : QColor(255, 0, 0), 2));
        p.setBrush(row.reached ? QBrush(line) : QBrush(palette().base()));
        p.drawEllipse(QPoint(cx, y(*row.outcome.total)), 4, 4);
    }
}

} // namespace zensoria
