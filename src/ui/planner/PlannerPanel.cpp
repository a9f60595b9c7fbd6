// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/PlannerPanel.h"

#include "base/qt/QtText.h"

#include "base/qt/Failure.h"
#include "ui/planner/PlannerChart.h"
#include "ui/planner/PointsTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using planner::OpenGroup;
using planner::OpenGroups;
using planner::PlanRow;
using planner::Target;

// Turns the chosen target and open groups into an answer over the rule set it was given, and shows
// it as a sentence, a table and a chart. User input and setRuleSet() go through recompute(), which
// refills m_plan and then calls showPlan(); the constructor and setUnavailable() call showPlan()
// directly. showPlan() computes no answer itself: it draws what m_rules and m_plan hold at that
// moment. A new sentence is set before that call, because showPlan() ends by emitting answered()
// and a listener may read sentence() at once.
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
    // Slot i of m_groups belongs to entry i of kAllGroups, and openGroups() relies on this
    // pairing. kAllGroups must not have more entries than m_groups has slots.
    for (size_t i = 0; i < planner::kAllGroups.size(); ++i) {
        const OpenGroup g = planner::kAllGroups[i];
        auto *box = new QCheckBox(base::toQString(planner::groupCaption(g)), groupsBox);
        box->setObjectName(u"open"_s + base::toQString(planner::groupKey(g)));
        // What usually is still to come when the question is asked.
        box->setChecked(g == OpenGroup::Semester13 || g == OpenGroup::Pruefungen);
        groupsLayout->addWidget(box);
        // Connected only after setChecked(): a toggle during construction would run recompute()
        // and showPlan() before the table and the chart exist.
        connect(box, &QCheckBox::toggled, this, &PlannerPanel::recompute);
        m_groups[i] = box;
    }
    groupsLayout->addStretch();

    m_sentence = makeSentenceLabel(this, u"sentenceLabel"_s);
    m_table = makePointsTable(this, u"planTable"_s, u"Gesamtpunkte je Punkte in jedem offenen Feld"_s,
        {u"Punkte"_s, u"Gesamtpunkte"_s, u"Note"_s, u"bestanden"_s, u"Ziel"_s});

    m_chart = new PlannerChart(this);
    m_chart->setObjectName(u"planChart"_s);

    auto *top = new QHBoxLayout;
    top->addWidget(targetLabel);
    top->addWidget(m_target);
    top->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(groupsBox);
    layout->addWidget(m_sentence);
    layout->addLayout(tableBesideChart(m_table, m_chart), 1);

    // Connected after addItems(), which changes the current index itself when it fills the empty
    // box.
    connect(m_target, &QComboBox::currentIndexChanged, this, &PlannerPanel::recompute);
    // No rule set is there yet, so this fills in the points column and gives the chart a maximum
    // of 0.
    showPlan();
}

namespace {

// "2,7": a grade of one digit, a comma and one digit.
bool isGrade(const QString &text)
{
    // The length is tested first, so that at(0) to at(2) exist. "2,7" is accepted, "10,0" and an
    // empty text are not.
    return text.size() == 3 && text.at(0).isDigit() && text.at(1) == u',' && text.at(2).isDigit();
}

} // namespace

Target PlannerPanel::target() const
{
    // The choice is read back from the text of the box, not from its index; a text that does not
    // parse counts as Target::bestehen().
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

void PlannerPanel::setRuleSet(std::shared_ptr<const planner::RuleSet> rules)
{
    m_rules = std::move(rules);
    recompute();
}

void PlannerPanel::setUnavailable(const QString &why)
{
    // Both are dropped before showPlan(), or the table would keep the rows of the previous
    // document under the new sentence.
    m_rules.reset();
    m_plan.reset();
    m_sentence->setText(why);
    showPlan();
}

void PlannerPanel::recompute()
{
    // The sentence is left alone here, so the reason given to setUnavailable() stays while the
    // user changes the target or the groups.
    if (!m_rules) {
        showPlan();
        return;
    }
    const Target target = this->target();
    const OpenGroups open = openGroups();
    // Emptied before the attempt: if makePlan() throws, nothing is assigned and the old plan must
    // not remain.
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
    // The loop includes kMaxPoints, so kPointsRows must be at least kMaxPoints + 1. The points are
    // also the index into the plan's rows.
    std::array<QStringList, kPointsRows> cells;
    for (int k = 0; k <= planner::kMaxPoints; ++k) {
        QStringList &row = cells[size_t(k)];
        row = QStringList{QString::number(k), QString(), QString(), QString(), QString()};
        if (m_plan) {
            const PlanRow &planned = m_plan->rows[size_t(k)];
            // Without a total, the words of the chart's cross.
            row[1] = planned.outcome.total ? QString::number(*planned.outcome.total) : u"kein Ergebnis"_s;
            // A grade, or "–" as in the course table: the sheet's grade field
            // may hold a sentence instead.
            const QString note = planned.outcome.note ? base::toQString(*planned.outcome.note) : QString();
            row[2] = isGrade(note) ? note : u"–"_s;
            row[3] = planned.outcome.passed ? u"ja"_s : u"nein"_s;
            row[4] = planned.reached ? u"erreicht"_s : QString();
        }
    }
    // The first two columns are numbers and go to the right. With a plan only the last column can
    // be empty, which then means "nicht erreicht"; without one, every column after the points is
    // empty.
    fillPointsTable(*m_table, cells, 2, m_plan ? m_plan->mindestens : std::nullopt,
        m_plan ? u"nicht erreicht"_s : u"kein Ergebnis"_s);

    // With rules but no plan, as when no group is ticked, the chart still gets its threshold and
    // scale.
    const Target target = this->target();
    if (m_rules)
        m_chart->setPlan(m_plan, m_rules->thresholdTotal(target), m_rules->maximumTotal(),
            base::toQString(planner::targetText(target)));
    else
        m_chart->setPlan(std::nullopt, 0, 0, QString());
    emit answered();
}

} // namespace zensoria
