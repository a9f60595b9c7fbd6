// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user drives it: keystrokes, clicks, popup
// menus and the main menu, with the scripted dialogs answering in place of
// message boxes.
#include "base/qt/Failure.h"
#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "ui/ErrorReport.h"
#include "ui/FiveWindows.h"
#include "ui/MessageBoxDialogs.h"
#include "ui/classoverview/ClassWindow.h"
#include "ui/mss840/AnsweringWindowDialogs.h"
#include "ui/mss840/HeadingBar.h"
#include "ui/mss840/PlannerWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;

namespace {

// Scripted dialogs that also note what a widget showed at the moment a
// message came up, so a test sees the order of repair and message.
class WatchingDialogs : public ScriptedDialogs {
public:
    WatchingDialogs() : ScriptedDialogs(std::nullopt) { }
    // Left empty by most tests; message() checks it first, because calling an empty std::function
    // throws std::bad_function_call.
    std::function<void()> onMessage;
    void message(const QString &text) override
    {
        // The base class gets the text first, so the hook runs with the message already passed on.
        ScriptedDialogs::message(text);
        if (onMessage)
            onMessage();
    }
};

// The five windows as the program creates them, the main window shown.
struct Program : testing::FiveWindows<WatchingDialogs> {
    // Answers the question about unsaved changes. A test puts its answer into the unsaved queue
    // before the click that raises the question, and reads from asked how often the question came.
    testing::AnsweringWindowDialogs windowDialogs;
    // Emptied at the start of each popup() call as well as in the chooser, so it stays empty when
    // a field opens no menu and does not show the captions of an earlier one.
    QStringList offered; // captions of the last popup menu
    // An empty caption dismisses the menu: it matches no entry that has a text, so the chooser
    // returns null as if the user had clicked beside it.
    QString pick;        // caption the next popup menu answers with
    // Counts up over the whole life of a Program and is not reset, so a test can check once more
    // after several attempts that no menu came up.
    int popups = 0;
    QString chosenPath;           // what the file chooser answers, empty: cancelled
    QStringList chooserStartedAt; // the path each chooser started from
    QList<QUrl> opened;           // what the report opener was asked to open
    // The result the opener hands back to the window; false plays a desktop on which no program
    // opens the address.
    bool openerSucceeds = true;

    // Puts scripted hooks in the place of everything that would wait for a user, then shows the
    // main window. The hooks capture this, so a Program has to stay where it was constructed; the
    // tests keep it as a local variable.
    Program()
    {
        main.setUnsavedChangesQuestion(&windowDialogs);
        otherWindows.setWindowDialogs(&windowDialogs);
        // Answers in place of running the menu, so no modal popup holds up the test. It walks
        // through all entries even after a match, because offered must hold the complete list. The
        // returned action belongs to the menu; null means nothing was picked.
        main.setPopupChooser([this](QMenu &menu, const QPoint &) -> QAction * {
            ++popups;
            offered.clear();
            QAction *chosen = nullptr;
            for (QAction *a : menu.actions()) {
                offered.append(a->text());
                if (a->text() == pick)
                    chosen = a;
            }
            return chosen;
        });
        // Notes the starting path before answering, so a test can check both that the chooser was
        // asked and what it was given. The default answer is the empty path, a cancelled chooser.
        main.setFileChooser([this](QWidget *, const QString &current) {
            chooserStartedAt.append(current);
            return chosenPath;
        });
        main.setUrlOpener([this](const QUrl &url) {
            opened.append(url);
            return openerSucceeds;
        });
        // Visibility, geometry and focus are checked in many tests and mean little on a window
        // that is not on screen, so the constructor waits until the window system has exposed it.
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
    }

    // Looks below the main window, by object name. Controls of the other windows are fetched with
    // findChild on the window itself, since names such as Bzurueck occur in several of them.
    template <class W = QWidget> W *widget(const QString &name) { return testing::child<W>(main, name); }
    QLineEdit *edit(const QString &name) { return widget<QLineEdit>(name); }
    QLabel *label(const QString &name) { return widget<QLabel>(name); }
    QAction *action(const QString &name) { return widget<QAction>(name); }
    QTabWidget *notebook() { return widget<QTabWidget>(u"TabbedNotebook1"_s); }

    void showPage(const QString &caption)
    {
        // The caption has to be spelled exactly as in pageCaptions(), umlauts included; indexOf
        // gives -1 for any other text, and that is no page.
        const int index = TFAnwendung::pageCaptions().indexOf(caption);
        notebook()->setCurrentIndex(index);
        // Delivers what the page change has posted, so that a caller sees the page after that work
        // and not in the middle of it.
        QCoreApplication::sendPostedEvents();
    }
    // For tests that know a control but not its page; a click or key press needs the control to be
    // on the page in front.
    void showPageOf(QWidget *w) { testing::showPageOf(main, w); }
    // Replaces the whole text of an edit by typing, key by key.
    void type(const QString &field, const QString &keys) { testing::typeInto(main, edit(field), keys); }
    void click(const QString &button) { testing::clickOn(main, widget<QAbstractButton>(button)); }
    // Right-click (or the context-menu key) on a field, answering with `caption`.
    void popup(
        const QString &field, const QString &caption, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
    {
        // Reads pick and fills offered through the chooser hook: the event reaches the field, the
        // window builds its menu and asks the hook, and the answer is back in the field before
        // this method returns.
        QLineEdit *e = edit(field);
        showPageOf(e);
        // Set before the event is sent, because the chooser reads it while sendEvent is still
        // running.
        pick = caption;
        offered.clear();
        const QPoint pos(4, 4);
        // The event carries the same point twice, in the field's own and in screen coordinates.
        // The reason tells a right-click from the context-menu key, and both have to lead to the
        // same menu.
        QContextMenuEvent ev(reason, pos, e->mapToGlobal(pos));
        // sendEvent delivers at once and not through the event queue, so popups and offered are
        // final when it returns.
        QApplication::sendEvent(e, &ev);
    }
    // Applies a combination through the settings page, points kept.
    void choose(int combination)
    {
        // With the option "Aus" the selection raises no question about the points, so no answer
        // has to be queued. The option stays set for the rest of this Program, which later
        // selections in the same test rely on.
        action(u"NautoAus"_s)->trigger();
        type(u"EKN"_s, QString::number(combination));
        click(u"BNummer"_s);
    }
    // Counts the program's own five windows and leaves out other top-level widgets, such as
    // message boxes or the windows of the Extras menu. The order is that of topLevelWidgets(),
    // which Qt does not promise, so the list is best compared when at most one window is expected.
    QList<QWidget *> visibleWindows() const
    {
        QList<QWidget *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w == &main || w == &kombination || w == &name || w == &readMe || w == &ueber))
                out.append(w);
        return out;
    }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once for each
// row of the slot of the same name with _data. Tests that need windows build a Program of their
// own, so options, points and scripted answers do not pass from one row to the next.
class TestTFAnwendung : public QObject {
    Q_OBJECT
private slots:
    void typingRunsTheRuleKeyByKey_data();
    void typingRunsTheRuleKeyByKey();
    void popupPickGoesToTheFieldItWasOpenedOn_data();
    void popupPickGoesToTheFieldItWasOpenedOn();
    void fixedSubjectOpensNoPopup();
    void refinedNameKeepsTheWindowWidth_data();
    void refinedNameKeepsTheWindowWidth();
    void auswaehlenUnderEachOption_data();
    void auswaehlenUnderEachOption();
    void enterPressesAuswaehlenOnlyOnTheSettingsPage_data();
    void enterPressesAuswaehlenOnlyOnTheSettingsPage();
    void optionItemsAreRadioGroups_data();
    void optionItemsAreRadioGroups();
    void everyFieldHasItsControl();
    void mainMenuItems_data();
    void mainMenuItems();
    void dateiKeysDoWhatTheirItemsDo_data();
    void dateiKeysDoWhatTheirItemsDo();
    void headingBarsAreLegibleAndReadAsWords_data();
    void headingBarsAreLegibleAndReadAsWords();
    void choiceButtonsFollowTheSheet();
    void pageChangePlacesMarkerAndOralSubject_data();
    void pageChangePlacesMarkerAndOralSubject();
    void menuOnTheCurrentPageChangesNothing();
    void bllSwitchShowsItsCell();
    void resultsAppearWithColourAndWeight();
    void oneWindowVisibleThroughOpenAndReturn_data();
    void oneWindowVisibleThroughOpenAndReturn();
    void errorReportAddsFullStop_data();
    void errorReportAddsFullStop();
    void errorReportCatchesEveryFailure_data();
    void errorReportCatchesEveryFailure();
    void tabKeyWalksEachPageInOrder_data();
    void tabKeyWalksEachPageInOrder();
    void wholeUseThroughTheWindow_data();
    void wholeUseThroughTheWindow();
    void saveAndLoadThroughTheButtons();
    void fileFailuresReachTheUser_data();
    void fileFailuresReachTheUser();
    void htmlExportThroughTheNameWindow_data();
    void htmlExportThroughTheNameWindow();

    void disabledChoiceButtonsLookDisabled();
    void eachPageOpensWithFocusOnItsFirstControl_data();
    void eachPageOpensWithFocusOnItsFirstControl();
    void eachSecondaryWindowOpensWithFocusOnItsFirstControl_data();
    void eachSecondaryWindowOpensWithFocusOnItsFirstControl();
    void fileChooserOnlyFillsThePath_data();
    void fileChooserOnlyFillsThePath();
    void fileChooserFollowsThePath();
    void loadedPathLongerThanTheRecordStays_data();
    void loadedPathLongerThanTheRecordStays();
    void extrasOpensTheReportWrittenLast();
    void extrasOpensAWindowBesideTheMainWindow_data();
    void extrasOpensAWindowBesideTheMainWindow();
    void extrasReportsWhatCannotBeOpened_data();
    void extrasReportsWhatCannotBeOpened();
    void questionsAnswerNeinToEnterAndEscape_data();
    void questionsAnswerNeinToEnterAndEscape();
    void messageBoxHasRoomForItsCaption();
};

// ---------------------------------------------------------------------------

void TestTFAnwendung::typingRunsTheRuleKeyByKey_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    // One entry for each key pressed: the whole text of the field after that key, not the key
    // itself.
    QTest::addColumn<QStringList>("shownAfterEachKey");
    QTest::addColumn<bool>("notify"); // BFalschein checked
    QTest::addColumn<QStringList>("messages");

    const QString mss = u"Falsche Eingabe, bitte geben Sie noch mal eine richtige MSS-Note ein!"_s;
    const QString kn = u"Falsche Eingabe, bitte geben Sie noch mal eine richtige Kombinationsnummer ein!"_s;
    // The rule runs on every key: "1" is a valid grade and stays, "16" is above the highest grade
    // of 15 and is replaced by "0".
    QTest::newRow("16 falls back to 0 with the message") << "EGK3_12_1"
                                                         << "16" << QStringList{"1", "0"} << true << QStringList{mss};
    // The same fall back as in the row before, but with BFalschaus triggered the repair happens
    // without a message.
    QTest::newRow("16 falls back silently while notification is off")
        << "ELK2_13"
        << "16" << QStringList{"1", "0"} << false << QStringList{};
    // "0" followed by "5" gives "05", which counts as 5; the text is valid and is not tidied up to
    // "5".
    QTest::newRow("leading zero stays as typed") << "EWK2_11_2"
                                                 << "05" << QStringList{"0", "05"} << true << QStringList{};
    // The sign alone is no number, so it turns into "0" with one message. The next key is appended
    // to that repaired text, which gives "05" and raises no second message.
    QTest::newRow("a lone sign falls back at once") << "EALK3"
                                                    << "+5" << QStringList{"0", "05"} << true << QStringList{mss};
    QTest::newRow("trailing blank is no number") << "EAGK4"
                                                 << "5 " << QStringList{"5", "0"} << true << QStringList{mss};
    // The combination field falls back to "1" and not to "0", and has its own message: "2" is
    // accepted, "28" is not.
    QTest::newRow("combination 28 falls back to 1") << "EKN"
                                                    << "28" << QStringList{"2", "1"} << true << QStringList{kn};
    QTest::newRow("combination 0 falls back to 1 silently") << "EKN"
                                                            << "0" << QStringList{"1"} << false << QStringList{};
}

// Types one key at a time and notes the field's text after each, because a comparison at the end
// would miss a repair in between. The hook on the dialogs separately notes what the field showed
// when the message came.
void TestTFAnwendung::typingRunsTheRuleKeyByKey()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QStringList, shownAfterEachKey);
    QFETCH(bool, notify);
    QFETCH(QStringList, messages);

    Program p;
    p.action(notify ? u"BFalschein"_s : u"BFalschaus"_s)->trigger();
    QLineEdit *e = p.edit(field);
    QStringList shownAtMessage;
    p.dialogs.onMessage = [&] { shownAtMessage.append(e->text()); };

    // Empties the field so the first key meets no old text. The hook is already in place here, so
    // a message raised by mere clearing would show up as a surplus entry below.
    p.type(field, QString());
    QStringList shown;
    for (QChar key : keys) {
        // toLatin1 is enough for the digits, signs and blanks of the rows; a character outside
        // Latin-1 would become a null key.
        QTest::keyClick(e, key.toLatin1());
        shown.append(e->text());
        // Compared inside the loop: window and sheet have to agree after each key, also in the
        // moment after a repair.
        QCOMPARE(p.main.sheet().text(field), e->text());
    }
    QCOMPARE(shown, shownAfterEachKey);
    // The repaired text is on screen before the message comes up.
    const QStringList expectedAtMessage(messages.size(), field == u"EKN" ? u"1"_s : u"0"_s);
    QCOMPARE(p.dialogs.texts(), messages);
    // The expected list repeats the fallback value once for each expected message, "1" for EKN and
    // "0" for a grade. A message shown before the repair would have noted "28" or "16" instead.
    QCOMPARE(shownAtMessage, expectedAtMessage);
}

void TestTFAnwendung::popupPickGoesToTheFieldItWasOpenedOn_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    // The head of the menu; further entries are not compared, so a row needs to name no more than
    // what tells this menu from the others.
    QTest::addColumn<QStringList>("firstOffered");
    QTest::addColumn<QStringList>("repeats");   // widgets that must show the caption too
    QTest::addColumn<QStringList>("unchanged"); // fields the pick leaves alone

    // A pick for the first Leistungskurs has to appear at once on the other pages: on its choice
    // button and on the two labels that repeat the name.
    QTest::newRow("Englisch on a Leistungskurs")
        << "ELK1N"
        << "Englisch" << QStringList{"Fremdsprache", "Englisch", "Französisch"} << QStringList{"RBLK1", "LLK1", "LALK1"}
        << QStringList{"LLK1N", "LAGK4", "ELK2N"};
    QTest::newRow("Physik on a Grundkurs") << "EGK2"
                                           << "Physik" << QStringList{"Naturwissenschaft", "Physik"}
                                           << QStringList{"RBGK2"} << QStringList{"LAGK4", "EGK1", "RBGK1"};
    // A Wahlkurs has no choice button and no repeat, hence the empty list; the second Wahlkurs
    // must not take the name over.
    QTest::newRow("Philosophie on a Wahlkurs")
        << "EWK1"
        << "Philosophie" << QStringList{"Fremdsprache", "Englisch"} << QStringList{} << QStringList{"EWK2", "RBGK1"};
    // On a cell for points the menu offers the grades as text, and the pick goes into this one
    // cell, not into its neighbour in the row or into the subject name.
    QTest::newRow("points on a cell") << "EGK3_12_1"
                                      << "7" << QStringList{"0", "1", "2"} << QStringList{}
                                      << QStringList{"EGK3_12_2", "EGK3"};
    QTest::newRow("points on an examination cell")
        << "EALK2"
        << "15" << QStringList{"0", "1"} << QStringList{} << QStringList{"EALK1", "Lprp"};
}

// Opens the menu on one field, picks a caption and checks three groups of widgets: the field
// itself, those that repeat its text and those that must keep theirs. The unchanged fields are
// read before and after, since their texts depend on the combination.
void TestTFAnwendung::popupPickGoesToTheFieldItWasOpenedOn()
{
    QFETCH(QString, field);
    QFETCH(QString, caption);
    QFETCH(QStringList, firstOffered);
    QFETCH(QStringList, repeats);
    QFETCH(QStringList, unchanged);

    // A new Program for each way of opening the menu, so the second round starts from unpicked
    // subjects and its count of popups starts at zero.
    for (auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
        Program p;
        p.choose(1);
        p.dialogs.clear();
        // The page comes to the front before the old texts are read: a page change can rewrite
        // LAGK4, and reading earlier would blame the pick for it.
        p.showPageOf(p.edit(field));
        QStringList before;
        for (const QString &name : unchanged)
            before.append(p.main.sheet().text(name));
        p.popup(field, caption, reason);
        QCOMPARE(p.popups, 1);
        QCOMPARE(p.offered.mid(0, firstOffered.size()), firstOffered);
        QCOMPARE(p.edit(field)->text(), caption);
        QCOMPARE(p.main.sheet().text(field), caption);
        for (const QString &r : repeats) {
            QWidget *w = p.widget(r);
            // The repeats are labels or choice buttons, which have no common text() in QWidget.
            // The static_cast to a button relies on the rows naming no other kind of widget.
            const QString shown = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text()
                                                            : static_cast<QAbstractButton *>(w)->text();
            QCOMPARE(shown, caption);
        }
        QStringList after;
        for (const QString &name : unchanged)
            after.append(p.main.sheet().text(name));
        QCOMPARE(after, before);
        QVERIFY(p.dialogs.log().isEmpty());
        // The field keeps its menu: the same field offers the same list again.
        const QStringList offered = p.offered;
        // The empty caption dismisses the menu, which also shows that closing it without a choice
        // leaves the picked text alone.
        p.popup(field, QString());
        QCOMPARE(p.offered, offered);
        QCOMPARE(p.edit(field)->text(), caption);
    }
}

// Uses the popup counter as the proof: the chooser hook counts each menu it is asked about, so a
// count of 0 means that none was opened. The caption given to popup() would be taken if a menu did
// come up.
void TestTFAnwendung::fixedSubjectOpensNoPopup()
{
    Program p;
    // Before any combination every subject name carries the empty menu.
    p.popup(u"ELK2N"_s, u"Mathe"_s);
    QCOMPARE(p.popups, 0);
    p.choose(1);
    // Combination 1: Mathe and Deutsch are fixed Leistungskurse.
    for (const char *field : {"ELK2N", "ELK3N"}) {
        const QString before = p.edit(QString::fromLatin1(field))->text();
        p.popup(QString::fromLatin1(field), u"Englisch"_s);
        QCOMPARE(p.popups, 0);
        QCOMPARE(p.edit(QString::fromLatin1(field))->text(), before);
    }
}

// The longest refined names fit the room the window has from the start: its
// repeats in the choice buttons do not make the window jump wider.
void TestTFAnwendung::refinedNameKeepsTheWindowWidth_data()
{
    QTest::addColumn<int>("combination");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    // Each row names a combination under which the field offers the caption; without that the pick
    // would leave the field as it was and the test would fail at the text and not at the width.
    QTest::newRow("Grundkurs Religion") << 1 << "EGK3" << u"evangelische Religionslehre"_s;
    QTest::newRow("Grundkurs Religion, capital K") << 1 << "EGK3" << u"Katholische Religionslehre"_s;
    QTest::newRow("Leistungskurs Religion") << 17 << "ELK3N" << u"katholische Religionslehre"_s;
    QTest::newRow("Wahlkurs") << 1 << "EWK2" << u"Künstlerisches Fach"_s;
}

// Measures the window before and after a long name is picked. All pages are visited both times, so
// that each page has had its chance to ask for more room.
void TestTFAnwendung::refinedNameKeepsTheWindowWidth()
{
    QFETCH(int, combination);
    QFETCH(QString, field);
    QFETCH(QString, caption);
    Program p;
    p.choose(combination);
    for (const QString &page : TFAnwendung::pageCaptions())
        p.showPage(page);
    // Lets the pending layout work finish; a width read earlier could still change for reasons
    // that have nothing to do with the pick.
    QCoreApplication::processEvents();
    const int width = p.main.width();
    // The minimum width is kept next to the actual one: a window that happens to be wide enough
    // would hide a layout that has begun to ask for more.
    const int needed = p.main.minimumSizeHint().width();
    p.popup(field, caption);
    QCOMPARE(p.main.sheet().text(field), caption);
    for (const QString &page : TFAnwendung::pageCaptions())
        p.showPage(page);
    QCoreApplication::processEvents();
    QCOMPARE(p.main.minimumSizeHint().width(), needed);
    QCOMPARE(p.main.width(), width);
}

void TestTFAnwendung::auswaehlenUnderEachOption_data()
{
    // Object name of the menu item that sets how a new selection treats the points.
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("answer"); // -1: no question expected, 0 no, 1 yes
    QTest::addColumn<bool>("pointsReset");

    QTest::newRow("Nachfrage, yes") << "NautoNachfrage" << 1 << true;
    QTest::newRow("Nachfrage, no") << "NautoNachfrage" << 0 << false;
    QTest::newRow("Ein") << "NautoEin" << -1 << true;
    QTest::newRow("Aus") << "NautoAus" << -1 << false;
}

// Sets up points on two pages and a switched-on BLL, then applies combination 7 under the given
// option. The points follow the option or the answer; the subject names, the BLL and the oral
// subject follow the combination alone.
void TestTFAnwendung::auswaehlenUnderEachOption()
{
    QFETCH(QString, option);
    QFETCH(int, answer);
    QFETCH(bool, pointsReset);

    Program p;
    p.action(option)->trigger();
    p.type(u"EGK4_13"_s, u"9"_s);
    p.type(u"EALK1"_s, u"12"_s);
    p.widget<QCheckBox>(u"CBBLL"_s)->click();
    p.type(u"EKN"_s, u"7"_s);
    // Queued before the click, because the question is asked and answered while the click is still
    // being handled.
    if (answer >= 0)
        p.dialogs.answer(answer == 1);

    p.click(u"BNummer"_s);

    if (answer >= 0) {
        QCOMPARE(p.dialogs.log().size(), 1);
        QCOMPARE(p.dialogs.log().first().kind, ScriptedDialogs::Kind::Ask);
        QCOMPARE(p.dialogs.log().first().caption, u"Noten zurücksetzen"_s);
    } else {
        QVERIFY(p.dialogs.log().isEmpty());
    }
    // For example 9 in EGK4_13 becomes 0 under "Ein" and stays 9 under "Aus"; under "Nachfrage"
    // the answer decides.
    QCOMPARE(p.edit(u"EGK4_13"_s)->text(), pointsReset ? u"0"_s : u"9"_s);
    QCOMPARE(p.edit(u"EALK1"_s)->text(), pointsReset ? u"0"_s : u"12"_s);
    // Whatever the option: the combination is applied and the BLL switched off.
    QCOMPARE(p.main.sheet().kombinationsnummer(), 7);
    QCOMPARE(p.edit(u"ELK3N"_s)->text(), u"Naturwissenschaft"_s);
    QCOMPARE(p.label(u"LLK3N"_s)->text(), u"Naturwissenschaft"_s);
    QVERIFY(!p.widget<QCheckBox>(u"CBBLL"_s)->isChecked());
    QVERIFY(p.edit(u"EBLL"_s)->isHidden());
    // Combination 7 checks the oral subject Grundkurs 2 and leaves only it enabled.
    QVERIFY(p.widget<QRadioButton>(u"RBGK2"_s)->isChecked());
    QVERIFY(p.widget<QRadioButton>(u"RBGK2"_s)->isEnabled());
    QVERIFY(!p.widget<QRadioButton>(u"RBGK1"_s)->isEnabled());
}

void TestTFAnwendung::enterPressesAuswaehlenOnlyOnTheSettingsPage_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("presses");

    QTest::newRow("combination number") << "EKN" << true;
    QTest::newRow("path") << "EADD" << true;
    // A read-only field still takes the focus and gets the key, so Enter has to work from there
    // too.
    QTest::newRow("read-only name") << "ELK2N" << true;
    QTest::newRow("Leistungskurs cell") << "ELK1_12_1" << false;
    QTest::newRow("Grundkurs cell") << "EWK1_13" << false;
    QTest::newRow("examination cell") << "EAGK4" << false;
}

// Sends Enter to a field and reads from the sheet whether a combination was applied. A number of 0
// and the subject text "Name" mean that none has been selected yet.
void TestTFAnwendung::enterPressesAuswaehlenOnlyOnTheSettingsPage()
{
    QFETCH(QString, field);
    QFETCH(bool, presses);

    Program p;
    // Without this the selection would raise its question about the points, for which no answer is
    // queued here.
    p.action(u"NautoAus"_s)->trigger();
    QLineEdit *e = p.edit(field);
    p.showPageOf(e);
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Return);
    // EKN is not typed into, so a press of the button applies the 1 that the field starts with.
    QCOMPARE(p.main.sheet().kombinationsnummer(), presses ? 1 : 0);
    QCOMPARE(p.edit(u"ELK1N"_s)->text(), presses ? u"Fremdsprache"_s : u"Name"_s);
}

void TestTFAnwendung::optionItemsAreRadioGroups_data()
{
    QTest::addColumn<QStringList>("triggered");
    QTest::addColumn<QStringList>("checked"); // the items checked afterwards, both groups

    QTest::newRow("start") << QStringList{} << QStringList{"NautoNachfrage", "BFalschein"};
    QTest::newRow("Ein unchecks Nachfrage") << QStringList{"NautoEin"} << QStringList{"NautoEin", "BFalschein"};
    QTest::newRow("the checked item stays checked")
        << QStringList{"NautoNachfrage"} << QStringList{"NautoNachfrage", "BFalschein"};
    QTest::newRow("groups are independent")
        << QStringList{"BFalschaus", "NautoAus"} << QStringList{"NautoAus", "BFalschaus"};
    // Triggering BFalschein twice in a row must not uncheck it, which a plain checkable action
    // would do.
    QTest::newRow("back again") << QStringList{"BFalschaus", "BFalschein", "BFalschein"}
                                << QStringList{"NautoNachfrage", "BFalschein"};
}

// Compares all five items after the last trigger and not just the triggered one, so an item left
// checked by mistake in either group is found. The sheet is asked as well as the action, since
// both hold the state.
void TestTFAnwendung::optionItemsAreRadioGroups()
{
    QFETCH(QStringList, triggered);
    QFETCH(QStringList, checked);

    Program p;
    for (const QString &item : triggered)
        p.action(item)->trigger();
    for (const char *item : {"NautoNachfrage", "NautoEin", "NautoAus", "BFalschein", "BFalschaus"}) {
        const QString name = QString::fromLatin1(item);
        QCOMPARE(p.action(name)->isChecked(), checked.contains(name));
        QCOMPARE(p.main.sheet().checked(name), checked.contains(name));
    }
}

// Each field of the sheet is one control of the window, named like the field,
// of the field's kind and showing the field's state from the start.
void TestTFAnwendung::everyFieldHasItsControl()
{
    // Walks the sheet's own list of fields, so a field added to the sheet is covered here without
    // a change to the test and fails until the window has a control for it.
    Program p;
    const Notenblatt &sheet = p.main.sheet();
    QVERIFY(!sheet.fields().empty());
    for (const Field &f : sheet.fields()) {
        const QByteArray what = f.name.toUtf8();
        // The search covers every object of that name; the loop below keeps widgets and actions,
        // so that another kind of object sharing the name is not counted as a second control.
        const QList<QObject *> named = p.main.findChildren<QObject *>(f.name);
        QList<QObject *> bound;
        for (QObject *o : named)
            if (qobject_cast<QWidget *>(o) || qobject_cast<QAction *>(o))
                bound.append(o);
        // Both directions fail here: no control for the field, or two controls competing for it.
        // The field's name is the failure message, since the loop gives no other hint where it
        // stopped.
        QVERIFY2(bound.size() == 1, what.constData());
        QObject *o = bound.first();
        if (f.kind == FieldKind::OptionItem) {
            auto *a = qobject_cast<QAction *>(o);
            QVERIFY2(a && a->isCheckable(), what.constData());
            QCOMPARE(a->text(), f.text);
            QCOMPARE(a->isChecked(), f.checked);
            // A menu item is an action and no widget, so the checks of visibility, font and kind
            // below do not apply to it.
            continue;
        }
        auto *w = qobject_cast<QWidget *>(o);
        QVERIFY2(w, what.constData());
        // isHidden() asks whether the control itself was hidden. isVisible() would be false for
        // every control on a page that is not in front.
        QCOMPARE(w->isHidden(), !f.shown);
        QCOMPARE(w->isEnabled(), f.enabled);
        QCOMPARE(w->font().bold(), f.bold);
        switch (f.kind) {
        case FieldKind::TextField: {
            auto *e = qobject_cast<QLineEdit *>(w);
            QVERIFY2(e, what.constData());
            QCOMPARE(e->text(), f.text);
            QCOMPARE(e->isReadOnly(), f.readOnly);
            break;
        }
        case FieldKind::Indicator: {
            auto *l = qobject_cast<QLabel *>(w);
            QVERIFY2(l, what.constData());
            QCOMPARE(l->text(), f.text);
            break;
        }
        case FieldKind::ChoiceButton:
        case FieldKind::CheckField: {
            // The two casts have different result types, so the first is brought to the common
            // base class. A control of the wrong kind gives null and is caught by the next check.
            auto *b = f.kind == FieldKind::ChoiceButton
                ? static_cast<QAbstractButton *>(qobject_cast<QRadioButton *>(w))
                : qobject_cast<QCheckBox *>(w);
            QVERIFY2(b, what.constData());
            QCOMPARE(b->text(), f.text);
            QCOMPARE(b->isChecked(), f.checked);
            break;
        }
        // Cannot be reached because of the continue above; it is listed so the switch names the
        // value.
        case FieldKind::OptionItem:
            break;
        }
    }
}

// Every menu of the bar with its entries in order: caption, name, and which
// entries the user cannot see. No entry has an accelerator; the Datei menu
// shows the desktop's keys for saving, loading and quitting, and F9 for
// "Errechnen", no other entry has a key.
void TestTFAnwendung::mainMenuItems_data()
{
    QTest::addColumn<QString>("menu"); // empty: the bar itself
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("disabled"); // at start, besides the hidden ones

    QTest::newRow("bar") << QString() << QStringList{"Datei1", "Ansicht1", "MExtras", "Info1"}
                         << QStringList{"Datei", "Ansicht", "Extras", "Info"} << QStringList{} << QStringList{};
    // The last entry has an empty caption and is hidden, but it is part of the menu's action list
    // and so has its place in both lists.
    QTest::newRow("Datei") << "Datei1"
                           << QStringList{"Errechnen1", "Speichern1", "SpeichernalsHTML1", "Laden1", "Optionen1",
                                  "Beenden1", "MInichtda"}
                           << QStringList{"Errechnen", "Speichern", "Speichern als HTML", "Laden", "Optionen",
                                  "Beenden", ""}
                           << QStringList{"MInichtda"} << QStringList{};
    QTest::newRow("Optionen") << "Optionen1" << QStringList{"Notenzurcksetzen1", "BenachrichtigungbeiFalscheingabe1"}
                              << QStringList{u"Noten automatisch zurücksetzen"_s, "Benachrichtigung bei Falscheingabe"}
                              << QStringList{} << QStringList{};
    QTest::newRow("Noten automatisch zurücksetzen")
        << "Notenzurcksetzen1" << QStringList{"NautoNachfrage", "NautoEin", "NautoAus"}
        << QStringList{"Nachfrage", "Ein", "Aus"} << QStringList{} << QStringList{};
    QTest::newRow("Benachrichtigung bei Falscheingabe")
        << "BenachrichtigungbeiFalscheingabe1" << QStringList{"BFalschein", "BFalschaus"} << QStringList{"Ein", "Aus"}
        << QStringList{} << QStringList{};
    QTest::newRow("Ansicht") << "Ansicht1"
                             << QStringList{"Einstellungen1", "Leistungskurse1", "Grundkurse1", "AbiturPrfungen1"}
                             << QStringList{"Einstellungen", "Leistungskurse", "Grundkurse", u"Abitur Prüfungen"_s}
                             << QStringList{} << QStringList{};
    // The opener stays disabled until a report has been written.
    QTest::newRow("Extras") << "MExtras"
                            << QStringList{"newGesamtqualifikation", "openReport", "openPlanner", "openClassWindow"}
                            << QStringList{u"Neues Dokument (900 Punkte)…"_s, u"Bericht im Browser öffnen"_s,
                                   u"Was brauche ich noch?"_s, u"Klasse auswerten…"_s}
                            << QStringList{} << QStringList{"openReport"};
    QTest::newRow("Info") << "Info1" << QStringList{"Informationen", "Beachten", "Ueber"}
                          << QStringList{"Informationen", "Beachten!!", u"Über"_s} << QStringList{} << QStringList{};
}

// A key of the Datei menu does what its item does, also with the focus in a
// points cell.
void TestTFAnwendung::dateiKeysDoWhatTheirItemsDo_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("item");
    QTest::newRow("F9") << QKeySequence(Qt::Key_F9) << u"Errechnen1"_s;
    // The standard keys come from the platform, so the expected value follows the desktop the test
    // runs on; the row names are just labels.
    QTest::newRow("Strg+S") << QKeySequence(QKeySequence::Save) << u"Speichern1"_s;
    QTest::newRow("Strg+O") << QKeySequence(QKeySequence::Open) << u"Laden1"_s;
    QTest::newRow("Strg+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << u"Beenden1"_s;
}

// Runs the same situation twice, once through the menu item and once through the keys, and
// compares what a user would notice: the messages, whether the window is still open and whether a
// file was written.
void TestTFAnwendung::dateiKeysDoWhatTheirItemsDo()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, item);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto run = [&](bool byKeys) {
        Program p;
        // Each run has a file of its own. With a shared name the second run of saving would find
        // the file of the first and be asked about overwriting it.
        p.type(u"EADD"_s, dir.filePath(byKeys ? u"taste.dat"_s : u"menue.dat"_s));
        QApplication::setActiveWindow(&p.main);
        if (!QTest::qWaitForWindowActive(&p.main))
            return QStringList{u"not active"_s};
        p.showPage(u"Leistungskurse"_s);
        // A points cell handles keys itself, so this is where a shortcut could be swallowed.
        p.edit(u"ELK1_12_1"_s)->setFocus();
        // The keys go to the focused widget and not to the window, as they do when a user presses
        // them.
        if (byKeys)
            QTest::keySequence(QApplication::focusWidget(), keys);
        else
            p.action(item)->trigger();
        QStringList seen = p.dialogs.texts();
        seen.append(p.main.isVisible() ? u"open"_s : u"closed"_s);
        seen.append(
            QFileInfo::exists(dir.filePath(byKeys ? u"taste.dat"_s : u"menue.dat"_s)) ? u"file"_s : u"no file"_s);
        return seen;
    };
    const QStringList byMenu = run(false);
    QCOMPARE(run(true), byMenu);
    // Two entries are appended in any case, so more than two means that a message came up;
    // quitting shows none and is recognised by "closed". It also rejects two runs that never
    // became active: their lists would be equal but hold a single entry.
    QVERIFY(byMenu.size() > 2 || byMenu.contains(u"closed"_s)); // the item did something
}

// The bars keep their text, aqua on a ground dark enough to read it, and a
// screen reader reads their word.
void TestTFAnwendung::headingBarsAreLegibleAndReadAsWords_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("word");
    QTest::newRow("Pflichtkurse") << u"LPflicht"_s << u"Pflichtkurse"_s;
    QTest::newRow("Wahlkurse") << u"LWahl"_s << u"Wahlkurse"_s;
}

// The bar's visible text is the word between rows of equals signs, which a screen reader would
// spell out; the accessible name carries the word alone. Colours are read from the label's
// palette, and a failed contrast check prints the ground colour.
void TestTFAnwendung::headingBarsAreLegibleAndReadAsWords()
{
    QFETCH(QString, bar);
    QFETCH(QString, word);
    Program p;
    auto *label = p.widget<QLabel>(bar);
    QVERIFY(label->text().startsWith(u"======================="_s + word + u"======"_s));
    QCOMPARE(label->accessibleName(), word);
    const QPalette &colours = label->palette();
    QCOMPARE(colours.color(QPalette::WindowText), QColor(0, 255, 255));
    QVERIFY2(HeadingBar::contrast(colours.color(QPalette::WindowText), colours.color(QPalette::Window)) >= 4.5,
        qPrintable(colours.color(QPalette::Window).name()));
}

// Compares one menu, or the bar, with the row: order, names, captions, visibility, keys and
// enabled state. The actions are read directly, without opening the menu.
void TestTFAnwendung::mainMenuItems()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, disabled);

    Program p;
    const QList<QAction *> actions = menu.isEmpty() ? p.main.menuBar()->actions() : p.widget<QMenu>(menu)->actions();
    QStringList shownNames, shownCaptions, hiddenNames;
    for (QAction *a : actions) {
        shownNames.append(a->objectName());
        shownCaptions.append(a->text());
        if (!a->isVisible())
            hiddenNames.append(a->objectName());
        // value() gives an empty key sequence for a name that is not in the table, so the same
        // comparison also proves that the other entries have no key.
        static const QHash<QString, QKeySequence> keys{{u"Errechnen1"_s, QKeySequence(Qt::Key_F9)},
            {u"Speichern1"_s, QKeySequence(QKeySequence::Save)}, {u"Laden1"_s, QKeySequence(QKeySequence::Open)},
            {u"Beenden1"_s, QKeySequence(Qt::CTRL | Qt::Key_Q)}};
        QCOMPARE(a->shortcut(), keys.value(a->objectName()));
        QVERIFY2(!a->text().contains(QLatin1Char('&')), qPrintable(a->objectName()));
        // A hidden entry has to be disabled as well. The disabled column names the visible entries
        // that are not available at the start, such as openReport.
        QCOMPARE(a->isEnabled(), !hidden.contains(a->objectName()) && !disabled.contains(a->objectName()));
    }
    QCOMPARE(shownNames, names);
    QCOMPARE(shownCaptions, captions);
    QCOMPARE(hiddenNames, hidden);
}

// Clicks through both groups of choice buttons and compares button and sheet after the steps. The
// sheet is checked too, because a button that merely unchecks itself on screen would leave the old
// choice in the evaluation.
void TestTFAnwendung::choiceButtonsFollowTheSheet()
{
    Program p;
    p.choose(8); // RBGK1, 2, 3, 5, 6 enabled, none checked
    auto *rb1 = p.widget<QRadioButton>(u"RBGK1"_s);
    auto *rb3 = p.widget<QRadioButton>(u"RBGK3"_s);
    auto *rb4 = p.widget<QRadioButton>(u"RBGK4"_s);
    p.click(u"RBGK3"_s);
    QVERIFY(p.main.sheet().checked(u"RBGK3"_s));
    p.click(u"RBGK1"_s);
    QVERIFY(rb1->isChecked());
    QVERIFY(!rb3->isChecked());
    QVERIFY(!p.main.sheet().checked(u"RBGK3"_s));
    // A second click on the checked button keeps it checked.
    p.click(u"RBGK1"_s);
    QVERIFY(rb1->isChecked());
    QVERIFY(p.main.sheet().checked(u"RBGK1"_s));
    // A disabled button takes no click.
    p.click(u"RBGK4"_s);
    QVERIFY(!rb4->isChecked());
    QVERIFY(p.main.sheet().checked(u"RBGK1"_s));
    // The abgestuft group is independent; a new selection unchecks both.
    p.click(u"RBLK2"_s);
    QVERIFY(rb1->isChecked());
    // EKN still holds 8 and the option is still "Aus", so this applies the same combination again
    // without a question, and that alone has to clear both choices.
    p.click(u"BNummer"_s);
    QVERIFY(!rb1->isChecked());
    QVERIFY(!p.widget<QRadioButton>(u"RBLK2"_s)->isChecked());
}

void TestTFAnwendung::pageChangePlacesMarkerAndOralSubject_data()
{
    QTest::addColumn<int>("abgestuft"); // 0: none
    QTest::addColumn<int>("oral");      // 0: none
    // A page caption, or "menu " and the caption of an item of the Ansicht menu; the test uses the
    // tab in the first case and the item in the second.
    QTest::addColumn<QString>("toPage");
    QTest::addColumn<QString>("oralText");

    QTest::newRow("LK 2, oral 3, to the examinations") << 2 << 3 << "Abitur Prüfungen"
                                                       << "Religion";
    QTest::newRow("LK 3, oral 6, to Grundkurse") << 3 << 6 << "Grundkurse"
                                                 << "Künstlerisches Fach";
    QTest::newRow("LK 1, oral 1, by the menu") << 1 << 1 << "menu Abitur Prüfungen"
                                               << "Deutsch";
    QTest::newRow("none chosen") << 0 << 0 << "Abitur Prüfungen"
                                 << "mündliches Prüfungsfach";
    QTest::newRow("only LK 3, by the menu") << 3 << 0 << "menu Leistungskurse"
                                            << "mündliches Prüfungsfach";
}

// Chooses the two subjects, changes the page in the way the row asks for and then looks at the
// examination page. The marker Laabg has to stand beside the chosen Leistungskurs, and LAGK4 has
// to name the oral subject or keep its general text.
void TestTFAnwendung::pageChangePlacesMarkerAndOralSubject()
{
    QFETCH(int, abgestuft);
    QFETCH(int, oral);
    QFETCH(QString, toPage);
    QFETCH(QString, oralText);

    Program p;
    p.choose(8);
    if (abgestuft)
        p.click(composed(u"RBLK", abgestuft));
    if (oral)
        p.click(composed(u"RBGK", oral));
    // The examination page starts from the other extreme, so each case moves something.
    p.showPage(u"Einstellungen"_s);

    if (toPage.startsWith(QLatin1String("menu "))) {
        // Cuts off the five characters of "menu ": "menu Leistungskurse" becomes "Leistungskurse",
        // the text of the item to trigger.
        const QString caption = toPage.mid(5);
        for (QAction *a : p.widget<QMenu>(u"Ansicht1"_s)->actions())
            if (a->text() == caption)
                a->trigger();
        QCOMPARE(p.notebook()->tabText(p.notebook()->currentIndex()), caption);
    } else {
        p.showPage(toPage);
    }
    // Some rows lead to another page first; positions can be compared once the examination page
    // itself is in front and laid out.
    p.showPage(u"Abitur Prüfungen"_s);
    QCoreApplication::sendPostedEvents();
    // The marker is moved by the layout, so its geometry is read after the pending events have
    // been handled.
    QApplication::processEvents();

    QLabel *laabg = p.label(u"Laabg"_s);
    QCOMPARE(!laabg->isHidden(), abgestuft != 0);
    if (abgestuft) {
        QLineEdit *cell = p.edit(composed(u"EALK", abgestuft));
        // Equal top edges put the marker in the row of its cell: with abgestuft 2 that is the row
        // of EALK2. The next check wants it to the right of the cell without overlap.
        QCOMPARE(laabg->geometry().top(), cell->geometry().top());
        QVERIFY(laabg->geometry().left() > cell->geometry().right());
    }
    QCOMPARE(p.label(u"LAGK4"_s)->text(), oralText);
}

// Shows that the marker and the oral subject are brought up to date by a change of page and not by
// the menu item as such. Choosing the item of the page already in front changes no page, so both
// keep their old state.
void TestTFAnwendung::menuOnTheCurrentPageChangesNothing()
{
    Program p;
    p.choose(8);
    p.click(u"RBLK2"_s);
    p.click(u"RBGK5"_s);
    p.showPage(u"Abitur Prüfungen"_s);
    // The line number equals the number of the chosen Leistungskurs: 2 for RBLK2, and 3 after the
    // switch to RBLK3 has taken effect further down.
    QCOMPARE(p.main.sheet().line(u"Laabg"_s), 2);
    QCOMPARE(p.main.sheet().text(u"LAGK4"_s), u"FS/NW/INF"_s);

    // Changes made meanwhile reach the page only with the next real change.
    p.main.sheet().setChecked(u"RBLK3"_s, true);
    // Set on the sheet directly, since clicking the buttons would first bring their pages to the
    // front and so cause the page change that is to be avoided here.
    p.main.sheet().setChecked(u"RBGK1"_s, true);
    p.action(u"AbiturPrfungen1"_s)->trigger();
    QCOMPARE(p.main.sheet().line(u"Laabg"_s), 2);
    QCOMPARE(p.label(u"LAGK4"_s)->text(), u"FS/NW/INF"_s);

    p.action(u"Grundkurse1"_s)->trigger();
    QCOMPARE(p.notebook()->currentIndex(), 2);
    QCOMPARE(p.main.sheet().line(u"Laabg"_s), 3);
    QCOMPARE(p.label(u"LAGK4"_s)->text(), u"Deutsch"_s);
}

// Clicks the check box with its page in front, so isVisible() can be used: it takes the cell's own
// state and that of the page together.
void TestTFAnwendung::bllSwitchShowsItsCell()
{
    Program p;
    auto *cb = p.widget<QCheckBox>(u"CBBLL"_s);
    QLineEdit *ebll = p.edit(u"EBLL"_s);
    p.showPage(u"Abitur Prüfungen"_s);
    QVERIFY(!ebll->isVisible());
    QTest::mouseClick(cb, Qt::LeftButton);
    QVERIFY(p.main.sheet().checked(u"CBBLL"_s));
    QVERIFY(ebll->isVisible());
    // The key is appended to the "0" already in the cell, which gives "08". The last check shows
    // that hiding the cell keeps its points in the sheet.
    QTest::keyClicks(ebll, u"8"_s);
    QTest::mouseClick(cb, Qt::LeftButton);
    QVERIFY(!ebll->isVisible());
    QCOMPARE(p.main.sheet().text(u"EBLL"_s), u"08"_s);
}

// Changes the sheet directly in place of an evaluation and checks that the window follows each
// change of text, colour, visibility and weight by itself.
void TestTFAnwendung::resultsAppearWithColourAndWeight()
{
    Program p;
    Notenblatt &s = p.main.sheet();
    QLabel *points = p.label(u"LLKqup"_s);
    QLabel *passed = p.label(u"Lbest"_s);
    QVERIFY(points->isHidden());
    QVERIFY(passed->font().bold());
    QCOMPARE(passed->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(p.label(u"Lprdurch"_s)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    s.setText(u"LLKqup"_s, u"140"_s);
    s.setColour(u"LLKqup"_s, TextColour::Red);
    s.setShown(u"LLKqup"_s, true);
    s.setBold(u"EGK5_12_2"_s, true);
    QCOMPARE(points->text(), u"140"_s);
    QVERIFY(!points->isHidden());
    QCOMPARE(points->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(p.edit(u"EGK5_12_2"_s)->font().bold());
    // The neighbouring cell of the same row stays plain, so the weight is set for one cell and not
    // for the row.
    QVERIFY(!p.edit(u"EGK5_13"_s)->font().bold());

    s.setColour(u"LLKqup"_s, TextColour::Green);
    QCOMPARE(points->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    s.setColour(u"LLKqup"_s, TextColour::Black);
    // Black stands for the normal text colour of the style, which need not be black on a dark
    // desktop, so the label is compared with the application's palette and not with a fixed
    // colour.
    QCOMPARE(points->palette().color(QPalette::WindowText), QApplication::palette(points).color(QPalette::WindowText));
    // A new selection hides the results and clears the weight again.
    p.choose(3);
    QVERIFY(points->isHidden());
    QCOMPARE(points->text(), u"0"_s);
    QVERIFY(!p.edit(u"EGK5_12_2"_s)->font().bold());
}

void TestTFAnwendung::oneWindowVisibleThroughOpenAndReturn_data()
{
    QTest::addColumn<QString>("opener"); // menu item or button of the main window
    QTest::addColumn<QString>("window"); // object name of the window it opens
    QTest::addColumn<QString>("back");   // "close" or the button that leaves it

    QTest::newRow("combination, Zurück") << "Bheraus"
                                         << "FKombination"
                                         << "Bzurueck";
    QTest::newRow("combination, close") << "Bheraus"
                                        << "FKombination"
                                        << "close";
    QTest::newRow("name, Zurück") << "SpeichernalsHTML1"
                                  << "FName"
                                  << "Bzurueck";
    QTest::newRow("name, close") << "SpeichernalsHTML1"
                                 << "FName"
                                 << "close";
    QTest::newRow("read-me, Zurück") << "Informationen"
                                     << "FReadMe"
                                     << "Bzurueck";
    QTest::newRow("cautions, close") << "Beachten"
                                     << "FReadMe"
                                     << "close";
    QTest::newRow("about, Zurück") << "Ueber"
                                   << "FUeber"
                                   << "Bzurueck";
    QTest::newRow("about, close") << "Ueber"
                                  << "FUeber"
                                  << "close";
}

// Opens one of the other windows, leaves it again and checks after each step that exactly one of
// the five is visible. The page in front must survive the round trip.
void TestTFAnwendung::oneWindowVisibleThroughOpenAndReturn()
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, back);

    Program p;
    // Found by object name among the four other windows; a name that none of them has leaves null
    // and stops the test at the check below.
    QWidget *target = nullptr;
    for (QWidget *w : {static_cast<QWidget *>(&p.kombination), static_cast<QWidget *>(&p.name),
             static_cast<QWidget *>(&p.readMe), static_cast<QWidget *>(&p.ueber)})
        if (w->objectName() == window)
            target = w;
    QVERIFY(target);
    QCOMPARE(p.visibleWindows(), QList<QWidget *>{&p.main});

    // A page other than the first is chosen on purpose, so a return that always lands on the
    // settings page would be noticed.
    p.showPage(u"Grundkurse"_s);
    // The row does not say whether the opener is a button or a menu item: if no button has the
    // name, it is taken as an action.
    if (auto *b = p.main.findChild<QPushButton *>(opener)) {
        p.showPageOf(b);
        QTest::mouseClick(b, Qt::LeftButton);
    } else {
        p.notebook()->setCurrentIndex(2);
        p.action(opener)->trigger();
    }
    QCOMPARE(p.visibleWindows(), QList<QWidget *>{target});

    if (back == u"close") {
        target->close();
    } else {
        auto *b = target->findChild<QPushButton *>(back);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QCOMPARE(p.visibleWindows(), QList<QWidget *>{&p.main});
    // The button Bheraus is on the settings page, so that page, index 0, was in front when the
    // window opened; the menu items are triggered from index 2 and have to lead back there.
    QCOMPARE(p.notebook()->currentIndex(), opener == u"Bheraus" ? 0 : 2);
    QVERIFY(p.dialogs.log().isEmpty());

    // Closing the main window leaves nothing open and asks nothing.
    QSignalSpy closed(&p.main, &TFAnwendung::closed);
    // BEnd ends the program through the main window. The signal is counted, as a second closed for
    // a single close would run the closing work twice.
    p.click(u"BEnd"_s);
    QCOMPARE(closed.count(), 1);
    QVERIFY(p.visibleWindows().isEmpty());
    QVERIFY(p.dialogs.log().isEmpty());
}

void TestTFAnwendung::errorReportAddsFullStop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full stop added") << "Datei nicht gefunden"
                                     << "Datei nicht gefunden.";
    QTest::newRow("full stop kept") << "Zugriff verweigert."
                                    << "Zugriff verweigert.";
    // Just a full stop counts as the end of a sentence, so "Fehler!" still gets one and becomes
    // "Fehler!.".
    QTest::newRow("other mark ends the text") << "Fehler!"
                                              << "Fehler!.";
    QTest::newRow("empty") << ""
                           << ".";
}

void TestTFAnwendung::errorReportAddsFullStop()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(errorReportText(text), shown);
}

void TestTFAnwendung::errorReportCatchesEveryFailure_data()
{
    // Picks what the handler throws: 0 a Failure, 1 a standard exception, 2 something that is no
    // exception class.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("failure") << 0 << "Die Datei kann nicht geöffnet werden.";
    QTest::newRow("standard exception") << 1 << "kaputt.";
    QTest::newRow("anything else") << 2 << "Unbekannter Fehler.";
}

// Throws from inside a guarded handler and checks that nothing escapes runGuarded: the failure
// ends up as one error box. A failure with a text shows that text; a thrown number has none and
// gets the general sentence.
void TestTFAnwendung::errorReportCatchesEveryFailure()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);
    ScriptedDialogs d;
    bool after = false;
    runGuarded(d, [&] {
        if (kind == 0)
            throw Failure(u"Die Datei kann nicht geöffnet werden"_s);
        if (kind == 1)
            throw std::runtime_error("kaputt");
        // An int has no what() and matches no handler for std::exception, so it reaches the
        // general sentence and no other.
        throw 42;
        after = true;
    });
    QVERIFY(!after);
    QCOMPARE(d.log(), (QList<ScriptedDialogs::Entry>{{ScriptedDialogs::Kind::ErrorBox, shown, "Zensoria"}}));
    // A handler that runs through reports nothing.
    d.clear();
    // The counterpart: without a failure the handler runs to its end and no box comes up.
    runGuarded(d, [&] { after = true; });
    QVERIFY(after);
    QVERIFY(d.log().isEmpty());
}

void TestTFAnwendung::tabKeyWalksEachPageInOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order");

    // As the page reads: line by line from the left.
    QTest::newRow("Einstellungen") << "Einstellungen"
                                   << QStringList{"EADD", "choosePath", "BEnd", "EKN", "BNummer", "Bheraus", "ELK1N",
                                          "ELK2N", "ELK3N", "Bnoten", "BSpeichern", "BLaden"};
    // Builds the order row by row: the four cells of the first Leistungskurs from ELK1_11_2 on,
    // then those of the second and third, 3 times 4 cells in all, followed by the three choice
    // buttons.
    QStringList lk;
    for (int n = 1; n <= 3; ++n)
        for (int s = 1; s <= 4; ++s)
            lk.append(cellName(composed(u"ELK", n), s));
    lk << "RBLK1"
       << "RBLK2"
       << "RBLK3";
    QTest::newRow("Leistungskurse") << "Leistungskurse" << lk;
    QStringList gk;
    // Rows 0 to 2 of kRows are left out, because the cells of this page begin at index 3. The
    // subject names come after the cells of all rows, not in between.
    for (size_t r = 3; r < kRows.size(); ++r)
        for (int s = 1; s <= 4; ++s)
            gk.append(cellName(kRows[r], s));
    gk << "EGK1"
       << "EGK2"
       << "EGK3"
       << "EGK4"
       << "EGK5"
       << "EGK6"
       << "EWK1"
       << "EWK2";
    gk << "RBGK1"
       << "RBGK2"
       << "RBGK3"
       << "RBGK4"
       << "RBGK5"
       << "RBGK6";
    QTest::newRow("Grundkurse") << "Grundkurse" << gk;
    // EBLL is hidden until the BLL is switched on, so Tab passes it by.
    QTest::newRow("Abitur Prüfungen") << "Abitur Prüfungen" << QStringList{"EALK1", "EALK2", "EALK3", "EAGK4", "CBBLL"};
}

// Starts on the first control and presses Tab once for each further entry, noting where the focus
// goes. The whole path is compared at the end, so a failure shows a swapped pair and not just the
// first wrong stop.
void TestTFAnwendung::tabKeyWalksEachPageInOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);

    Program p;
    // Without an active window focusWidget() is null and the key presses below would have no
    // target.
    QApplication::setActiveWindow(&p.main);
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    p.showPage(page);
    p.widget(order.first())->setFocus(Qt::TabFocusReason);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(walked, order);
}

// ---------------------------------------------------------------------------
// Through the evaluation and the files

void TestTFAnwendung::wholeUseThroughTheWindow_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<bool>("someBold");

    // 15 in every cell is the best possible result, so the evaluation has to reach the whole 840
    // points and the average 1,0.
    QTest::newRow("full marks") << "15"
                                << "Herzlichen Glückwunsch! Sie haben 840 Punkte (von 840 zu erreichenden) erreicht. "
                                   "Dies entspricht einem Schnitt von 1,0"
                                << "1,0" << true;
    QTest::newRow("nothing") << "0"
                             << "Leider durchgefallen!"
                             << "Leider durchgefallen!" << false;
}

// Goes the whole way of a user: select a combination, refine two subjects, type the same points
// everywhere, evaluate, and read the result on the examination page.
void TestTFAnwendung::wholeUseThroughTheWindow()
{
    QFETCH(QString, points);
    QFETCH(QString, message);
    QFETCH(QString, grade);
    QFETCH(bool, someBold);

    Program p;
    p.type(u"EKN"_s, u"1"_s);
    // The option is left at its start value, "Nachfrage", so the selection asks about the points
    // and needs an answer in the queue.
    p.dialogs.answer(true);
    p.click(u"BNummer"_s);
    p.popup(u"ELK1N"_s, u"Englisch"_s);
    p.popup(u"EGK2"_s, u"Physik"_s);
    for (const char16_t *row : kRows)
        for (int s = 1; s <= 4; ++s)
            p.type(cellName(row, s), points);
    for (const char *exam : {"EALK1", "EALK2", "EALK3", "EAGK4"})
        p.type(QString::fromLatin1(exam), points);
    // Errechnen wants both choices; combination 1 has fixed the oral subject.
    p.dialogs.clear();
    p.action(u"Errechnen1"_s)->trigger();
    QCOMPARE(p.dialogs.texts(), QStringList{u"Bitte wählen Sie das abgestufte Fach aus!"_s});
    // A refused evaluation must show no result, not even an old or half-finished one.
    QVERIFY(p.label(u"Ldurchschnittp"_s)->isHidden());

    p.click(u"RBLK2"_s);
    p.dialogs.clear();
    p.action(u"Errechnen1"_s)->trigger();
    // Compares the whole log, so a further message or an error box besides the result would fail
    // as well.
    QCOMPARE(p.dialogs.log(), (QList<ScriptedDialogs::Entry>{{ScriptedDialogs::Kind::Message, message, {}}}));

    p.showPage(u"Abitur Prüfungen"_s);
    QLabel *average = p.label(u"Ldurchschnittp"_s);
    QVERIFY(average->isVisible());
    QCOMPARE(average->text(), grade);
    QVERIFY(p.label(u"Ldurchschnitt"_s)->isVisible());
    QCOMPARE(p.label(u"LAGK4"_s)->text(), u"Gemeinschaftskunde"_s);
    QVERIFY(p.label(u"Laabg"_s)->isVisible());
    // The marker stands beside the second examination cell because RBLK2 was clicked above.
    QCOMPARE(p.label(u"Laabg"_s)->geometry().top(), p.edit(u"EALK2"_s)->geometry().top());
    QVERIFY(p.label(u"Lprp"_s)->isVisible());

    // The cells that count are drawn bold, exactly those.
    int bold = 0;
    for (size_t r = 3; r < kRows.size(); ++r) {
        for (int s = 1; s <= 4; ++s) {
            const QString cell = cellName(kRows[r], s);
            // The sheet decides which cells count; the window has to repeat that weight cell by
            // cell, also for the plain ones.
            QCOMPARE(p.edit(cell)->font().bold(), p.main.sheet().bold(cell));
            bold += p.main.sheet().bold(cell) ? 1 : 0;
        }
    }
    // Without points no cell has to count, so the row "nothing" makes no demand on the number of
    // bold cells.
    if (someBold)
        QVERIFY(bold > 0);
    QVERIFY(!p.edit(u"ELK1_11_2"_s)->font().bold());
}

// Fills in something of each kind, saves it, changes it and loads it back, so that names, points,
// both choices and the BLL each prove that they are in the file. Then it tries to save over the
// file and refuses.
void TestTFAnwendung::saveAndLoadThroughTheButtons()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"abi.dat"_s);

    Program p;
    p.choose(8);
    p.popup(u"ELK1N"_s, u"Latein"_s);
    p.type(u"ELK1_12_1"_s, u"13"_s);
    p.type(u"EWK2_13"_s, u"4"_s);
    p.click(u"RBLK3"_s);
    p.click(u"RBGK5"_s);
    p.widget<QCheckBox>(u"CBBLL"_s)->click();
    p.type(u"EBLL"_s, u"9"_s);
    p.type(u"EADD"_s, path);
    p.dialogs.clear();

    p.click(u"BSpeichern"_s);
    QCOMPARE(p.dialogs.texts(), QStringList{u"Datei gespeichert"_s});
    // Pins the size of the file in bytes; a change to the layout of the record shows here even if
    // saving and loading still agree with each other.
    QCOMPARE(QFileInfo(path).size(), 424);

    // Everything changed, then loaded back: the changes go after the
    // question about them ("Verwerfen"); the reset question is not asked.
    p.choose(1);
    p.type(u"ELK1_12_1"_s, u"2"_s);
    p.type(u"EWK2_13"_s, u"3"_s);
    p.dialogs.clear();
    // Queued before the click, since loading asks about the unsaved changes before it reads the
    // file.
    p.windowDialogs.unsaved.enqueue(WindowDialogs::UnsavedAnswer::Discard);
    p.click(u"BLaden"_s);
    QCOMPARE(p.windowDialogs.asked.size(), 1);
    QVERIFY(p.dialogs.log().isEmpty());
    QCOMPARE(p.edit(u"EKN"_s)->text(), u"8"_s);
    QCOMPARE(p.edit(u"ELK1N"_s)->text(), u"Latein"_s);
    QCOMPARE(p.label(u"LLK1"_s)->text(), u"Latein"_s);
    QCOMPARE(p.edit(u"ELK1_12_1"_s)->text(), u"13"_s);
    QCOMPARE(p.edit(u"EWK2_13"_s)->text(), u"4"_s);
    QVERIFY(p.widget<QRadioButton>(u"RBLK3"_s)->isChecked());
    QVERIFY(p.widget<QRadioButton>(u"RBGK5"_s)->isChecked());
    QVERIFY(!p.edit(u"EBLL"_s)->isHidden());
    QCOMPARE(p.edit(u"EBLL"_s)->text(), u"9"_s);

    // Saving over the file asks first; No leaves it as it was.
    const QByteArray before = [&] {
        QFile f(path);
        // A file that cannot be opened gives an empty array, which cannot equal the file's content
        // in the last comparison and so does not hide the failure.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Makes the sheet differ from the file: if the file were written in spite of the answer No,
    // its bytes would change.
    p.type(u"ELK1_12_1"_s, u"1"_s);
    p.dialogs.clear();
    p.dialogs.answer(false);
    p.action(u"Speichern1"_s)->trigger();
    QCOMPARE(p.dialogs.log(),
        (QList<ScriptedDialogs::Entry>{{ScriptedDialogs::Kind::Ask,
            u"Datei schon vorhanden. Soll sie überschrieben werden?"_s, u"Überschreiben"_s}}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

void TestTFAnwendung::fileFailuresReachTheUser_data()
{
    QTest::addColumn<QString>("item");    // button or menu item
    QTest::addColumn<QString>("caption"); // of the one error box
    QTest::addColumn<bool>("standardReport");

    // The standard report has the program's name as its caption and a text that ends in a full
    // stop; loading has a caption of its own and makes no promise about the full stop.
    QTest::newRow("save into a missing folder") << "BSpeichern"
                                                << "Zensoria" << true;
    QTest::newRow("save by the menu") << "Speichern1"
                                      << "Zensoria" << true;
    QTest::newRow("HTML into a missing folder") << "SpeichernalsHTML1"
                                                << "Zensoria" << true;
    QTest::newRow("load from a missing folder") << "BLaden"
                                                << "Fehler bei Laden" << false;
}

// Points EADD at a file in a folder that does not exist, so each of the actions has to fail. It
// then checks that the failure gives one box and that points, combination and window are as
// before.
void TestTFAnwendung::fileFailuresReachTheUser()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(bool, standardReport);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"fehlt/abi.dat"_s);

    Program p;
    p.choose(1);
    p.type(u"ELK2_12_2"_s, u"7"_s);
    p.type(u"EADD"_s, path);
    p.dialogs.clear();

    // The menu item alone writes nothing; the export starts when the name window is left with Bok.
    if (item == u"SpeichernalsHTML1") {
        p.action(item)->trigger();
        QTest::mouseClick(p.name.findChild<QPushButton *>(u"Bok"_s), Qt::LeftButton);
    } else if (auto *b = p.main.findChild<QPushButton *>(item)) {
        // The click goes to the button without a change of page, since EADD was typed just before
        // and its page, the settings page with both buttons, is in front.
        QTest::mouseClick(b, Qt::LeftButton);
    } else {
        p.action(item)->trigger();
    }

    // One error box and no success message; the program goes on as it was.
    QCOMPARE(p.dialogs.log().size(), 1);
    const ScriptedDialogs::Entry &e = p.dialogs.log().first();
    QCOMPARE(e.kind, ScriptedDialogs::Kind::ErrorBox);
    QCOMPARE(e.caption, caption);
    QVERIFY(!e.text.isEmpty());
    if (standardReport)
        QVERIFY(e.text.endsWith(QLatin1Char('.')));
    // Neither the file nor its folder may have been created on the way.
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(p.visibleWindows(), QList<QWidget *>{&p.main});
    QCOMPARE(p.edit(u"ELK2_12_2"_s)->text(), u"7"_s);
    QCOMPARE(p.main.sheet().kombinationsnummer(), 1);
}

void TestTFAnwendung::htmlExportThroughTheNameWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("written");
    QTest::newRow("Weiter") << "Bok" << true;
    QTest::newRow("Zurück") << "Bzurueck" << false;
}

// Leaves the name window by one of its two buttons after typing a name. Weiter writes the report
// with that name in its title; Zurück writes nothing, but the typed name is kept in both cases.
void TestTFAnwendung::htmlExportThroughTheNameWindow()
{
    QFETCH(QString, button);
    QFETCH(bool, written);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"noten.html"_s);

    Program p;
    p.choose(1);
    p.type(u"EADD"_s, path);
    p.dialogs.clear();

    p.action(u"SpeichernalsHTML1"_s)->trigger();
    QCOMPARE(p.visibleWindows(), QList<QWidget *>{&p.name});
    auto *ename = p.name.findChild<QLineEdit *>(u"Ename"_s);
    QVERIFY(ename);
    // The field may already hold a text; with everything selected the first key replaces it.
    ename->selectAll();
    QTest::keyClicks(ename, u"Anna Becker"_s);
    QTest::mouseClick(p.name.findChild<QPushButton *>(button), Qt::LeftButton);

    QCOMPARE(p.visibleWindows(), QList<QWidget *>{&p.main});
    QCOMPARE(QFileInfo::exists(path), written);
    if (written) {
        QCOMPARE(p.dialogs.texts(),
            QStringList{u"Datei gespeichert, jetzt können Sie diese mit anderen Programmen öffnen."_s});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The title has to stand in the first line of the report, so nothing further is read. A
        // failure prints the line that was found.
        const QByteArray first = f.readLine();
        QVERIFY2(first.contains("<title>Abiturnoten von Anna Becker</title>"), first.constData());
    } else {
        QVERIFY(p.dialogs.log().isEmpty());
    }
    // The name stays for the next export.
    QCOMPARE(p.name.name(), u"Anna Becker"_s);
}

// ---------------------------------------------------------------------------
// As a pupil uses the windows on a desktop

// A choice button the sheet disables is drawn with the style's disabled text
// colour, not with the enabled black.
void TestTFAnwendung::disabledChoiceButtonsLookDisabled()
{
    Program p;
    p.choose(1); // the oral subject is fixed: only RBGK1 stays enabled
    auto *enabled = p.widget<QRadioButton>(u"RBGK1"_s);
    auto *disabled = p.widget<QRadioButton>(u"RBGK2"_s);
    QVERIFY(enabled->isEnabled());
    QVERIFY(!disabled->isEnabled());
    // The palette the application gives to this kind of widget; it is the measure for the checks
    // below, so they hold under any style.
    const QPalette style = QApplication::palette(disabled);
    // If the style drew both states in the same colour, the comparisons below would pass without
    // showing anything.
    QVERIFY(
        style.color(QPalette::Disabled, QPalette::WindowText) != style.color(QPalette::Active, QPalette::WindowText));
    // The disabled group is asked for by name, so the button that is enabled at the moment can be
    // checked for it too.
    for (QRadioButton *rb : {enabled, disabled})
        QCOMPARE(rb->palette().color(QPalette::Disabled, QPalette::WindowText),
            style.color(QPalette::Disabled, QPalette::WindowText));
    QCOMPARE(disabled->palette().color(QPalette::Active, QPalette::WindowText),
        style.color(QPalette::Active, QPalette::WindowText));
    // A coloured result keeps its colour while enabled and the style's grey when disabled.
    QLabel *passed = p.label(u"Lbest"_s);
    QCOMPARE(passed->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 128, 0));
    // The inactive group is used while another window has the focus; without it the result would
    // lose its colour then.
    QCOMPARE(passed->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(passed->palette().color(QPalette::Disabled, QPalette::WindowText),
        style.color(QPalette::Disabled, QPalette::WindowText));
}

void TestTFAnwendung::eachPageOpensWithFocusOnItsFirstControl_data()
{
    // Either the caption of a tab or the object name of an item of the Ansicht menu, as byMenu
    // says; empty means the page shown at the start.
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("focus");
    QTest::newRow("start") << QString() << false << "EADD";
    QTest::newRow("Leistungskurse by tab") << "Leistungskurse" << false << "ELK1_11_2";
    QTest::newRow("Grundkurse by menu") << "Grundkurse1" << true << "EGK1_11_2";
    QTest::newRow("Abitur Prüfungen by tab") << u"Abitur Prüfungen"_s << false << "EALK1";
    QTest::newRow("Abitur Prüfungen by menu") << "AbiturPrfungen1" << true << "EALK1";
}

// Opens a page by tab or by menu and checks that the focus is on its first control. Afterwards it
// goes back to the settings page, which has to give the focus to the path again.
void TestTFAnwendung::eachPageOpensWithFocusOnItsFirstControl()
{
    QFETCH(QString, page);
    QFETCH(bool, byMenu);
    QFETCH(QString, focus);

    Program p;
    QApplication::setActiveWindow(&p.main);
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    if (!page.isEmpty()) {
        // From another page, with the focus somewhere else.
        p.edit(u"EKN"_s)->setFocus();
        if (byMenu)
            p.action(page)->trigger();
        else
            p.showPage(page);
    }
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(e);
    // A point cell's "0" is selected, to be typed over; the path is not.
    QCOMPARE(e->selectedText(), page.isEmpty() ? QString() : e->text());
    // Back on the settings page, the path field has it again.
    p.action(u"Einstellungen1"_s)->trigger();
    // Skipped for the start row: the settings page is in front already there, so nothing would be
    // opened again.
    if (!page.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), u"EADD"_s);
}

void TestTFAnwendung::eachSecondaryWindowOpensWithFocusOnItsFirstControl_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("focus");
    QTest::newRow("name") << "SpeichernalsHTML1"
                          << "Ename";
    QTest::newRow("read-me") << "Informationen"
                             << "MReadMe";
    QTest::newRow("cautions") << "Beachten"
                              << "MBeachten";
    QTest::newRow("combination") << "Bheraus"
                                 << "Memo1";
    QTest::newRow("about") << "Ueber"
                           << "Bzurueck";
}

// Opens each window twice and moves the focus away before leaving it. A focus set once when the
// window is built would pass the first round and fail the second.
void TestTFAnwendung::eachSecondaryWindowOpensWithFocusOnItsFirstControl()
{
    QFETCH(QString, opener);
    QFETCH(QString, focus);

    Program p;
    for (int round = 0; round < 2; ++round) { // every opening, not only the first
        if (opener == u"Bheraus")
            p.click(opener);
        else
            p.action(opener)->trigger();
        // value(0) gives null for an empty list where first() must not be called, so a window that
        // did not open fails at the next check.
        QWidget *window = p.visibleWindows().value(0);
        QVERIFY(window && window != &p.main);
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // The name alone is not enough: Bzurueck exists in several windows, and the focus has to
        // be in the one just opened.
        QCOMPARE(QApplication::focusWidget()->window(), window);
        if (auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget())) // ready to be typed over
            QCOMPARE(e->selectedText(), e->text());
        // Somewhere else before leaving, so the next opening has to set it again.
        window->findChild<QPushButton *>(u"Bzurueck"_s)->setFocus();
        QTest::mouseClick(window->findChild<QPushButton *>(u"Bzurueck"_s), Qt::LeftButton);
    }
}

void TestTFAnwendung::fileChooserOnlyFillsThePath_data()
{
    QTest::addColumn<QString>("chosen"); // empty: cancelled
    QTest::newRow("a data file") << "/home/anna/Dokumente/abi 2025.dat";
    QTest::newRow("a report") << "/tmp/noten.html";
    QTest::newRow("cancelled") << "";
}

// Presses the button beside the path with a scripted answer. A chosen path goes into EADD and
// nowhere else; a cancelled chooser changes nothing at all.
void TestTFAnwendung::fileChooserOnlyFillsThePath()
{
    QFETCH(QString, chosen);
    Program p;
    p.chosenPath = chosen;
    p.choose(3);
    p.type(u"ELK1_12_1"_s, u"11"_s);
    p.showPage(u"Einstellungen"_s);
    const QString before = p.main.sheet().text(u"EADD"_s);
    p.dialogs.clear();
    // Created after all the typing, so it counts just the changes that the button causes.
    QSignalSpy changed(&p.main.sheet(), &Notenblatt::fieldChanged);

    auto *button = p.widget<QAbstractButton>(u"choosePath"_s);
    QCOMPARE(button->text(), u"…"_s);
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(p.chooserStartedAt, QStringList{before});
    // The field shows the path as the platform writes it: on Windows with backslashes, elsewhere
    // as it was chosen.
    const QString expected = chosen.isEmpty() ? before : QDir::toNativeSeparators(chosen);
    QCOMPARE(p.edit(u"EADD"_s)->text(), expected);
    QCOMPARE(p.main.sheet().text(u"EADD"_s), expected);
    // Nothing else: no message, no file, no other field.
    QVERIFY(p.dialogs.log().isEmpty());
    QCOMPARE(changed.count(), chosen.isEmpty() ? 0 : 1);
    // The first argument of the signal is the field's name, so the single change has to be the one
    // to EADD.
    if (!chosen.isEmpty())
        QCOMPARE(changed.first().first().toString(), u"EADD"_s);
    QCOMPARE(p.main.sheet().kombinationsnummer(), 3);
    QCOMPARE(p.main.sheet().text(u"ELK1_12_1"_s), u"11"_s);
}

// Beside the path on the screen, after it in the keyboard order.
void TestTFAnwendung::fileChooserFollowsThePath()
{
    Program p;
    QApplication::setActiveWindow(&p.main);
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    p.widget(u"EADD"_s)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"choosePath"_s);
    // Enter on it presses neither "Auswählen" nor the chooser.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // A number of 0 means that no combination was applied, which is what a press of "Auswählen"
    // would have done.
    QCOMPARE(p.main.sheet().kombinationsnummer(), 0);
    QVERIFY(p.chooserStartedAt.isEmpty());
}

// The record holds 30 characters of the path; the field keeps the whole path
// a file was loaded from, the long default path included.
void TestTFAnwendung::loadedPathLongerThanTheRecordStays_data()
{
    QTest::addColumn<bool>("defaultPath");
    QTest::newRow("typed path") << false;
    QTest::newRow("default path in a long home folder") << true;
}

// Saves a file under a path longer than the record can hold, changes a cell and loads the file
// back. The cell has to come from the file while the path stays as it was in the field.
void TestTFAnwendung::loadedPathLongerThanTheRecordStays()
{
    QFETCH(bool, defaultPath);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Long enough to take the path over 30 characters whatever the temporary folder is called.
    const QString home = dir.filePath(u"ein ziemlich langer Ordnername fuer das Zuhause"_s);
    QVERIFY(QDir().mkpath(home + u"/Documents"_s));
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Moved before the Program is constructed, because the default path is in the field from the
    // start. XDG_CONFIG_HOME goes along with HOME, so a file in the real configuration cannot name
    // another documents folder.
    if (defaultPath) {
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + u"/.config"_s));
    }
    Program p;
    // Restored right after the construction and before any check, so a failing check cannot leave
    // the changed environment to the tests that follow.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    // qgetenv gives an empty array for a variable that is not set; setting it to empty would not
    // be the same as leaving it unset, so it is removed again.
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");

    const QString path = defaultPath ? QDir::toNativeSeparators(home + u"/Documents/abi.dat"_s)
                                     : QDir::toNativeSeparators(home + u"/noten/abi.dat"_s);
    if (defaultPath) {
        QCOMPARE(p.edit(u"EADD"_s)->text(), path);
    } else {
        QVERIFY(QDir().mkpath(home + u"/noten"_s));
        p.type(u"EADD"_s, path);
    }
    // Guards the test itself: with a shorter path nothing would be cut and the last checks would
    // prove nothing.
    QVERIFY(path.size() > 30);
    p.choose(5);
    p.type(u"EGK2_12_2"_s, u"9"_s);
    p.click(u"BSpeichern"_s);
    QCOMPARE(p.dialogs.texts().last(), u"Datei gespeichert"_s);

    p.type(u"EGK2_12_2"_s, u"3"_s);
    p.windowDialogs.unsaved.enqueue(WindowDialogs::UnsavedAnswer::Discard);
    p.click(u"BLaden"_s);
    // 9 was saved and 3 typed afterwards, so the 9 shows that the file was really read and not
    // just that the path was left alone.
    QCOMPARE(p.edit(u"EGK2_12_2"_s)->text(), u"9"_s);
    QCOMPARE(p.edit(u"EADD"_s)->text(), path);
    QCOMPARE(p.main.sheet().text(u"EADD"_s), path);
}

// Goes through four exports, two successful, one refused and one failed, and checks that the last
// successful one is remembered. The item then opens that report, whatever the path field says by
// now.
void TestTFAnwendung::extrasOpensTheReportWrittenLast()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Program p;
    QMenu *extras = p.main.extrasMenu();
    QVERIFY(extras);
    QCOMPARE(extras->objectName(), u"MExtras"_s);
    QAction *open = p.action(u"openReport"_s);
    QVERIFY(extras->actions().contains(open));
    QVERIFY(!open->isEnabled());
    open->trigger(); // disabled: nothing happens
    QVERIFY(p.opened.isEmpty());

    // Runs a complete export through the name window. overwrite is the answer to the question
    // about an existing file; nullopt means that no question is expected, so none is scripted.
    const auto exportTo = [&](const QString &path, std::optional<bool> overwrite) {
        p.type(u"EADD"_s, path);
        p.dialogs.clear();
        if (overwrite)
            p.dialogs.answer(*overwrite);
        p.action(u"SpeichernalsHTML1"_s)->trigger();
        QTest::mouseClick(p.name.findChild<QPushButton *>(u"Bok"_s), Qt::LeftButton);
    };
    const QString first = dir.filePath(u"erste.html"_s);
    const QString second = dir.filePath(u"zweite.html"_s);
    exportTo(first, std::nullopt);
    QVERIFY(open->isEnabled());
    // The report is remembered with its path as soon as it has been written, and the item becomes
    // available with it.
    QCOMPARE(p.main.lastReport(), first);
    exportTo(second, std::nullopt);
    // A refused overwrite writes nothing: the last report stays the second.
    exportTo(first, false);
    // The refusal must not remove the older file either.
    QVERIFY(QFileInfo::exists(first));
    // A failed export neither.
    exportTo(dir.filePath(u"fehlt/dritte.html"_s), std::nullopt);
    QCOMPARE(p.dialogs.log().constFirst().kind, ScriptedDialogs::Kind::ErrorBox);
    QCOMPARE(p.main.lastReport(), second);

    p.type(u"EADD"_s, dir.filePath(u"anderswo.dat"_s)); // the field no longer matters
    p.dialogs.clear();
    open->trigger();
    // The path goes to the opener as a file address, which also takes care of blanks and other
    // special characters in it.
    QCOMPARE(p.opened, QList<QUrl>{QUrl::fromLocalFile(second)});
    QVERIFY(p.dialogs.log().isEmpty());
    QCOMPARE(p.visibleWindows(), QList<QWidget *>{&p.main});
}

void TestTFAnwendung::extrasOpensAWindowBesideTheMainWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("Was brauche ich noch?") << "openPlanner";
    QTest::newRow("Klasse auswerten…") << "openClassWindow";
}

// These windows do not take the main window's place as the other four do: both stay visible. A
// second trigger has to bring back the same window and not build another.
void TestTFAnwendung::extrasOpensAWindowBesideTheMainWindow()
{
    QFETCH(QString, item);
    Program p;
    // Looks the window up anew on each call and gives null as long as it has not been created, so
    // it serves for the check before the first opening as well.
    const auto opened = [&]() -> QWidget * {
        if (item == u"openPlanner")
            return p.main.findChild<PlannerWindow *>();
        return p.main.findChild<ClassWindow *>();
    };
    QVERIFY(!opened());
    p.action(item)->trigger();
    QWidget *window = opened();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // It is a child of the main window, which is how the search above finds it, and yet has to be
    // a window of its own and not a part drawn inside the main one.
    QVERIFY(window->isWindow());
    QVERIFY(p.main.isVisible()); // the main window stays
    // On a screen with room, right of the main window.
    QVERIFY(window->frameGeometry().left() > p.main.frameGeometry().right());
    // Opened again, the same window comes to the front.
    p.action(item)->trigger();
    QCOMPARE(opened(), window);
    QCOMPARE(p.main.findChildren<QWidget *>(window->objectName()).size(), 1);
    QVERIFY(p.dialogs.log().isEmpty());
}

void TestTFAnwendung::extrasReportsWhatCannotBeOpened_data()
{
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("shown");
    // %1 takes the path of the report in the platform's notation, which the test fills in at the
    // end.
    QTest::newRow("report removed meanwhile") << true << u"Der Bericht „%1“ ist nicht mehr vorhanden."_s;
    QTest::newRow("no program opens it") << false << u"Der Bericht „%1“ konnte nicht im Browser geöffnet werden."_s;
}

// Writes a report and then makes opening it fail in one of two ways. Each has its own text in one
// error box.
void TestTFAnwendung::extrasReportsWhatCannotBeOpened()
{
    QFETCH(bool, removed);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"bericht.html"_s);
    Program p;
    p.type(u"EADD"_s, path);
    p.action(u"SpeichernalsHTML1"_s)->trigger();
    QTest::mouseClick(p.name.findChild<QPushButton *>(u"Bok"_s), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(path));
    if (removed)
        QVERIFY(QFile::remove(path));
    // False in both rows. With the report removed the opener must not be called at all, which the
    // count of opened addresses below shows: 0 there, 1 for the report that still exists.
    p.openerSucceeds = false;
    p.dialogs.clear();
    p.action(u"openReport"_s)->trigger();
    QCOMPARE(p.opened.size(), removed ? 0 : 1);
    QCOMPARE(p.dialogs.log(),
        (QList<ScriptedDialogs::Entry>{
            {ScriptedDialogs::Kind::ErrorBox, shown.arg(QDir::toNativeSeparators(path)), u"Zensoria"_s}}));
}

// The overwrite question and the question whether the points are reset: their
// texts, caption and stop icon as ever, "Nein" the default and the Escape button.
void TestTFAnwendung::questionsAnswerNeinToEnterAndEscape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    const QString overwrite = u"Datei schon vorhanden. Soll sie überschrieben werden?"_s;
    const QString reset = u"Sie sind dabei eine neue Auswahl zu treffen, dabei werden die Daten zurückgesetzt. Sollen "
                          u"auch die Noten zurückgesetzt werden?"_s;
    QTest::newRow("overwrite, Enter") << overwrite << u"Überschreiben"_s << int(Qt::Key_Return);
    QTest::newRow("overwrite, Escape") << overwrite << u"Überschreiben"_s << int(Qt::Key_Escape);
    QTest::newRow("reset, Enter") << reset << u"Noten zurücksetzen"_s << int(Qt::Key_Return);
    QTest::newRow("reset, Escape") << reset << u"Noten zurücksetzen"_s << int(Qt::Key_Escape);
}

// Builds the box the real dialogs use, without waiting in it, and checks its texts and buttons.
// Then it presses the row's key and expects "Nein", the answer that changes nothing.
void TestTFAnwendung::questionsAnswerNeinToEnterAndEscape()
{
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(int, key);

    const std::unique_ptr<QMessageBox> box = MessageBoxDialogs::questionBox(text, caption);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->windowTitle(), caption);
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // The ampersand marks the letter for the keyboard and is part of the button's text.
    QCOMPARE(box->button(QMessageBox::Yes)->text(), u"&Ja"_s);
    QCOMPARE(box->button(QMessageBox::No)->text(), u"&Nein"_s);
    // Enter answers with the default button and Escape with the escape button; both are set to
    // "Nein", as a hasty key press must not overwrite a file or reset points.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    QCOMPARE(box->escapeButton(), box->button(QMessageBox::No));

    // Shown without a modal loop, the keys answer as they would in one.
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QTest::keyClick(box.get(), Qt::Key(key));
    // Both rows of a question expect the same button, so a key that closes the box without
    // choosing a button fails here.
    QCOMPARE(box->clickedButton(), box->button(QMessageBox::No));
    QVERIFY(!box->isVisible());
}

// A short message makes a narrow box: it is still wide enough for its caption
// in a bold title font beside a title bar's icon and buttons.
void TestTFAnwendung::messageBoxHasRoomForItsCaption()
{
    const std::unique_ptr<QMessageBox> box = MessageBoxDialogs::messageBox(u"Datei gespeichert"_s);
    QCOMPARE(box->windowTitle(), applicationTitle());
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // Approximates the title bar's font by the box's own font in bold, since a widget cannot ask
    // for the font the desktop draws captions with.
    QFont title = box->font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    // The room beside the caption is measured in line heights, so it grows with the font: at a
    // height of 20 pixels the box has to be 80 pixels wider than its caption.
    QVERIFY2(box->width() >= metrics.horizontalAdvance(box->windowTitle()) + 4 * metrics.height(),
        qPrintable(QString::number(box->width())));
}

// Supplies main() with an application object and runs the class above. The class is declared in a
// .cpp file, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestTFAnwendung)
#include "tst_tfanwendung.moc"
