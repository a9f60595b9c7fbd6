// SPDX-License-Identifier: GPL-3.0-or-later
// The planner window on a real sheet, offscreen: it answers for a loaded
// sheet, follows the sheet's changes and the user's choices, and never
// changes the sheet or tells its dialogs anything.

#include "abipro2010/DocumentFile.h"
#include "base/qt/ScriptedDialogs.h"
#include "batch/DocumentFiles.h"
#include "mss840/evaluation/Errechnen.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/storage/DataFile.h"
#include "planner/DocumentRuleSet.h"
#include "planner/RecordRuleSet.h"
#include "ui/mss840/PlannerWindow.h"
#include "ui/planner/PlannerChart.h"
#include "ui/planner/PlannerPanel.h"

#include "PlannerFixtures.h"
#include "mss840/sheet/SheetSnapshot.h" // from tests/

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using namespace zensoria::planner;
using namespace zensoria::testing;

// A change of the sheet or of a choice marks the visible window as pending, and the answer follows
// from the event loop. The tests therefore make a change, call settle() and then read the widgets.
// Each test gets fresh dialogs, a fresh sheet and a fresh window.
class TestPlannerWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answersForALoadedSheetAndLeavesItUntouched();
    void followsTheSheet();
    void followsTheChoices();
    void sheetThatCannotBeEvaluatedSaysWhy();
    void hiddenWindowAnswersWhenShown();
    void panelPlansTodaysRules();
    void openedFromTheMainWindowBesideIt();

private:
    // The widgets are found by object name and used without a null check, so these names are part
    // of what the window must keep.
    QString sentence() const { return m_window->findChild<QLabel *>(u"sentenceLabel"_s)->text(); }
    QStringList tableRow(int k) const;
    void chooseTarget(const QString &text);
    // Lets the event loop deliver the scheduled answer.
    void settle() const { QCoreApplication::processEvents(); }

    QTemporaryDir m_dir;
    QString m_file;
    // The order of these three follows their dependence: the sheet is built on the dialogs and the
    // window on the sheet. Members are destroyed in reverse, which suits this.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<Notenblatt> m_sheet;
    std::unique_ptr<PlannerWindow> m_window;
};

void TestPlannerWindow::initTestCase()
{
    m_file = m_dir.filePath(u"abi.dat"_s);
    QVERIFY(passingSheet(SheetBuilder(1)).saveTo(m_file));
}

void TestPlannerWindow::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>(false);
    m_sheet = std::make_unique<Notenblatt>(*m_dialogs);
    m_sheet->setChecked(u"NautoAus"_s, true);
    m_window = std::make_unique<PlannerWindow>(*m_sheet);
    m_window->show();
    // The tests need a visible window, because a hidden one puts its answer off.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPlannerWindow::cleanup()
{
    // The window refers to the sheet and the sheet to the dialogs, so they go in this order.
    m_window.reset();
    m_sheet.reset();
    m_dialogs.reset();
}

// Every cell needs an item, even when there is no plan; such cells then hold an empty text.
QStringList TestPlannerWindow::tableRow(int k) const
{
    const auto *table = m_window->findChild<QTableWidget *>(u"planTable"_s);
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells.append(table->item(k, c)->text());
    return cells;
}

void TestPlannerWindow::chooseTarget(const QString &text)
{
    auto *box = m_window->findChild<QComboBox *>(u"targetBox"_s);
    const int index = box->findText(text);
    // A failing QVERIFY leaves this helper but not the calling test. It keeps the index -1, which
    // would clear the selection, away from the box.
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
}

void TestPlannerWindow::answersForALoadedSheetAndLeavesItUntouched()
{
    m_sheet->setText(u"EADD"_s, m_file);
    PLaden(*m_sheet);
    chooseTarget(u"2,0"_s);
    // The answer must still be due here. Only then does the snapshot below show the sheet before
    // the planner has read it, and any write by the planner appears in the later diff.
    QVERIFY(m_window->updatePending());
    const test::SheetSnapshot before(*m_sheet);
    const qsizetype told = m_dialogs->log().size();
    settle();
    QVERIFY(!m_window->updatePending());

    QCOMPARE(sentence(), u"Mit 12 Punkten in jedem offenen Feld (13, Prüfungen) ist 2,0 erreichbar."_s);
    // The grade column holds grades: the sheet's failure sentence is no grade.
    // No total: the words of the chart's cross, and "–" as in the course table.
    QCOMPARE(tableRow(0), (QStringList{u"0"_s, u"kein Ergebnis"_s, u"–"_s, u"nein"_s, QString()}));
    QCOMPARE(tableRow(11), (QStringList{u"11"_s, u"579"_s, u"2,2"_s, u"ja"_s, QString()}));
    QCOMPARE(tableRow(12), (QStringList{u"12"_s, u"606"_s, u"2,0"_s, u"ja"_s, u"erreicht"_s}));

    // The same answer as the planner gives for the file itself.
    const OpenGroups open{OpenGroup::Semester13, OpenGroup::Pruefungen};
    // A second way to the same numbers, from the file instead of the loaded sheet. Grades are
    // given in tenths, so 20 is 2,0.
    const Plan ofFile = makePlan(RecordRuleSet::fromFile(m_file), open, Target::grade(20));
    QVERIFY(m_window->plan());
    for (int k = 0; k <= 15; ++k)
        QCOMPARE(m_window->plan()->rows[size_t(k)].outcome, ofFile.rows[size_t(k)].outcome);

    auto *chart = m_window->findChild<PlannerChart *>(u"planChart"_s);
    QVERIFY(chart->plan());
    QCOMPARE(chart->plan()->mindestens, std::optional<int>(12));
    QCOMPARE(chart->threshold(), RecordRuleSet::fromFile(m_file).thresholdTotal(Target::grade(20)));
    // grab() makes the chart paint itself, so its drawing code runs as well.
    QVERIFY(!chart->grab().isNull());
    // The chart in words: the threshold, and each row with its total and verdict.
    const QString words = chart->inWords();
    QVERIFY2(words.contains(u"0 Punkte: kein Ergebnis."_s), qPrintable(words));
    QVERIFY2(words.contains(u"12 Punkte: 606, Ziel erreicht."_s), qPrintable(words));
    QVERIFY2(words.contains(u"11 Punkte: 579, bestanden, Ziel nicht erreicht."_s), qPrintable(words));

    // Compared last, so that answering, painting and the chart's words are all covered by the
    // check for changes.
    QCOMPARE(before.diff(*m_sheet), QSet<QString>());
    QCOMPARE(m_dialogs->log().size(), told);
}

void TestPlannerWindow::followsTheSheet()
{
    m_sheet->setText(u"EADD"_s, m_file);
    PLaden(*m_sheet);
    chooseTarget(u"2,0"_s);
    settle();
    QCOMPARE(tableRow(12).at(1), u"606"_s);

    // An edit: one more point in a 12/2 course of the first Leistungskurs.
    m_sheet->setText(u"ELK1_12_2"_s, u"11"_s);
    QVERIFY(m_window->updatePending());
    settle();
    // The expectation is built from the sheet as it is now, because the file does not know the
    // edit.
    const Plan edited = makePlan(
        RecordRuleSet(record::fromSheet(*m_sheet)), {OpenGroup::Semester13, OpenGroup::Pruefungen}, Target::grade(20));
    QCOMPARE(m_window->plan()->rows[12].outcome, edited.rows[12].outcome);
    // Shows that the edit matters. If file and edited sheet had the same outcome, a window that
    // ignored the edit would pass too.
    QVERIFY(m_window->plan()->rows[12].outcome
        != makePlan(RecordRuleSet::fromFile(m_file), {OpenGroup::Semester13, OpenGroup::Pruefungen}, Target::grade(20))
               .rows[12]
               .outcome);

    // "Errechnen" writes only results: the answer stays, the sheet keeps its result.
    const test::SheetSnapshot before(*m_sheet);
    pErrechnen(*m_sheet);
    // Two snapshots are needed: the first proves that pErrechnen wrote something, the second that
    // the planner leaves those results alone.
    const test::SheetSnapshot evaluated(*m_sheet);
    QVERIFY(!before.diff(*m_sheet).isEmpty());
    settle();
    QCOMPARE(m_window->plan()->rows[12].outcome, edited.rows[12].outcome);
    QCOMPARE(evaluated.diff(*m_sheet), QSet<QString>());

    // A new load answers for the loaded file again.
    PLaden(*m_sheet);
    settle();
    QCOMPARE(tableRow(12).at(1), u"606"_s);
}

void TestPlannerWindow::followsTheChoices()
{
    m_sheet->setText(u"EADD"_s, m_file);
    PLaden(*m_sheet);
    settle();
    // This is the answer for the untouched choices: 13 and the examinations open, with passing as
    // the target.
    QCOMPARE(sentence(), u"Mit 5 Punkten in jedem offenen Feld (13, Prüfungen) ist das Bestehen erreichbar."_s);

    // The click clears the box. The results of 13 then count as they stand in the sheet, and the
    // points needed in the examinations fall from 5 to 4.
    QTest::mouseClick(m_window->findChild<QCheckBox *>(u"open13"_s), Qt::LeftButton);
    settle();
    QCOMPARE(sentence(), u"Mit 4 Punkten in jedem offenen Feld (Prüfungen) ist das Bestehen erreichbar."_s);

    chooseTarget(u"1,9"_s);
    settle();
    // The upper edge of the range: 1,9 needs the full 15 points, and the next better grade, 1,8,
    // is out of reach.
    QCOMPARE(sentence(), u"Mit 15 Punkten in jedem offenen Feld (Prüfungen) ist 1,9 erreichbar."_s);

    chooseTarget(u"1,8"_s);
    settle();
    QCOMPARE(sentence(), u"In den offenen Feldern (Prüfungen) ist 1,8 auch mit 15 Punkten nicht erreichbar."_s);
    QVERIFY(!m_window->plan()->mindestens);

    // Now no group is open. That is a request to the user and not a failed plan, so the plan is
    // empty and the table keeps just its points column.
    QTest::mouseClick(m_window->findChild<QCheckBox *>(u"openpruefungen"_s), Qt::LeftButton);
    settle();
    QCOMPARE(sentence(), u"Bitte wählen Sie aus, welche Felder noch offen sind."_s);
    QVERIFY(!m_window->plan());
    QCOMPARE(tableRow(12), (QStringList{u"12"_s, QString(), QString(), QString(), QString()}));
}

void TestPlannerWindow::sheetThatCannotBeEvaluatedSaysWhy()
{
    // A combination and points, but no abgestuft Leistungskurs chosen.
    m_sheet->setText(u"EKN"_s, u"2"_s);
    Pnummer(*m_sheet);
    const test::SheetSnapshot before(*m_sheet);
    const qsizetype told = m_dialogs->log().size();
    settle();
    // The reason appears in the window's own sentence. The unchanged dialog log below shows that
    // no message box was asked for.
    QCOMPARE(sentence(), u"Bitte wählen Sie das abgestufte Fach aus!"_s);
    QVERIFY(!m_window->plan());
    QCOMPARE(before.diff(*m_sheet), QSet<QString>());
    QCOMPARE(m_dialogs->log().size(), told);
}

void TestPlannerWindow::hiddenWindowAnswersWhenShown()
{
    m_window->hide();
    m_sheet->setText(u"EADD"_s, m_file);
    PLaden(*m_sheet);
    settle();
    // Running the event loop does not answer a hidden window; the change stays noted.
    QVERIFY(m_window->updatePending());
    m_window->show();
    // There is no settle() after show(), so the answer must come during show() itself.
    QVERIFY(!m_window->updatePending());
    QCOMPARE(sentence(), u"Mit 5 Punkten in jedem offenen Feld (13, Prüfungen) ist das Bestehen erreichbar."_s);
}

// The same panel as a side panel of today's rules: handed a new rule set per
// change of the document, it answers at once.
void TestPlannerWindow::panelPlansTodaysRules()
{
    const abipro2010::LoadResult load =
        batch::loadDocumentFile(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2027-beispiel.json"_s);
    // The document is dereferenced below, so a failed load has to end the test here.
    QVERIFY(load.valid());
    PlannerPanel panel;
    panel.show();
    // The spy is connected before the target and the rule set change. The two signals are counted
    // without a turn of the event loop, unlike the window's delayed answers.
    QSignalSpy answers(&panel, &PlannerPanel::answered);
    auto *box = panel.findChild<QComboBox *>(u"targetBox"_s);
    box->setCurrentIndex(box->findText(u"2,5"_s));
    panel.setRuleSet(std::make_shared<DocumentRuleSet>(*load.document));
    QCOMPARE(answers.size(), 2);
    QCOMPARE(panel.sentence(), u"Mit 10 Punkten in jedem offenen Feld (13, Prüfungen) ist 2,5 erreichbar."_s);
    // The open groups are taken from the panel, so the comparison holds for whatever it has
    // preselected.
    const Plan expected = makePlan(DocumentRuleSet(*load.document), panel.openGroups(), Target::grade(25));
    QCOMPARE(panel.plan()->mindestens, expected.mindestens);
    for (int k = 0; k <= 15; ++k)
        QCOMPARE(panel.plan()->rows[size_t(k)].outcome, expected.rows[size_t(k)].outcome);
    const auto *chart = panel.findChild<PlannerChart *>(u"planChart"_s);
    QCOMPARE(chart->threshold(), 553);
    QCOMPARE(chart->maximumTotal(), 900);

    // An invalid document: the panel says why and keeps no answer.
    panel.setUnavailable(u"faecher: nicht genau drei Leistungsfächer"_s);
    QVERIFY(!panel.plan());
    QCOMPARE(panel.sentence(), u"faecher: nicht genau drei Leistungsfächer"_s);
    QCOMPARE(chart->maximumTotal(), 0);
}

void TestPlannerWindow::openedFromTheMainWindowBesideIt()
{
    QWidget mainWindow;
    mainWindow.setGeometry(40, 40, 300, 200);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    m_sheet->setText(u"EADD"_s, m_file);
    PLaden(*m_sheet);

    PlannerWindow *window = PlannerWindow::open(*m_sheet, &mainWindow);
    QVERIFY(window->isVisible());
    // The main window is handed in, yet the planner must be a window of its own and not lie inside
    // it.
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(window->windowTitle(), u"Was brauche ich noch?"_s);
    QVERIFY(mainWindow.isVisible());
    // Without a frame the right edge is 40 + 300 - 1 = 339; a frame moves it further right.
    QVERIFY(window->x() >= mainWindow.frameGeometry().right());
    // It answers at once for the sheet as it is.
    QVERIFY(!window->updatePending());
    QVERIFY(window->plan());

    // Opened again: the same window, where the user left it.
    window->move(500, 300);
    window->hide();
    // The same pointer must come back: a hidden planner is shown again and not built anew.
    QCOMPARE(PlannerWindow::open(*m_sheet, &mainWindow), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), QPoint(500, 300));
}

// Widgets need a QApplication, which this macro creates, unlike the variant without a GUI.
QTEST_MAIN(TestPlannerWindow)
#include "tst_planner_window.moc"
