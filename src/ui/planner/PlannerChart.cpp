// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/PlannerChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

enum class Mark { Reached, Passed, Failed, NoTotal };

const QColor kLine(0, 128, 0);
const QColor kFailed(255, 0, 0);

void drawMark(QPainter &p, QPoint at, Mark mark, const QBrush &base)
{
    if (mark == Mark::NoTotal) {
        p.setPen(QPen(kFailed, 2));
        p.drawLine(at.x() - 4, at.y() - 4, at.x() + 4, at.y() + 4);
        p.drawLine(at.x() - 4, at.y() + 4, at.x() + 4, at.y() - 4);
        return;
    }
    p.setPen(QPen(mark == Mark::Failed ? kFailed : kLine, 2));
    p.setBrush(mark == Mark::Reached ? QBrush(kLine) : base);
    p.drawEllipse(at, 4, 4);
}

// The legend's entries with their places, flowing into lines of at most `width`.
struct LegendEntry {
    Mark mark;
    QString text;
    QPoint at; // the mark's centre; the text follows it
};

QList<LegendEntry> legendLayout(const PlannerChart::Legend &legend, const QFontMetrics &fm, int left, int width)
{
    QList<LegendEntry> out;
    int x = left, line = 0;
    for (const auto &[mark, text] : {std::pair{Mark::Reached, legend.reached}, std::pair{Mark::Passed, legend.passed},
             std::pair{Mark::Failed, legend.failed}, std::pair{Mark::NoTotal, legend.noTotal}}) {
        if (text.isEmpty())
            continue;
        const int advance = 14 + fm.horizontalAdvance(text) + 14;
        if (x > left && x + advance > left + width) {
            x = left;
            ++line;
        }
        out.append({mark, text, QPoint(x + 5, fm.height() * line + fm.height() / 2 + 2)});
        x += advance;
    }
    return out;
}

} // namespace

PlannerChart::PlannerChart(QWidget *parent) : QWidget(parent), m_axisTitle(u"Punkte in jedem offenen Feld"_s)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlannerChart::setLegend(const Legend &legend)
{
    m_legend = legend;
    update();
}

void PlannerChart::setAxisTitle(const QString &title)
{
    m_axisTitle = title;
    update();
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
    const QList<LegendEntry> legend = legendLayout(m_legend, fm, 4, width() - 8);
    const int top = fm.height() + (legend.isEmpty() ? 0 : legend.last().at.y() + fm.height() / 2);
    for (const LegendEntry &e : legend) {
        drawMark(p, e.at, e.mark, palette().base());
        p.setPen(ink);
        p.drawText(e.at.x() + 9, e.at.y() + fm.ascent() / 2 - 1, e.text);
    }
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
    p.drawText(plot.center().x() - fm.horizontalAdvance(m_axisTitle) / 2, height() - 4, m_axisTitle);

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
    p.setPen(QPen(kLine, 2));
    for (int k = 1; k <= planner::kMaxPoints; ++k) {
        const auto &a = m_plan->rows[size_t(k - 1)].outcome.total;
        const auto &b = m_plan->rows[size_t(k)].outcome.total;
        if (a && b)
            p.drawLine(x(k - 1), y(*a), x(k), y(*b));
    }
    for (const planner::PlanRow &row : m_plan->rows) {
        const int cx = x(row.points);
        if (!row.outcome.total)
            drawMark(p, QPoint(cx, plot.bottom()), Mark::NoTotal, palette().base());
        else
            drawMark(p, QPoint(cx, y(*row.outcome.total)),
                row.reached              ? Mark::Reached
                    : row.outcome.passed ? Mark::Passed
                                         : Mark::Failed,
                palette().base());
    }
}

} // namespace zensoria
