// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/PlannerPanel.h"

#include "base/QtText.h"

#include "sheet/Failure.h"
#include "ui/planner/PlannerChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using planner::OpenGroup;
using planner::OpenGroups;
using planner::PlanRow;
using planner::Target;

// Turns a target and a choice of open groups into a sentence, a table and a chart that show what
// each number of points in the open fields would give. A toggled box, a changed target and
// setRuleSet all lead to recompute, which rebuilds m_plan and the sentence and then calls
// showPlan. showPlan calculates no plan: it draws from m_plan, m_rules and the chosen target, and
// ends by emitting answered. m_plan stays empty without rules, without an open group or when
// makePlan throws, and the table then shows only its points column.
PlannerPanel::PlannerPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"PlannerPanel"_s);

    m_target = new QComboBox(this);
    m_target->setObjectName(u"targetBox"_s);
    m_target->addItems(base::toQStringList(planner::validTargetTexts()));
    auto *targetLabel = new QLabel(u"&Ziel:"_s, this);
    targetLabel->setBuddy(m_target);

    auto *groupsBox = new QGroupBox(u"Noch offen (jedes Feld mit denselben Punkten)"_s, this);
    auto *groupsLayout = new QHBoxLayout(groupsBox);
    for (size_t i = 0; i < planner::kAllGroups.size(); ++i) {
        const OpenGroup g = planner::kAllGroups[i];
        auto *box = new QCheckBox(base::toQString(planner::groupCaption(g)), groupsBox);
        box->setObjectName(u"open"_s + base::toQString(planner::groupKey(g)));
        // What usually is still to come when the question is asked.
        box->setChecked(g == OpenGroup::Semester13 || g == OpenGroup::Pruefungen);
        groupsLayout->addWidget(box);
        // Connected after the initial setChecked: recompute ends in showPlan, which needs m_table
        // and m_chart, and those are created further down.
        connect(box, &QCheckBox::toggled, this, &PlannerPanel::recompute);
        // Same index as in kAllGroups; openGroups relies on it to map a box back to its group.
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

    // The row number is the points value, from 0 to kMaxPoints inclusive, hence the extra row.
    m_table = new QTableWidget(planner::kMaxPoints + 1, 5, this);
    m_table->setObjectName(u"planTable"_s);
    m_table->setAccessibleName(u"Gesamtpunkte je Punkte in jedem offenen Feld"_s);
    m_table->setHorizontalHeaderLabels({u"Punkte"_s, u"Gesamtpunkte"_s, u"Note"_s, u"bestanden"_s, u"Ziel"_s});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Can stay off because showPlan sets a minimum width that fits all columns.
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

    connect(m_target, &QComboBox::currentIndexChanged, this, &PlannerPanel::recompute);
    showPlan();
}

namespace {

// "2,7": a grade of one digit, a comma and one digit.
bool isGrade(const QString &text)
{
    // The length is tested first, so the three at() calls stay in range. "2,7" passes; "12,5" and
    // a whole sentence do not.
    return text.size() == 3 && text.at(0).isDigit() && text.at(1) == u',' && text.at(2).isDigit();
}

} // namespace

Target PlannerPanel::target() const
{
    // The combo box text itself is parsed back; text that does not parse counts as the target
    // bestehen.
    return planner::parseTarget(base::toUtf8(m_target->currentText())).value_or(Target::bestehen());
}

OpenGroups PlannerPanel::openGroups() const
{
    OpenGroups open;
    for (size_t i = 0; i < m_groups.size(); ++i)
        if (m_groups[i]->isChecked())
            open.push_back(planner::kAllGroups[i]);
    return open;
}

QString PlannerPanel::sentence() const
{
    return m_sentence->text();
}

// Null is allowed: the plan area is then redrawn without rules, and the sentence keeps its last
// text.
void PlannerPanel::setRuleSet(std::shared_ptr<const planner::RuleSet> rules)
{
    m_rules = std::move(rules);
    recompute();
}

void PlannerPanel::setUnavailable(const QString &why)
{
    // With the rules gone, a later toggle ends early in recompute, so the reason stays readable.
    m_rules.reset();
    m_plan.reset();
    m_sentence->setText(why);
    showPlan();
}

void PlannerPanel::recompute()
{
    if (!m_rules) {
        showPlan();
        return;
    }
    const Target target = this->target();
    const OpenGroups open = openGroups();
    // Cleared before calculating, so that a throwing makePlan cannot leave the previous plan
    // beside the new message.
    m_plan.reset();
    if (open.empty()) {
        m_sentence->setText(u"Bitte wählen Sie aus, welche Felder noch offen sind."_s);
    } else {
        try {
            m_plan = planner::makePlan(*m_rules, open, target);
            m_sentence->setText(base::toQString(planner::planSentence(*m_plan, open, target)));
        } catch (const base::TextFailure &f) {
            // The document cannot be evaluated yet (a choice is missing): say why.
            m_sentence->setText(base::toQString(f.utf8()));
        } catch (const std::exception &e) {
            m_sentence->setText(QString::fromLocal8Bit(e.what()));
        }
    }
    showPlan();
}

void PlannerPanel::showPlan()
{
    for (int k = 0; k <= planner::kMaxPoints; ++k) {
        QStringList cells{QString::number(k), QString(), QString(), QString(), QString()};
        bool first = false;
        if (m_plan) {
            // Needs a row for every points value, ordered from 0, as the index is the points.
            const PlanRow &row = m_plan->rows[size_t(k)];
            cells[1] = row.outcome.total ? QString::number(*row.outcome.total) : u"-"_s;
            // A grade, or "-": the sheet's grade field may hold a sentence instead.
            const QString note = row.outcome.note ? base::toQString(*row.outcome.note) : QString();
            cells[2] = isGrade(note) ? note : u"-"_s;
            cells[3] = row.outcome.passed ? u"ja"_s : u"nein"_s;
            cells[4] = row.reached ? u"erreicht"_s : QString();
            // Marks the row to be set in bold: if mindestens is 7, only row 7.
            first = m_plan->mindestens == k;
        }
        for (int c = 0; c < int(cells.size()); ++c) {
            // Items are made on the first call and reused later; the table owns them after
            // setItem.
            QTableWidgetItem *item = m_table->item(k, c);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(k, c, item);
            }
            item->setText(cells[c]);
            // An empty cell is read out as what it means.
            item->setData(Qt::AccessibleTextRole,
                !cells[c].isEmpty() ? cells[c]
                    : !m_plan       ? u"kein Ergebnis"_s
                                    : u"nicht erreicht"_s);
            item->setTextAlignment(c <= 1 ? Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)
                                          : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
            QFont f = item->font();
            // Also set when false, since a reused item would otherwise stay bold from an earlier
            // plan.
            f.setBold(first);
            item->setFont(f);
        }
    }
    // The table shows all its columns: wide enough for "Leider durchgefallen!".
    m_table->resizeColumnsToContents();
    // Room for the vertical scroll bar is always included, so its appearance hides no column. A
    // frame of 1, a bar of 16 and columns of 300 together give 2 + 16 + 300 = 318.
    int width = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_table->columnCount(); ++c)
        width += m_table->columnWidth(c);
    m_table->setMinimumWidth(width);

    const Target target = this->target();
    // With rules but no plan the chart still draws the threshold; without rules the maximum of 0
    // leaves it blank.
    if (m_rules)
        m_chart->setPlan(m_plan, m_rules->thresholdTotal(target), m_rules->maximumTotal(),
            base::toQString(planner::targetText(target)));
    else
        m_chart->setPlan(std::nullopt, 0, 0, QString());
    // Comes last, so a listener finds sentence, table and chart already in step, also when there
    // is no plan.
    emit answered();
}

} // namespace zensoria
