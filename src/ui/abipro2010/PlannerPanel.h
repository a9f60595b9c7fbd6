// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "planner/Planner.h"

#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace zensoria {

class PlannerChart;

// "Was brauche ich noch?" beside the course table: the target, the open
// groups, the answer as a sentence, a table of the sixteen points values and
// the chart. It plans over a copy of the document and never writes into it;
// the window hands it every new state of the document.
class PlannerPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlannerPanel(QWidget *parent = nullptr);

    void setDocument(const abipro2010::Document &document);

    planner::Target target() const;
    planner::OpenGroups openGroups() const;
    // The last answer; nothing when the document cannot be evaluated or no group is open.
    const std::optional<planner::Plan> &plan() const { return m_plan; }
    QString sentence() const;

private:
    void refresh();

    std::optional<abipro2010::Document> m_document;
    QComboBox *m_target;
    std::array<QCheckBox *, 5> m_groups{};
    QLabel *m_sentence;
    QTableWidget *m_table;
    PlannerChart *m_chart;
    std::optional<planner::Plan> m_plan;
};

} // namespace zensoria
