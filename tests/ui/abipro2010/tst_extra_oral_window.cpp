// SPDX-License-Identifier: GPL-3.0-or-later
// The part „Zusätzliche mündliche Prüfung“ of the window for today's rules,
// offscreen and real: beside the planner, only the written subjects without
// an oral result, each row the document's own result with that oral result
// written into its file, following the keyboard at once; the sentence, the
// chart and what it says when there is no table.

#include "abipro2010/DocumentFile.h"
#include "abipro2010/ExtraOral.h"
#include "base/qt/ScriptedDialogs.h"
#include "ui/abipro2010/CourseTableModel.h"
#include "ui/abipro2010/ExtraOralPanel.h"
#include "ui/abipro2010/GesamtqualifikationWindow.h"
#include "ui/abipro2010/WindowDialogs.h"
#include "ui/planner/PlannerChart.h"

#include "PupilFixture.h"
#include "abipro2010/CoreText.h"         // from tests/
#include "abipro2010/OralResultFilled.h" // from tests/

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::abipro2010;
using zensoria::testing::pupilJson;

namespace {

// Never asked anything here.
class SilentWindowDialogs : public WindowDialogs {
public:
    QString openFileName(QWidget *, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    // Unlike the other answers, which come back as a silent empty string, nullopt or false, a
    // question about unsaved changes throws, so it cannot pass unnoticed in a test.
    UnsavedAnswer unsavedChanges(QWidget *, const QString &) override
    {
        throw std::logic_error("unexpected unsaved-changes question");
    }
    std::optional<Rules> chooseRules(QWidget *, const QString &) override { return std::nullopt; }
    bool confirm(QWidget *, const QString &, const QString &) override { return false; }
    bool print(QWidget *, QPrinter &) override { return false; }
};

// Gives the entries in the order of the box, so a comparison with a list checks the order of the
// subjects as well as which ones are offered.
QStringList comboItems(const QComboBox &box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out.append(box.itemText(i));
    return out;
}

// The table's row as the document's result object gives it (no total: "kein
// Ergebnis", as the chart says; no grade: "–", as in the course table).
QStringList expectedCells(const QJsonObject &row, int k)
{
    const auto text = [](const QJsonValue &v, const QString &none) {
        return v.isNull() ? none : v.isString() ? v.toString() : QString::number(v.toInt());
    };
    return {QString::number(k), text(row.value(u"EII"_s), {}), text(row.value(u"gesamtpunkte"_s), u"kein Ergebnis"_s),
        text(row.value(u"note"_s), u"–"_s), row.value(u"bestanden"_s).toBool() ? u"ja"_s : u"nein"_s};
}

} // namespace

// Each test function gets a new window from init() and gives it up in cleanup(); only the
// temporary directory is shared by all of them.
class TestExtraOralWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void besideThePlannerWithItsMenuItem();
    void followsTheKeyboard();
    void noAdmissionIsSaid();
    void documentWithInputErrorsHasNoTable();

private:
    QString write(const QByteArray &bytes, const QString &name);
    void editCell(const QString &subject, int column, const QString &text);
    QString sentence() const { return m_window->findChild<QLabel *>(u"extraOralSentence"_s)->text(); }
    QComboBox &subjectBox() const { return *m_window->findChild<QComboBox *>(u"extraOralSubject"_s); }
    // Every row of the table shown, against the window's document with that
    // oral result written into its file.
    void compareTableWithTheFilledDocument();

    QTemporaryDir m_dir;
    // The window holds on to both dialog objects, so it is declared after them: members are
    // destroyed in reverse order, and the window goes first even without cleanup().
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<SilentWindowDialogs> m_windowDialogs;
    std::unique_ptr<GesamtqualifikationWindow> m_window;
};

void TestExtraOralWindow::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_windowDialogs = std::make_unique<SilentWindowDialogs>();
    m_window = std::make_unique<GesamtqualifikationWindow>(*m_dialogs, *m_windowDialogs);
    m_window->show();
    m_window->activateWindow();
    // Typing in editCell() goes to QApplication::focusWidget(), which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Qt Test runs this after each test function, a failed one too. The document is replaced first,
// while the dialogs still exist. The window goes before them, and the texts are checked only then,
// so that a message given while closing counts as well.
void TestExtraOralWindow::cleanup()
{
    m_window->newDocument(Rules::Bis2026);
    m_window.reset();
    m_windowDialogs.reset();
    QVERIFY(m_dialogs->texts().isEmpty());
    m_dialogs.reset();
}

QString TestExtraOralWindow::write(const QByteArray &bytes, const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    // QVERIFY returns without a value and so cannot stand in a function that returns a path;
    // qFatal ends the whole run instead. The file is closed when `f` goes out of scope, before the
    // caller opens the path.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture");
    return path;
}

// Types into the table as a user would and finishes with Return. A failed QVERIFY leaves only this
// helper; the calling test goes on.
void TestExtraOralWindow::editCell(const QString &subject, int column, const QString &text)
{
    int row = -1;
    for (int i = 0; i < int(m_window->document().subjects.size()); ++i)
        if (abipro2010::testing::qt(m_window->document().subjects.at(size_t(i)).name) == subject)
            row = i;
    QVERIFY(row >= 0);
    QTableView &table = m_window->table();
    table.setFocus();
    table.setCurrentIndex(m_window->model().index(row, column));
    // The focus widget is asked for anew at each key: the first key can open a cell editor that
    // takes the focus, and the following keys and Return must reach that editor.
    for (QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Works on whichever subject the box shows at the moment, so callers choose the subject first. The
// expected values are worked out anew from the window's present document for each number of
// points.
void TestExtraOralWindow::compareTableWithTheFilledDocument()
{
    const QString fach = subjectBox().currentText();
    QVERIFY(!fach.isEmpty());
    const auto *table = m_window->findChild<QTableWidget *>(u"extraOralTable"_s);
    const auto *chart = m_window->findChild<PlannerChart *>(u"extraOralChart"_s);
    QVERIFY(chart->plan());
    // Row k stands for k points, in the table as in the chart's plan. With the unchanged pupil and
    // Englisch, row 13 must show a total of 517 and the grade 2,7.
    for (int k = 0; k <= 15; ++k) {
        const QJsonObject own = abipro2010::testing::ownRow(m_window->document(), fach, k);
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells.append(table->item(k, c)->text());
        QCOMPARE(cells, expectedCells(own, k));
        const planner::PlanRow &point = chart->plan()->rows[size_t(k)];
        // A missing total is turned into a JSON null, so that "no result" compares equal to the
        // null in the document's own result.
        QCOMPARE(point.outcome.total ? QJsonValue(*point.outcome.total) : QJsonValue(QJsonValue::Null),
            own.value(u"gesamtpunkte"_s));
    }
    // The line to beat is the total without the examination; without one,
    // the least total of a pass.
    const QJsonValue without =
        abipro2010::testing::ownRow(m_window->document(), {}, std::nullopt).value(u"gesamtpunkte"_s);
    // For the unchanged pupil this is 510, the total named in the line "Ohne zusätzliche mündliche
    // Prüfung".
    QCOMPARE(chart->threshold(), without.isNull() ? 300 : without.toInt());
}

void TestExtraOralWindow::besideThePlannerWithItsMenuItem()
{
    auto *plannerDock = m_window->findChild<QDockWidget *>(u"plannerDock"_s);
    auto *dock = m_window->findChild<QDockWidget *>(u"extraOralDock"_s);
    QVERIFY(dock);
    QCOMPARE(dock->windowTitle(), u"Zusätzliche mündliche Prüfung"_s);
    QVERIFY(m_window->tabifiedDockWidgets(plannerDock).contains(dock));
    QVERIFY(dock->isAncestorOf(&m_window->extraOralPanel()));

    auto *action = m_window->findChild<QAction *>(u"actionExtraOral"_s);
    QVERIFY(action);
    QCOMPARE(action->text(), u"Zusätzliche &mündliche Prüfung"_s);
    bool inView = false;
    // The text is compared first, so menu() is followed only for the entry that is known to be a
    // menu.
    for (QAction *menu : m_window->menuBar()->actions())
        inView = inView || (menu->text() == u"&Ansicht" && menu->menu()->actions().contains(action));
    QVERIFY(inView);
    // The first trigger must hide the dock, so this also shows that it starts out not hidden.
    // isHidden() asks about explicit hiding, not about which tab is in front.
    action->trigger();
    QVERIFY(dock->isHidden());
    action->trigger();
    QVERIFY(!dock->isHidden());
}

void TestExtraOralWindow::followsTheKeyboard()
{
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    // Geschichte has its oral result already and is not offered.
    QCOMPARE(comboItems(subjectBox()), (QStringList{u"Englisch"_s, u"Deutsch"_s}));
    QCOMPARE(sentence(),
        u"Englisch: ab 13 Punkten in der zusätzlichen mündlichen Prüfung wird die Note besser (2,7 statt 2,8); unter 3 Punkten wird die Note schlechter; unter 9 Punkten sinkt die Gesamtpunktzahl."_s);
    QCOMPARE(m_window->findChild<QLabel *>(u"extraOralWithout"_s)->text(),
        u"Ohne zusätzliche mündliche Prüfung: E II 153, 510 Punkte, Note 2,8."_s);
    compareTableWithTheFilledDocument();
    const auto *chart = m_window->findChild<PlannerChart *>(u"extraOralChart"_s);
    QCOMPARE(chart->wording().axis, u"Punkte in der zusätzlichen mündlichen Prüfung"_s);
    QCOMPARE(chart->accessibleName(), u"Diagramm: Gesamtpunkte je Punkte in der zusätzlichen mündlichen Prüfung"_s);
    QCOMPARE(chart->plan()->mindestens, 13);
    // Each row in words: the grade gets better from 13 points on.
    QVERIFY(
        chart->inWords().contains(u"12 Punkte: 515, bestanden, Note nicht besser. 13 Punkte: 517, bessere Note."_s));

    subjectBox().setCurrentIndex(1);
    QCOMPARE(sentence().left(9), u"Deutsch: "_s);
    compareTableWithTheFilledDocument();

    // A written result typed in: the same subject, its new table at once.
    editCell(u"Deutsch"_s, CourseTableModel::Written, u"4"_s);
    QCOMPARE(m_window->document().subjects.at(1).examination->written, 4);
    QCOMPARE(subjectBox().currentText(), u"Deutsch"_s);
    compareTableWithTheFilledDocument();

    // Geschichte's oral result removed: now it is offered, after Deutsch.
    m_window->table().setCurrentIndex(m_window->model().index(2, CourseTableModel::Oral));
    m_window->table().setFocus();
    QTest::keyClick(&m_window->table(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    QCOMPARE(m_window->document().subjects.at(2).examination->oral, std::nullopt);
    QCOMPARE(comboItems(subjectBox()), (QStringList{u"Englisch"_s, u"Deutsch"_s, u"Geschichte"_s}));
    QCOMPARE(subjectBox().currentText(), u"Deutsch"_s);

    // Deutsch with an oral result typed in is no longer offered.
    editCell(u"Deutsch"_s, CourseTableModel::Oral, u"9"_s);
    QCOMPARE(comboItems(subjectBox()), (QStringList{u"Englisch"_s, u"Geschichte"_s}));
    compareTableWithTheFilledDocument();
}

void TestExtraOralWindow::noAdmissionIsSaid()
{
    QByteArray json = pupilJson("zensoria-mss2027");
    // A course of 0 points that must be brought in: no Block I.
    json.replace(R"("halbjahre": [8, 11, 7, 7])", R"("halbjahre": [0, 11, 7, 7])");
    QVERIFY(m_window->openFile(write(json, u"ohne-block1.json"_s)));
    QVERIFY(sentence().contains(u"keine Zulassung zur mündlichen Prüfung (§ 21 Abs. 3 AbiPrO)"_s));
    QVERIFY(sentence().startsWith(u"Englisch: "_s));
    compareTableWithTheFilledDocument();
    const auto *table = m_window->findChild<QTableWidget *>(u"extraOralTable"_s);
    QCOMPARE(table->item(15, 2)->text(), u"kein Ergebnis"_s);
    // Nothing passes; every row is a cross on the axis.
    const auto *chart = m_window->findChild<PlannerChart *>(u"extraOralChart"_s);
    QVERIFY(chart->inWords().endsWith(u"15 Punkte: kein Ergebnis."_s));
}

// Uses the panel alone, without a window, and hands it the document directly; the window made by
// init() plays no part.
void TestExtraOralWindow::documentWithInputErrorsHasNoTable()
{
    ExtraOralPanel panel;
    // Connected before the first setDocument(), so the count of 2 further down covers both calls:
    // the panel answers also when it cannot calculate.
    QSignalSpy answered(&panel, &ExtraOralPanel::answered);
    Document d = *abipro2010::testing::loadDocument(pupilJson()).document;
    panel.setDocument(d);
    QCOMPARE(panel.currentSubject(), 0);
    // Only two Leistungsfächer: an input error.
    d.subjects[0].leistungsfach = false;
    d.subjects[0].examination.reset();
    panel.setDocument(d);
    QCOMPARE(answered.count(), 2);
    QCOMPARE(panel.currentSubject(), -1);
    QVERIFY(panel.sentence().startsWith(u"Noch nicht berechenbar"_s));
    const auto *table = panel.findChild<QTableWidget *>(u"extraOralTable"_s);
    // An empty cell means that nothing was calculated; "-" would mean a calculated row without a
    // total.
    QCOMPARE(table->item(0, 2)->text(), QString());
    QVERIFY(!panel.findChild<QComboBox *>(u"extraOralSubject"_s)->isEnabled());
    QVERIFY(!panel.findChild<PlannerChart *>(u"extraOralChart"_s)->plan());
}

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestExtraOralWindow)
#include "tst_extra_oral_window.moc"
