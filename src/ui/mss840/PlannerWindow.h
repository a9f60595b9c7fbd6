// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mss840/storage/Notendatensatz.h"
#include "planner/Planner.h"

#include <QWidget>
#include <optional>

class QTimer;

namespace zensoria {

namespace mss840 {
class Notenblatt;
}
class PlannerPanel;

// "Was brauche ich noch?" for the 840-point sheet: an ordinary window beside
// the main window. It plans over the record the sheet would save ("Speichern")
// and never writes into the sheet. Every change of the sheet (an edit, a
// load, "Errechnen") schedules one new answer once the handler has returned;
// while the window is hidden the answer waits until it is shown again.
class PlannerWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlannerWindow(mss840::Notenblatt &sheet, QWidget *parent = nullptr);

    // What the menu item "Was brauche ich noch?" does: shows the main window's
    // planner window (made on first use, beside it) and brings it to the front.
    // The main window stays as it is.
    static PlannerWindow *open(mss840::Notenblatt &sheet, QWidget *mainWindow);

    // Computes the answer now (the tests call it after driving the sheet).
    void refresh();
    // A change of the sheet waits for its answer.
    bool updatePending() const { return m_pending; }

    PlannerPanel *panel() const { return m_panel; }
    planner::Target target() const;
    planner::OpenGroups openGroups() const;
    // The last answer; nothing when the sheet cannot be evaluated or no group is open.
    const std::optional<planner::Plan> &plan() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scheduleUpdate();

    mss840::Notenblatt *m_sheet;
    PlannerPanel *m_panel;
    QTimer *m_timer;
    bool m_pending = true;
    bool m_placed = false;
    // The record of the last answer: a change that leaves it as it was
    // ("Errechnen" writes only results) needs no new answer.
    std::optional<mss840::record::Bytes> m_lastRecord;
};

} // namespace zensoria
