// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planner/Planner.h"
#include "storage/Notendatensatz.h"

#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class QTimer;

namespace zensoria {

class Notenblatt;
class PlannerChart;

// "Was brauche ich noch?" for the 840-point sheet: an ordinary window beside
// the main window. It plans over the record the sheet would save ("Speichern")
// and never writes into the sheet. Every change of the sheet (an edit, a
// load, "Errechnen") schedules one new answer once the handler has returned;
// while the window is hidden the answer waits until it is shown again.
class PlannerWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlannerWindow(Notenblatt &sheet, QWidget *parent = nullptr);

    // Computes the answer now (the tests call it after driving the sheet).
    void refresh();
    // A change of the sheet or of the window's choices waits for its answer.
    bool updatePending() const { return m_pending; }

    planner::Target target() const;
    planner::OpenGroups openGroups() const;
    // The last answer; nothing when the sheet cannot be evaluated or no group is open.
    const std::optional<planner::Plan> &plan() const { return m_plan; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scheduleUpdate();
    void showPlan();

    Notenblatt &m_sheet;
    QComboBox *m_target;
    std::array<QCheckBox *, 5> m_groups{};
    QLabel *m_sentence;
    QTableWidget *m_table;
    PlannerChart *m_chart;
    QTimer *m_timer;

    bool m_pending = true;
    bool m_placed = false;
    // What the last answer was computed from: a change that leaves the record
    // as it was ("Errechnen" writes only results) needs no new answer.
    std::optional<record::Bytes> m_lastRecord;
    planner::Target m_lastTarget;
    planner::OpenGroups m_lastGroups;
    std::optional<planner::Plan> m_plan;
};

} // namespace zensoria
