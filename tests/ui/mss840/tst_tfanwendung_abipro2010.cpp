// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's ways to today's rules: "Extras" > "Neues Dokument (900
// Punkte)…", "Laden" of a document of today's rules, and the end of the
// program while such a window still has unsaved entries.

#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "mss840/sheet/SheetSnapshot.h"
#include "ui/FiveWindows.h"
#include "ui/abipro2010/GesamtqualifikationWindow.h"
#include "ui/abipro2010/WindowDialogs.h"
#include "ui/mss840/AnsweringWindowDialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QQueue>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using abipro2010::Rules;

namespace {

using testing::AnsweringWindowDialogs;

// Each test builds its own instance: the windows of the base plus a queue of prepared answers for
// the questions that would otherwise wait for a user. A test enqueues an answer first and triggers
// the action after that.
struct Program : testing::FiveWindows<ScriptedDialogs> {
    AnsweringWindowDialogs windowDialogs;

    Program()
    {
        // Both calls get the same object, so one set of queues answers the main window's question
        // about unsaved entries and the dialogs of the other windows.
        main.setUnsavedChangesQuestion(&windowDialogs);
        otherWindows.setWindowDialogs(&windowDialogs);
        main.show();
    }
    // The body runs before windowDialogs and the base are destroyed, so the deleted windows still
    // find their dialogs alive. A window left over would also be counted by the next test, since
    // windows() looks through the whole application.
    ~Program()
    {
        // Windows of today's rules go without asking when a test is over.
        qDeleteAll(windows());
    }

    // Searches the application's top-level widgets, which include hidden ones. That is why the
    // tests check isVisible() separately, and call first() only after the size is known to be 1.
    static QList<GesamtqualifikationWindow *> windows()
    {
        QList<GesamtqualifikationWindow *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *g = qobject_cast<GesamtqualifikationWindow *>(w))
                found.append(g);
        return found;
    }

    // Finds the action by its object name; the result is null if no child action has that name.
    QAction *action(const QString &name) { return main.findChild<QAction *>(name); }
};

QString example(const char *name)
{
    return QString::fromUtf8(ZENSORIA_EXAMPLES) + u'/' + QString::fromUtf8(name);
}

} // namespace

class TestTFAnwendungAbiPro2010 : public QObject {
    Q_OBJECT

private slots:
    void newDocumentAsksForTheRules_data();
    void newDocumentAsksForTheRules();
    void ladenOpensADocumentOfTodaysRulesInItsOwnWindow_data();
    void ladenOpensADocumentOfTodaysRulesInItsOwnWindow();
    void ladenOfADataFileStaysWithTheSheet();
    void endingAsksAboutUnsavedEntries();
};

void TestTFAnwendungAbiPro2010::newDocumentAsksForTheRules_data()
{
    QTest::addColumn<std::optional<Rules>>("answer");
    QTest::newRow("Abitur bis 2026") << std::optional<Rules>(Rules::Bis2026);
    QTest::newRow("Abitur ab 2027") << std::optional<Rules>(Rules::Ab2027);
    // An empty optional stands for a question that was cancelled.
    QTest::newRow("cancelled") << std::optional<Rules>();
}

void TestTFAnwendungAbiPro2010::newDocumentAsksForTheRules()
{
    QFETCH(std::optional<Rules>, answer);
    Program p;
    const test::SheetSnapshot before(p.main.sheet());
    // Has to be queued before trigger(), because the question is asked and answered within that
    // call.
    p.windowDialogs.rules.enqueue(answer);
    QAction *item = p.action(u"newGesamtqualifikation"_s);
    QVERIFY(item);
    item->trigger();
    const QList<GesamtqualifikationWindow *> windows = Program::windows();
    // Cancelling must leave no window at all, while an answer gives exactly one, empty of subjects
    // and with the chosen rules.
    if (!answer) {
        QVERIFY(windows.isEmpty());
    } else {
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isVisible());
        QCOMPARE(windows.first()->document().rules, *answer);
        QVERIFY(windows.first()->document().subjects.empty());
    }
    QVERIFY(p.main.isVisible()); // an ordinary window beside the main window
    QCOMPARE(test::sorted(before.diff(p.main.sheet())), QStringList());
    QVERIFY(p.dialogs.log().isEmpty());
}

// No answer is queued for these rows: the rules have to come from the file itself, Bis2026 from
// the first example and Ab2027 from the second.
void TestTFAnwendungAbiPro2010::ladenOpensADocumentOfTodaysRulesInItsOwnWindow_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Rules>("rules");
    QTest::newRow("up to 2026") << example("mss2014-beispiel.json") << Rules::Bis2026;
    QTest::newRow("from 2027") << example("mss2027-beispiel.json") << Rules::Ab2027;
}

void TestTFAnwendungAbiPro2010::ladenOpensADocumentOfTodaysRulesInItsOwnWindow()
{
    QFETCH(QString, file);
    QFETCH(Rules, rules);
    // Declared before Program, so the directory is removed only after the windows are gone.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"anna.json"_s);
    // The test works on a copy, and copy() returns false if the example is missing, which ends the
    // test here.
    QVERIFY(QFile::copy(file, path));
    Program p;
    // "Laden1" takes the path from this field. It is set before the snapshot, so the later
    // comparison does not count it as a change.
    p.main.sheet().setText(u"EADD"_s, path);
    const test::SheetSnapshot before(p.main.sheet());
    p.action(u"Laden1"_s)->trigger();
    const QList<GesamtqualifikationWindow *> windows = Program::windows();
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.first()->isVisible());
    QCOMPARE(windows.first()->document().rules, rules);
    QVERIFY(!windows.first()->document().subjects.empty());
    QVERIFY(!windows.first()->hasUnsavedChanges());
    // The 840 sheet is not touched, and nothing is reported as a failed load.
    QCOMPARE(test::sorted(before.diff(p.main.sheet())), QStringList());
    QVERIFY(p.dialogs.log().isEmpty());
}

void TestTFAnwendungAbiPro2010::ladenOfADataFileStaysWithTheSheet()
{
    // A file that is no document of today's rules is loaded as before: here
    // one that cannot be loaded gives the sheet's own error box.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"kurz.dat"_s);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Well-formed JSON with a "format" entry, so being JSON is not enough to get a window of its
    // own.
    f.write(R"({"format": "etwas-anderes"})");
    // Closing writes out the buffered text before the program reads the file.
    f.close();
    Program p;
    p.main.sheet().setText(u"EADD"_s, path);
    p.action(u"Laden1"_s)->trigger();
    QVERIFY(Program::windows().isEmpty());
    QCOMPARE(p.dialogs.log().size(), 1);
    QCOMPARE(p.dialogs.log().constFirst().kind, ScriptedDialogs::Kind::ErrorBox);
}

void TestTFAnwendungAbiPro2010::endingAsksAboutUnsavedEntries()
{
    Program p;
    p.windowDialogs.rules.enqueue(Rules::Bis2026);
    p.action(u"newGesamtqualifikation"_s)->trigger();
    QCOMPARE(Program::windows().size(), 1);
    GesamtqualifikationWindow *window = Program::windows().first();
    auto *name = window->findChild<QLineEdit *>(u"pupilName"_s);
    QVERIFY(name);
    // Key events go through the field as typing does, whereas setText() would not emit
    // textEdited().
    QTest::keyClicks(name, u"Anna"_s);
    QVERIFY(window->hasUnsavedChanges());

    // "Abbrechen": neither window closes, the program goes on.
    p.windowDialogs.unsaved.enqueue(WindowDialogs::UnsavedAnswer::Cancel);
    // close() returns false when the window refuses the close event.
    QVERIFY(!p.main.close());
    QVERIFY(p.main.isVisible());
    QVERIFY(window->isVisible());

    // "Verwerfen": the window goes, then the main window.
    p.windowDialogs.unsaved.enqueue(WindowDialogs::UnsavedAnswer::Discard);
    // Created after the cancelled attempt, so it counts only the signal of the second one.
    QSignalSpy closed(&p.main, &TFAnwendung::closed);
    QVERIFY(p.main.close());
    QCOMPARE(closed.size(), 1);
    // An empty queue shows that both answers were really asked for, so the window was not dropped
    // without a question.
    QVERIFY(p.windowDialogs.unsaved.isEmpty());
}

QTEST_MAIN(TestTFAnwendungAbiPro2010)
#include "tst_tfanwendung_abipro2010.moc"
