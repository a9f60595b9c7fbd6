// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planner/Planner.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace zensoria {

class PlannerChart;

// "Was brauche ich noch?" as a widget of either rule set: the target, the
// open groups as check boxes, the answer as a sentence, the table and the
// chart. It plans over the rule set it is handed and keeps nothing else of
// the document; a change of the target or of a group answers at once. The
// 840-point window and the side panel of today's rules both use it.
class PlannerPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlannerPanel(QWidget *parent = nullptr);

    // The document to plan over, answered at once. Give it a new one after
    // every change of the document.
    void setRuleSet(std::shared_ptr<const planner::RuleSet> rules);
    // No document to plan over: the sentence says why, the table stays empty.
    void setUnavailable(const QString &why);

    planner::Target target() const;
    planner::OpenGroups openGroups() const;
    // The last answer; nothing when there is none.
    const std::optional<planner::Plan> &plan() const { return m_plan; }
    QString sentence() const;

signals:
    // Each new answer (or the text that there is none).
    void answered();

private:
    void recompute();
    void showPlan();

    QComboBox *m_target;
    std::array<QCheckBox *, 5> m_groups{};
    QLabel *m_sentence;
    QTableWidget *m_table;
    PlannerChart *m_chart;

    std::shared_ptr<const planner::RuleSet> m_rules;
    std::optional<planner::Plan> m_plan;
};

} // namespace zensoria
