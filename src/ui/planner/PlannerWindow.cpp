// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/PlannerWindow.h"

#include "planner/RecordRuleSet.h"
#include "sheet/Failure.h"
#include "sheet/Notenblatt.h"
#include "ui/planner/PlannerChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using planner::OpenGroup;
using planner::OpenGroups;
using planner::Plan;
using planner::PlanRow;
using planner::Target;

// Reads the sheet as a record, evaluates it for the chosen target and open groups, and shows the
// result as a sentence, a table and a chart in a top-level window. Changes go through
// scheduleUpdate(), which sets m_pending and starts a timer; the timer or showEvent() then calls
// refresh(), which hands a new answer to showPlan(). refresh() remembers its inputs and returns
// early when they are unchanged. The sheet is held by reference, so it must still exist whenever
// refresh() runs.
PlannerWindow::PlannerWindow(Notenblatt &sheet, QWidget *parent) : QWidget(parent, Qt::Window), m_sheet(sheet)
{
    setObjectName(u"PlannerWindow"_s);
    setWindowTitle(u"Was brauche ich noch?"_s);

    m_target = new QComboBox(this);
    m_target->setObjectName(u"targetBox"_s);
    m_target->addItems(planner::validTargetTexts());
    auto *targetLabel = new QLabel(u"&Ziel:"_s, this);
    targetLabel->setBuddy(m_target);

    auto *groupsBox = new QGroupBox(u"Noch offen (jedes Feld mit denselben Punkten)"_s, this);
    auto *groupsLayout = new QHBoxLayout(groupsBox);
    for (size_t i = 0; i < planner::kAllGroups.size(); ++i) {
        const OpenGroup g = planner::kAllGroups[i];
        auto *box = new QCheckBox(planner::groupCaption(g), groupsBox);
        box->setObjectName(u"open"_s + planner::groupKey(g));
        // What usually is still to come when the question is asked.
        box->setChecked(g == OpenGroup::Semester13 || g == OpenGroup::Pruefungen);
        groupsLayout->addWidget(box);
        // Connected after setChecked(), because scheduleUpdate() uses m_timer, which is created
        // further down.
        connect(box, &QCheckBox::toggled, this, &PlannerWindow::scheduleUpdate);
        // Same index as in kAllGroups; openGroups() turns a ticked box back into its group by this
        // position.
        m_groups[i] = box;
    }
    groupsLayout->addStretch();

    m_sentence = new QLabel(this);
    m_sentence->setObjectName(u"sentenceLabel"_s);
    m_sentence->setWordWrap(true);
    QFont bold = m_sentence->font();
    bold.setBold(true);
    m_sentence->setFont(bold);
    m_sentence->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // One row more than kMaxPoints, since 0 points have a row too. The items are created by the
    // first showPlan().
    m_table = new QTableWidget(planner::kMaxPoints + 1, 5, this);
    m_table->setObjectName(u"planTable"_s);
    m_table->setHorizontalHeaderLabels({u"Punkte"_s, u"Gesamtpunkte"_s, u"Note"_s, u"bestanden"_s, u"Ziel"_s});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Without this scroll bar a column that does not fit could not be reached, so showPlan() sets
    // a minimum width that holds them all.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_chart = new PlannerChart(this);
    m_chart->setObjectName(u"planChart"_s);

    auto *top = new QHBoxLayout;
    top->addWidget(targetLabel);
    top->addWidget(m_target);
    top->addStretch();
    auto *body = new QHBoxLayout;
    body->addWidget(m_table);
    body->addWidget(m_chart, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(groupsBox);
    layout->addWidget(m_sentence);
    layout->addLayout(body, 1);

    m_timer = new QTimer(this);
    // A single shot with interval 0 fires once control is back in the event loop. Starting it
    // again while it waits only restarts it: three changes in one handler lead to one refresh().
    m_timer->setSingleShot(true);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // When hidden, m_pending stays true, and showEvent() makes up for the skipped refresh().
        if (isVisible())
            refresh();
    });
    connect(m_target, &QComboBox::currentIndexChanged, this, &PlannerWindow::scheduleUpdate);
    // A load writes hundreds of fields: they all end in one answer.
    connect(&m_sheet, &Notenblatt::fieldChanged, this, &PlannerWindow::scheduleUpdate);
    // A timeout still waiting at this moment would call refresh() on a sheet that is gone.
    connect(&m_sheet, &QObject::destroyed, this, [this] { m_timer->stop(); });

    resize(900, 600);
}

Target PlannerWindow::target() const
{
    return planner::parseTarget(m_target->currentText()).value_or(Target::bestehen());
}

OpenGroups PlannerWindow::openGroups() const
{
    // The groups come in the order of kAllGroups, not in the order of the clicks, so refresh() can
    // compare two selections with ==.
    OpenGroups open;
    for (size_t i = 0; i < m_groups.size(); ++i)
        if (m_groups[i]->isChecked())
            open.append(planner::kAllGroups[i]);
    return open;
}

void PlannerWindow::scheduleUpdate()
{
    // Kept apart from the timer, which may fire while the window is hidden and leave the answer
    // still due.
    m_pending = true;
    m_timer->start();
}

void PlannerWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Beside the main window, the first time only; afterwards where the user left it.
    if (!m_placed && parentWidget()) {
        m_placed = true;
        // window() finds the top-level window even if the parent is nested in it. topRight() is
        // the last pixel inside the frame: with a left edge of 100 and a width of 800 it is 899,
        // so this window starts at 907.
        const QRect main = parentWidget()->window()->frameGeometry();
        move(main.topRight() + QPoint(8, 0));
    }
    // m_pending starts out true, so the first show fills the table unless refresh() has run
    // before.
    if (m_pending)
        refresh();
}

void PlannerWindow::refresh()
{
    // Cleared before any return below, so no path leaves the answer marked as due. Stopping the
    // timer drops a run that this call already covers.
    m_pending = false;
    m_timer->stop();
    const Target target = this->target();
    const OpenGroups open = openGroups();

    record::Bytes bytes;
    try {
        bytes = record::fromSheet(m_sheet);
    } catch (const Failure &f) {
        // Forgotten so that the next readable record is evaluated even if it equals the one before
        // the failure; otherwise the early return would leave this error text standing.
        m_lastRecord.reset();
        m_plan.reset();
        m_sentence->setText(f.text());
        showPlan();
        return;
    }
    // m_lastRecord is empty before the first answer, so the last target and groups count only once
    // they have been set.
    if (m_lastRecord && *m_lastRecord == bytes && m_lastTarget == target && m_lastGroups == open)
        return;
    // Stored before the evaluation, so a failed one is remembered too: the same inputs keep their
    // message and are not tried again.
    m_lastRecord = bytes;
    m_lastTarget = target;
    m_lastGroups = open;

    if (open.isEmpty()) {
        m_plan.reset();
        m_sentence->setText(u"Bitte wählen Sie aus, welche Felder noch offen sind."_s);
        showPlan();
        return;
    }
    try {
        const planner::RecordRuleSet rules(bytes);
        // If makePlan() throws, m_plan still holds the previous answer; both handlers therefore
        // reset it, or the old rows would stand below the error text.
        m_plan = planner::makePlan(rules, open, target);
        m_sentence->setText(planner::planSentence(*m_plan, open, target));
    } catch (const Failure &f) {
        // The sheet cannot be evaluated yet (a choice is missing): say why, as "Errechnen" would.
        m_plan.reset();
        m_sentence->setText(f.text());
    } catch (const std::exception &e) {
        m_plan.reset();
        m_sentence->setText(QString::fromLocal8Bit(e.what()));
    }
    showPlan();
}

void PlannerWindow::showPlan()
{
    for (int k = 0; k <= planner::kMaxPoints; ++k) {
        QStringList cells{QString::number(k), QString(), QString(), QString(), QString()};
        bool reached = false;
        if (m_plan) {
            // The points serve as the index, so the plan needs a row for each value from 0 to
            // kMaxPoints.
            const PlanRow &row = m_plan->rows[size_t(k)];
            cells[1] = row.outcome.total ? QString::number(*row.outcome.total) : u"-"_s;
            cells[2] = row.outcome.note.value_or(u"-"_s);
            cells[3] = row.outcome.passed ? u"ja"_s : u"nein"_s;
            cells[4] = row.reached ? u"erreicht"_s : QString();
            reached = row.reached;
        }
        for (int c = 0; c < int(cells.size()); ++c) {
            // Items are made on the first run and reused afterwards; the table owns them once
            // setItem() has taken them.
            QTableWidgetItem *item = m_table->item(k, c);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(k, c, item);
            }
            item->setText(cells[c]);
            item->setTextAlignment(c <= 1 ? Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)
                                          : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
            QFont f = item->font();
            // reached is true only with a plan, so m_plan is not dereferenced without one. If
            // mindestens is 7 and rows 7 and 8 both reach the target, only row 7 is bold.
            f.setBold(reached && m_plan->mindestens == k);
            item->setFont(f);
        }
    }
    // The table shows all its columns: wide enough for "Leider durchgefallen!".
    m_table->resizeColumnsToContents();
    // The vertical scroll bar is counted even while it is not shown. A frame of 1, a bar of 15 and
    // five columns of 80 give 2 + 15 + 400 = 417.
    int width = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_table->columnCount(); ++c)
        width += m_table->columnWidth(c);
    m_table->setMinimumWidth(width);

    // The grade table does not depend on the entries: an empty record asks it.
    const planner::RecordRuleSet rules{record::Bytes{}};
    const Target target = this->target();
    m_chart->setPlan(m_plan, rules.thresholdTotal(target), rules.maximumTotal(), planner::targetText(target));
}

} // namespace zensoria
