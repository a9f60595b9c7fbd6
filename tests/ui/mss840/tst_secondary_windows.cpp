// SPDX-License-Identifier: GPL-3.0-or-later
// The combination, name, read-me and about windows, driven as the user
// drives them; a plain QWidget stands in for the main window.

#include "ui/mss840/CombinationPicture.h"
#include "ui/mss840/TFKombination.h"
#include "ui/mss840/TFName.h"
#include "ui/mss840/TFReadMe.h"
#include "ui/mss840/TFUeber.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
namespace cp = zensoria::combinationpicture;

namespace {

// The five windows as the program creates them: the main window first and
// shown, the others hidden.
struct Windows {
    // Declared first because the four windows below take its address in their constructors.
    // Members are destroyed in reverse order, so it also outlives them.
    QWidget main;
    TFKombination kombination{&main};
    TFName name{&main};
    TFReadMe readMe{&main};
    TFUeber ueber{&main};

    Windows()
    {
        main.setWindowTitle(u"Abitur Programm"_s);
        main.show();
    }

    // FUeber is the fall-through case: a name other than the three tested here yields the about
    // window.
    QWidget *byName(const QString &which)
    {
        if (which == u"FKombination")
            return &kombination;
        if (which == u"FName")
            return &name;
        if (which == u"FReadMe")
            return &readMe;
        return &ueber;
    }

    // What the main window's handlers do: hide itself, then open the window.
    void open(const QString &which)
    {
        // Hiding comes before opening and is done here, since the windows under test are only
        // expected to bring the main window back. Without it visibleWindows() would give 2 after
        // an open.
        main.hide();
        if (which == u"FReadMe")
            readMe.openInformationen();
        else
            byName(which)->show();
    }

    // Counts over all five windows. The tests expect 1 after an open as well as after a return, so
    // 2 means a window was left standing and 0 that the user has nothing to look at.
    int visibleWindows() const
    {
        const QWidget *all[] = {&main, &kombination, &name, &readMe, &ueber};
        int n = 0;
        for (const QWidget *w : all)
            n += w->isVisible() ? 1 : 0;
        return n;
    }
};

// Matches by type and object name, at any depth below the window. T may be a base class, so
// child<QWidget> finds a line edit as well as a button. A missing child ends the whole test
// program through qFatal, which is why callers use the pointer without a check.
template <typename T> T *child(QWidget *window, const char *name)
{
    T *w = window->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// The split keeps empty parts, so blank lines count and line numbers stay true; a line break at
// the very end would add one more, empty, line.
QStringList linesOf(QPlainTextEdit *edit)
{
    return edit->toPlainText().split(QLatin1Char('\n'));
}

// The one read-me text that is not hidden.
QString shownText(TFReadMe &readMe)
{
    // isHidden() asks about the text area's own state, not that of its window, so the answer also
    // holds after Zurück has hidden the read-me window; isVisible() would then be false for all
    // three. Two texts at once come out as "MReadMe+MBeachten", none as an empty string.
    QStringList shown;
    for (const char *name : {"MReadMe", "MFunktionen", "MBeachten"})
        if (!child<QPlainTextEdit>(&readMe, name)->isHidden())
            shown << QLatin1String(name);
    return shown.join(QLatin1Char('+'));
}

// In the states tested below, this caption names the text that the next click on Bwechsel brings,
// even while the cautions are showing.
QString caption(TFReadMe &readMe)
{
    return child<QPushButton>(&readMe, "Bwechsel")->text();
}

// One step of the user in the read-me window or the main window's menu.
void readMeStep(Windows &w, const QString &step)
{
    // The two menu steps hide the main window first, as its handlers do; the button steps further
    // down leave the hiding and showing to the read-me window.
    if (step == u"Informationen") {
        w.main.hide();
        w.readMe.openInformationen();
    } else if (step == u"Beachten") {
        w.main.hide();
        w.readMe.openBeachten();
    } else if (step == u"Zurück") {
        // The step carries the umlaut of the visible caption, while the button's object name is
        // plain ASCII, so this one needs its own branch.
        QTest::mouseClick(child<QPushButton>(&w.readMe, "Bzurueck"), Qt::LeftButton);
    } else {
        // Any other step is taken as the object name of a button, so a step that names no button
        // stops the program in child().
        QTest::mouseClick(child<QPushButton>(&w.readMe, step.toLatin1().constData()), Qt::LeftButton);
    }
}

// Activation is up to the window system and may arrive late, so this waits for it and returns
// false on a timeout. Without an active window QApplication::focusWidget() is null and the Tab
// test has nowhere to send its keys.
bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once per row of
// the slot with the same name plus _data. Tests that need windows build their own Windows object,
// so captions, typed text and visibility do not carry over from one row to the next.
class TestSecondaryWindows : public QObject {
    Q_OBJECT

private slots:
    void windowFrame_data();
    void windowFrame();
    void leavingBringsMainWindowBack_data();
    void leavingBringsMainWindowBack();

    void readMeStateMachine_data();
    void readMeStateMachine();
    void readMeSequences_data();
    void readMeSequences();
    void readMeTexts_data();
    void readMeTexts();
    void readMeTextsAreReadOnly();
    void keyboardOrder_data();
    void keyboardOrder();

    void nameEnter_data();
    void nameEnter();
    void nameStaysForNextExport();

    void legendLines_data();
    void legendLines();
    void legendKeepsTypedTextAndShowsEveryLine();

    void pictureFormatAndPlace();
    void pictureSubjectCells_data();
    void pictureSubjectCells();
    void pictureCoveredElectives();
    void picturePlusMarks();
    void pictureHoursAndOralSubject();

    void aboutTexts_data();
    void aboutTexts();
    void labelsFitTheirWindow_data();
    void labelsFitTheirWindow();
};

// ---------------------------------------------------------------- all windows

void TestSecondaryWindows::windowFrame_data()
{
    // Column names and types must match the QFETCH lines of the test; they are looked up by name
    // at run time, not checked by the compiler.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("outerSize");
    QTest::newRow("combination") << "FKombination" << u"Fächerkombination"_s << QPoint(183, 108) << QSize(696, 629);
    QTest::newRow("name") << "FName" << u"Namen eingeben"_s << QPoint(337, 244) << QSize(273, 176);
    QTest::newRow("read-me") << "FReadMe" << u"Informationen zur Benutzung des Programmes"_s << QPoint(196, 128)
                             << QSize(696, 480);
    QTest::newRow("about") << "FUeber" << u"Über das Programm"_s << QPoint(414, 126) << QSize(214, 434);
}

void TestSecondaryWindows::windowFrame()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QPoint, position);
    QFETCH(QSize, outerSize);
    Windows w;
    QWidget *win = w.byName(window);
    QVERIFY(win->isHidden()); // created hidden
    QVERIFY(win->isWindow());
    // The main window is handed to the constructor, yet it must not become the Qt parent: each of
    // these is a top-level window of its own.
    QCOMPARE(win->parentWidget(), nullptr);
    QCOMPARE(win->windowTitle(), title);
    const Qt::WindowFlags flags = win->windowFlags();
    // Qt itself adds the system menu hint wherever minimise and maximise are
    // asked for; what matters is that no close button is asked for.
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    // Opened before measuring, because frameGeometry() can count the window frame only once the
    // window has been shown.
    w.open(window);
    QCOMPARE(win->frameGeometry().topLeft(), position);
    QCOMPARE(win->frameGeometry().size(), outerSize);
}

void TestSecondaryWindows::leavingBringsMainWindowBack_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("way"); // "Zurück", a close request or Escape
    // Four windows times three ways give twelve rows. The way is read as UTF-8 because of the
    // umlaut in "Zurück"; the window names are plain ASCII, so Latin-1 is enough for them.
    for (const char *window : {"FKombination", "FName", "FReadMe", "FUeber"})
        for (const char *way : {"Zurück", "close request", "Escape"})
            QTest::addRow("%s %s", window, way) << QString::fromLatin1(window) << QString::fromUtf8(way);
}

void TestSecondaryWindows::leavingBringsMainWindowBack()
{
    QFETCH(QString, window);
    QFETCH(QString, way);
    Windows w;
    // Set up before the first round, so that the count at the end covers both rounds and all three
    // ways of leaving.
    QSignalSpy weiter(&w.name, &TFName::weiter);
    QWidget *win = w.byName(window);
    for (int round = 0; round < 2; ++round) { // the windows are reused, not rebuilt
        w.open(window);
        QVERIFY(win->isVisible());
        QCOMPARE(w.visibleWindows(), 1);
        if (way == u"close request") {
            // close() returns false when the window ignores the close event. The checks after the
            // branches still demand that it is hidden, so the window has to hide itself instead of
            // being closed.
            QVERIFY(!win->close()); // refused, but the main window comes back all the same
        } else if (way == u"Escape") {
            win->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(win));
            // The key goes to the control that holds the focus, as it would from a real keyboard,
            // so Escape has to work from inside a text area or line edit too. The window itself is
            // the target only when nothing has the focus.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : win, Qt::Key_Escape);
        } else {
            QTest::mouseClick(child<QPushButton>(win, "Bzurueck"), Qt::LeftButton);
        }
        QVERIFY(w.main.isVisible());
        QVERIFY(!win->isVisible());
        // Together with the two checks above this leaves the main window as the single one
        // showing, so none of the other three was opened by mistake.
        QCOMPARE(w.visibleWindows(), 1);
    }
    QCOMPARE(weiter.count(), 0); // leaving the name window is no export
}

// ----------------------------------------------------------------- read-me

// Each state is reached from the start by the buttons; then one action.
void TestSecondaryWindows::readMeStateMachine_data()
{
    QTest::addColumn<QStringList>("toState");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("bwechsel");

    // A state is named "shown text/caption" and is reached by its steps from a fresh
    // Informationen. For the last one, Bwechsel leads from MReadMe/Funktionen to MFunktionen/Read
    // Me, and BBeachten then changes the text but keeps the caption, giving MBeachten/Read Me.
    const struct {
        const char *name;
        QStringList steps;
    } states[] = {
        {"MReadMe/Funktionen", {}},
        {"MFunktionen/Read Me", {u"Bwechsel"_s}},
        {"MBeachten/Funktionen", {u"BBeachten"_s}},
        {"MBeachten/Read Me", {u"Bwechsel"_s, u"BBeachten"_s}},
    };
    // Expected (shown text, caption) per state and action, as the window's
    // table says; "unchanged" rows repeat the state.
    const char *expected[4][4][2] = {
        // Bwechsel                    BBeachten                   Informationen               Beachten
        {{"MFunktionen", "Read Me"}, {"MBeachten", "Funktionen"}, {"MReadMe", "Funktionen"},
            {"MBeachten", "Funktionen"}},
        {{"MReadMe", "Funktionen"}, {"MBeachten", "Read Me"}, {"MFunktionen", "Read Me"}, {"MBeachten", "Read Me"}},
        {{"MFunktionen", "Read Me"}, {"MBeachten", "Funktionen"}, {"MReadMe", "Funktionen"},
            {"MBeachten", "Funktionen"}},
        {{"MReadMe", "Funktionen"}, {"MBeachten", "Read Me"}, {"MReadMe", "Funktionen"}, {"MBeachten", "Read Me"}},
    };
    // Must stay in the column order of the table above, since one index serves both. Informationen
    // (a = 2) keeps MFunktionen/Read Me in state 1, but from the cautions in state 3 it goes back
    // to MReadMe/Funktionen.
    const char *actions[] = {"Bwechsel", "BBeachten", "Informationen", "Beachten"};
    for (int s = 0; s < 4; ++s)
        for (int a = 0; a < 4; ++a)
            QTest::addRow("%s, %s", states[s].name, actions[a])
                << states[s].steps << QString::fromLatin1(actions[a]) << QString::fromLatin1(expected[s][a][0])
                << QString::fromLatin1(expected[s][a][1]);
}

void TestSecondaryWindows::readMeStateMachine()
{
    QFETCH(QStringList, toState);
    QFETCH(QString, action);
    QFETCH(QString, shown);
    QFETCH(QString, bwechsel);
    Windows w;
    // Every row starts from a fresh window opened through the menu, which gives
    // MReadMe/Funktionen; toState is then applied on top of that.
    readMeStep(w, u"Informationen"_s);
    for (const QString &step : toState)
        readMeStep(w, step);
    if (action == u"Informationen" || action == u"Beachten")
        readMeStep(w, u"Zurück"_s); // the menu is reached from the main window
    readMeStep(w, action);
    QCOMPARE(shownText(w.readMe), shown);
    QCOMPARE(caption(w.readMe), bwechsel);
    // The two menu actions were preceded by Zurück, so this also proves that the window came back
    // after being hidden.
    QVERIFY(w.readMe.isVisible());
    QCOMPARE(w.visibleWindows(), 1);
    // Whichever text shows stands at the same place.
    QCOMPARE(child<QPlainTextEdit>(&w.readMe, shown.toLatin1().constData())->geometry().topLeft(), QPoint(8, 8));
}

void TestSecondaryWindows::readMeSequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("bwechsel");
    QTest::newRow("start") << QStringList{"Informationen"} << "MReadMe"
                           << "Funktionen";
    // The bare literals turn into QString as UTF-8, so "Zurück" here equals the one that
    // readMeStep compares with.
    QTest::newRow("cautions, back, information shows the read-me")
        << QStringList{"Beachten", "Zurück", "Informationen"} << "MReadMe"
        << "Funktionen";
    // The counterpart to the last row: leaving from the functions keeps them, whereas leaving from
    // the cautions makes Informationen start again with the read-me.
    QTest::newRow("functions survive leaving and coming back")
        << QStringList{"Informationen", "Bwechsel", "Zurück", "Informationen"} << "MFunktionen"
        << "Read Me";
    // Traced: MReadMe/Funktionen, then MFunktionen/Read Me, then MBeachten/Read Me. The last click
    // follows the caption and not the text shown before the cautions, so it ends at
    // MReadMe/Funktionen.
    QTest::newRow("switch after cautions under Read Me brings the read-me")
        << QStringList{"Informationen", "Bwechsel", "BBeachten", "Bwechsel"} << "MReadMe"
        << "Funktionen";
    QTest::newRow("cautions twice") << QStringList{"Informationen", "BBeachten", "BBeachten"} << "MBeachten"
                                    << "Funktionen";
    QTest::newRow("cautions from the menu keep the caption while away")
        << QStringList{"Informationen", "Bwechsel", "Zurück", "Beachten", "Zurück", "Beachten"} << "MBeachten"
        << "Read Me";
    QTest::newRow("information after cautions from the menu under Read Me")
        << QStringList{"Informationen", "Bwechsel", "Zurück", "Beachten", "Zurück", "Informationen"} << "MReadMe"
        << "Funktionen";
}

void TestSecondaryWindows::readMeSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QString, bwechsel);
    Windows w;
    for (const QString &step : steps) {
        readMeStep(w, step);
        // Holds after every step, not only at the end: after Zurück the one window is the main
        // window, otherwise it is the read-me window.
        QCOMPARE(w.visibleWindows(), 1);
        QVERIFY(!shownText(w.readMe).contains(QLatin1Char('+'))); // never two texts at once
    }
    QCOMPARE(shownText(w.readMe), shown);
    QCOMPARE(caption(w.readMe), bwechsel);
}

void TestSecondaryWindows::readMeTexts_data()
{
    QTest::addColumn<QString>("text");
    // The total is repeated in each row of a text (85, 42 and 20 lines), so a line lost or added
    // anywhere fails all its rows, even where the sampled line is still right.
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("line"); // 1-based
    QTest::addColumn<QString>("expected");
    QTest::newRow("read-me first") << "MReadMe" << 85 << 1 << u"Readme - ZENSORIA"_s;
    QTest::newRow("read-me indented")
        << "MReadMe" << 85 << 30 << u"   Fächern   wählen kann wie im Grundkurs! Gleiches gilt für Religionslehre."_s;
    QTest::newRow("read-me double blank inside")
        << "MReadMe" << 85 << 45
        << u"Hierbei wird auch berücksichtigt, ob die BLL hilft oder die Note verschlechtern würde.  Im"_s;
    // A null QString compares equal to the empty string that the split yields for a blank line.
    QTest::newRow("read-me empty line") << "MReadMe" << 85 << 62 << QString();
    QTest::newRow("read-me last")
        << "MReadMe" << 85 << 85
        << u"geladen werden können. Es ist also auch erforderlich, diese noch mal mit Speichern abzusichern."_s;
    QTest::newRow("functions first") << "MFunktionen" << 42 << 1
                                     << u"Hier noch einmal die Funktionen der Version 0.97R im Überblick:"_s;
    QTest::newRow("functions deepest indent")
        << "MFunktionen" << 42 << 33 << u"      - Kombinationsnummer nur im richtigen Bereich eingebbar (1 - 27)"_s;
    QTest::newRow("functions last") << "MFunktionen" << 42 << 42 << u"    - Benutzen von TabStopps wird unterstützt"_s;
    QTest::newRow("cautions first") << "MBeachten" << 20 << 1 << u"!!Grundkursausrechnung !!!! :"_s;
    QTest::newRow("cautions quotes")
        << "MBeachten" << 20 << 9
        << u" - Es können nur Dateien geladen werden, die mit \"Speichern\" und nicht mit \"Speichern als"_s;
    QTest::newRow("cautions last") << "MBeachten" << 20 << 20 << u"   PopupMenue."_s;
}

void TestSecondaryWindows::readMeTexts()
{
    QFETCH(QString, text);
    QFETCH(int, lineCount);
    QFETCH(int, line);
    QFETCH(QString, expected);
    Windows w;
    // The window is never opened here, so the texts have to be in place once it is constructed.
    const QStringList lines = linesOf(child<QPlainTextEdit>(&w.readMe, text.toLatin1().constData()));
    QCOMPARE(lines.size(), lineCount);
    QCOMPARE(lines.at(line - 1), expected);
}

void TestSecondaryWindows::readMeTextsAreReadOnly()
{
    Windows w;
    w.open(u"FReadMe"_s);
    auto *text = child<QPlainTextEdit>(&w.readMe, "MReadMe");
    const QString before = text->toPlainText();
    text->setFocus();
    // Typing and Backspace are both tried, since an editable area could change by gaining
    // characters or by losing one.
    QTest::keyClicks(text, u"xyz"_s);
    QTest::keyClick(text, Qt::Key_Backspace);
    QCOMPARE(text->toPlainText(), before);
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Tab walks the controls in the window's order, passing over hidden texts and
// out of a text area instead of typing a tab into it.
void TestSecondaryWindows::keyboardOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("setup");
    // The first entry receives the focus directly; each later one is where a single Tab must lead.
    // A row ends with the name it began with, which proves that the walk closes into a ring.
    QTest::addColumn<QStringList>("order");
    // Each read-me row has a different text showing, and that text sits at a different place in
    // the ring: MReadMe before Bzurueck, MFunktionen after Bwechsel, MBeachten after BBeachten.
    // The three buttons keep the same cyclic order in all three rows.
    QTest::newRow("read-me") << "FReadMe" << QStringList{}
                             << QStringList{"MReadMe", "Bzurueck", "Bwechsel", "BBeachten", "MReadMe"};
    QTest::newRow("functions") << "FReadMe" << QStringList{"Bwechsel"}
                               << QStringList{"Bwechsel", "MFunktionen", "BBeachten", "Bzurueck", "Bwechsel"};
    QTest::newRow("cautions") << "FReadMe" << QStringList{"BBeachten"}
                              << QStringList{"BBeachten", "MBeachten", "Bzurueck", "Bwechsel", "BBeachten"};
    QTest::newRow("name") << "FName" << QStringList{} << QStringList{"Ename", "Bok", "Bzurueck", "Ename"};
}

void TestSecondaryWindows::keyboardOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, order);
    Windows w;
    QWidget *win = w.byName(window);
    w.open(window);
    QVERIFY(activate(win));
    for (const QString &step : setup)
        QTest::mouseClick(child<QPushButton>(win, step.toLatin1().constData()), Qt::LeftButton);
    // Sets the starting point explicitly, because the setup clicks may have moved the focus.
    child<QWidget>(win, order.first().toLatin1().constData())->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < order.size(); ++i) {
        // Sent to whatever holds the focus at that moment. A text area that swallowed the Tab
        // would keep the focus, and the name check below would then fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Guards the next line, which would otherwise use a null pointer if the Tab left no
        // control focused.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
    }
}

// -------------------------------------------------------------------- name

void TestSecondaryWindows::nameEnter_data()
{
    QTest::addColumn<QString>("focus");
    // How often weiter must be emitted: Return on Zurück leaves the window without an export,
    // while the other two places count as Weiter.
    QTest::addColumn<int>("exports");
    QTest::newRow("in the name field") << "Ename" << 1;
    QTest::newRow("on Weiter") << "Bok" << 1;
    QTest::newRow("on Zurück") << "Bzurueck" << 0;
}

void TestSecondaryWindows::nameEnter()
{
    QFETCH(QString, focus);
    QFETCH(int, exports);
    Windows w;
    int calls = 0;
    bool mainShownFirst = false;
    QString exportedName;
    // Records the state at the very moment of the signal, because checking after the key press
    // could not tell the order. The main window must already be showing and the name window be
    // gone when weiter arrives. Both ends live in one thread, so the lambda has run by the time
    // keyClick returns.
    QObject::connect(&w.name, &TFName::weiter, &w.name, [&] {
        ++calls;
        mainShownFirst = w.main.isVisible() && !w.name.isVisible();
        exportedName = w.name.name();
    });
    w.open(u"FName"_s);
    QVERIFY(activate(&w.name));
    auto *ename = child<QLineEdit>(&w.name, "Ename");
    QCOMPARE(ename->text(), u"Ihr Name"_s);
    ename->setFocus();
    // Selecting everything makes the typed name replace "Ihr Name" instead of being added to it.
    ename->selectAll();
    // The angle brackets and the ampersand have a meaning in HTML and in Qt captions; name() must
    // still hand them over exactly as typed.
    QTest::keyClicks(ename, u"Erika <Abi> & Co"_s);
    QWidget *target = child<QWidget>(&w.name, focus.toLatin1().constData());
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(calls, exports);
    QVERIFY(w.main.isVisible());
    QVERIFY(!w.name.isVisible());
    // On Zurück the lambda never ran, so mainShownFirst is still false and exportedName empty;
    // they mean something only after an export.
    if (exports) {
        QVERIFY(mainShownFirst);
        QCOMPARE(exportedName, u"Erika <Abi> & Co"_s);
    }
}

void TestSecondaryWindows::nameStaysForNextExport()
{
    Windows w;
    QSignalSpy weiter(&w.name, &TFName::weiter);
    auto *ename = child<QLineEdit>(&w.name, "Ename");
    w.open(u"FName"_s);
    ename->setText(u"Erika Mustermann"_s);
    QTest::mouseClick(child<QPushButton>(&w.name, "Bok"), Qt::LeftButton);
    // Opened again without typing, so the field must still hold the earlier name and not fall back
    // to its default. The second export then uses it unchanged.
    w.open(u"FName"_s);
    QCOMPARE(ename->text(), u"Erika Mustermann"_s);
    QTest::mouseClick(child<QPushButton>(&w.name, "Bok"), Qt::LeftButton);
    QCOMPARE(weiter.count(), 2);
    QCOMPARE(w.name.name(), u"Erika Mustermann"_s);
}

// ------------------------------------------------------------- combination

void TestSecondaryWindows::legendLines_data()
{
    QTest::addColumn<int>("line"); // 1-based
    QTest::addColumn<QString>("expected");
    // Continuation lines are set in with 17 blanks while the abbreviations are followed by a tab,
    // so the comparison is exact about which kind of white space a line has.
    const QString indent(17, QLatin1Char(' '));
    const QString lines[] = {
        u"D: \tDeutsch"_s,
        u"FS: \tFremdsprache"_s,
        u"GK: \tGemeinschaftskunde"_s,
        u"\t (Schwerpunkt Geschichte"_s,
        indent + u"oder Erdkunde oder"_s,
        indent + u"Sozialkunde)"_s,
        u"M: \tMathematik"_s,
        u"NW: \tNaturwissenschaft"_s,
        indent + u"(Physik oder Biologie oder"_s,
        indent + u"Chemie)"_s,
        u"R: \tReligionslehre"_s,
        u"SP: \tSport"_s,
        u"KF: \tKünstlerisches Fach"_s,
    };
    // The bound has to equal the length of the array and the 13 lines that legendLines demands of
    // the text area.
    for (int i = 0; i < 13; ++i)
        QTest::addRow("line %d", i + 1) << i + 1 << lines[i];
}

void TestSecondaryWindows::legendLines()
{
    QFETCH(int, line);
    QFETCH(QString, expected);
    Windows w;
    const QStringList lines = linesOf(child<QPlainTextEdit>(&w.kombination, "Memo1"));
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.at(line - 1), expected);
}

void TestSecondaryWindows::legendKeepsTypedTextAndShowsEveryLine()
{
    Windows w;
    auto *memo = child<QPlainTextEdit>(&w.kombination, "Memo1");
    w.open(u"FKombination"_s);
    // The scroll bar ranges below depend on the laid-out size of the area, so they are read only
    // after the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w.kombination));
    // No scroll bar: every line of the legend must fit into the area.
    QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    QVERIFY(!memo->isReadOnly());
    // Puts the typed " !" behind the last legend line. It therefore must be found again as
    // "Künstlerisches Fach !" after reopening, which shows that opening does not refill the area.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, u" !"_s);
    QTest::mouseClick(child<QPushButton>(&w.kombination, "Bzurueck"), Qt::LeftButton);
    w.open(u"FKombination"_s);
    QVERIFY(memo->toPlainText().endsWith(u"Künstlerisches Fach !"_s));
}

void TestSecondaryWindows::pictureFormatAndPlace()
{
    const QImage picture = cp::draw();
    QCOMPARE(picture.size(), QSize(442, 564));
    QCOMPARE(picture.format(), QImage::Format_RGB888);
    Windows w;
    auto *image = child<QLabel>(&w.kombination, "Image1");
    // The label is 7 pixels wider and 5 higher than the picture. Scaling has to stay off, or the
    // 442 by 564 drawing would be stretched to the label's size.
    QCOMPARE(image->geometry(), QRect(16, 8, 449, 569));
    QVERIFY(!image->hasScaledContents());
    QCOMPARE(image->pixmap().size(), QSize(442, 564));
    // A pixmap may keep its pixels in another format, and QImage comparison takes the format into
    // account, so the image is converted back before it is compared.
    QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_RGB888), picture);
}

// A compulsory subject's cell is grey where that subject is a Leistungskurs
// of the row, white where it still has to be taken as Grundkurs.
void TestSecondaryWindows::pictureSubjectCells_data()
{
    QTest::addColumn<int>("combination");
    // As the row names show, columns 3 to 9 stand for D, FS, GK, M, NW, R and SP in that order.
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("grey");
    QTest::newRow("1 D is LK") << 1 << 3 << true;
    QTest::newRow("1 FS is LK") << 1 << 4 << true;
    QTest::newRow("1 GK is GK") << 1 << 5 << false;
    QTest::newRow("1 M is LK") << 1 << 6 << true;
    QTest::newRow("1 NW is GK") << 1 << 7 << false;
    QTest::newRow("3 GK is LK") << 3 << 5 << true;
    QTest::newRow("3 M is GK") << 3 << 6 << false;
    QTest::newRow("9 NW twice") << 9 << 7 << true;
    QTest::newRow("16 SP is LK") << 16 << 9 << true;
    QTest::newRow("17 R is LK") << 17 << 8 << true;
    QTest::newRow("17 SP is GK") << 17 << 9 << false;
    QTest::newRow("27 D is LK") << 27 << 3 << true;
    QTest::newRow("27 FS is GK") << 27 << 4 << false;
}

void TestSecondaryWindows::pictureSubjectCells()
{
    QFETCH(int, combination);
    QFETCH(int, column);
    QFETCH(bool, grey);
    const QImage picture = cp::draw();
    const QRgb expected = grey ? cp::kGrey : cp::kWhite;
    // The rectangle comes from the drawing code's own geometry, so the test follows a changed
    // layout and checks just the colour. Two opposite corners besides the centre catch a fill that
    // stops short of the cell's edge.
    const QRect cell = cp::cellRect(combination, column);
    // The whole cell, not just one pixel, carries the colour.
    for (const QPoint p : {cell.center(), cell.topLeft(), cell.bottomRight()})
        QCOMPARE(picture.pixel(p), expected);
}

// Columns 10 and 11 are grey only where a Leistungskurs already covers them.
void TestSecondaryWindows::pictureCoveredElectives()
{
    const QImage picture = cp::draw();
    const QSet<int> secondFsOrNw{4, 5, 6, 9, 14};
    const QSet<int> kfIsLk{18, 21, 24, 27};
    for (int c = 1; c <= 27; ++c) {
        // Compares two truth values, so both directions are tested: a listed combination must be
        // grey and an unlisted one must not be.
        QCOMPARE(picture.pixel(cp::cellRect(c, 10).center()) == cp::kGrey, secondFsOrNw.contains(c));
        QCOMPARE(picture.pixel(cp::cellRect(c, 11).center()) == cp::kGrey, kfIsLk.contains(c));
        // Every compulsory subject is either a Leistungskurs (grey) or a
        // Grundkurs (white) of the row: no third colour, no gap.
        int greys = 0;
        // Traced for three combinations: 1 has D, FS and M grey, which makes 3; 4 is in
        // secondFsOrNw and gives 2; 18 is in kfIsLk and gives 2 as well, because its third
        // Leistungskurs is covered by column 11, outside this loop.
        for (int col = 3; col <= 9; ++col) {
            const QRgb px = picture.pixel(cp::cellRect(c, col).center());
            QVERIFY(px == cp::kGrey || px == cp::kWhite);
            greys += px == cp::kGrey ? 1 : 0;
        }
        // Three Leistungskurse cover at most three of the seven columns; two
        // of the same group (FS, NW) cover only one.
        QCOMPARE(greys, secondFsOrNw.contains(c) ? 2 : (kfIsLk.contains(c) ? 2 : 3));
    }
}

// The plus marks stand beside exactly the Leistungskurse whose abgestuft
// button the combination disables.
void TestSecondaryWindows::picturePlusMarks()
{
    // The sets are named after the Leistungskurse that carry no mark. Combination 3 has one beside
    // the first only, leaving two and three; combination 15 has marks beside the first and second,
    // leaving three.
    const QSet<int> onlyTwoAndThree{3, 9, 10, 12, 13, 19, 20, 21, 22, 23, 24};
    const QSet<int> onlyThree{15, 25, 26, 27};
    const QImage picture = cp::draw();
    for (int c = 1; c <= 27; ++c) {
        // Index 0 is the first Leistungskurs, hence plus[lk - 1] below. Combination 14 is the odd
        // one out with its single mark beside the third, and a combination in neither set has no
        // mark at all.
        const bool plus[3] = {
            onlyTwoAndThree.contains(c) || onlyThree.contains(c),
            onlyThree.contains(c),
            c == 14,
        };
        for (int lk = 1; lk <= 3; ++lk) {
            const QPoint centre = cp::plusMarkCentre(c, lk);
            const QRgb expected = plus[lk - 1] ? cp::kInk : cp::kWhite;
            QCOMPARE(picture.pixel(centre), expected);
            // Probes the right and the upper arm two pixels from the centre. Where no mark is
            // expected, the same points must be white.
            QCOMPARE(picture.pixel(centre + QPoint(2, 0)), expected);
            QCOMPARE(picture.pixel(centre + QPoint(0, -2)), expected);
            QCOMPARE(picture.pixel(centre + QPoint(1, 1)), cp::kWhite); // a plus, not a blot
        }
    }
}

void TestSecondaryWindows::pictureHoursAndOralSubject()
{
    const QSet<int> sport{16, 19, 22, 25};
    const QSet<int> religion{17, 20, 23, 26};
    for (int c = 1; c <= 27; ++c) {
        // From 16 on the combinations run in threes: 16 has 35 hours, 17 has 33 and 18 has the
        // usual 32, and so on up to 27. All those below 16 have 32.
        QCOMPARE(cp::weeklyHours(c), sport.contains(c) ? 35 : religion.contains(c) ? 33 : 32);
        // "GK" is the default and remains for 20 of the 27 combinations; the seven exceptions are
        // listed below.
        QString oral = u"GK"_s;
        if (c == 3 || c == 6)
            oral = u"M oder NW"_s;
        else if (c == 8 || c == 10 || c == 12 || c == 15)
            oral = u"alle GF*"_s;
        else if (c == 13)
            oral = u"D oder FS"_s;
        QCOMPARE(cp::oralSubject(c), oral);
    }
}

// ------------------------------------------------------------------- about

void TestSecondaryWindows::aboutTexts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize"); // 0: the window's own font
    QTest::addColumn<QColor>("colour"); // invalid: the usual text colour
    QTest::addColumn<bool>("bold");
    QTest::newRow("Label1") << "Label1"
                            << "Zensoria" << 24 << QColor(128, 0, 0) << false;
    QTest::newRow("Label2") << "Label2"
                            << "Programmversion:" << 12 << QColor() << false;
    QTest::newRow("Lversion") << "Lversion"
                              << "0.97R" << 12 << QColor(0, 128, 0) << true;
    QTest::newRow("Label3") << "Label3"
                            << "Programmiert von:" << 12 << QColor() << false;
    QTest::newRow("Label4") << "Label4"
                            << "Das Zensoria-Team" << 12 << QColor() << false;
    QTest::newRow("Label5") << "Label5"
                            << "Bei Fragen, gefundenen Fehlern" << 0 << QColor() << false;
    QTest::newRow("Label6") << "Label6"
                            << "Anmerkungen, Anregungen und" << 0 << QColor() << false;
    QTest::newRow("Label7") << "Label7"
                            << "Kommentaren:" << 0 << QColor() << false;
    QTest::newRow("Label8") << "Label8"
                            << "zensoria@example.org" << 0 << QColor() << false;
}

void TestSecondaryWindows::aboutTexts()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QFETCH(QColor, colour);
    QFETCH(bool, bold);
    Windows w;
    auto *l = child<QLabel>(&w.ueber, label.toLatin1().constData());
    QCOMPARE(l->text(), text);
    // The version line is the one line that a wide font may have to shrink
    // to keep it inside the window.
    const bool versionLine = label == u"Label2" || label == u"Lversion";
    // For the two 12 point labels of the version line any size from 8 to 12 passes; the other
    // sized labels must match exactly. A pointSize of 0 compares the whole font with the window's,
    // not only its size.
    if (pointSize && versionLine)
        QVERIFY(l->font().pointSize() <= pointSize && l->font().pointSize() >= 8);
    else if (pointSize)
        QCOMPARE(l->font().pointSize(), pointSize);
    else
        QCOMPARE(l->font(), w.ueber.font());
    QCOMPARE(l->font().bold(), bold);
    // Rows with an invalid colour are not compared, so the usual text colour may follow the
    // system's palette.
    if (colour.isValid())
        QCOMPARE(l->palette().color(QPalette::WindowText), colour);
    // The grey background shows behind the labels.
    QVERIFY(w.ueber.autoFillBackground());
    // The expected grey is taken from the application's palette, namely its text colour for
    // disabled controls, and not from a fixed value, so it follows the style in use.
    QCOMPARE(w.ueber.palette().color(QPalette::Window),
        QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
}

// With whatever fonts the machine has, no text is cut off, leaves its window
// or runs into its neighbour.
void TestSecondaryWindows::labelsFitTheirWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("name") << "FName";
    QTest::newRow("about") << "FUeber";
}

void TestSecondaryWindows::labelsFitTheirWindow()
{
    QFETCH(QString, window);
    Windows w;
    QWidget *win = w.byName(window);
    // Measured in the open window, so that any sizing done on showing has already happened.
    w.open(window);
    const QList<QLabel *> labels = win->findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (QLabel *l : labels) {
        // A wrapping label is asked how high it must be at its present width, so for it only the
        // height can fail. A label without wrapping needs its full size hint in both directions.
        const QSize need = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width())) : l->sizeHint();
        QVERIFY2(l->width() >= need.width() && l->height() >= need.height(), qPrintable(l->objectName()));
        // mapTo turns the label's corner into window coordinates, which keeps the check right for
        // labels nested inside another widget.
        QVERIFY2(win->rect().contains(QRect(l->mapTo(win, QPoint()), l->size())), qPrintable(l->objectName()));
        // geometry() is relative to the parent, so rectangles can be compared only between widgets
        // with the same parent. Every kind of sibling counts, buttons and line edits included.
        for (QWidget *other : win->findChildren<QWidget *>())
            if (other != l && other->parentWidget() == l->parentWidget())
                QVERIFY2(!l->geometry().intersects(other->geometry()),
                    qPrintable(l->objectName() + u" / "_s + other->objectName()));
    }
}

// Supplies main() with a QApplication, which the widgets need before they can be built. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestSecondaryWindows)
#include "tst_secondary_windows.moc"
