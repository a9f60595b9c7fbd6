// SPDX-License-Identifier: GPL-3.0-or-later
// The main window keeps what is entered together with what belongs to it: a
// loaded file is saved back to itself, a result goes when the grades it came
// from change, and unsaved entries are asked about before the program ends
// and before "Laden" replaces them.

#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"
#include "ui/FiveWindows.h"
#include "ui/abipro2010/WindowDialogs.h"
#include "ui/mss840/AnsweringWindowDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QQueue>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using Unsaved = WindowDialogs::UnsavedAnswer;

namespace {

using testing::AnsweringWindowDialogs;

// Drives the main window and its companions the way a user would: widgets are looked up by object
// name, their page is brought forward, and keys, clicks and menu choices are sent to them.
// Questions and messages don't block, because ScriptedDialogs and AnsweringWindowDialogs answer
// from what a test set up beforehand and record what was asked or shown. A test therefore prepares
// its answers first, acts next, and reads the records last.
struct Program : testing::FiveWindows<ScriptedDialogs> {
    AnsweringWindowDialogs windowDialogs;
    QString pick; // the caption a popup menu answers with

    Program() : FiveWindows(std::nullopt)
    {
        main.setUnsavedChangesQuestion(&windowDialogs);
        otherWindows.setWindowDialogs(&windowDialogs);
        // Stands in for the interactive popup. The lambda reads pick when the menu opens, so pick
        // has to be set before the event that opens it. A caption that matches no action gives
        // nullptr, so a misspelt caption changes nothing in the sheet.
        main.setPopupChooser([this](QMenu &menu, const QPoint &) -> QAction * {
            for (QAction *a : menu.actions())
                if (a->text() == pick)
                    return a;
            return nullptr;
        });
        main.show();
    }

    template <class W = QWidget> W *widget(const QString &name) { return testing::child<W>(main, name); }
    QLineEdit *edit(const QString &name) { return widget<QLineEdit>(name); }
    void showPageOf(QWidget *w) { testing::showPageOf(main, w); }
    void type(const QString &field, const QString &keys) { testing::typeInto(main, edit(field), keys); }
    void click(const QString &button) { testing::clickOn(main, widget<QAbstractButton>(button)); }
    // The event goes straight to the field at a point 4 pixels inside it. sendEvent() returns only
    // after the event is handled and does not take ownership, so ev may live on the stack.
    void popup(const QString &field, const QString &caption)
    {
        QLineEdit *e = edit(field);
        showPageOf(e);
        pick = caption;
        QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(4, 4), e->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(e, &ev);
    }
    // A whole sheet of combination 8 with 11 points everywhere, both choices made.
    void fill()
    {
        // The combination is chosen before the grades are typed, since a new selection resets data
        // and would undo grades entered earlier.
        widget<QAction>(u"NautoAus"_s)->trigger();
        type(u"EKN"_s, u"8"_s);
        click(u"BNummer"_s);
        // cellName() turns a row and a semester number from 1 to 4 into the object name of the
        // cell's field.
        for (const char16_t *row : kRows)
            for (int s = 1; s <= 4; ++s)
                type(cellName(row, s), u"11"_s);
        for (const QString &exam : {u"EALK1"_s, u"EALK2"_s, u"EALK3"_s, u"EAGK4"_s})
            type(exam, u"11"_s);
        click(u"RBLK2"_s);
        click(u"RBGK1"_s);
    }
    void evaluate() { widget<QAction>(u"Errechnen1"_s)->trigger(); }
    // Names of the result labels that are showing, in the order of kResultIndicators, so two calls
    // can be compared directly as lists.
    QStringList shownResults()
    {
        QStringList out;
        for (const ResultIndicator &r : kResultIndicators) {
            const QString name = QString::fromUtf16(r.name);
            // isHidden() is true only for a label hidden itself. isVisible() would also be false
            // for a label on a notebook page that is not in front, and the list would then depend
            // on the current page.
            if (!widget<QLabel>(name)->isHidden())
                out.append(name);
        }
        return out;
    }
    // Evaluating sets some cells in bold. The count shows whether that marking is there after
    // evaluate() and gone once the result is withdrawn.
    int boldCells()
    {
        int n = 0;
        for (const char16_t *row : kRows)
            for (int s = 1; s <= 4; ++s)
                n += edit(cellName(row, s))->font().bold() ? 1 : 0;
        return n;
    }
};

// A file that can't be opened reads as empty, so a missing file and an empty one look alike here.
// Tests that need the difference check the size or QFileInfo::exists().
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test function builds its own Program, and those that write files also use their own
// temporary folder, so no row sees the entries or files of another.
class TestTFAnwendungEntries : public QObject {
    Q_OBJECT

private slots:
    void aLoadedCopyIsSavedToItself_data();
    void aLoadedCopyIsSavedToItself();
    void aResultGoesWithTheEntriesItCameFrom_data();
    void aResultGoesWithTheEntriesItCameFrom();
    void endingAsksAboutUnsavedEntries_data();
    void endingAsksAboutUnsavedEntries();
    void theWindowTellsWhatASaveOrLoadCameTo_data();
    void theWindowTellsWhatASaveOrLoadCameTo();
    void ladenAsksAboutUnsavedEntries_data();
    void ladenAsksAboutUnsavedEntries();
};

// anna.dat copied to ben.dat and loaded from there: Ben's grades go to
// ben.dat, and anna.dat keeps Anna's.
void TestTFAnwendungEntries::aLoadedCopyIsSavedToItself_data()
{
    // Holds an object name. Its first letter later decides whether it is clicked as a button or
    // triggered as an action.
    QTest::addColumn<QString>("load");
    QTest::newRow("button Laden") << u"BLaden"_s;
    QTest::newRow("menu Laden") << u"Laden1"_s;
}

void TestTFAnwendungEntries::aLoadedCopyIsSavedToItself()
{
    QFETCH(QString, load);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString anna = dir.filePath(u"anna.dat"_s), ben = dir.filePath(u"ben.dat"_s);

    Program p;
    p.fill();
    p.type(u"EADD"_s, anna);
    p.click(u"BSpeichern"_s);
    QCOMPARE(p.dialogs.texts().last(), u"Datei gespeichert"_s);
    // QFile::copy() refuses to replace an existing file. ben.dat is new in this folder, so a false
    // result means a real failure.
    QVERIFY(QFile::copy(anna, ben));
    const QByteArray annas = contentOf(anna);

    // No answer is queued for the unsaved question: the grades were just saved, and typing another
    // path does not count as a change.
    p.type(u"EADD"_s, ben);
    // "BLaden" begins with B and is clicked; "Laden1" does not and is triggered as a menu action.
    if (load.startsWith(u'B'))
        p.click(load);
    else
        p.widget<QAction>(load)->trigger();
    // Field and sheet must both still name ben.dat after loading. If the path went back to
    // anna.dat here, the save below would overwrite Anna's grades.
    QCOMPARE(p.edit(u"EADD"_s)->text(), ben);
    QCOMPARE(p.main.sheet().text(u"EADD"_s), ben);
    QVERIFY(!p.main.hasUnsavedEntries());

    p.type(u"EGK3_12_1"_s, u"4"_s);
    // The log is emptied so that the comparison below sees only the texts of the second save. Yes
    // is prepared because ben.dat already exists.
    p.dialogs.clear();
    p.dialogs.answer(true);
    p.click(u"BSpeichern"_s);
    QCOMPARE(p.dialogs.texts(),
        (QStringList{u"Datei schon vorhanden. Soll sie überschrieben werden?"_s, u"Datei gespeichert"_s}));
    QCOMPARE(contentOf(anna), annas);
    const QByteArray bens = contentOf(ben);
    // A saved file has a fixed size of 424 bytes, which is why other tests use 424 zero bytes as a
    // loadable file.
    QCOMPARE(bens.size(), 424);
    QVERIFY(bens != annas);
    // A cell's byte is its row's start plus 31 for 11/2, plus one for each semester after that.
    // EGK3 starts at 175 and 12/1 is one step on, giving byte 207. In the same way ELK1_11_2 is
    // byte 31 and ELK2_12_2 is 35 + 31 + 2 = 68.
    QCOMPARE(int(bens.at(175 + 31 + 1)), 4); // EGK3_12_1
}

// The operation hands back what it came to; the window tells the user and
// counts the entries as saved only when the file was written or loaded.
void TestTFAnwendungEntries::theWindowTellsWhatASaveOrLoadCameTo_data()
{
    using Kind = ScriptedDialogs::Kind;
    using Entries = QList<ScriptedDialogs::Entry>;
    QTest::addColumn<QString>("target"); // "new", "existing", "no folder", "short file"
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("answer");
    // The dialogs expected in the order they appear, compared entry by entry with the log.
    QTest::addColumn<Entries>("told");
    QTest::addColumn<bool>("saved");

    const ScriptedDialogs::Entry ask{
        Kind::Ask, u"Datei schon vorhanden. Soll sie überschrieben werden?"_s, u"Überschreiben"_s};
    const ScriptedDialogs::Entry written{Kind::Message, u"Datei gespeichert"_s, {}};
    // No file exists yet, so no question comes up and the prepared answer is not used.
    QTest::newRow("written") << u"new"_s << u"BSpeichern"_s << true << Entries{written} << true;
    QTest::newRow("replaced after Yes") << u"existing"_s << u"BSpeichern"_s << true << Entries{ask, written} << true;
    // Declining ends the save without any message, and the entries still count as unsaved.
    QTest::newRow("declined") << u"existing"_s << u"BSpeichern"_s << false << Entries{ask} << false;
    // "failure" is a marker, not the expected text. The test sees it and checks the beginning, a
    // middle part and the end of the report, since the rest depends on the path and the reason.
    QTest::newRow("failed") << u"no folder"_s << u"BSpeichern"_s << true
                            << Entries{{Kind::ErrorBox, u"failure"_s, u"Zensoria"_s}} << false;
    QTest::newRow("load refused") << u"short file"_s << u"BLaden"_s << true
                                  << Entries{{Kind::ErrorBox,
                                         u"Die Datei konnte nicht geladen werden! Bitte überprüfen Sie den Pfad"_s,
                                         u"Fehler bei Laden"_s}}
                                  << false;
}

void TestTFAnwendungEntries::theWindowTellsWhatASaveOrLoadCameTo()
{
    using Entries = QList<ScriptedDialogs::Entry>;
    QFETCH(QString, target);
    QFETCH(QString, button);
    QFETCH(bool, answer);
    QFETCH(Entries, told);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder "fehlt" is never created, so writing into it has to fail.
    const QString path = target == u"no folder" ? dir.filePath(u"fehlt/abi.dat"_s) : dir.filePath(u"abi.dat"_s);
    // 100 bytes are too few for a file of 424, so loading refuses them. For "new" and "no folder"
    // the bytes are not written at all.
    const QByteArray old = target == u"short file" ? QByteArray(100, 'x') : QByteArray(424, '\0');
    if (target == u"existing" || target == u"short file") {
        // f goes out of scope with this block and is closed by then, so the program later finds
        // the full content on disk.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }

    Program p;
    p.fill();
    p.type(u"EADD"_s, path);
    // Makes sure the final check measures the save or load: the entries are unsaved beforehand.
    QVERIFY(p.main.hasUnsavedEntries());
    p.dialogs.clear();
    p.dialogs.answer(answer);
    if (button == u"BLaden") // the unsaved entries may go: the file is loaded over them
        p.windowDialogs.unsaved.enqueue(Unsaved::Discard);
    p.click(button);

    // The sizes are compared first. QCOMPARE leaves the function on a difference, so the index
    // below stays within both lists.
    QCOMPARE(p.dialogs.log().size(), told.size());
    for (qsizetype i = 0; i < told.size(); ++i) {
        const ScriptedDialogs::Entry &e = p.dialogs.log().at(i);
        QCOMPARE(e.kind, told.at(i).kind);
        QCOMPARE(e.caption, told.at(i).caption);
        // The marker row is checked by its parts. Kind and caption have already been compared
        // exactly.
        if (told.at(i).text == u"failure") {
            // The standard error report: the reason, naming the file, with its full stop.
            QVERIFY2(e.text.startsWith(u"Die Datei „"_s) && e.text.contains(u"konnte nicht gespeichert werden"_s)
                    && e.text.endsWith(u'.'),
                qPrintable(e.text));
        } else {
            QCOMPARE(e.text, told.at(i).text);
        }
    }
    QCOMPARE(!p.main.hasUnsavedEntries(), saved);
    // A declined save or a refused load must leave the file as it was. "no folder" is left out
    // because it has no file: contentOf() would give an empty array, while old holds 424 bytes.
    if (!saved && target != u"no folder")
        QCOMPARE(contentOf(path), old);
}

void TestTFAnwendungEntries::aResultGoesWithTheEntriesItCameFrom_data()
{
    // A verb, an object name and, for "type" and "popup", a value, separated by single blanks. The
    // text is split at blanks, so a value can't contain one.
    QTest::addColumn<QString>("change");
    QTest::newRow("a Leistungskurs to 0") << u"type ELK1_12_1 0"_s;
    QTest::newRow("a Grundkurs") << u"type EGK4_13 3"_s;
    QTest::newRow("an examination") << u"type EALK3 2"_s;
    QTest::newRow("Noten zurücksetzen") << u"click Bnoten"_s;
    // fill() chose RBGK1 and RBLK2, so this row and the next really move the choice. Clicking the
    // button already chosen would change nothing.
    QTest::newRow("another oral subject") << u"click RBGK2"_s;
    QTest::newRow("another abgestuft course") << u"click RBLK1"_s;
    QTest::newRow("the BLL switch") << u"click CBBLL"_s;
    QTest::newRow("a Wahlkurs picked from its menu") << u"popup EWK1 Informatik"_s;
}

void TestTFAnwendungEntries::aResultGoesWithTheEntriesItCameFrom()
{
    QFETCH(QString, change);
    Program p;
    p.fill();
    QVERIFY(p.shownResults().isEmpty());
    p.evaluate();
    const QStringList shown = p.shownResults();
    // Without these checks the test could pass with nothing evaluated, as it later expects an
    // empty list and no bold cell.
    QVERIFY(shown.contains(u"Ldurchschnittp"_s));
    QVERIFY(shown.contains(u"Lbest"_s));
    QVERIFY(p.boldCells() > 0);

    // Nothing the result depends on: it stays.
    p.type(u"EADD"_s, u"anderswo.dat"_s);
    // The number is only typed. BNummer is not clicked, so combination 12 is never applied and the
    // result still fits the entries.
    p.type(u"EKN"_s, u"12"_s);
    p.showPageOf(p.edit(u"EALK1"_s));
    QCOMPARE(p.shownResults(), shown);

    const QStringList words = change.split(u' ');
    if (words[0] == u"type")
        p.type(words[1], words[2]);
    else if (words[0] == u"click")
        p.click(words[1]);
    else
        p.popup(words[1], words[2]);
    QCOMPARE(p.shownResults(), QStringList());
    QCOMPARE(p.boldCells(), 0);
    // Hiding the labels is not enough: the totals must read 0 again, so that no old number is left
    // behind in them.
    for (const QString &total : resultIndicators(ResultPart::Leistungskurse, IndicatorRole::Points)
            + resultIndicators(ResultPart::Durchschnitt, IndicatorRole::Points))
        QCOMPARE(p.widget<QLabel>(total)->text(), u"0"_s);
}

void TestTFAnwendungEntries::endingAsksAboutUnsavedEntries_data()
{
    // Steps separated by blanks and carried out in order. "file load grade" puts a file at the
    // path, loads it and then types a grade.
    QTest::addColumn<QString>("before"); // what is done before the end
    QTest::addColumn<bool>("byButton");  // "Beenden", else the window's close
    QTest::addColumn<int>("answer");     // -1: no question expected
    QTest::addColumn<bool>("overwrite"); // the answer to "Überschreiben"
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("saved"); // the file holds the entries at the end

    // Stored as int so that one column can hold both the answers and -1 for no question. The test
    // casts the value back before queueing it.
    const int save = int(Unsaved::Save), discard = int(Unsaved::Discard), cancel = int(Unsaved::Cancel);
    QTest::newRow("nothing entered") << u""_s << true << -1 << false << true << false;
    QTest::newRow("only the path typed") << u"path"_s << false << -1 << false << true << false;
    QTest::newRow("a grade, Abbrechen") << u"grade"_s << true << cancel << false << false << false;
    QTest::newRow("a grade, Verwerfen") << u"grade"_s << false << discard << false << true << false;
    QTest::newRow("a grade, Speichern") << u"grade"_s << true << save << false << true << true;
    QTest::newRow("a grade, Speichern over a file, Ja") << u"file grade"_s << false << save << true << true << true;
    // A No to overwriting means nothing was saved, so the window has to stay open rather than lose
    // the grade.
    QTest::newRow("a grade, Speichern over a file, Nein") << u"file grade"_s << true << save << false << false << false;
    QTest::newRow("saved, then nothing") << u"grade save"_s << false << -1 << false << true << true;
    // The grade is in abi.dat, which is the file checked at the end. The path typed afterwards is
    // not written to.
    QTest::newRow("saved, then another path") << u"grade save path"_s << true << -1 << false << true << true;
    // The file at the path was loaded but holds only zeros, so the grade 13 is not in it and saved
    // is false.
    QTest::newRow("loaded, then nothing") << u"file load"_s << true << -1 << false << true << false;
    QTest::newRow("loaded, then a grade") << u"file load grade"_s << false << discard << false << true << false;
    QTest::newRow("a new selection") << u"select"_s << true << discard << false << true << false;
}

void TestTFAnwendungEntries::endingAsksAboutUnsavedEntries()
{
    QFETCH(QString, before);
    QFETCH(bool, byButton);
    QFETCH(int, answer);
    QFETCH(bool, overwrite);
    QFETCH(bool, ends);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"abi.dat"_s);

    Program p;
    // Neither this action nor the path typed next counts as an entry: the row "nothing entered"
    // expects no question after both.
    p.widget<QAction>(u"NautoAus"_s)->trigger();
    p.type(u"EADD"_s, path);
    for (const QString &step : before.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"path") {
            p.type(u"EADD"_s, dir.filePath(u"anders.dat"_s));
        } else if (step == u"grade") {
            p.type(u"ELK2_12_2"_s, u"13"_s);
        } else if (step == u"select") {
            p.type(u"EKN"_s, u"4"_s);
            p.click(u"BNummer"_s);
        } else if (step == u"save") {
            p.click(u"BSpeichern"_s);
        } else if (step == u"load") {
            p.click(u"BLaden"_s);
        } else if (step == u"file") {
            // Another pupil's file at the path, the window's sheet loaded from it or not.
            QFile f(path);
            // f is closed at the end of this branch, so a "load" step that follows reads the
            // complete file.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(424, '\0'));
        }
    }
    // Looks for errors in the preparing steps. It has to come before the log is cleared below.
    for (const ScriptedDialogs::Entry &e : p.dialogs.log())
        QVERIFY2(e.kind != ScriptedDialogs::Kind::ErrorBox, qPrintable(e.text));
    // Queued only after the steps, so that a question raised too early can't use up the answer
    // meant for the end.
    if (answer >= 0)
        p.windowDialogs.unsaved.enqueue(Unsaved(answer));
    p.dialogs.clear();
    p.dialogs.answer(overwrite);

    QSignalSpy closed(&p.main, &TFAnwendung::closed);
    if (byButton)
        p.click(u"BEnd"_s);
    else
        p.main.close();

    // asked is not cleared after the steps, so a question raised by one of them would show up in
    // this count too.
    QCOMPARE(p.windowDialogs.asked.size(), answer >= 0 ? 1 : 0);
    if (answer >= 0)
        QCOMPARE(p.windowDialogs.asked.constFirst(),
            u"Die Eingaben wurden seit dem letzten Speichern geändert. Sollen sie gespeichert werden?"_s);
    QVERIFY(p.windowDialogs.unsaved.isEmpty());
    // A window that ends reports it exactly once, whether by the button or by its own close.
    QCOMPARE(closed.size(), ends ? 1 : 0);
    QCOMPARE(p.main.isVisible(), !ends);
    const QByteArray file = contentOf(path);
    // The size is tested first, so byte 68 is read only when the file has it. A missing file reads
    // as empty and counts as not saved.
    QCOMPARE(file.size() == 424 && file.at(35 + 31 + 2) == 13, saved); // ELK2_12_2
}

// carl.dat loaded, Leistungskurs 1 in 11/2 changed from 11 to 14, anna.dat
// typed into the path, "Laden": the question of the end comes first, and
// "Speichern" writes the 14 into carl.dat, where the entries came from, not
// into anna.dat. Entries that were never saved get a file chosen. The
// reset question, which would change nothing, is not asked.
void TestTFAnwendungEntries::ladenAsksAboutUnsavedEntries_data()
{
    QTest::addColumn<QString>("before"); // "loaded" (carl.dat) or "new" (never saved)
    QTest::addColumn<bool>("change");    // 14 typed in after that
    QTest::addColumn<int>("answer");     // -1: no question expected
    QTest::addColumn<QString>("chosen"); // the file chooser's answer (for "new")
    QTest::addColumn<bool>("overwrite"); // the answer to "Überschreiben"
    // Tells whether the load went through: 9 is the value in anna.dat, while 14 means the window
    // kept its entries.
    QTest::addColumn<QString>("after");  // ELK1_11_2 after "Laden"
    QTest::addColumn<QString>("saved");  // which file holds the 14 at the end, if any

    const int save = int(Unsaved::Save), discard = int(Unsaved::Discard), cancel = int(Unsaved::Cancel);
    QTest::newRow("unchanged") << u"loaded"_s << false << -1 << QString() << false << u"9"_s << QString();
    QTest::newRow("Abbrechen") << u"loaded"_s << true << cancel << QString() << false << u"14"_s << QString();
    QTest::newRow("Verwerfen") << u"loaded"_s << true << discard << QString() << false << u"9"_s << QString();
    QTest::newRow("Speichern") << u"loaded"_s << true << save << QString() << true << u"9"_s << u"carl.dat"_s;
    // carl.dat exists, so saving asks about overwriting. No stops the save, and with it the load,
    // and the 14 stays unsaved in the window.
    QTest::newRow("Speichern, not over carl.dat")
        << u"loaded"_s << true << save << QString() << false << u"14"_s << QString();
    // neu.dat does not exist yet, so there is no overwrite question and the false in that column
    // plays no part.
    QTest::newRow("never saved, Speichern")
        << u"new"_s << true << save << u"neu.dat"_s << false << u"9"_s << u"neu.dat"_s;
    QTest::newRow("never saved, no file chosen")
        << u"new"_s << true << save << QString() << false << u"14"_s << QString();
}

void TestTFAnwendungEntries::ladenAsksAboutUnsavedEntries()
{
    QFETCH(QString, before);
    QFETCH(bool, change);
    QFETCH(int, answer);
    QFETCH(QString, chosen);
    QFETCH(bool, overwrite);
    QFETCH(QString, after);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString carl = dir.filePath(u"carl.dat"_s), anna = dir.filePath(u"anna.dat"_s);

    Program p;
    p.fill(); // 11 everywhere: Carl
    p.type(u"EADD"_s, carl);
    p.click(u"BSpeichern"_s);
    // carl.dat already holds the sheet with 11. Only this cell differs in anna.dat, so its value
    // tells which file is loaded.
    p.type(u"ELK1_11_2"_s, u"9"_s); // Anna
    p.type(u"EADD"_s, anna);
    p.click(u"BSpeichern"_s);
    if (before == u"loaded") {
        p.type(u"EADD"_s, carl);
        p.click(u"BLaden"_s);
        QCOMPARE(p.edit(u"ELK1_11_2"_s)->text(), u"11"_s);
    }
    // Or Carl's entries in a window that never saved them.
    Program fresh;
    // Both programs exist in every row, and p has written the files in any case. w picks the
    // window under test: p with carl.dat loaded, or one that never saved.
    Program &w = before == u"loaded" ? p : fresh;
    if (before == u"new")
        w.fill();
    if (change)
        w.type(u"ELK1_11_2"_s, u"14"_s);
    // An empty result stands for a chooser closed without a choice. chosen and dir are captured by
    // reference, which works because they are declared before both programs and so outlive them.
    w.main.setFileChooser([&](QWidget *, const QString &) { return chosen.isEmpty() ? chosen : dir.filePath(chosen); });
    // Taken after the preparing saves and before the load under test, as the reference for what
    // must stay unchanged.
    const QByteArray carls = contentOf(carl), annas = contentOf(anna);
    // Typed after the change, so field and origin of the entries differ: a save that followed the
    // field would write into anna.dat.
    w.type(u"EADD"_s, anna);
    if (answer >= 0)
        w.windowDialogs.unsaved.enqueue(Unsaved(answer));
    w.dialogs.clear();
    w.dialogs.answer(overwrite);
    w.click(u"BLaden"_s);

    QCOMPARE(w.windowDialogs.asked.size(), answer >= 0 ? 1 : 0);
    QVERIFY(w.windowDialogs.unsaved.isEmpty());
    QCOMPARE(w.edit(u"ELK1_11_2"_s)->text(), after);
    // Whatever happened, the path is the one typed, and anna.dat stays Anna's.
    QCOMPARE(w.edit(u"EADD"_s)->text(), anna);
    QCOMPARE(contentOf(anna), annas);
    for (const ScriptedDialogs::Entry &e : w.dialogs.log())
        QVERIFY2(e.text
                != u"Sie sind dabei eine neue Auswahl zu treffen, dabei werden die Daten zurückgesetzt. "
                   u"Sollen auch die Noten zurückgesetzt werden?"_s,
            "the reset question is asked");
    if (saved == u"carl.dat")
        QCOMPARE(int(contentOf(carl).at(31)), 14); // ELK1_11_2
    else
        QCOMPARE(contentOf(carl), carls);
    // neu.dat must appear in the row that saves to it and in no other, so a file written by
    // mistake is noticed.
    QCOMPARE(QFileInfo::exists(dir.filePath(u"neu.dat"_s)), saved == u"neu.dat");
    if (saved == u"neu.dat")
        QCOMPARE(int(contentOf(dir.filePath(u"neu.dat"_s)).at(31)), 14);
    // Loaded or kept: what the sheet holds now is what its file holds, or unsaved.
    QCOMPARE(w.main.hasUnsavedEntries(), after == u"14"_s);
}

QTEST_MAIN(TestTFAnwendungEntries)
#include "tst_tfanwendung_entries.moc"
