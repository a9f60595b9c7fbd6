// SPDX-License-Identifier: GPL-3.0-or-later
// Every window lies inside its screen's available area: at its own place
// where it fits, moved into the area where it does not, and scrolling its
// content where it is larger than the area. Run on a 1024×600 and an 800×480
// screen at scale 1 and on a 2560×1440 screen at scale 2 (QT_SCALE_FACTOR),
// where sizes stay in logical pixels.
#include "FiveWindows.h"
#include "abipro2010/PupilFixture.h"
#include "base/qt/ScriptedDialogs.h"
#include "ui/ContentScrollArea.h"
#include "ui/abipro2010/GesamtqualifikationWindow.h"
#include "ui/abipro2010/WindowDialogs.h"
#include "ui/classoverview/ClassWindow.h"
#include "ui/mss840/PlannerWindow.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;

namespace {

struct Program : testing::FiveWindows<ScriptedDialogs> {
    Program() : FiveWindows(false) { }

    QWidget *open(const QString &window)
    {
        if (window == u"FAnwendung") {
            main.show();
            return &main;
        }
        main.show();
        if (window == u"FKombination")
            main.BherausClick();
        else if (window == u"FName")
            main.pHTMLspeichern();
        else if (window == u"FReadMe")
            main.InformationenClick();
        else
            main.UeberClick();
        for (QWidget *w : {static_cast<QWidget *>(&kombination), static_cast<QWidget *>(&name),
                 static_cast<QWidget *>(&readMe), static_cast<QWidget *>(&ueber)})
            if (w->objectName() == window)
                return w;
        return nullptr;
    }
};

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void insideTheScreen_data();
    void insideTheScreen();
    void combinationPictureInsideTheScreen();
    void besideTheMainWindowInsideTheScreen_data();
    void besideTheMainWindowInsideTheScreen();
    void todaysRulesWindowKeepsTableAndStatusBarInSight();
};

void TestWindowPlacement::insideTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("place"); // the window's own place and outer size
    QTest::newRow("main") << "FAnwendung" << QRect(195, 108, 585, 486);
    QTest::newRow("combination") << "FKombination" << QRect(183, 108, 696, 629);
    QTest::newRow("name") << "FName" << QRect(337, 244, 273, 176);
    QTest::newRow("read-me") << "FReadMe" << QRect(196, 128, 696, 480);
    QTest::newRow("about") << "FUeber" << QRect(414, 126, 214, 434);
}

void TestWindowPlacement::insideTheScreen()
{
    QFETCH(QString, window);
    QFETCH(QRect, place);

    Program p;
    QWidget *w = p.open(window);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect area = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    QVERIFY2(
        area.contains(frame), qPrintable(u"%1 in %2"_s.arg(QVariant(frame).toString(), QVariant(area).toString())));

    auto *scroller = w->findChild<ContentScrollArea *>();
    QVERIFY(scroller);
    const QSize frameExtra = frame.size() - w->size();
    if (place.height() > area.height() || place.width() > area.width()) {
        // Larger than the area: as large as the area where it is larger; what
        // does not fit scrolls.
        QVERIFY(scroller->isYielding());
        if (place.height() > area.height())
            QCOMPARE(frame.height(), area.height());
        if (place.width() > area.width())
            QCOMPARE(frame.width(), area.width());
        QVERIFY(frame.width() >= std::min(place.width(), area.width()));
        QVERIFY(frame.height() >= std::min(place.height(), area.height()));
        const QSize content = scroller->widget()->minimumSizeHint();
        const QSize viewport = scroller->viewport()->size();
        QCOMPARE(scroller->verticalScrollBar()->isVisible(), content.height() > viewport.height());
        QCOMPARE(scroller->verticalScrollBar()->maximum(), std::max(0, content.height() - viewport.height()));
        QCOMPARE(scroller->horizontalScrollBar()->maximum(), std::max(0, content.width() - viewport.width()));
    } else {
        // The outer size in logical pixels, never scaled a second time; wider
        // only where this machine's fonts need more room for the controls.
        QVERIFY(!scroller->isYielding());
        QCOMPARE(frame.size(), place.size().expandedTo(w->minimumSizeHint() + frameExtra));
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        if (area.contains(QRect(place.topLeft(), frame.size())))
            QCOMPARE(frame.topLeft(), place.topLeft());
        else // moved no further than into the area
            QVERIFY(frame.bottom() == area.bottom() || frame.right() == area.right());
    }
}

void TestWindowPlacement::combinationPictureInsideTheScreen()
{
    Program p;
    QWidget *w = p.open(u"FKombination"_s);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *image = w->findChild<QLabel *>(u"Image1"_s);
    QVERIFY(image);
    auto *scroller = w->findChild<ContentScrollArea *>();
    QVERIFY(scroller);
    // On the screen as far as the window shows it, the rest within scrolling.
    const QRect area = w->screen()->availableGeometry();
    const QRect viewport(scroller->viewport()->mapToGlobal(QPoint()), scroller->viewport()->size());
    QVERIFY(area.contains(viewport));
    const QRect onScreen(image->mapToGlobal(QPoint()), image->size());
    if (scroller->verticalScrollBar()->maximum() == 0 && scroller->horizontalScrollBar()->maximum() == 0) {
        QVERIFY(viewport.contains(onScreen));
    } else {
        QVERIFY(onScreen.bottom() <= viewport.bottom() + scroller->verticalScrollBar()->maximum());
        QVERIFY(onScreen.right() <= viewport.right() + scroller->horizontalScrollBar()->maximum());
    }
    QCOMPARE(image->size(), QSize(449, 569));
    QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), QSize(442, 564));
}

// The planner and the class window open beside the main window where there
// is room, else as far right as the area allows; never larger than the area.
void TestWindowPlacement::besideTheMainWindowInsideTheScreen_data()
{
    QTest::addColumn<bool>("planner"); // else the class window
    QTest::newRow("Was brauche ich noch?") << true;
    QTest::newRow("Klasse auswerten…") << false;
}

void TestWindowPlacement::besideTheMainWindowInsideTheScreen()
{
    QFETCH(bool, planner);
    Program p;
    p.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.main));
    QWidget *window = testing::openBeside(p.main, planner);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (needed.width() <= area.width() && needed.height() <= area.height())
        QVERIFY2(area.contains(frame), qPrintable(QVariant(frame).toString()));
    const QRect main = p.main.frameGeometry();
    if (main.right() + 8 + frame.width() <= area.right())
        QCOMPARE(frame.left(), main.right() + 9);
    else
        QVERIFY(frame.right() == area.right() || frame.left() == area.left());
}

// The window of today's rules on a low screen: its frame and status bar (where
// refusals are told) inside the area, at least five rows of the course table
// in sight and "Warum?" with room for its reasons; the planner starts closed
// where it would take that room, and "Ansicht" opens it.
void TestWindowPlacement::todaysRulesWindowKeepsTableAndStatusBarInSight()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"lea.json"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(testing::pupilJson());
    file.close();

    ScriptedDialogs dialogs;
    GesamtqualifikationWindow window(dialogs, StandardWindowDialogs::instance());
    QVERIFY(window.openFile(path));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    QVERIFY2(area.contains(window.frameGeometry()), qPrintable(QVariant(window.frameGeometry()).toString()));
    QStatusBar *status = window.statusBar();
    QVERIFY(status->isVisible());
    QVERIFY(area.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));

    auto *dock = window.findChild<QDockWidget *>(u"plannerDock"_s);
    QVERIFY(dock);
    QCOMPARE(dock->isVisible(), area.height() >= 800);

    QTableView &table = window.table();
    const int rowHeight = table.verticalHeader()->defaultSectionSize();
    QVERIFY2(table.viewport()->height() >= 5 * rowHeight,
        qPrintable(u"%1 px for rows of %2 px"_s.arg(table.viewport()->height()).arg(rowHeight)));
    if (area.height() >= 560) {
        const QLabel *why = window.findChild<QLabel *>(u"subjectReasons"_s);
        QVERIFY(why);
        QVERIFY2(why->visibleRegion().boundingRect().height() >= 4 * why->fontMetrics().height(),
            qPrintable(QVariant(why->visibleRegion().boundingRect()).toString()));
    }

    // Opened from the menu, the planner docks and the window stays on the
    // screen. On a low screen the part shown gets the room: its table shows
    // five rows and its chart, nothing of the panel scrolls, and the course
    // table keeps its first rows.
    window.findChild<QAction *>(u"actionPlanner"_s)->trigger();
    QVERIFY(dock->isVisible());
    QVERIFY(area.contains(window.frameGeometry()));
    if (area.height() >= 560) {
        QCoreApplication::sendPostedEvents();
        QVERIFY2(table.viewport()->height() >= 2 * rowHeight,
            qPrintable(u"%1 px for rows of %2 px"_s.arg(table.viewport()->height()).arg(rowHeight)));
        const auto *plan = dock->findChild<QTableView *>(u"planTable"_s);
        QVERIFY(plan);
        const int planRow = plan->verticalHeader()->defaultSectionSize();
        QVERIFY2(plan->viewport()->height() >= 5 * planRow,
            qPrintable(u"%1 px for rows of %2 px"_s.arg(plan->viewport()->height()).arg(planRow)));
        const auto *panelArea = qobject_cast<QScrollArea *>(dock->widget());
        QVERIFY(panelArea);
        QVERIFY(!panelArea->verticalScrollBar()->isVisible());
        QVERIFY(dock->findChild<QWidget *>(u"planChart"_s)->height() >= 5 * planRow);
    }
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
