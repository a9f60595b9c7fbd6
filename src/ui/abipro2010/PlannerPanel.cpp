// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlannerPanel.h"

#include "planner/DocumentRuleSet.h"
#include "sheet/Failure.h"
#include "ui/planner/PlannerChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using namespace planner;

// Builds the planning panel and works out its answer anew whenever an input changes. Toggling a
// group, choosing another target or handing in a document ends in refresh(), which reads the
// choices through openGroups() and target(), plans over the panel's own copy of the document and
// fills the sentence, the table and the chart. The last answer stays in m_plan, which is empty
// while there is no document, no open group or no possible plan. The constructor ends with a first
// refresh(), so the widgets it writes to must exist by then.
PlannerPanel::PlannerPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"plannerPanel"_s);
    auto *layout = new QVBoxLayout(this);

    auto *choices = new QHBoxLayout;
    auto *targetLabel = new QLabel(u"&Ziel:"_s, this);
    m_target = new QComboBox(this);
    m_target->setObjectName(u"plannerTarget"_s);
    // The raw target text goes along as the item's data, because target() parses that and not the
    // caption, which may have "Note " in front.
    for (const QString &t : validTargetTexts())
        m_target->addItem(t == u"bestehen"_s ? u"bestehen"_s : u"Note %1"_s.arg(t), t);
    targetLabel->setBuddy(m_target);
    choices->addWidget(targetLabel);
    choices->addWidget(m_target);
    choices->addSpacing(12);
    choices->addWidget(new QLabel(u"Noch offen:"_s, this));
    for (size_t i = 0; i < kAllGroups.size(); ++i) {
        const OpenGroup group = kAllGroups[i];
        m_groups[i] = new QCheckBox(groupCaption(group), this);
        m_groups[i]->setObjectName(u"plannerOpen_"_s + groupKey(group));
        choices->addWidget(m_groups[i]);
        connect(m_groups[i], &QCheckBox::toggled, this, &PlannerPanel::refresh);
    }
    choices->addStretch();
    layout->addLayout(choices);
    // Connected once the items are in: the first addItem moves the current index from -1 to 0, and
    // refresh() would then reach for the sentence, table and chart before they are created.
    connect(m_target, &QComboBox::currentIndexChanged, this, &PlannerPanel::refresh);

    m_sentence = new QLabel(this);
    m_sentence->setObjectName(u"plannerSentence"_s);
    m_sentence->setWordWrap(true);
    layout->addWidget(m_sentence);

    auto *answer = new QHBoxLayout;
    // Points across, the results down: sixteen narrow columns fit beside the chart.
    m_table = new QTableWidget(3, kMaxPoints + 1, this);
    m_table->setObjectName(u"plannerTable"_s);
    m_table->setVerticalHeaderLabels({u"Gesamt"_s, u"Note"_s, u"Ziel"_s});
    QStringList points;
    for (int k = 0; k <= kMaxPoints; ++k)
        points.append(QString::number(k));
    m_table->setHorizontalHeaderLabels(points);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setToolTip(u"Spalte: Punkte in jedem offenen Feld; „–“: nicht bestanden"_s);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    answer->addWidget(m_table, 3, Qt::AlignTop);
    m_chart = new PlannerChart(this);
    m_chart->setObjectName(u"plannerChart"_s);
    m_chart->setMaximumHeight(m_chart->minimumSizeHint().height() + 40);
    answer->addWidget(m_chart, 2);
    layout->addLayout(answer);

    refresh();
}

Target PlannerPanel::target() const
{
    // A text that does not parse counts as the target of passing, so callers get a usable target
    // in any case.
    return parseTarget(m_target->currentData().toString()).value_or(Target::bestehen());
}

OpenGroups PlannerPanel::openGroups() const
{
    OpenGroups open;
    for (size_t i = 0; i < kAllGroups.size(); ++i)
        if (m_groups[i]->isChecked())
            open.append(kAllGroups[i]);
    return open;
}

QString PlannerPanel::sentence() const
{
    return m_sentence->text();
}

void PlannerPanel::setDocument(const abipro2010::Document &document)
{
    m_document = document;
    refresh();
}

void PlannerPanel::refresh()
{
    // Dropped first, so that a path without a new plan leaves no answer from an earlier state
    // behind.
    m_plan.reset();
    const OpenGroups open = openGroups();
    QString message;
    // Goes to the chart as it is while there is no document or no open group; otherwise the rules
    // give the threshold, even if the planning then fails.
    int threshold = 300;
    if (!m_document) {
        message = u"Kein Dokument."_s;
    } else if (open.isEmpty()) {
        message = u"Welche Ergebnisse stehen noch aus? Bitte die offenen Halbjahre oder die Prüfungen ankreuzen."_s;
    } else {
        const DocumentRuleSet rules(*m_document);
        threshold = rules.thresholdTotal(target());
        try {
            m_plan = makePlan(rules, open, target());
            message = planSentence(*m_plan, open, target());
        } catch (const Failure &) {
            message =
                u"Noch nicht planbar: die Eingaben sind unvollständig oder widersprechen sich (siehe Ergebnis)."_s;
        }
    }
    m_sentence->setText(message);
    for (int k = 0; k <= kMaxPoints; ++k) {
        QString total;
        QString note;
        QString reached;
        if (m_plan) {
            // The row's index is the points value itself: column 7 shows rows[7], so the plan
            // needs a row for each value from 0 to kMaxPoints.
            const PlanRow &row = m_plan->rows[size_t(k)];
            total = row.outcome.total ? QString::number(*row.outcome.total) : u"–"_s;
            // A grade is shown only for a passed outcome; a failed one gets the dash even if it
            // carries a note.
            note = row.outcome.passed && row.outcome.note ? *row.outcome.note : u"–"_s;
            reached = row.reached ? u"ja"_s : u"nein"_s;
        }
        const QString cells[3] = {total, note, reached};
        for (int r = 0; r < 3; ++r) {
            auto *item = new QTableWidgetItem(cells[r]);
            item->setTextAlignment(Qt::AlignCenter);
            if (m_plan && m_plan->mindestens == k) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refreshes do not pile up items.
            m_table->setItem(r, k, item);
        }
    }
    m_table->resizeColumnsToContents();
    // Called without a plan too, so that the chart follows the panel back to the empty state.
    m_chart->setPlan(m_plan, threshold, 900, targetText(target()));
}

} // namespace zensoria
