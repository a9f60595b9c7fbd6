// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planner/Planner.h"

#include <QWidget>
#include <optional>

namespace zensoria {

// The total over the points 0..15 of a plan, with the threshold of the target
// as a dashed line and a legend of the marks. A row without a total is a cross
// on the axis, below the threshold; a row that reaches the target is a filled
// dot, one that passes without reaching it a ring, and one with a total that
// does not pass (for a reason other than the total, or below the threshold) a
// red ring with a cross, outside the line of the passed totals. So the chart
// does not rely on colour alone; its accessible description says it in words.
class PlannerChart : public QWidget {
    Q_OBJECT
public:
    explicit PlannerChart(QWidget *parent = nullptr);

    // Nothing: no line of totals; a maximum of 0: an empty chart (no document).
    void setPlan(const std::optional<planner::Plan> &plan, int threshold, int maximumTotal, const QString &target);

    // The chart's words: the axis of points, the legend of the four marks and
    // what the accessible description says of a passed row. The planner's
    // (plannerWording()) unless set.
    struct Wording {
        QString axis;
        QString reached;
        QString passed;
        QString passedInWords;
        QString failed;
        QString noResult;
    };
    // "Punkte in jedem offenen Feld", "Ziel erreicht", "bestanden",
    // "bestanden, Ziel nicht erreicht", "nicht bestanden", "kein Ergebnis".
    static Wording plannerWording();
    void setWording(const Wording &wording);
    const Wording &wording() const { return m_wording; }

    const std::optional<planner::Plan> &plan() const { return m_plan; }
    int threshold() const { return m_threshold; }
    int maximumTotal() const { return m_maximumTotal; }

    QSize sizeHint() const override { return {420, 240}; }
    // What the chart shows, row by row, for a screen reader.
    QString inWords() const;
    // Low enough for a planner docked on a 600-pixel screen: legend, scale and axis.
    QSize minimumSizeHint() const override { return {240, 6 * fontMetrics().height()}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<planner::Plan> m_plan;
    int m_threshold = 0;
    int m_maximumTotal = 840;
    QString m_target;
    Wording m_wording = plannerWording();
};

} // namespace zensoria
