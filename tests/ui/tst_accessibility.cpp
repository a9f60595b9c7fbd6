// SPDX-License-Identifier: GPL-3.0-or-later
// Every window as a screen reader reads it: a window is announced as one,
// each control that takes the keyboard focus has a name that says what it is, the pictures and charts have
// a text, and the points cells are named with their subject and semester.

#include "FiveWindows.h"
#include "abipro2010/PupilFixture.h"
#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "ui/abipro2010/GesamtqualifikationWindow.h"
#include "ui/abipro2010/WindowDialogs.h"
#include "ui/classoverview/ClassWindow.h"
#include "ui/mss840/PlannerWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;

namespace {

// One element of the accessibility tree. The interface is not owned: Qt keeps it and drops it with
// the object it describes, so a list of nodes is only good while its window lives.
struct Node {
    QString path; // roles and names from the window down, for the message
    QAccessibleInterface *iface;
};

// Every interface below `root`, depth first; table cells only of the first
// rows (a table's cells are alike and may be many).
void walk(QAccessibleInterface *iface, const QString &path, QList<Node> &out, int depth = 0)
{
    // The depth limit ends the recursion even if an interface were to list one of its ancestors as
    // a child.
    if (!iface || !iface->isValid() || depth > 40)
        return;
    const QString object = iface->object() ? iface->object()->objectName() : QString();
    // Each level adds its role number, object name and accessible name. The radio button RBLK1 has
    // role 45 and adds " / 45:RBLK1:" followed by its name, so a failure can be located even when
    // the name is empty.
    const QString here = path + u" / "_s + QString::number(int(iface->role())) + u":"_s + object + u":"_s
        + iface->text(QAccessible::Name);
    out.append({here, iface});
    const bool table = iface->role() == QAccessible::Table;
    const int children = iface->childCount();
    // The limit counts children, not rows, so the more columns a table has, the fewer of its rows
    // are visited. Other elements are followed completely.
    for (int i = 0; i < children && (!table || i < 40); ++i)
        walk(iface->child(i), here, out, depth + 1);
}

QList<Node> tree(QWidget *window)
{
    QList<Node> out;
    // walk() adds the element it is given before its children, so the window itself comes first in
    // the list.
    walk(QAccessible::queryAccessibleInterface(window), window->objectName(), out);
    return out;
}

// The interface of one widget.
QString nameOf(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    // A widget without an interface gives an empty name and so fails the same checks as one that
    // was never named.
    return iface ? iface->text(QAccessible::Name) : QString();
}

QAccessible::Role roleOf(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    // NoRole makes a comparison with the expected role fail with a message instead of following a
    // null pointer.
    return iface ? iface->role() : QAccessible::NoRole;
}

// Focusable controls without a name, and controls named only "…".
QStringList unnamed(QWidget *window)
{
    QStringList out;
    for (const Node &n : tree(window)) {
        const QAccessible::State state = n.iface->state();
        // Invisible controls are passed over, so a control on a notebook page in the background is
        // not judged. The caller has to bring each page forward.
        if (!state.focusable || state.invisible)
            continue;
        // Trimmed, so that a name made only of blanks counts as missing.
        const QString name = n.iface->text(QAccessible::Name).trimmed();
        if (name.isEmpty() || name == u"…" || name == u"...")
            out.append(n.path);
    }
    return out;
}

struct Program : testing::FiveWindows<ScriptedDialogs> {
    Program() : FiveWindows(false) { }
};

// Writes the sample pupil into dir and returns the path. If the file can't be opened the path is
// returned all the same, and the failure shows when the window's openFile() is verified.
QString pupilFile(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(u"lea.json"_s);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(testing::pupilJson());
    return path;
}

} // namespace

// The checks ask the QAccessible interfaces rather than the widgets' own properties, so they see
// what Qt would hand to a screen reader.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFocusableControlHasAName_data();
    void everyFocusableControlHasAName();
    void pointsCellsAreNamedWithSubjectAndSemester();
    void choicesAreRadioButtons();
    void picturesAndChartsHaveAText();
    void tablesAndFieldsOfTodaysRulesAreNamed();
};

void TestAccessibility::initTestCase()
{
    // Offscreen, the tree is built only while something asks for it.
    QAccessible::setActive(true);
}

void TestAccessibility::everyFocusableControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    // The row names double as keys: four are matched to object names, the others to branches of
    // their own in the test. A name that fits neither leaves the window null and fails the row.
    for (const char *w : {"FAnwendung", "FKombination", "FName", "FReadMe", "FUeber", "PlannerWindow", "ClassWindow",
             "GesamtqualifikationWindow"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void TestAccessibility::everyFocusableControlHasAName()
{
    QFETCH(QString, window);
    Program p;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    p.main.show();
    // A combination chosen, so that every page has its names.
    p.main.sheet().setChecked(u"NautoAus"_s, true);
    p.main.sheet().setText(u"EKN"_s, u"8"_s);
    // Has to follow setText(): it applies the combination number 8 just entered.
    p.main.Pnummer();
    QWidget *w = nullptr;
    // Declared after p, so it is destroyed first. The window is built with p.dialogs and must not
    // outlive it.
    std::unique_ptr<GesamtqualifikationWindow> todays;
    if (window == u"FAnwendung") {
        w = &p.main;
    } else if (window == u"PlannerWindow") {
        p.main.openPlanner();
        // The planner is looked up among the children of the main window. If none was opened the
        // result is null, which the check after the branches catches.
        w = p.main.findChild<PlannerWindow *>();
    } else if (window == u"ClassWindow") {
        p.otherWindows.openClassWindow();
        w = p.main.findChild<ClassWindow *>();
    } else if (window == u"GesamtqualifikationWindow") {
        todays = std::make_unique<GesamtqualifikationWindow>(p.dialogs, StandardWindowDialogs::instance());
        QVERIFY(todays->openFile(pupilFile(dir)));
        todays->show();
        w = todays.get();
    } else {
        for (QWidget *s : {static_cast<QWidget *>(&p.kombination), static_cast<QWidget *>(&p.name),
                 static_cast<QWidget *>(&p.readMe), static_cast<QWidget *>(&p.ueber)})
            if (s->objectName() == window)
                w = s;
        // Checked here already, because show() on the next line would otherwise be called on a
        // null pointer.
        QVERIFY(w);
        w->show();
    }
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The window itself is read as a window (or a dialog), never as a filler.
    const QAccessible::Role role = QAccessible::queryAccessibleInterface(w)->role();
    QVERIFY2(role == QAccessible::Window || role == QAccessible::Dialog, qPrintable(QString::number(int(role))));

    // Each page of the notebook in turn: only the current one is in the tree.
    auto *notebook = w->findChild<QTabWidget *>();
    // A window without a notebook counts as a single page, so the loop still runs once for it.
    const int pages = notebook ? notebook->count() : 1;
    QStringList missing;
    for (int page = 0; page < pages; ++page) {
        if (notebook)
            notebook->setCurrentIndex(page);
        // Gathered over the pages and judged only at the end, so one run reports the unnamed
        // controls of the whole window.
        missing += unnamed(w);
    }
    // Controls outside the notebook are met again on each page and would otherwise be listed
    // several times.
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"\n"_s)));
}

void TestAccessibility::pointsCellsAreNamedWithSubjectAndSemester()
{
    Program p;
    p.main.show();
    Notenblatt &sheet = p.main.sheet();
    sheet.setChecked(u"NautoAus"_s, true);
    sheet.setText(u"EKN"_s, u"8"_s);
    p.main.Pnummer();
    const auto edit = [&](const QString &name) { return testing::child<QLineEdit>(p.main, name); };
    // The subject is read from the sheet instead of being written out, so the test does not depend
    // on which one combination 8 puts there.
    const QString lk1 = sheet.text(u"ELK1N"_s);
    QCOMPARE(nameOf(edit(u"ELK1_11_2"_s)), lk1 + u", 11/2"_s);
    QCOMPARE(nameOf(edit(u"ELK1_13"_s)), lk1 + u", 13"_s);
    QCOMPARE(nameOf(edit(u"EGK3_12_1"_s)), sheet.text(u"EGK3"_s) + u", 12/1"_s);
    // The examination field has no subject of its own: EALK2 is named after ELK2N, the subject of
    // the second Leistungskurs.
    QCOMPARE(nameOf(edit(u"EALK2"_s)), sheet.text(u"ELK2N"_s) + u", Prüfung"_s);
    // A refined name follows into the names of its cells.
    sheet.setText(u"EWK1"_s, u"Informatik"_s);
    QCOMPARE(nameOf(edit(u"EWK1_12_2"_s)), u"Informatik, 12/2"_s);
    QCOMPARE(nameOf(edit(u"EADD"_s)), u"Adresse zum Speichern"_s);
    QCOMPARE(nameOf(edit(u"EKN"_s)), u"Kursnummer"_s);
    // The button shows only "…", which unnamed() would report, so it needs an accessible name
    // apart from its text.
    QCOMPARE(nameOf(testing::child<QWidget>(p.main, u"choosePath"_s)), u"Datei auswählen"_s);
    // The visible texts stay.
    QCOMPARE(testing::child<QAbstractButton>(p.main, u"choosePath"_s)->text(), u"…"_s);
}

void TestAccessibility::choicesAreRadioButtons()
{
    Program p;
    p.main.show();
    for (const QString &name : {u"RBLK1"_s, u"RBLK3"_s, u"RBGK1"_s, u"RBGK6"_s}) {
        QWidget *w = testing::child<QWidget>(p.main, name);
        // The role is what announces the control as one choice among several, so it is checked
        // along with the name.
        QCOMPARE(roleOf(w), QAccessible::RadioButton);
        QVERIFY(!nameOf(w).isEmpty());
    }
    QCOMPARE(roleOf(testing::child<QWidget>(p.main, u"CBBLL"_s)), QAccessible::CheckBox);
}

void TestAccessibility::picturesAndChartsHaveAText()
{
    Program p;
    p.main.show();
    p.kombination.show();
    // Without this flag the test would pass on a window in which no picture is found at all, since
    // the loop would then check nothing.
    bool picture = false;
    for (const Node &n : tree(&p.kombination))
        if (n.iface->role() == QAccessible::Graphic) {
            picture = true;
            QVERIFY2(!n.iface->text(QAccessible::Name).isEmpty(), qPrintable(n.path));
            // More than 40 characters are asked for, so a bare label doesn't pass as a description
            // of the picture.
            QVERIFY2(n.iface->text(QAccessible::Description).size() > 40, qPrintable(n.path));
        }
    QVERIFY(picture);

    p.main.openPlanner();
    auto *planner = p.main.findChild<PlannerWindow *>();
    QVERIFY(planner);
    // The tree is read only once the planner is really on screen, as elements still invisible may
    // be incomplete.
    QVERIFY(QTest::qWaitForWindowExposed(planner));
    bool chart = false;
    for (const Node &n : tree(planner))
        if (n.iface->role() == QAccessible::Chart) {
            // As with the pictures, at least one chart has to be found. Its description must only
            // not be empty; no minimum length is set.
            chart = true;
            QVERIFY2(!n.iface->text(QAccessible::Name).isEmpty(), qPrintable(n.path));
            QVERIFY2(!n.iface->text(QAccessible::Description).isEmpty(), qPrintable(n.path));
        }
    QVERIFY(chart);
}

void TestAccessibility::tablesAndFieldsOfTodaysRulesAreNamed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Declared before the window that is built with it, so it is destroyed after that window.
    ScriptedDialogs dialogs;
    GesamtqualifikationWindow window(dialogs, StandardWindowDialogs::instance());
    QVERIFY(window.openFile(pupilFile(dir)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(nameOf(&window.table()), u"Kurse"_s);
    const QString facharbeit = nameOf(testing::child<QWidget>(window, u"facharbeitPunkte"_s));
    const QString bll = nameOf(testing::child<QWidget>(window, u"bllPunkte"_s));
    QVERIFY(!facharbeit.isEmpty());
    QVERIFY(!bll.isEmpty());
    // Both fields take points, so the name alone tells them apart when they are read aloud. Two
    // equal names would pass the checks for emptiness above.
    QVERIFY(facharbeit != bll);
    QVERIFY2(facharbeit.contains(u"Facharbeit"_s) && bll.contains(u"Lernleistung"_s),
        qPrintable(facharbeit + u" / "_s + bll));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
