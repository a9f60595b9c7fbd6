// SPDX-License-Identifier: GPL-3.0-or-later
// The window for today's rules, offscreen and real: a pupil typed in from the
// keyboard gives the core's figures, one cell changes the result and the
// marks, invalid input never reaches the document, the unsaved-changes
// question, save and reopen, HTML and a one-page PDF, the rules and the
// planner panel.

#include "abipro2010/DocumentFile.h"
#include "abipro2010/Evaluation.h"
#include "abipro2010/HtmlReport.h"
#include "base/qt/ScriptedDialogs.h"
#include "batch/DocumentFiles.h"
#include "planner/DocumentRuleSet.h"
#include "ui/abipro2010/CourseTableModel.h"
#include "ui/abipro2010/GesamtqualifikationEntry.h"
#include "ui/abipro2010/GesamtqualifikationWindow.h"
#include "ui/abipro2010/ReportPage.h"
#include "ui/abipro2010/WindowDialogs.h"
#include "ui/planner/PlannerPanel.h"

#include "PupilFixture.h"
#include "abipro2010/CoreText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QQueue>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::abipro2010;
using namespace zensoria::abipro2010::testing;
using zensoria::testing::pupilJson;

// Drives a real GesamtqualifikationWindow with key events and menu actions and compares what it
// holds and shows with evaluate() run on a Document built apart from the window. Dialog answers
// are queued in ScriptedWindowDialogs before the action that raises the dialog, and the questions
// asked are read back afterwards. init() gives each run of a test a new window and new dialog
// objects, and cleanup() empties the document before the window goes. Input files are written by
// write() into one temporary directory. The two metatype declarations let test data columns carry
// these enums.
Q_DECLARE_METATYPE(zensoria::abipro2010::Rules)
Q_DECLARE_METATYPE(zensoria::WindowDialogs::UnsavedAnswer)

namespace {

// Answers the window's dialogs from queues and records what was asked.
class ScriptedWindowDialogs : public WindowDialogs {
public:
    // Open and save dialogs draw on this one queue, in the order the dialogs appear. An empty
    // queue answers with a null string, the way a cancelled file dialog does.
    QQueue<QString> fileNames;
    // Has no default answer: a question that no test queued an answer for throws, so a window that
    // asks too often fails the test.
    QQueue<UnsavedAnswer> unsavedAnswers;
    // An empty queue means the rules dialog was cancelled, so a test that wants a cancel simply
    // queues nothing.
    QQueue<std::optional<Rules>> rulesAnswers;
    // An empty queue means "no"; a confirmation has to be queued for the action to go ahead.
    QQueue<bool> confirmAnswers;
    // Captions and question texts in the order of asking, whichever dialog they came from. Nothing
    // clears the list during a test, so a test looks at first() or last().
    QStringList asked;

    QString openFileName(QWidget *, const QString &caption, const QString &) override
    {
        asked.append(caption);
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString saveFileName(QWidget *, const QString &caption, const QString &, const QString &) override
    {
        asked.append(caption);
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    UnsavedAnswer unsavedChanges(QWidget *, const QString &text) override
    {
        // Recorded before the check below, so the text is in the list even when the question was
        // unexpected and throws.
        asked.append(text);
        if (unsavedAnswers.isEmpty())
            throw std::logic_error("unexpected unsaved-changes question");
        return unsavedAnswers.dequeue();
    }
    std::optional<Rules> chooseRules(QWidget *, const QString &text) override
    {
        asked.append(text);
        return rulesAnswers.isEmpty() ? std::nullopt : rulesAnswers.dequeue();
    }
    bool confirm(QWidget *, const QString &, const QString &text) override
    {
        asked.append(text);
        // The emptiness test comes first because dequeue() needs a queue that holds something.
        return !confirmAnswers.isEmpty() && confirmAnswers.dequeue();
    }
    // Where "Drucken…" prints (as a PDF file); empty: the print dialog is cancelled.
    QString printTo;
    bool print(QWidget *, QPrinter &printer) override
    {
        asked.append(u"Drucken"_s);
        if (printTo.isEmpty())
            return false;
        // Redirects the window's own printer object and reports acceptance, so whatever the window
        // then paints lands in a PDF file that pdfPages() can count.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return true;
    }
};

// The reference document, loaded straight from the fixture text and not through the window. The
// "format" string alone selects the rules, so both variants hold the same entries. A fixture that
// does not load ends the program through qFatal, since QVERIFY cannot return from a function with
// a result.
Document pupil(Rules rules = Rules::Bis2026)
{
    const LoadResult r = loadDocument(pupilJson(rules == Rules::Bis2026 ? "zensoria-mss2014" : "zensoria-mss2027"));
    if (!r.valid())
        qFatal("fixture does not load: %s", qPrintable(qt(r.errors).join(u" "_s)));
    return *r.document;
}

// The first letters that pick the kind in its combo box.
QString kindKeys(Kind kind)
{
    // The combo box picks by the letters typed in quick succession, so a prefix must be long
    // enough to be unique: Ne against Na, Sp against So. The switch has no default, which lets the
    // compiler warn about a new Kind; Sonstiges breaks out to the return at the end.
    switch (kind) {
    case Kind::Deutsch:
        return u"D"_s;
    case Kind::Mathematik:
        return u"M"_s;
    case Kind::Fremdsprache:
        return u"F"_s;
    case Kind::FremdspracheNeu:
        return u"Ne"_s;
    case Kind::Naturwissenschaft:
        return u"Na"_s;
    case Kind::Gesellschaftswissenschaft:
        return u"G"_s;
    case Kind::ReligionEthik:
        return u"R"_s;
    case Kind::Kunst:
        return u"K"_s;
    case Kind::Sport:
        return u"Sp"_s;
    case Kind::Informatik:
        return u"I"_s;
    case Kind::Sonstiges:
        break;
    }
    return u"So"_s;
}

// The pages of a PDF file: its "/Type /Page" objects, and pdfinfo's count
// where poppler-utils is installed; -1 when the file is no PDF.
int pdfPages(const QString &path)
{
    // Works on the raw bytes, so it relies on the page objects standing uncompressed in the file.
    // A one-page file with one page tree has "/Type /Page" twice in its bytes and "/Type /Pages"
    // once: 2 - 1 = 1.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    if (!bytes.startsWith("%PDF-"))
        return -1;
    // "/Type /Page" also begins "/Type /Pages": count the pages alone.
    const int pages = int(bytes.count("/Type /Page")) - int(bytes.count("/Type /Pages"));
    // The second count is optional, but where the tool exists it must agree. A failed run,
    // unreadable output or a different number gives -1, which no caller accepts as a page count.
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    if (!pdfinfo.isEmpty()) {
        QProcess info;
        info.start(pdfinfo, {path});
        if (!info.waitForFinished() || info.exitCode() != 0)
            return -1;
        const QRegularExpressionMatch m =
            QRegularExpression(u"\\nPages:\\s+(\\d+)\\n"_s).match(QString::fromUtf8(info.readAllStandardOutput()));
        if (!m.hasMatch() || m.captured(1).toInt() != pages)
            return -1;
    }
    return pages;
}

// The text of a PDF file as pdftotext reads it; nothing without poppler-utils.
std::optional<QString> pdfText(const QString &path)
{
    // Two kinds of nothing: nullopt means the tool is not installed, and callers skip their text
    // checks; an empty string means the tool failed on the file, and the callers' contains()
    // checks then fail.
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        return std::nullopt;
    QProcess text;
    // "-layout" keeps words of one printed row on one line of text, which the row and line checks
    // need; the final "-" sends the text to standard output.
    text.start(pdftotext, {u"-layout"_s, path, u"-"_s});
    if (!text.waitForFinished() || text.exitCode() != 0)
        return QString();
    return QString::fromUtf8(text.readAllStandardOutput());
}

// No points give an empty text, and typing an empty text sends no key, so the cell stays as the
// new row left it.
QString pointsText(std::optional<int> p)
{
    return p ? QString::number(*p) : QString();
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot named with _data supplies
// the rows for the slot of the same name. init() and cleanup() run around each row, not just
// around each slot. The helpers further down are plain private functions, so they are not run as
// tests.
class TestGesamtqualifikationWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuItemsAndShortcuts_data();
    void menuItemsAndShortcuts();
    void keyboardEntryGivesTheCoresFigures_data();
    void keyboardEntryGivesTheCoresFigures();
    void oneCellUpdatesTheResultAndTheMarks();
    void everyFailedConditionIsShownInWords_data();
    void everyFailedConditionIsShownInWords();
    void invalidInputIsRefusedWithTheReason_data();
    void invalidInputIsRefusedWithTheReason();
    void reasonsNameTheSubjectAndTheField_data();
    void reasonsNameTheSubjectAndTheField();
    void repeatedOrEmptyNameIsRefused();
    void subjectsAreAddedRemovedAndReordered();
    void openingOverChangesAsks_data();
    void openingOverChangesAsks();
    void unsavedChangesQuestion_data();
    void unsavedChangesQuestion();
    void saveAndReopenGivesTheSameModel();
    void openingPutsTheFocusOnTheFirstCell();
    void aNameWithoutExtensionGetsOne_data();
    void aNameWithoutExtensionGetsOne();
    void fileThatCannotBeReadIsReportedAndKeepsTheWindow();
    void htmlAndOnePagePdf();
    void printablePageBreaksAndSizesAsABrowser_data();
    void printablePageBreaksAndSizesAsABrowser();
    void reportTooLongForOnePageLosesNothing();
    void newDocumentAsksForTheRulesAndChangingThemKeepsTheEntries();
    void plannerPanelFollowsTheDocument();
    void entryRecognisesOnlyDocumentsOfTodaysRules();

private:
    // Keys to whatever has the keyboard focus, as a user's typing goes.
    void type(const QString &text)
    {
        // The first key may open an editor: each key goes to the focus of its moment.
        for (QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The target is looked up at the moment of the key, so a shortcut or Tab goes wherever the
        // previous key left the focus. There must be a focus widget, which init() arranges by
        // waiting for the active window.
        QTest::keyClick(QApplication::focusWidget(), k, mods);
        // The item delegate commits on Return through a queued call.
        QCoreApplication::processEvents();
    }
    // The name must be the object name of an existing label, as the pointer is used unchecked. The
    // same holds for the action in trigger().
    QString label(const QString &name) const { return m_window->findChild<QLabel *>(name)->text(); }
    void trigger(const QString &action) { m_window->findChild<QAction *>(action)->trigger(); }
    void typeSubject(const Subject &s);
    void compareWithCore(const Document &expected);
    QString write(const QByteArray &bytes, const QString &name);
    void editCell(int row, int column, const QString &text);

    // Lives as long as the test object, so files of one test are still there in the next. write()
    // truncates, so a name used again, such as lea.json, starts from fresh content.
    QTemporaryDir m_dir;
    // Both dialog objects are passed by reference to the window's constructor. They are declared
    // before the window so that even without cleanup() the window is destroyed first.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<ScriptedWindowDialogs> m_windowDialogs;
    std::unique_ptr<GesamtqualifikationWindow> m_window;
};

void TestGesamtqualifikationWindow::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_windowDialogs = std::make_unique<ScriptedWindowDialogs>();
    m_window = std::make_unique<GesamtqualifikationWindow>(*m_dialogs, *m_windowDialogs);
    // Key events reach a focus widget only in an active window. Without the wait below,
    // QApplication::focusWidget() could still be null when the first test types.
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Calls newDocument() with the rules given, which replaces the document without a dialog. This
// leaves no change to ask about, and ScriptedWindowDialogs would throw if a question came with no
// answer queued.
void TestGesamtqualifikationWindow::cleanup()
{
    // Whatever a test left unsaved goes without a question.
    m_window->newDocument(Rules::Bis2026);
    // Window first, then the dialog objects it was built with; the other order would leave it with
    // dangling references while it is being destroyed.
    m_window.reset();
    m_windowDialogs.reset();
    m_dialogs.reset();
}

QString TestGesamtqualifikationWindow::write(const QByteArray &bytes, const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    // A short write counts as a failure too. The file is closed when f leaves the function, so the
    // bytes are out of its buffer before a caller opens the returned path.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture");
    return path;
}

// Edits a cell the way a user does: the first key opens the cell's editor, Return ends the entry,
// and key() runs the queued commit. The document therefore already has its new state when this
// returns, and callers can compare at once. Row is the subject's index in the document.
void TestGesamtqualifikationWindow::editCell(int row, int column, const QString &text)
{
    QTableView &table = m_window->table();
    table.setFocus();
    table.setCurrentIndex(m_window->model().index(row, column));
    type(text);
    key(Qt::Key_Return);
}

void TestGesamtqualifikationWindow::typeSubject(const Subject &s)
{
    // Insert adds a row and opens its name; Tab in an editor takes the entry
    // and opens the next cell, the arrow keys move between cells, a key
    // starts the editor of a cell, Space ticks a box, Return ends the row.
    key(Qt::Key_Insert);
    // If Insert did not open the name editor, the letters that follow would go to the table
    // itself, so the walk through the row stops here.
    QLineEdit *nameEditor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(nameEditor);
    QVERIFY2(nameEditor->selectedText() == nameEditor->text(), "the new name is selected, typing replaces it");
    type(qt(s.name));
    key(Qt::Key_Tab);
    // Tab has just opened the kind's combo box, so these letters select an entry in it. The
    // following Tab takes the choice and goes on to the Leistungsfach box.
    type(kindKeys(s.kind));
    key(Qt::Key_Tab);
    // Space toggles, so it is pressed only for a ticked box; this counts on a new row starting
    // with both boxes unticked. The arrow key moves on in either case.
    if (s.leistungsfach)
        key(Qt::Key_Space);
    key(Qt::Key_Right);
    if (s.freiwillig)
        key(Qt::Key_Space);
    key(Qt::Key_Right);
    // Tab is sent after an empty course as well, so one round always advances one column. Englisch
    // with 8, 6, 10, 10 fills the columns from Semester11_2 to Semester13 in that order.
    for (int h = 0; h < kSemesterCount; ++h) {
        type(pointsText(s.semesters[size_t(h)]));
        key(Qt::Key_Tab);
    }
    // A subject without an examination and one with an empty field both type nothing here, but the
    // key that moves on is still sent, so the oral result cannot slip into the written column.
    type(pointsText(s.examination ? s.examination->written : std::nullopt));
    key(Qt::Key_Tab);
    type(pointsText(s.examination ? s.examination->oral : std::nullopt));
    key(Qt::Key_Return);
}

void TestGesamtqualifikationWindow::compareWithCore(const Document &expected)
{
    const Result r = evaluate(expected);
    QVERIFY(r.errors.empty());
    QVERIFY(r.blockOne.selection);
    // Logs the window's document as JSON before the comparison below can leave the function, so a
    // failed typing test shows which entry went wrong.
    if (m_window->document() != expected)
        qWarning().noquote() << "the window holds" << json(m_window->document());
    QCOMPARE(m_window->document(), expected);
    QCOMPARE(label(u"resultP"_s), QString::number(r.blockOne.selection->p));
    // The label goes on after the figure, so only its beginning is compared. The added space ends
    // the number: without it an expected 36 would also match a label that begins with 365.
    QVERIFY(label(u"resultEI"_s).startsWith(QString::number(r.blockOne.selection->ei) + u" "_s));
    QVERIFY(label(u"resultCourses"_s).startsWith(QString::number(r.blockOne.selection->courses)));
    QVERIFY(label(u"resultUnder"_s).startsWith(QString::number(r.blockOne.selection->underCourses) + u" "_s));
    QCOMPARE(label(u"resultEII"_s), QString::number(r.blockTwo.eii));
    QCOMPARE(label(u"resultTotal"_s), QString::number(*r.total));
    // Without a grade the label shows two hyphens, so the missing value is compared like any other
    // text.
    QCOMPARE(label(u"resultGrade"_s), qt(r.note.value_or("--")));
    QCOMPARE(label(u"resultPassed"_s), r.passed ? u"ja"_s : u"nein"_s);
    // Every course's mark is the core's choice: bold with a tick, or plain.
    const CourseTableModel &model = m_window->model();
    for (int row = 0; row < model.rowCount(); ++row)
        for (int h = 0; h < kSemesterCount; ++h) {
            // The four half-year columns lie side by side, so Semester11_2 + h is the column for
            // index h of the semesters array: h = 1 is 12/1 and h = 3 is 13.
            const QModelIndex cell = model.index(row, CourseTableModel::Semester11_2 + h);
            // The selection lists its subjects in document order, which is also the row order, so
            // one index serves both. at() throws if the selection had fewer subjects than the
            // table has rows.
            const bool in = r.blockOne.selection->subjects.at(row).broughtIn[size_t(h)];
            QCOMPARE(cell.data(CourseTableModel::BroughtInRole).toBool(), in);
            QCOMPARE(cell.data(Qt::FontRole).value<QFont>().bold(), in);
            QCOMPARE(cell.data().toString().endsWith(u"✓"_s), in);
        }
}

void TestGesamtqualifikationWindow::menuItemsAndShortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("shown"); // as the menu writes the keys, in German; empty: not checked
    // Rows with a standard key compare against what the running platform binds to it, so they hold
    // on different desktops. Rows that spell out the keys demand exactly that combination.
    QTest::newRow("Neu") << u"actionNew"_s << u"&Neu…"_s << QKeySequence(QKeySequence::New) << QString();
    QTest::newRow("Öffnen") << u"actionOpen"_s << u"Ö&ffnen…"_s << QKeySequence(QKeySequence::Open) << u"Strg+O"_s;
    QTest::newRow("Speichern") << u"actionSave"_s << u"&Speichern"_s << QKeySequence(QKeySequence::Save) << u"Strg+S"_s;
    // On every desktop, also one without a key of its own for "save as".
    QTest::newRow("Speichern unter") << u"actionSaveAs"_s << u"Speichern &unter…"_s
                                     << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << u"Strg+Umschalt+S"_s;
    // An empty key sequence is an expectation as well: this item must have no shortcut.
    QTest::newRow("HTML") << u"actionSaveHtml"_s << u"Speichern als &HTML"_s << QKeySequence() << QString();
    QTest::newRow("PDF") << u"actionSavePdf"_s << u"Als &PDF speichern…"_s << QKeySequence() << QString();
    QTest::newRow("Drucken") << u"actionPrint"_s << u"&Drucken…"_s << QKeySequence(QKeySequence::Print) << QString();
    QTest::newRow("Regeln") << u"actionChangeRules"_s << u"&Regeln wechseln…"_s << QKeySequence() << QString();
    QTest::newRow("Schließen") << u"actionClose"_s << u"S&chließen"_s << QKeySequence(QKeySequence::Quit) << QString();
    QTest::newRow("Fach hinzufügen") << u"actionAddSubject"_s << u"Fach &hinzufügen"_s << QKeySequence(Qt::Key_Insert)
                                     << u"Einfg"_s;
    QTest::newRow("Fach entfernen") << u"actionRemoveSubject"_s << u"Fach &entfernen"_s
                                    << QKeySequence(Qt::CTRL | Qt::Key_Delete) << u"Strg+Entf"_s;
}

void TestGesamtqualifikationWindow::menuItemsAndShortcuts()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, shown);
    auto *a = m_window->findChild<QAction *>(action);
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut(), keys);
    // The native text is translated, so the German key names appear only when the program's
    // translation for them is in force.
    if (!shown.isEmpty())
        QCOMPARE(a->shortcut().toString(QKeySequence::NativeText), shown);
    // Every item sits in one of the window's own menus.
    bool inMenu = false;
    // Looks at the direct entries of each top-level menu, not into submenus, and expects every
    // item of the menu bar to have a menu.
    for (QAction *menu : m_window->menuBar()->actions())
        inMenu = inMenu || menu->menu()->actions().contains(a);
    QVERIFY(inMenu);
}

void TestGesamtqualifikationWindow::keyboardEntryGivesTheCoresFigures_data()
{
    QTest::addColumn<Rules>("rules");
    QTest::newRow("Abitur bis 2026") << Rules::Bis2026;
    QTest::newRow("Abitur ab 2027") << Rules::Ab2027;
}

void TestGesamtqualifikationWindow::keyboardEntryGivesTheCoresFigures()
{
    QFETCH(Rules, rules);
    // Built from the fixture file and never shown to the window; the document typed in below has
    // to become equal to it.
    const Document expected = pupil(rules);

    // Queued before the shortcut, because the question is asked while the key event is still being
    // handled. The window is new and unchanged, so no answer about unsaved changes is needed.
    m_windowDialogs->rulesAnswers.enqueue(rules);
    m_window->table().setFocus();
    key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(m_window->document().rules, rules);

    // The subjects come before the Facharbeit because that names one of them: Deutsch, with 13
    // points.
    for (const Subject &s : expected.subjects)
        typeSubject(s);

    m_window->findChild<QLineEdit *>(u"pupilName"_s)->setFocus();
    type(qt(expected.name));
    m_window->findChild<QComboBox *>(u"facharbeitFach"_s)->setFocus();
    type(qt(expected.facharbeit->fach));
    key(Qt::Key_Tab);
    // No Return follows, so the points field has to hand its value to the document while it is
    // being typed; the comparison below reads the document directly.
    type(QString::number(expected.facharbeit->punkte));

    // Any message box during the typing would have left an entry in this log; its texts are
    // printed if there is one.
    QVERIFY2(m_dialogs->log().isEmpty(), qPrintable(m_dialogs->texts().join(u"\n"_s)));
    compareWithCore(expected);
    // Fixed figures for one set of rules: compareWithCore() only shows that window and core agree,
    // while these would also notice if both changed together.
    if (rules == Rules::Ab2027) {
        // The figures of the worked example of the amended Block I.
        QCOMPARE(label(u"resultP"_s), u"402"_s);
        QCOMPARE(label(u"resultTotal"_s), u"518"_s);
        QCOMPARE(label(u"resultGrade"_s), u"2,7"_s);
    }
    QVERIFY(m_window->isWindowModified());
}

void TestGesamtqualifikationWindow::oneCellUpdatesTheResultAndTheMarks()
{
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    compareWithCore(pupil());
    // Kept so that the test can show that the edit really moves P, not merely that the new label
    // agrees with the core.
    const QString before = label(u"resultP"_s);

    // Informatik 12/1: 6 -> 15 brings the course in and raises P.
    const int informatik = 8;
    QCOMPARE(qt(m_window->document().subjects.at(informatik).name), u"Informatik"_s);
    editCell(informatik, CourseTableModel::Semester12_1, u"15"_s);

    // The same edit made by hand on a separate copy: index 1 of the semesters is 12/1. The window
    // must end with this document and its result.
    Document changed = pupil();
    changed.subjects[informatik].semesters[1] = 15;
    compareWithCore(changed);
    QVERIFY(label(u"resultP"_s) != before);
    const QModelIndex cell = m_window->model().index(informatik, CourseTableModel::Semester12_1);
    QVERIFY(cell.data(CourseTableModel::BroughtInRole).toBool());
    QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(u"eingebracht"_s));
    // The side panel explains the current subject.
    QVERIFY(label(u"subjectReasons"_s).contains(u"Informatik"_s));
    QVERIFY(m_window->isWindowModified());
    // windowTitle() returns the text as set, with Qt's placeholder [*] still in it; the asterisk
    // itself appears only on screen while the window is modified.
    QVERIFY(m_window->windowTitle().startsWith(u"lea.json[*]"_s));
}

void TestGesamtqualifikationWindow::everyFailedConditionIsShownInWords_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("expected");
    // A compulsory course with 0 points: Block I fails, and with it the admission.
    QTest::newRow("Leistungsfach 0 Punkte") << 1 << int(CourseTableModel::Semester12_1) << u"0"_s << u"0 Punkten"_s;
    // Block II: 0 in two written examinations leaves too few sufficient components.
    QTest::newRow("Prüfung 0 Punkte") << 0 << int(CourseTableModel::Written) << u"0"_s << u"Block II"_s;
}

void TestGesamtqualifikationWindow::everyFailedConditionIsShownInWords()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, points);
    QFETCH(QString, expected);
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    editCell(row, column, points);
    // One written 0 is not enough for this case, so Deutsch gets it too. The written results are
    // then 0, 0 and 3, and Geschichte and Biologie keep their oral 8 and 7. The half-year case is
    // complete after its single cell.
    if (column == CourseTableModel::Written)
        editCell(1, CourseTableModel::Written, points);

    // Evaluates the window's own document, because this test is about how the reasons are shown;
    // whether an edit arrives correctly is compared in oneCellUpdatesTheResultAndTheMarks().
    const Result r = evaluate(m_window->document());
    QVERIFY(r.errors.empty());
    QVERIFY(!r.passed);
    QVERIFY(!r.reasons.empty());
    QCOMPARE(label(u"resultPassed"_s), u"nein"_s);
    QCOMPARE(label(u"resultGrade"_s), u"--"_s);
    const QString shown = label(u"reasons"_s);
    QVERIFY(shown.contains(expected));
    // The label holds rich text, so each reason is escaped the same way before searching; a reason
    // with a character such as & would not be found in its plain form.
    for (const std::string &reason : r.reasons)
        QVERIFY2(shown.contains(qt(reason).toHtmlEscaped()), reason.c_str());
}

void TestGesamtqualifikationWindow::invalidInputIsRefusedWithTheReason_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leave"); // the key that ends the entry
    QTest::addColumn<QString>("hint");
    const QString noPoints = u"ist keine Punktzahl: erlaubt sind ganze Zahlen von 0 bis 15"_s;
    // Return and Tab leave an editor by different ways, so the same value is tried with both.
    QTest::newRow("16, Enter") << u"16"_s << int(Qt::Key_Return) << u"16 liegt nicht zwischen 0 und 15"_s;
    QTest::newRow("16, Tab") << u"16"_s << int(Qt::Key_Tab) << u"16 liegt nicht zwischen 0 und 15"_s;
    QTest::newRow("a letter") << u"x"_s << int(Qt::Key_Return) << u"„x“ "_s + noPoints;
    QTest::newRow("minus") << u"-1"_s << int(Qt::Key_Return) << u"-1 liegt nicht zwischen 0 und 15"_s;
    QTest::newRow("three digits") << u"100"_s << int(Qt::Key_Tab) << u"100 liegt nicht zwischen 0 und 15"_s;
    QTest::newRow("a decimal") << u"7,5"_s << int(Qt::Key_Return)
                               << u"„7,5“ ist keine Punktzahl: Punkte sind ganze Zahlen von 0 bis 15, ohne Komma"_s;
    // With Escape the user gives up the entry, so the hint is demanded while typing but the "Nicht
    // übernommen" message afterwards is not.
    QTest::newRow("Escape") << u"16"_s << int(Qt::Key_Escape) << u"16 liegt nicht zwischen 0 und 15"_s;
}

// The old value stays, and the status bar says why, naming the cell.
void TestGesamtqualifikationWindow::invalidInputIsRefusedWithTheReason()
{
    QFETCH(QString, typed);
    QFETCH(int, leave);
    QFETCH(QString, hint);
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    const Document before = m_window->document();
    const QString subject = QString::fromStdString(before.subjects.at(0).name);
    // Index 3 of the semesters; Englisch has 10 there in the fixture, and that 10 must survive
    // each refused entry.
    const QModelIndex cell = m_window->model().index(0, CourseTableModel::Semester13);
    const QString shownBefore = cell.data().toString();

    QTableView &table = m_window->table();
    table.setFocus();
    table.setCurrentIndex(cell);
    // F2 opens the editor with the old value in it, hence the selectAll() below: otherwise the
    // typed text would be added to the 10 instead of replacing it.
    key(Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    type(typed);
    QCOMPARE(editor->text(), typed); // every key shows, nothing is swallowed
    // Checked before the editor is left: the reason has to appear during typing, with subject and
    // half-year in front, as in "Englisch, 13: 16 liegt nicht zwischen 0 und 15".
    QVERIFY2(label(u"inputHint"_s).contains(subject + u", 13: "_s + hint), qPrintable(label(u"inputHint"_s)));
    key(Qt::Key(leave));
    QCOMPARE(m_window->document(), before);
    QCOMPARE(cell.data().toString(), shownBefore);
    if (leave != Qt::Key_Escape)
        QVERIFY2(label(u"inputHint"_s).contains(u"Nicht übernommen: "_s + subject + u", 13: "_s + hint),
            qPrintable(label(u"inputHint"_s)));

    // A value that is one is taken; Entf empties a points cell: "nicht belegt".
    table.setFocus();
    table.setCurrentIndex(cell);
    key(Qt::Key_F2);
    if (auto *again = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        again->selectAll();
    // A leading space and a leading zero are accepted: " 07" is stored as 7, and the hint left by
    // the refused entry disappears.
    type(u" 07"_s);
    key(Qt::Key_Return);
    QCOMPARE(m_window->document().subjects.at(0).semesters[3], 7);
    QVERIFY(label(u"inputHint"_s).isEmpty());
    table.setFocus();
    // Return has closed the editor and left the same cell current, so this key reaches the table
    // and clears the whole cell, not a character.
    key(Qt::Key_Delete);
    QCOMPARE(m_window->document().subjects.at(0).semesters[3], std::nullopt);
    QCOMPARE(m_window->model().index(0, CourseTableModel::Semester13).data(Qt::AccessibleTextRole).toString(),
        u"nicht belegt"_s);

    // The points of the Facharbeit below the table: the same refusal.
    auto *facharbeit = m_window->findChild<QLineEdit *>(u"facharbeitPunkte"_s);
    QVERIFY(facharbeit);
    // Taken after the cell was emptied, so the comparison further down shows only what the
    // Facharbeit field did.
    const Document withCell = m_window->document();
    const QString facharbeitBefore = facharbeit->text();
    facharbeit->setFocus();
    facharbeit->selectAll();
    type(typed);
    // This field is always left with Return; the key from the test data applies to the table cell
    // alone. The field must go back to its old text by itself.
    key(Qt::Key_Return);
    QCOMPARE(m_window->document(), withCell);
    QCOMPARE(facharbeit->text(), facharbeitBefore);
    QVERIFY2(label(u"inputHint"_s).contains(u"Facharbeit: "_s + hint), qPrintable(label(u"inputHint"_s)));
}

void TestGesamtqualifikationWindow::reasonsNameTheSubjectAndTheField_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a Leistungsfach without 12/1")
        << 1 << int(CourseTableModel::Semester12_1)
        << u"Deutsch: ein Leistungsfach muss in allen vier Halbjahren belegt sein (§ 10 Abs. 2 Nr. 2 AbiPrO)"_s;
    QTest::newRow("a Leistungsfach without its written examination")
        << 0 << int(CourseTableModel::Written)
        << u"Englisch, schriftliche Prüfung: ein Leistungsfach wird schriftlich geprüft; das Ergebnis fehlt"_s;
    // Biologie is the only Grundfach with an oral examination in the fixture, so clearing that one
    // cell brings the count from 1 to 0.
    QTest::newRow("no oral examination subject")
        << 3 << int(CourseTableModel::Oral)
        << u"Fächer: 1 oder 2 mündliche Prüfungsfächer (Grundfächer mit mündlicher Prüfung) erwartet, angegeben sind 0"_s;
}

// "Noch nicht auswertbar" speaks of subjects and fields, never of the keys of the file.
void TestGesamtqualifikationWindow::reasonsNameTheSubjectAndTheField()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, reason);
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    // Goes straight to the model, without keys, since only the resulting message matters. An empty
    // string clears a points cell and must be accepted even though the document can then no longer
    // be evaluated.
    QVERIFY(m_window->model().setData(m_window->model().index(row, column), QString()));
    const QString shown = label(u"reasons"_s);
    QVERIFY2(shown.contains(u"Noch nicht auswertbar"_s), qPrintable(shown));
    QVERIFY2(shown.contains(reason.toHtmlEscaped()), qPrintable(shown));
    for (const QString &key : {u"faecher"_s, u"halbjahre"_s, u"pruefung"_s, u"muendlich"_s})
        QVERIFY2(!shown.contains(key), qPrintable(shown));
}

void TestGesamtqualifikationWindow::repeatedOrEmptyNameIsRefused()
{
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    const Document before = m_window->document();
    // Englisch is already the name in row 0. Names have to be unique because the Facharbeit refers
    // to its subject by name.
    editCell(1, CourseTableModel::Name, u"Englisch"_s);
    QCOMPARE(m_window->document(), before);
    QVERIFY(label(u"inputHint"_s).contains(u"„Englisch“ gibt es schon"_s));

    // A renamed Leistungsfach takes its Facharbeit along.
    editCell(1, CourseTableModel::Name, u"Deutsch (LK)"_s);
    QCOMPARE(qt(m_window->document().subjects.at(1).name), u"Deutsch (LK)"_s);
    // The document stores the Facharbeit's subject as text. Unless renaming changes that text too,
    // it would name a subject that no longer exists.
    QCOMPARE(qt(m_window->document().facharbeit->fach), u"Deutsch (LK)"_s);
}

void TestGesamtqualifikationWindow::subjectsAreAddedRemovedAndReordered()
{
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    QTableView &table = m_window->table();
    table.setFocus();
    // Row 4 is Musik, below Biologie in row 3. Alt+Up swaps the two, and the current row moves
    // along with Musik, so Alt+Down afterwards undoes exactly this swap.
    table.setCurrentIndex(m_window->model().index(4, CourseTableModel::Semester11_2));
    key(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(qt(m_window->document().subjects.at(3).name), u"Musik"_s);
    QCOMPARE(qt(m_window->document().subjects.at(4).name), u"Biologie"_s);
    QCOMPARE(table.currentIndex().row(), 3);
    key(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(m_window->document(), pupil());

    // Musik in row 4 is current again, and the new subject goes directly below it, which is why
    // Philosophie is expected at index 5.
    key(Qt::Key_Insert);
    type(u"Philosophie"_s);
    key(Qt::Key_Return);
    QCOMPARE(qt(m_window->document().subjects.at(5).name), u"Philosophie"_s);
    QCOMPARE(m_window->document().subjects.size(), pupil().subjects.size() + 1);
    // Works on the row just added, which is still current. No confirmation is queued, so a
    // question here would be answered with "no" and the row would remain.
    key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(m_window->document(), pupil());
    // Being modified must depend on the content, not on whether edits took place: after two moves,
    // an insertion and a removal the document equals the file again.
    QVERIFY(!m_window->isWindowModified());
}

// "Öffnen…" over changes asks what closing asks, before the file dialog;
// a value still in its cell's editor counts as a change.
void TestGesamtqualifikationWindow::openingOverChangesAsks_data()
{
    QTest::addColumn<bool>("editorOpen"); // the 14 typed, its editor still open
    QTest::addColumn<WindowDialogs::UnsavedAnswer>("answer");
    QTest::addColumn<bool>("opened");     // the other file is opened
    QTest::addColumn<int>("savedPoints"); // in lea.json at the end
    const auto save = WindowDialogs::UnsavedAnswer::Save, discard = WindowDialogs::UnsavedAnswer::Discard,
               cancel = WindowDialogs::UnsavedAnswer::Cancel;
    // 10 is the fixture's value for Englisch in 13 and 14 the typed one, so the last column tells
    // whether the file on disk was rewritten.
    QTest::newRow("changed, Abbrechen") << false << cancel << false << 10;
    QTest::newRow("changed, Verwerfen") << false << discard << true << 10;
    QTest::newRow("changed, Speichern") << false << save << true << 14;
    QTest::newRow("still typing, Abbrechen") << true << cancel << false << 10;
    QTest::newRow("still typing, Speichern") << true << save << true << 14;
}

void TestGesamtqualifikationWindow::openingOverChangesAsks()
{
    QFETCH(bool, editorOpen);
    QFETCH(WindowDialogs::UnsavedAnswer, answer);
    QFETCH(bool, opened);
    QFETCH(int, savedPoints);
    const QString path = write(pupilJson(), u"lea.json"_s);
    // The second file has the other rules, so the document's rules alone show which of the two is
    // loaded.
    const QString other = write(pupilJson("zensoria-mss2027"), u"finn.json"_s);
    QVERIFY(m_window->openFile(path));
    QTableView &table = m_window->table();
    table.setFocus();
    table.setCurrentIndex(m_window->model().index(0, CourseTableModel::Semester13));
    type(u"14"_s);
    if (!editorOpen)
        key(Qt::Key_Return);
    // Proves that the test data got the state it asks for: with the editor open, the 14 has not
    // been committed by Return.
    QCOMPARE(qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr, editorOpen); // the cell's editor

    m_windowDialogs->unsavedAnswers.enqueue(answer);
    // Queued for the Abbrechen rows as well: if the window went on to the file dialog in spite of
    // the answer, it would get a real file and the checks below would notice.
    m_windowDialogs->fileNames.enqueue(other);
    trigger(u"actionOpen"_s);
    QVERIFY(!m_windowDialogs->asked.isEmpty());
    // The first entry has to be this question, which shows that it comes before the file dialog
    // and is asked even when the value is still in its editor.
    QCOMPARE(m_windowDialogs->asked.first(), u"„lea.json“ wurde geändert. Sollen die Änderungen gespeichert werden?"_s);
    QVERIFY(m_windowDialogs->unsavedAnswers.isEmpty());
    QCOMPARE(m_window->filePath(), opened ? other : path);
    QCOMPARE(m_window->document().rules, opened ? Rules::Ab2027 : Rules::Bis2026);
    // Cancelling must not cost the entry: the 14 is in the document afterwards even if it had not
    // been confirmed with Return.
    if (!opened)
        QCOMPARE(m_window->document().subjects.at(0).semesters[3], 14);
    // Read again from disk, so this checks what was saved and not what the window holds.
    QCOMPARE(batch::loadDocumentFile(path).document->subjects.at(0).semesters[3], savedPoints);
    m_windowDialogs->fileNames.clear();
}

void TestGesamtqualifikationWindow::unsavedChangesQuestion_data()
{
    QTest::addColumn<WindowDialogs::UnsavedAnswer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("savedPoints");
    QTest::newRow("Speichern") << WindowDialogs::UnsavedAnswer::Save << true << 14;
    QTest::newRow("Verwerfen") << WindowDialogs::UnsavedAnswer::Discard << true << 10;
    QTest::newRow("Abbrechen") << WindowDialogs::UnsavedAnswer::Cancel << false << 10;
}

void TestGesamtqualifikationWindow::unsavedChangesQuestion()
{
    QFETCH(WindowDialogs::UnsavedAnswer, answer);
    QFETCH(bool, closed);
    QFETCH(int, savedPoints);
    const QString path = write(pupilJson(), u"lea.json"_s);
    QVERIFY(m_window->openFile(path));

    // Without a change closing asks nothing.
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), u"lea.json[*] – Abitur bis 2026 (900 Punkte) – Zensoria"_s);

    editCell(0, CourseTableModel::Semester13, u"14"_s);
    QVERIFY(m_window->isWindowModified());
    // Queued only after the edit: had an unchanged window asked anything before this point, the
    // empty queue would have thrown.
    m_windowDialogs->unsavedAnswers.enqueue(answer);
    trigger(u"actionClose"_s);
    QCOMPARE(m_windowDialogs->asked.last(), u"„lea.json“ wurde geändert. Sollen die Änderungen gespeichert werden?"_s);
    // The window object outlives closing, since the test owns it, so visibility tells whether the
    // close was accepted.
    QCOMPARE(m_window->isVisible(), !closed);
    QCOMPARE(batch::loadDocumentFile(path).document->subjects.at(0).semesters[3], savedPoints);
    if (answer == WindowDialogs::UnsavedAnswer::Save)
        QVERIFY(!m_window->isWindowModified());

    // Opening another file asks the same; Abbrechen keeps the document.
    if (!closed) {
        // No file name is queued: Abbrechen has to end the action before the file dialog.
        m_windowDialogs->unsavedAnswers.enqueue(WindowDialogs::UnsavedAnswer::Cancel);
        trigger(u"actionOpen"_s);
        QCOMPARE(m_window->document().subjects.at(0).semesters[3], 14);
        QVERIFY(m_windowDialogs->fileNames.isEmpty());
    }
}

void TestGesamtqualifikationWindow::saveAndReopenGivesTheSameModel()
{
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    editCell(5, CourseTableModel::Semester11_2, u""_s);
    editCell(3, CourseTableModel::Oral, u"12"_s);
    m_window->findChild<QLineEdit *>(u"bllFach"_s)->setFocus();
    type(u"Chemie"_s);
    key(Qt::Key_Tab);
    // Like the points of the Facharbeit, this value has to be in the document without Return or a
    // change of focus.
    type(u"11"_s);
    const Document edited = m_window->document();
    QCOMPARE(edited.bll, (Bll{"Chemie", 11, true}));

    const QString copy = m_dir.filePath(u"kopie.json"_s);
    m_windowDialogs->fileNames.enqueue(copy);
    trigger(u"actionSaveAs"_s);
    QVERIFY2(m_dialogs->log().isEmpty(), qPrintable(m_dialogs->texts().join(u"\n"_s)));
    QCOMPARE(m_window->filePath(), copy);
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(m_window->windowTitle().startsWith(u"kopie.json[*]"_s));

    // A second window starts with nothing of the first one's state, so equality with the edited
    // document can come only from the file.
    GesamtqualifikationWindow reopened(*m_dialogs, *m_windowDialogs);
    QVERIFY(reopened.openFile(copy));
    QCOMPARE(reopened.document(), edited);
    QCOMPARE(toJson(reopened.document()), toJson(edited));
    QVERIFY(!reopened.hasUnsavedChanges());

    // Another file replaces everything, the fields below the table too.
    QVERIFY(m_window->openFile(m_dir.filePath(u"lea.json"_s)));
    // Saving under another name must have left lea.json as it was, so opening it again gives the
    // plain fixture.
    QCOMPARE(m_window->document(), pupil());
    QVERIFY(m_window->findChild<QLineEdit *>(u"bllFach"_s)->text().isEmpty());
    QVERIFY(m_window->findChild<QLineEdit *>(u"bllPunkte"_s)->text().isEmpty());
}

// After Strg+O the keyboard is in the table, on its first cell, and the focus shows there.
void TestGesamtqualifikationWindow::openingPutsTheFocusOnTheFirstCell()
{
    const QString path = write(pupilJson(), u"lea.json"_s);
    // The focus starts outside the table, so finding it there at the end is the work of opening
    // the file and not where it happened to be.
    m_window->findChild<QLineEdit *>(u"pupilName"_s)->setFocus();
    m_windowDialogs->fileNames.enqueue(path);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_window->filePath(), path);
    QCOMPARE(QApplication::focusWidget(), &m_window->table());
    QCOMPARE(m_window->table().currentIndex(), m_window->model().index(0, 0));
}

void TestGesamtqualifikationWindow::aNameWithoutExtensionGetsOne_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("document") << u"actionSaveAs"_s << u"jonas"_s << u"jonas.json"_s;
    QTest::newRow("document, a dot at the end") << u"actionSaveAs"_s << u"jonas."_s << u"jonas.json"_s;
    QTest::newRow("document with its extension") << u"actionSaveAs"_s << u"jonas.json"_s << u"jonas.json"_s;
    QTest::newRow("document, another extension") << u"actionSaveAs"_s << u"jonas.txt"_s << u"jonas.txt"_s;
    // The dot belongs to the folder. Looking for an extension in the whole path would find one in
    // "13.b/jonas" and leave the file without .json.
    QTest::newRow("a dotted folder") << u"actionSaveAs"_s << u"13.b/jonas"_s << u"13.b/jonas.json"_s;
    QTest::newRow("HTML") << u"actionSaveHtml"_s << u"bericht"_s << u"bericht.html"_s;
    QTest::newRow("PDF") << u"actionSavePdf"_s << u"bericht"_s << u"bericht.pdf"_s;
}

// "jonas" is saved as jonas.json, which the open dialog and the class window find again.
void TestGesamtqualifikationWindow::aNameWithoutExtensionGetsOne()
{
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    // The folder has to exist for the row with the dotted path; for the other rows it does no
    // harm, and mkpath() succeeds if it is already there.
    QVERIFY(QDir(m_dir.path()).mkpath(u"13.b"_s));
    m_windowDialogs->fileNames.enqueue(m_dir.filePath(typed));
    trigger(action);
    QVERIFY2(m_dialogs->log().isEmpty(), qPrintable(m_dialogs->texts().join(u"\n"_s)));
    QVERIFY(QFileInfo(m_dir.filePath(written)).size() > 0);
    if (typed != written)
        QVERIFY(!QFileInfo::exists(m_dir.filePath(typed)));
    // Only "save as" gives the window a new file; a report in HTML or PDF is an export, so the
    // path is not compared for those.
    if (action == u"actionSaveAs")
        QCOMPARE(m_window->filePath(), m_dir.filePath(written));
}

void TestGesamtqualifikationWindow::fileThatCannotBeReadIsReportedAndKeepsTheWindow()
{
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    // The format is a known one but the version is not, so the file must be refused as a whole,
    // with the open document and its path kept.
    const QString broken = write(R"({"format": "zensoria-mss2014", "version": 2})", u"kaputt.json"_s);
    QVERIFY(!m_window->openFile(broken));
    QCOMPARE(m_dialogs->log().size(), 1);
    QCOMPARE(m_dialogs->log().at(0).kind, ScriptedDialogs::Kind::ErrorBox);
    QCOMPARE(m_dialogs->log().at(0).caption, u"Zensoria"_s);
    QVERIFY(m_dialogs->log().at(0).text.startsWith(u"Die Datei „kaputt.json“ kann nicht geladen werden: "_s));
    QCOMPARE(m_window->document(), pupil());
    QVERIFY(m_window->filePath().endsWith(u"lea.json"_s));

    // A data file of the 840-point rules is named as such, with where it opens.
    m_dialogs->clear();
    // The log was cleared just before, so this refusal is again entry 0. Its text has to differ
    // from the general one above and tell the user where such a file can be opened.
    QVERIFY(!m_window->openFile(write(QByteArray(424, '\0'), u"abi.dat"_s)));
    QCOMPARE(m_dialogs->log().size(), 1);
    QCOMPARE(m_dialogs->log().at(0).text,
        u"Die Datei „abi.dat“ kann nicht geladen werden: Die Datei ist eine Datendatei der 840-Punkte-Regeln, kein "
        "Dokument der heutigen Regeln; sie öffnet sich im Programm Zensoria auf dem Desktop im Hauptfenster mit "
        "„Laden“."_s);
    QCOMPARE(m_window->document(), pupil());

    // A document that could not be read back is not written.
    m_window->newDocument(Rules::Bis2026);
    m_dialogs->clear();
    const QString target = m_dir.filePath(u"leer.json"_s);
    m_windowDialogs->fileNames.enqueue(target);
    trigger(u"actionSave"_s);
    QCOMPARE(m_dialogs->log().size(), 1);
    QVERIFY(m_dialogs->log().at(0).text.startsWith(u"So kann das Dokument nicht gespeichert werden: "_s));
    QVERIFY(!QFile::exists(target));
}

void TestGesamtqualifikationWindow::htmlAndOnePagePdf()
{
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    const QString html = m_dir.filePath(u"lea.html"_s);
    const QString pdf = m_dir.filePath(u"lea.pdf"_s);
    m_windowDialogs->fileNames.enqueue(html);
    trigger(u"actionSaveHtml"_s);
    m_windowDialogs->fileNames.enqueue(pdf);
    trigger(u"actionSavePdf"_s);
    QVERIFY2(m_dialogs->log().isEmpty(), qPrintable(m_dialogs->texts().join(u"\n"_s)));

    QFile h(html);
    QVERIFY(h.open(QIODevice::ReadOnly));
    // Byte for byte the core's report: the window may add or re-encode nothing when it saves.
    QCOMPARE(h.readAll(), bytes(htmlReport(pupil(), evaluate(pupil()))));

    QCOMPARE(pdfPages(pdf), 1);
    // The page is laid out like the HTML page: whole names in their rows, the figures readable.
    if (const std::optional<QString> text = pdfText(pdf)) {
        for (const Subject &s : pupil().subjects)
            QVERIFY2(text->contains(qt(s.name)), s.name.c_str());
        // The file is under the rules up to 2026, hence 510 and 2,8; the same entries under the
        // rules from 2027 give 518 and 2,7.
        QVERIFY(text->contains(u"Gesamtpunktzahl: 510"_s));
        QVERIFY(text->contains(u"Durchschnittsnote: 2,8"_s));
        // Each line of figures on a line of its own, as in a browser.
        QStringList lines;
        // Trimmed because "-layout" indents lines to copy their place on the page, and the search
        // below looks at how a line begins.
        for (const QString &line : text->split(u'\n'))
            lines.append(line.trimmed());
        for (const QString &start : {u"P = "_s, u"Block I: "_s, u"E II = "_s, u"Doppelt gewertet: "_s})
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.startsWith(start); }),
                qPrintable(start + u" in\n"_s + *text));
    }

    // "Drucken…" prints the same page; a cancelled print dialog prints nothing.
    const QString printed = m_dir.filePath(u"gedruckt.pdf"_s);
    // printTo is still empty here, so print() returns false as after a cancelled dialog, and no
    // file may appear.
    trigger(u"actionPrint"_s);
    QVERIFY(!QFile::exists(printed));
    m_windowDialogs->printTo = printed;
    trigger(u"actionPrint"_s);
    QVERIFY2(m_dialogs->log().isEmpty(), qPrintable(m_dialogs->texts().join(u"\n"_s)));
    QCOMPARE(pdfPages(printed), 1);
}

void TestGesamtqualifikationWindow::printablePageBreaksAndSizesAsABrowser_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("printable");
    // Two changes in one row: the closing paragraph tag turns into a line break, and the size 4 is
    // dropped from the font tag.
    QTest::newRow("a closing paragraph breaks the line")
        << u"<font size=\"4\">a</font></p>b"_s << u"<font>a</font><br>b"_s;
    QTest::newRow("a closing break") << u"x</br>y</BR>"_s << u"x<br>y<br>"_s;
    QTest::newRow("tables as wide as their content")
        << u"<table border=\"0\" width=\"0\" height=\"0\">"_s << u"<table border=\"0\">"_s;
    // The size is dropped for a bare font tag only. The next rows have the same size 5 inside
    // underlining or centring, where it must stay, so the surrounding tags decide and not the
    // number.
    QTest::newRow("lines of figures in the text's size")
        << u"<font size=\"5\">P = 499</font>"_s << u"<font>P = 499</font>"_s;
    QTest::newRow("headings stay larger")
        << u"<i><u><font size=\"5\">Block I</font></u></i>"_s << u"<i><u><font size=\"5\">Block I</font></u></i>"_s;
    QTest::newRow("the rules under the title stay larger")
        << u"<center><font size=\"5\">Abitur</font></center>"_s << u"<center><font size=\"5\">Abitur</font></center>"_s;
    QTest::newRow("the title stays") << u"<center><font size=\"8\">Abiturnoten</font></center>"_s
                                     << u"<center><font size=\"8\">Abiturnoten</font></center>"_s;
}

void TestGesamtqualifikationWindow::printablePageBreaksAndSizesAsABrowser()
{
    QFETCH(QString, html);
    QFETCH(QString, printable);
    QCOMPARE(printableHtml(html), printable);
}

void TestGesamtqualifikationWindow::reportTooLongForOnePageLosesNothing()
{
    // Fifty more subjects: the page would shrink past reading, so it goes on
    // to further pages, and every subject is on one of them.
    Document d = pupil();
    for (int i = 1; i <= 50; ++i) {
        Subject s;
        s.name = "Wahlfach " + std::to_string(i);
        s.semesters = {7, 8, 9, 10};
        d.subjects.push_back(s);
    }
    const Result r = evaluate(d);
    QVERIFY2(r.errors.empty(), qPrintable(qt(r.errors).join(u"\n"_s)));
    const QString path = m_dir.filePath(u"lang.pdf"_s);
    // Calls the report writer directly; no window or dialog takes part in this test.
    writeReportPdf(d, r, path);
    // An unreadable file gives -1 from pdfPages() and fails here as well.
    QVERIFY(pdfPages(path) > 1);
    if (const std::optional<QString> all = pdfText(path))
        for (const Subject &s : d.subjects)
            QVERIFY2(all->contains(qt(s.name)), s.name.c_str());
}

void TestGesamtqualifikationWindow::newDocumentAsksForTheRulesAndChangingThemKeepsTheEntries()
{
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    QCOMPARE(label(u"rulesNote"_s), u"Abitur bis 2026 (900 Punkte)"_s);

    // Cancelled: nothing changes.
    trigger(u"actionChangeRules"_s);
    QVERIFY(m_windowDialogs->asked.last().contains(u"Das Ergebnis kann sich dabei ändern"_s));
    QCOMPARE(m_window->document(), pupil());

    m_windowDialogs->confirmAnswers.enqueue(true);
    trigger(u"actionChangeRules"_s);
    // Equal to the fixture loaded under the other rules, so nothing but the rules may have
    // changed; P then follows the new rules and shows 402.
    QCOMPARE(m_window->document(), pupil(Rules::Ab2027));
    QCOMPARE(label(u"rulesNote"_s),
        u"Abitur ab 2027 (vorläufig: Änderung der AbiPrO vom 31.01.2024, Wortlaut nicht geprüft)"_s);
    QCOMPARE(label(u"resultP"_s), u"402"_s);
    QVERIFY(m_window->isWindowModified());

    // A new document: the question names both tables; cancelled, the document stays.
    m_windowDialogs->unsavedAnswers.enqueue(WindowDialogs::UnsavedAnswer::Discard);
    trigger(u"actionNew"_s);
    QCOMPARE(m_windowDialogs->asked.last(), u"Welche Regeln gelten für das neue Dokument?"_s);
    QCOMPARE(m_window->document(), pupil(Rules::Ab2027));
    // Needed a second time: the cancelled rules question left the old document in place and still
    // modified, even though its changes were to be discarded.
    m_windowDialogs->unsavedAnswers.enqueue(WindowDialogs::UnsavedAnswer::Discard);
    m_windowDialogs->rulesAnswers.enqueue(Rules::Ab2027);
    trigger(u"actionNew"_s);
    QCOMPARE(m_window->document().subjects.size(), 0);
    QCOMPARE(m_window->document().rules, Rules::Ab2027);
    QVERIFY(m_window->filePath().isEmpty());
    QCOMPARE(m_window->windowTitle(), u"Unbenannt[*] – Abitur ab 2027 – Zensoria"_s);
    QVERIFY(label(u"rulesNote"_s).startsWith(u"Abitur ab 2027 (vorläufig"_s));
}

void TestGesamtqualifikationWindow::plannerPanelFollowsTheDocument()
{
    QVERIFY(m_window->openFile(write(pupilJson(), u"lea.json"_s)));
    PlannerPanel &panel = m_window->plannerPanel();
    // Sets every group's box explicitly, so the test does not depend on which groups are open at
    // the start. Each box is found by "open" followed by the group's key.
    for (planner::OpenGroup g : planner::kAllGroups)
        m_window->findChild<QCheckBox *>(u"open"_s + qt(planner::groupKey(g)))
            ->setChecked(g == planner::OpenGroup::Semester13 || g == planner::OpenGroup::Pruefungen);
    auto *target = m_window->findChild<QComboBox *>(u"targetBox"_s);
    target->setCurrentIndex(target->findText(u"2,0"_s));
    QVERIFY(panel.plan());
    QCOMPARE(panel.openGroups(), (planner::OpenGroups{planner::OpenGroup::Semester13, planner::OpenGroup::Pruefungen}));

    // Each row is the file filled in its JSON text and evaluated as loaded.
    const auto check = [&](const QByteArray &json) {
        // For k = 5 Englisch becomes 8, 6, 10, 5 with 5 in the written examination, while its oral
        // result stays null; Geschichte gets 5 in both. One k fills all open places at once, as a
        // row of the plan does.
        for (int k = 0; k <= 15; ++k) {
            QJsonObject o = QJsonDocument::fromJson(json).object();
            QJsonArray subjects = o[u"faecher"_s].toArray();
            for (qsizetype i = 0; i < subjects.size(); ++i) {
                QJsonObject s = subjects[i].toObject();
                QJsonArray h = s[u"halbjahre"_s].toArray();
                // Only places that hold a value are filled. A null course is not taken and a null
                // result is an examination that does not occur, and the plan must not invent
                // either.
                if (!h[3].isNull())
                    h[3] = k;
                // Qt's JSON arrays and objects are copies, so each changed level is written back
                // into the one above: courses into the subject, subject into the list, list into
                // the document.
                s[u"halbjahre"_s] = h;
                if (s[u"pruefung"_s].isObject()) {
                    QJsonObject e = s[u"pruefung"_s].toObject();
                    for (const QString &key : {u"schriftlich"_s, u"muendlich"_s})
                        if (!e[key].isNull())
                            e[key] = k;
                    s[u"pruefung"_s] = e;
                }
                subjects[i] = s;
            }
            o[u"faecher"_s] = subjects;
            const Result r = evaluate(*loadDocument(QJsonDocument(o).toJson()).document);
            // The plan has a row for each number of points from 0 to 15, so the points are also
            // the index.
            const planner::PlanRow &row = panel.plan()->rows[size_t(k)];
            QCOMPARE(row.outcome.total, r.total);
            QCOMPARE(row.outcome.note, r.note);
            QCOMPARE(row.outcome.passed, r.passed);
        }
    };
    check(pupilJson());
    const std::optional<int> mindestens = panel.plan()->mindestens;
    QVERIFY(mindestens);
    QVERIFY(panel.sentence().contains(u"ist 2,0 erreichbar"_s));

    // A change of the document answers anew; the document itself is untouched.
    editCell(7, CourseTableModel::Semester11_2, u"1"_s);
    // The same edit in the JSON text: this sequence of numbers occurs only in the line for Sport,
    // so nothing else is replaced.
    QByteArray changed = pupilJson();
    changed.replace("[13, 10, 12, 13]", "[1, 10, 12, 13]");
    check(changed);
    // Sport keeps its 13 in the last half-year and Englisch its written 9: the planner fills in a
    // copy and leaves the window's document alone.
    QCOMPARE(m_window->document().subjects.at(7).semesters, (std::array<std::optional<int>, 4>{1, 10, 12, 13}));
    QCOMPARE(m_window->document().subjects.at(0).examination->written, 9);

    // A document that cannot be evaluated has no plan, and the panel says why.
    m_window->model().setData(
        m_window->model().index(0, CourseTableModel::Leistungsfach), Qt::Unchecked, Qt::CheckStateRole);
    QVERIFY(!panel.plan());
    QVERIFY(panel.sentence().startsWith(u"Noch nicht planbar"_s));
}

void TestGesamtqualifikationWindow::entryRecognisesOnlyDocumentsOfTodaysRules()
{
    QVERIFY(isGesamtqualifikationFile(write(pupilJson(), u"a.json"_s)));
    QVERIFY(isGesamtqualifikationFile(write(pupilJson("zensoria-mss2027"), u"b.json"_s)));
    QVERIFY(!isGesamtqualifikationFile(write(QByteArray(424, '\x05'), u"abi.dat"_s)));
    // A file that is not there is simply not recognised; the check returns false instead of
    // reporting an error.
    QVERIFY(!isGesamtqualifikationFile(m_dir.filePath(u"fehlt.json"_s)));

    // "Neues Dokument (900 Punkte)…": cancelled, no window; else one under the chosen rules.
    QVERIFY(!newGesamtqualifikationDocument(*m_dialogs, m_window.get(), m_windowDialogs.get()));
    m_windowDialogs->rulesAnswers.enqueue(Rules::Ab2027);
    // The window is owned here and destroyed by reset() without being closed, so nothing else gets
    // to delete it.
    std::unique_ptr<GesamtqualifikationWindow> made(
        newGesamtqualifikationDocument(*m_dialogs, m_window.get(), m_windowDialogs.get()));
    QVERIFY(made);
    QVERIFY(made->isVisible());
    QCOMPARE(made->document().rules, Rules::Ab2027);
    QCOMPARE(made->document().subjects.size(), 0);
    QVERIFY(!made->hasUnsavedChanges());
    made.reset();

    // Kept as a plain pointer because this window deletes itself when closed; an owning pointer
    // would delete it a second time.
    GesamtqualifikationWindow *window =
        openGesamtqualifikationFile(m_dir.filePath(u"a.json"_s), *m_dialogs, m_windowDialogs.get());
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->document(), pupil());
    QPointer<GesamtqualifikationWindow> guard(window);
    window->close();
    // Deletion on close is only posted as an event, and no event loop runs at this level of the
    // test. Sending the deferred deletions by hand destroys the window now, and the QPointer turns
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());

    QVERIFY(!openGesamtqualifikationFile(m_dir.filePath(u"fehlt.json"_s), *m_dialogs));
    // The failed opening above is the first and only message of this test: cancelling the rules
    // question earlier must not have reported anything.
    QCOMPARE(m_dialogs->log().size(), 1);

    // Before the program ends every window asks about its unsaved changes:
    // Abbrechen keeps it open and stops the end.
    QVERIFY(m_window->openFile(m_dir.filePath(u"a.json"_s)));
    // The two windows made above are gone by now, so m_window alone has changes to ask about, and
    // one queued answer per attempt is enough.
    editCell(0, CourseTableModel::Semester13, u"14"_s);
    QVERIFY(m_window->hasUnsavedChanges());
    m_windowDialogs->unsavedAnswers.enqueue(WindowDialogs::UnsavedAnswer::Cancel);
    QVERIFY(!closeAllGesamtqualifikationWindows());
    QVERIFY(m_window->isVisible());
    // The cancelled attempt left the changes in place, so the second attempt asks again. Verwerfen
    // hides the window, but the object stays for cleanup().
    m_windowDialogs->unsavedAnswers.enqueue(WindowDialogs::UnsavedAnswer::Discard);
    QVERIFY(closeAllGesamtqualifikationWindows());
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(TestGesamtqualifikationWindow)
#include "tst_gesamtqualifikation_window.moc"
