// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/PlannerChart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

namespace {

// The chart is announced as a chart, its description says what it shows.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(QWidget *chart) : QAccessibleWidget(chart, QAccessible::Chart) { }
};

QAccessibleInterface *chartAccessible(const QString &, QObject *object)
{
    if (auto *chart = qobject_cast<PlannerChart *>(object))
        return new ChartAccessible(chart);
    return nullptr;
}

const QColor kPassedLine(0, 128, 0);
const QColor kFailed(255, 0, 0);
const QColor kThreshold(0, 90, 200);

// The marks of the chart, drawn alike in the plot and in the legend: a filled
// dot (target reached), a ring (passed, target not reached), a ring with a
// cross (a total, but not passed for another reason), a cross (no result).
enum class Mark { Reached, Passed, FailedWithTotal, NoResult };

void drawMark(QPainter &p, Mark mark, QPoint c, const QColor &base)
{
    switch (mark) {
    case Mark::Reached:
    case Mark::Passed:
        p.setPen(QPen(kPassedLine, 2));
        p.setBrush(mark == Mark::Reached ? QBrush(kPassedLine) : QBrush(base));
        p.drawEllipse(c, 4, 4);
        break;
    case Mark::FailedWithTotal:
        p.setPen(QPen(kFailed, 2));
        p.setBrush(QBrush(base));
        p.drawEllipse(c, 5, 5);
        p.drawLine(c + QPoint(-3, -3), c + QPoint(3, 3));
        p.drawLine(c + QPoint(-3, 3), c + QPoint(3, -3));
        break;
    case Mark::NoResult:
        p.setPen(QPen(kFailed, 2));
        p.drawLine(c + QPoint(-4, -4), c + QPoint(4, 4));
        p.drawLine(c + QPoint(-4, 4), c + QPoint(4, -4));
        break;
    }
}

Mark markOf(const planner::PlanRow &row)
{
    if (!row.outcome.total)
        return Mark::NoResult;
    if (!row.outcome.passed)
        return Mark::FailedWithTotal;
    return row.reached ? Mark::Reached : Mark::Passed;
}

} // namespace

PlannerChart::PlannerChart(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool factory = [] {
        QAccessible::installFactory(chartAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    setAccessibleName(u"Diagramm: Gesamtpunkte je "_s + m_wording.axis);
    setAccessibleDescription(u"Noch keine Planung."_s);
}

QString PlannerChart::inWords() const
{
    if (m_maximumTotal <= 0)
        return u"Noch keine Planung."_s;
    QStringList parts{u"%1: %2 Punkte."_s.arg(m_target).arg(m_threshold)};
    if (!m_plan)
        return parts.constFirst();
    for (const planner::PlanRow &row : m_plan->rows) {
        QString text = row.points == 1 ? u"1 Punkt: "_s : u"%1 Punkte: "_s.arg(row.points);
        switch (markOf(row)) {
        case Mark::NoResult:
            text += m_wording.noResult;
            break;
        case Mark::FailedWithTotal:
            text += u"%1, %2"_s.arg(*row.outcome.total).arg(m_wording.failed);
            break;
        case Mark::Passed:
            text += u"%1, %2"_s.arg(*row.outcome.total).arg(m_wording.passedInWords);
            break;
        case Mark::Reached:
            text += u"%1, %2"_s.arg(*row.outcome.total).arg(m_wording.reached);
            break;
        }
        parts.append(text + u"."_s);
    }
    return parts.join(u' ');
}

PlannerChart::Wording PlannerChart::plannerWording()
{
    return {u"Punkte in jedem offenen Feld"_s, u"Ziel erreicht"_s, u"bestanden"_s, u"bestanden, Ziel nicht erreicht"_s,
        u"nicht bestanden"_s, u"kein Ergebnis"_s};
}

void PlannerChart::setWording(const Wording &wording)
{
    m_wording = wording;
    setAccessibleName(u"Diagramm: Gesamtpunkte je "_s + m_wording.axis);
    setAccessibleDescription(inWords());
    update();
}

void PlannerChart::setPlan(
    const std::optional<planner::Plan> &plan, int threshold, int maximumTotal, const QString &target)
{
    m_plan = plan;
    m_threshold = threshold;
    m_maximumTotal = maximumTotal;
    m_target = target;
    setAccessibleDescription(inWords());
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
    // The threshold stands above the axis, where the crosses of "no result" lie.
    low = std::max(0, (std::min(low, m_threshold) - 1) / 100 * 100);
    high = std::min(m_maximumTotal, (high + 99) / 100 * 100);
    if (high <= low)
        high = std::min(m_maximumTotal, low + 100);
    if (high <= low)
        low = std::max(0, high - 100);

    const int left = fm.horizontalAdvance(u"0000"_s) + 10;
    const int top = fm.height();
    const int legendHeight = fm.height() + 6;
    const QRect plot(left, top + legendHeight, std::max(10, width() - left - 12),
        std::max(10, height() - top - legendHeight - 2 * fm.height() - 8));
    const auto x = [&](int k) { return plot.left() + plot.width() * k / planner::kMaxPoints; };
    const auto y = [&](int total) { return plot.bottom() - (plot.height() * (total - low)) / std::max(1, high - low); };

    // Axes with the hundreds and every third points value.
    p.setPen(QPen(ink, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    // In a low chart every second (or third …) hundred, so the labels never overlap.
    int step = 100;
    while (step < high - low && plot.height() * step / std::max(1, high - low) < fm.height())
        step += 100;
    for (int total = low; total <= high; total += step) {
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
    p.drawText(plot.center().x() - fm.horizontalAdvance(m_wording.axis) / 2, height() - 4, m_wording.axis);

    // The threshold of the target.
    const QColor thresholdColour = kThreshold;
    p.setPen(QPen(thresholdColour, 2, Qt::DashLine));
    p.drawLine(plot.left(), y(m_threshold), plot.right(), y(m_threshold));
    const QString thresholdLabel = u"%1: %2 Punkte"_s.arg(m_target).arg(m_threshold);
    p.setPen(thresholdColour);
    // Above the line at the left, where the totals of few points lie lower.
    const int labelY =
        y(m_threshold) - 4 - fm.ascent() < plot.top() ? y(m_threshold) + fm.ascent() + 2 : y(m_threshold) - 4;
    p.drawText(plot.left() + 6, labelY, thresholdLabel);

    // The legend above the plot: what each mark means, not by colour alone.
    {
        const QColor base = palette().base().color();
        int lx = plot.left();
        const int ly = top + fm.height() / 2;
        const std::pair<Mark, QString> entries[] = {{Mark::Reached, m_wording.reached},
            {Mark::Passed, m_wording.passed}, {Mark::FailedWithTotal, m_wording.failed},
            {Mark::NoResult, m_wording.noResult}};
        for (const auto &[mark, text] : entries) {
            if (lx + 16 + fm.horizontalAdvance(text) > plot.right())
                break;
            drawMark(p, mark, QPoint(lx + 5, ly), base);
            p.setPen(ink);
            p.drawText(lx + 14, ly + fm.ascent() / 2 - 1, text);
            lx += 14 + fm.horizontalAdvance(text) + 16;
        }
    }

    if (!m_plan)
        return;

    // The totals of passed rows, joined where two neighbours both passed; a
    // total that does not pass is only marked, never part of that line.
    p.setPen(QPen(kPassedLine, 2));
    for (int k = 1; k <= planner::kMaxPoints; ++k) {
        const planner::PlanRow &a = m_plan->rows[size_t(k - 1)];
        const planner::PlanRow &b = m_plan->rows[size_t(k)];
        if (a.outcome.total && b.outcome.total && a.outcome.passed && b.outcome.passed)
            p.drawLine(x(k - 1), y(*a.outcome.total), x(k), y(*b.outcome.total));
    }
    const QColor base = palette().base().color();
    for (const planner::PlanRow &row : m_plan->rows) {
        const int cx = x(row.points);
        const Mark mark = markOf(row);
        // No result: a cross on the axis, below the scale.
        drawMark(p, mark, QPoint(cx, mark == Mark::NoResult ? plot.bottom() : y(*row.outcome.total)), base);
    }
}

} // namespace zensoria
