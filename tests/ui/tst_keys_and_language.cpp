// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard beyond the sheet's own keys, and Qt's own texts in German:
// Escape closes the planner and the class window, the file dialogs, question
// buttons and key names speak German.

#include "FiveWindows.h"
#include "base/qt/ScriptedDialogs.h"
#include "ui/QtTexts.h"
#include "ui/classoverview/ClassWindow.h"
#include "ui/mss840/PlannerWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;

class TestKeysAndLanguage : public QObject {
    Q_OBJECT

private slots:
    void escapeClosesTheWindowsBesideTheMainWindow_data();
    void escapeClosesTheWindowsBesideTheMainWindow();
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
    QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    // The main window stays, and the menu item opens the window again.
    QVERIFY(p.main.isVisible());
    QCOMPARE(testing::openBeside(p.main, planner), window);
    QVERIFY(window->isVisible());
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
    const QString kind = what.section(u' ', 0, 0), item = what.section(u' ', 1);
    if (kind == u"key") {
        QCOMPARE(QKeySequence::fromString(item, QKeySequence::PortableText).toString(QKeySequence::NativeText), german);
    } else if (kind == u"button") {
        QDialogButtonBox box(item == u"Cancel" ? QDialogButtonBox::Cancel : QDialogButtonBox::Yes);
        QCOMPARE(box.buttons().constFirst()->text().remove(u'&'), german.remove(u'&'));
    } else {
        QFileDialog dialog(&p.main);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QStringList labels;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            labels.append(label->text());
        QVERIFY2(labels.contains(german), qPrintable(labels.join(u" | "_s)));
    }
}

QTEST_MAIN(TestKeysAndLanguage)
#include "tst_keys_and_language.moc"
