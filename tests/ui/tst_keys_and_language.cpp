// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard beyond the sheet's own keys, and Qt's own texts in German:
// Escape closes the planner and the class window, Tab leaves every table as
// in the desktop's own programs, the file dialogs, question buttons and key
// names speak German.

#include "FiveWindows.h"
#include "abipro2010/PupilFixture.h"
#include "base/qt/ScriptedDialogs.h"
#include "ui/QtTexts.h"
#include "ui/abipro2010/CourseTableModel.h"
#include "ui/abipro2010/GesamtqualifikationWindow.h"
#include "ui/abipro2010/WindowDialogs.h"
#include "ui/classoverview/ClassWindow.h"
#include "ui/mss840/PlannerWindow.h"
#include "ui/planner/PlannerPanel.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;

class TestKeysAndLanguage : public QObject {
    Q_OBJECT

private slots:
    void escapeClosesTheWindowsBesideTheMainWindow_data();
    void escapeClosesTheWindowsBesideTheMainWindow();
    void tabLeavesTheTable_data();
    void tabLeavesTheTable();
    void qtSpeaksGerman_data();
    void qtSpeaksGerman();
};

void TestKeysAndLanguage::escapeClosesTheWindowsBesideTheMainWindow_data()
{
    QTest::addColumn<bool>("planner"); // else the class window
    QTest::newRow("Was brauche ich noch?") << true;
    QTest::newRow("Klasse auswerten") << false;
}

void TestKeysAndLanguage::escapeClosesTheWindowsBesideTheMainWindow()
{
    QFETCH(bool, planner);
    testing::FiveWindows<ScriptedDialogs> p(false);
    p.main.show();
    QWidget *window = testing::openBeside(p.main, planner);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    // A window in which nothing has taken the focus yet gets the key itself, so that keyClick()
    // never receives a null widget.
    QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    // The main window stays, and the menu item opens the window again.
    QVERIFY(p.main.isVisible());
    // The same pointer must come back: Escape hides the window, and opening it again reuses it
    // instead of building a second one.
    QCOMPARE(testing::openBeside(p.main, planner), window);
    QVERIFY(window->isVisible());
}

void TestKeysAndLanguage::tabLeavesTheTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("editing"); // an editor open in the table's last cell
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus"); // where the focus goes
    const int tab = Qt::Key_Tab, backtab = Qt::Key_Backtab, none = Qt::NoModifier, shift = Qt::ShiftModifier,
              ctrl = Qt::ControlModifier;
    QTest::newRow("courses: Tab") << u"courseTable"_s << false << tab << none << u"facharbeitFach"_s;
    QTest::newRow("courses: Umschalt+Tab") << u"courseTable"_s << false << backtab << shift << u"pupilName"_s;
    QTest::newRow("courses: Strg+Tab") << u"courseTable"_s << false << tab << ctrl << u"facharbeitFach"_s;
    QTest::newRow("courses: Strg+Umschalt+Tab")
        << u"courseTable"_s << false << backtab << (ctrl | shift) << u"pupilName"_s;
    // Tab in an editor goes on to the next cell, but the last cell does not
    // start over at the first.
    QTest::newRow("courses: Tab in the last cell's editor")
        << u"courseTable"_s << true << tab << none << u"facharbeitFach"_s;
    QTest::newRow("planner: Tab") << u"planTable"_s << false << tab << none << u"targetBox"_s;
    QTest::newRow("planner: Umschalt+Tab") << u"planTable"_s << false << backtab << shift << u"openpruefungen"_s;
    QTest::newRow("planner: Strg+Tab") << u"planTable"_s << false << tab << ctrl << u"targetBox"_s;
}

void TestKeysAndLanguage::tabLeavesTheTable()
{
    QFETCH(QString, table);
    QFETCH(bool, editing);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"lea.json"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(testing::pupilJson()) > 0);
    file.close();
    // The course table in the window of today's rules, the planner's table in
    // a window of its own, as the 840 planner shows it.
    GesamtqualifikationWindow courses(dialogs, StandardWindowDialogs::instance());
    QWidget planner;
    (new QVBoxLayout(&planner))->addWidget(new PlannerPanel(&planner));
    QWidget *window = &planner;
    if (table == u"courseTable") {
        QVERIFY(courses.openFile(path));
        window = &courses;
    }
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *view = window->findChild<QTableView *>(table);
    QVERIFY(view);
    view->setFocus();
    QCOMPARE(QApplication::focusWidget(), view);
    if (editing) {
        const QModelIndex last = view->model()->index(view->model()->rowCount() - 1, CourseTableModel::Oral);
        view->setCurrentIndex(last);
        view->edit(last);
        QVERIFY(view->isAncestorOf(QApplication::focusWidget()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // The chosen cell stays where it was, for the way back.
    if (editing)
        QCOMPARE(view->currentIndex().row(), view->model()->rowCount() - 1);
    courses.newDocument(abipro2010::Rules::Bis2026); // nothing to ask on closing
}

void TestKeysAndLanguage::qtSpeaksGerman_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("german");
    QTest::newRow("Insert") << u"key Ins"_s << u"Einfg"_s;
    QTest::newRow("Ctrl+Delete") << u"key Ctrl+Del"_s << u"Strg+Entf"_s;
    QTest::newRow("Ctrl+Shift+S") << u"key Ctrl+Shift+S"_s << u"Strg+Umschalt+S"_s;
    QTest::newRow("Cancel of a question") << u"button Cancel"_s << u"Abbrechen"_s;
    QTest::newRow("Yes of a question") << u"button Yes"_s << u"Ja"_s;
    QTest::newRow("file dialog: Look in") << u"dialog Look in:"_s << u"Suchen in:"_s;
    QTest::newRow("file dialog: File name") << u"dialog File &name:"_s << u"Datei&name:"_s;
}

void TestKeysAndLanguage::qtSpeaksGerman()
{
    QFETCH(QString, what);
    QFETCH(QString, german);
    // A window makes Qt speak German, as every window of the program does.
    testing::FiveWindows<ScriptedDialogs> p(false);
    QVERIFY2(useGermanQtTexts(), "the German Qt translation (Debian: qt6-translations-l10n) is not installed");
    // Splits at the first blank and keeps later ones: "dialog Look in:" gives the kind "dialog"
    // and the item "Look in:".
    const QString kind = what.section(u' ', 0, 0), item = what.section(u' ', 1);
    if (kind == u"key") {
        // PortableText reads the English key names whatever the language; NativeText writes the
        // translated ones, so "Ctrl+Del" becomes "Strg+Entf".
        QCOMPARE(QKeySequence::fromString(item, QKeySequence::PortableText).toString(QKeySequence::NativeText), german);
    } else if (kind == u"button") {
        QDialogButtonBox box(item == u"Cancel" ? QDialogButtonBox::Cancel : QDialogButtonBox::Yes);
        // The ampersand marks the shortcut letter, whose place is not under test, so it is removed
        // on both sides.
        QCOMPARE(box.buttons().constFirst()->text().remove(u'&'), german.remove(u'&'));
    } else {
        QFileDialog dialog(&p.main);
        // A native dialog has no QLabel children to search; Qt's own dialog has.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QStringList labels;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            labels.append(label->text());
        // Here the ampersand counts: "Datei&name:" must match with its shortcut letter.
        QVERIFY2(labels.contains(german), qPrintable(labels.join(u" | "_s)));
    }
}

QTEST_MAIN(TestKeysAndLanguage)
#include "tst_keys_and_language.moc"
