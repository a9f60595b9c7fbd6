// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mss840/PlannerWindow.h"

#include "base/qt/Failure.h"
#include "mss840/sheet/Notenblatt.h"
#include "planner/RecordRuleSet.h"
#include "ui/AccessibleWindow.h"
#include "ui/OuterSizeKeeper.h"
#include "ui/QtTexts.h"
#include "ui/planner/PlannerPanel.h"

#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using namespace mss840;

// Keeps the planner panel in step with the sheet. A changed field marks an answer as pending and
// starts a timer of zero length; the timer, or showEvent for a hidden window, then calls refresh.
// That turns the sheet into a record and gives the panel a new rule set if the record differs from
// the last one. The sheet is not owned, so its pointer is cleared when it is destroyed.
PlannerWindow::PlannerWindow(Notenblatt &sheet, QWidget *parent) : QWidget(parent, Qt::Window), m_sheet(&sheet)
{
    setObjectName(u"PlannerWindow"_s);
    setWindowTitle(u"Was brauche ich noch?"_s);
    useGermanQtTexts();
    announcePlainWindowsAsWindows();
    // Escape closes the window; the menu item opens it again.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    m_panel = new PlannerPanel(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (isVisible())
            refresh();
    });
    // A load writes hundreds of fields: they all end in one answer.
    connect(m_sheet, &Notenblatt::fieldChanged, this, &PlannerWindow::scheduleUpdate);
    connect(m_sheet, &QObject::destroyed, this, [this] {
        m_sheet = nullptr;
        m_timer->stop();
        m_panel->setUnavailable(QString());
    });

    resize(900, 600);
}

PlannerWindow *PlannerWindow::open(Notenblatt &sheet, QWidget *mainWindow)
{
    auto *window = mainWindow->findChild<PlannerWindow *>(u"PlannerWindow"_s, Qt::FindDirectChildrenOnly);
    // A window tied to a different sheet, or whose sheet is gone, is not reused.
    if (!window || window->m_sheet != &sheet)
        window = new PlannerWindow(sheet, mainWindow);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

planner::Target PlannerWindow::target() const
{
    return m_panel->target();
}

planner::OpenGroups PlannerWindow::openGroups() const
{
    return m_panel->openGroups();
}

const std::optional<planner::Plan> &PlannerWindow::plan() const
{
    return m_panel->plan();
}

void PlannerWindow::scheduleUpdate()
{
    m_pending = true;
    // Restarting the running timer merges a burst of changes into one timeout.
    m_timer->start();
}

void PlannerWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Beside the main window, the first time only; afterwards where the user left it.
    if (!m_placed && parentWidget()) {
        m_placed = true;
        OuterSizeKeeper::placeBeside(this, parentWidget()->window());
    }
    // The flag starts as true, so the first show computes an answer without any change of the
    // sheet.
    if (m_pending)
        refresh();
}

void PlannerWindow::refresh()
{
    m_pending = false;
    // A direct call also cancels the queued timeout, which would only repeat this work.
    m_timer->stop();
    if (!m_sheet)
        return;
    try {
        const record::Bytes bytes = record::fromSheet(*m_sheet);
        if (m_lastRecord && *m_lastRecord == bytes)
            return;
        m_lastRecord = bytes;
        m_panel->setRuleSet(std::make_shared<planner::RecordRuleSet>(bytes));
    } catch (const Failure &f) {
        // Forgetting the record makes the next readable one count as new, even if it equals the
        // one before the failure. Otherwise the panel would stay unavailable.
        m_lastRecord.reset();
        m_panel->setUnavailable(f.text());
    }
}

} // namespace zensoria
