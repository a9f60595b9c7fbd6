// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/abipro2010/ExtraOralPanel.h"

#include "base/qt/QtText.h"
#include "ui/planner/PlannerChart.h"
#include "ui/planner/PointsTable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

using abipro2010::ExtraOral;
using abipro2010::ExtraOralOutcome;
using abipro2010::ExtraOralRow;
using abipro2010::ExtraOralSubject;

namespace {

// The chart's scale: up to the highest total; without a total to beat, the
// least total of a pass is the line.
constexpr int kMaximumTotal = 900;
constexpr int kLeastPassingTotal = 300;

QString text(const std::string &utf8)
{
    return base::toQString(utf8);
}

// An outcome without a total is shown in words, so that it can't be mistaken for a total of 0.
QString totalText(const ExtraOralOutcome &o)
{
    return o.total ? QString::number(*o.total) : u"kein Ergebnis"_s;
}

QString noteText(const ExtraOralOutcome &o)
{
    return o.note ? text(*o.note) : u"–"_s;
}

// The rows as the chart draws a plan: a filled dot where the grade gets better.
planner::Plan chartPlan(const ExtraOralSubject &s)
{
    planner::Plan plan;
    for (const ExtraOralRow &row : s.rows) {
        // The row is stored at the index of its points, so the order of s.rows doesn't matter, but
        // the points must be valid indices of plan.rows.
        plan.rows[size_t(row.points)] = planner::PlanRow{
            row.points, planner::Outcome{row.outcome.total, row.outcome.note, row.outcome.passed}, row.better};
    }
    plan.mindestens = s.besserAb;
    return plan;
}

} // namespace

// Builds the widgets once; later calls only change their contents. The choice of a subject and a
// new document both end in showSubject, which fills the labels, the table and the chart from
// m_extra.
ExtraOralPanel::ExtraOralPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"ExtraOralPanel"_s);

    m_subject = new QComboBox(this);
    m_subject->setObjectName(u"extraOralSubject"_s);
    auto *subjectLabel = new QLabel(u"Schriftliches &Prüfungsfach:"_s, this);
    subjectLabel->setBuddy(m_subject);

    m_without = new QLabel(this);
    m_without->setObjectName(u"extraOralWithout"_s);
    m_without->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_sentence = makeSentenceLabel(this, u"extraOralSentence"_s);
    m_table = makePointsTable(this, u"extraOralTable"_s, u"Ergebnis je Punkte in der zusätzlichen mündlichen Prüfung"_s,
        {u"Punkte"_s, u"E II"_s, u"Gesamtpunkte"_s, u"Note"_s, u"bestanden"_s});

    m_chart = new PlannerChart(this);
    m_chart->setObjectName(u"extraOralChart"_s);
    // Starts from the planner's wording and replaces three texts; the others stay as the planner
    // has them.
    PlannerChart::Wording words = PlannerChart::plannerWording();
    words.axis = u"Punkte in der zusätzlichen mündlichen Prüfung"_s;
    words.reached = u"bessere Note"_s;
    words.passedInWords = u"bestanden, Note nicht besser"_s;
    m_chart->setWording(words);

    auto *top = new QHBoxLayout;
    top->addWidget(subjectLabel);
    top->addWidget(m_subject);
    top->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_without);
    layout->addWidget(m_sentence);
    layout->addLayout(tableBesideChart(m_table, m_chart), 1);

    // Clearing and filling the list in setDocument changes the current index too. Without the
    // m_filling test showSubject would run on a half-filled list and emit answered several times
    // for one document.
    connect(m_subject, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            showSubject();
    });
    // There is no document yet, so m_extra is empty and this shows the "Noch nicht berechenbar"
    // text with a table that has only its points column.
    showSubject();
}

// The list is filled in the order of m_extra->subjects, so its index is also the index there. An
// empty list has the index -1 as well.
int ExtraOralPanel::currentSubject() const
{
    return m_extra ? m_subject->currentIndex() : -1;
}

QString ExtraOralPanel::sentence() const
{
    return m_sentence->text();
}

// Takes the new answer first and then refills the list from it. The chosen subject is remembered
// by its name, because its position can differ in the new answer.
void ExtraOralPanel::setDocument(const abipro2010::Document &document)
{
    m_extra = abipro2010::extraOral(document);
    // The subject chosen stays chosen while it still qualifies.
    const QString chosen = m_subject->currentText();
    m_filling = true;
    m_subject->clear();
    if (m_extra)
        for (const ExtraOralSubject &s : m_extra->subjects)
            m_subject->addItem(text(s.fach));
    // findText gives -1 when the chosen subject is gone, which becomes 0, the first subject. In an
    // empty list index 0 doesn't exist and the current index stays -1.
    m_subject->setCurrentIndex(std::max(0, m_subject->findText(chosen)));
    m_filling = false;
    showSubject();
}

// Handles three cases: no answer at all (m_extra is empty), an answer without a subject to show (s
// is null), and an answer with a subject. Every widget is set in each case, so nothing of the
// previous answer stays visible.
void ExtraOralPanel::showSubject()
{
    const int index = currentSubject();
    // The pointer leads into m_extra and is good only until setDocument replaces the answer, so it
    // must not be kept beyond this call.
    const ExtraOralSubject *s =
        index >= 0 && m_extra && index < int(m_extra->subjects.size()) ? &m_extra->subjects[size_t(index)] : nullptr;
    m_subject->setEnabled(s != nullptr);

    if (!m_extra) {
        m_without->clear();
        m_sentence->setText(
            u"Noch nicht berechenbar: die Eingaben sind unvollständig oder widersprechen sich (siehe Ergebnis)."_s);
    } else {
        const auto words = abipro2010::ExtraOralWording::Window;
        m_without->setText(text(abipro2010::extraOralWithoutText(m_extra->ohne, words)));
        m_sentence->setText(
            s ? text(abipro2010::extraOralSentence(*m_extra, *s, words)) : text(abipro2010::extraOralNoneText()));
    }

    std::array<QStringList, kPointsRows> cells;
    // The index k is both the row and the points, so the rows of s must be ordered by points from
    // 0. Without a subject the rows stay, with empty result cells.
    for (int k = 0; k <= abipro2010::kOralMaxPoints; ++k) {
        cells[size_t(k)] = QStringList{QString::number(k), QString(), QString(), QString(), QString()};
        if (s) {
            const ExtraOralOutcome &o = s->rows[size_t(k)].outcome;
            cells[size_t(k)][1] = QString::number(o.eii);
            cells[size_t(k)][2] = totalText(o);
            cells[size_t(k)][3] = noteText(o);
            cells[size_t(k)][4] = o.passed ? u"ja"_s : u"nein"_s;
        }
    }
    fillPointsTable(*m_table, cells, 3, s ? s->besserAb : std::nullopt, u"kein Ergebnis"_s);

    // If the document has a total of 548 without the additional examination, the chart's line lies
    // at 548; if it has none, at 300. Without a subject the chart gets no plan.
    if (!s) {
        m_chart->setPlan(std::nullopt, 0, 0, QString());
    } else if (!m_extra->ohne.total) {
        // Without a total to beat, the least total of a pass is the line.
        m_chart->setPlan(chartPlan(*s), kLeastPassingTotal, kMaximumTotal, u"bestehen"_s);
    } else {
        m_chart->setPlan(chartPlan(*s), *m_extra->ohne.total, kMaximumTotal, u"ohne zusätzliche Prüfung"_s);
    }
    // Comes last, so that a receiver that calls sentence() or currentSubject() reads the new
    // state.
    emit answered();
}

} // namespace zensoria
