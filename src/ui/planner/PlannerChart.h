// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planner/Planner.h"

#include <QWidget>
#include <optional>

namespace zensoria {

// The total over the points 0..15 of a plan, with the threshold of the target
// as a dashed line. A row without a total (not passed) is a cross on the axis;
// a row that reaches the target is a filled dot, others a ring, so the chart
// does not rely on colour alone.
class PlannerChart : public QWidget {
    Q_OBJECT
public:
    explicit PlannerChart(QWidget *parent = nullptr);

    // Nothing: no line of totals; a maximum of 0: an empty chart (no document).
    void setPlan(const std::optional<planner::Plan> &plan, int threshold, int maximumTotal, const QString &target);

    // What the four marks mean, drawn above the plot; an empty text leaves
    // its mark out, no text at all leaves out the legend.
    struct Legend {
        QString reached; // a filled dot
        QString passed;  // a ring
        QString failed;  // a red ring
        QString noTotal; // a red cross on the axis
    };
    void setLegend(const Legend &legend);
    const Legend &legend() const { return m_legend; }
    // Below the axis of points; "Punkte in jedem offenen Feld" unless set.
    void setAxisTitle(const QString &title);
    const QString &axisTitle() const { return m_axisTitle; }

    const std::optional<planner::Plan> &plan() const { return m_plan; }
    int threshold() const { return m_threshold; }
    int maximumTotal() const { return m_maximumTotal; }

    QSize sizeHint() const override { return {420, 240}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<planner::Plan> m_plan;
    int m_threshold = 0;
    int m_maximumTotal = 840;
    QString m_target;
    Legend m_legend;
    QString m_axisTitle;
};

} // namespace zensoria
