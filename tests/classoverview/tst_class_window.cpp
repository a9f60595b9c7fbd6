// SPDX-License-Identifier: GPL-3.0-or-later
// The class window offscreen against the fixture class: the folder comes
// through the dialog seam, the evaluation runs in the background and can be
// cancelled, the table sorts by figures, both exports write the class
// table's own bytes, and a double-click opens that pupil's report.

#include "base/qt/ScriptedDialogs.h"
#include "batch/ClassRows.h"
#include "batch/DocumentEvaluation.h"
#include "batch/FileEvaluation.h"
#include "classoverview/ClassCsv.h"
#include "classoverview/OverviewPage.h"
#include "ui/classoverview/ClassTableModel.h"
#include "ui/classoverview/ClassWindow.h"

#include "ClassFixture.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using namespace zensoria::classoverview;
using namespace zensoria::testing;

namespace {

// Drives a ClassWindow through its named child widgets, as a user would, and compares what it
// shows and writes with rows computed beforehand straight from the batch functions. The temporary
// folder and those reference rows are set up once and shared, while a new window and a new
// scripted dialog object are made for each test function and data row. Folder and save paths are
// handed over through static setters, which have to be called before the button that would open
// the dialog is clicked. Evaluation runs on worker threads, so a test waits until isEvaluating()
// is false before it reads results. The shared folder outlives the single test, so a stray file
// left in it would change the skipped files that later tests expect.
constexpr int kWait = 60000; // generous for the sanitizer builds; the loop returns at once when done

// Gives empty bytes when the file cannot be opened, so a comparison with non-empty expected bytes
// also fails for a file that was not written.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The reference for what a row must hold, and also the body of the evaluators that tests put into
// the window. Those call it from worker threads, so it must keep to local state.
ClassRow rowInFolder(const QString &path)
{
    ClassRow row = batch::evaluateClassRow(path);
    // The row carries the bare file name, without the folder: the table's first column is searched
    // and compared by that name.
    row.datei = QFileInfo(path).fileName();
    return row;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. initTestCase() runs once before
// all of them, init() and cleanup() around each test function and, for a function with a _data()
// partner, around each of its rows.
class TestClassWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void evaluatesTheFolder();
    void sortsByFigures();
    void exportsTheClass();
    void exportFailureIsReported();
    void cancelledSaveDialogWritesNothing();
    void exportProposesBesideTheFolderAndAddsTheSuffix_data();
    void exportProposesBesideTheFolderAndAddsTheSuffix();
    void rulesColumnInWords_data();
    void rulesColumnInWords();
    void tabLeavesTheTable_data();
    void tabLeavesTheTable();
    void doubleClickOpensThePupilsReport_data();
    void doubleClickOpensThePupilsReport();
    void noReportForAnUnreadableFile();
    void skippedAndUnreadableFilesAreTold();
    void cancelStopsTheRun();
    void evaluatesOffTheWindowsThread();
    void menuItemOpensOneWindowBesideTheMain();

private:
    // Finds widgets by object name, so the names set in the window are part of what these tests
    // rely on. An unknown name gives a null pointer, which the callers use without a check.
    template <typename T> T *child(const QString &name) const { return m_window->findChild<T *>(name); }
    void click(const QString &button) const { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    void evaluateFixture();
    QModelIndex viewIndexOf(const QString &datei) const;

    // Shared by all tests. After initTestCase() it holds the 15 data files and notiz.txt, and the
    // cancel test counts exactly one skipped file in it.
    QTemporaryDir m_dir;
    QList<ClassRow> m_rows; // file-name order
    // The window gets a raw pointer to the dialogs, so they must outlive it. Declared before the
    // window, they are also destroyed after it.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<ClassWindow> m_window;
};

void TestClassWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The fixture has to be on disk before the loop below evaluates its files.
    QVERIFY(writeClassFixture(m_dir.path()));
    // Not a data file by its name: the window leaves it out.
    QFile note(m_dir.filePath(u"notiz.txt"_s));
    QVERIFY(note.open(QIODevice::WriteOnly) && note.write("Klasse 13b") > 0);
    note.close();
    // Evaluated here directly on the test's own thread, without the window, so that the rows are
    // an independent yardstick for what the background run delivers.
    for (const QString &file : classFixtureFiles())
        m_rows.append(rowInFolder(m_dir.filePath(file)));
}

void TestClassWindow::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_window = std::make_unique<ClassWindow>(nullptr, m_dialogs.get());
    m_window->show();
}

void TestClassWindow::cleanup()
{
    // The window goes first because it was given a pointer to the dialogs.
    m_window.reset();
    m_dialogs.reset();
}

void TestClassWindow::evaluateFixture()
{
    // The folder must be set before the click, since the click asks for it at once.
    ClassWindow::setNextFolder(m_dir.path());
    click(u"chooseFolder"_s);
    // This wait works only because the window already counts as evaluating when the click returns;
    // otherwise the condition would hold before any work had begun. cancelStopsTheRun() checks
    // that.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isEvaluating(), kWait);
}

// Searches the model attached to the table, not the window's own ClassTableModel, so the index
// follows the current sorting and can be passed to visualRect(). A name that is not shown gives an
// invalid index.
QModelIndex TestClassWindow::viewIndexOf(const QString &datei) const
{
    const QAbstractItemModel *view = child<QTableView>(u"table"_s)->model();
    for (int r = 0; r < view->rowCount(); ++r)
        if (view->index(r, 0).data().toString() == datei)
            return view->index(r, 0);
    return {};
}

void TestClassWindow::evaluatesTheFolder()
{
    QVERIFY(m_window->isWindow());
    QCOMPARE(m_window->windowModality(), Qt::NonModal);
    // Before the first run there is nothing to export.
    QVERIFY(!child<QPushButton>(u"exportCsv"_s)->isEnabled());

    evaluateFixture();
    const ClassTableModel *model = m_window->model();
    // m_rows has no row for notiz.txt, so a window that evaluated the text file as well would fail
    // here with 16 rows against 15.
    QCOMPARE(model->rowCount(), m_rows.size());
    // Every row as the command line gives it, whichever worker finished first.
    QList<ClassRow> rows = model->rows();
    // The model's rows may stand in the order in which the workers finished, so they are sorted
    // before being compared by position with m_rows.
    sortByFileName(rows);
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(csvCells(rows.at(i)), csvCells(m_rows.at(i)));

    const QProgressBar *progress = child<QProgressBar>(u"progress"_s);
    QCOMPARE(progress->maximum(), 15);
    QCOMPARE(progress->value(), 15);
    // Only the beginning is compared, because notes on files that could not be evaluated or were
    // skipped follow in the same label.
    QVERIFY2(child<QLabel>(u"status"_s)->text().startsWith(u"Fertig: 15 Dateien ausgewertet."_s),
        qPrintable(child<QLabel>(u"status"_s)->text()));
    QVERIFY(child<QPushButton>(u"exportCsv"_s)->isEnabled());
    QVERIFY(child<QPushButton>(u"exportOverview"_s)->isEnabled());
    QVERIFY(child<QPushButton>(u"chooseFolder"_s)->isEnabled());
    QVERIFY(!child<QPushButton>(u"cancel"_s)->isEnabled());
    // An empty log means that the whole run passed without a message box.
    QVERIFY(m_dialogs->log().isEmpty());
}

void TestClassWindow::sortsByFigures()
{
    evaluateFixture();
    QTableView *table = child<QTableView>(u"table"_s);
    const QAbstractItemModel *view = table->model();
    // Reads the cells in the view's order at the time of the call, so it has to be called again
    // after each sorting.
    const auto column = [&](int c) {
        QStringList cells;
        for (int r = 0; r < view->rowCount(); ++r)
            cells.append(view->index(r, c).data().toString());
        return cells;
    };
    // By file name at first, as the overview page lists them.
    QCOMPARE(column(0), classFixtureFiles());

    // A click on the header "Gesamt": 377 before 507, the rows without a total first.
    QHeaderView *header = table->horizontalHeader();
    // The middle of the section in viewport coordinates. With a section starting at 300 and 80
    // wide, the click lands at 300 + 40 = 340, well away from the edges where a drag would resize
    // the column.
    const QPoint gesamt(header->sectionViewportPosition(5) + header->sectionSize(5) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, gesamt);
    // Whether the first click sorts up or down is left open: a descending result is reversed, so
    // both directions are held against the same ascending list.
    const Qt::SortOrder order = header->sortIndicatorOrder();
    QStringList totals = column(5);
    if (order == Qt::DescendingOrder)
        std::reverse(totals.begin(), totals.end());
    // Six rows without a total and nine with one make up the 15 files. Equal totals such as the
    // three 547 show as equal text, so their order among themselves does not matter.
    QCOMPARE(totals,
        (QStringList{{}, {}, {}, {}, {}, {}, u"377"_s, u"507"_s, u"510"_s, u"510"_s, u"518"_s, u"547"_s, u"547"_s,
            u"547"_s, u"567"_s}));

    // The grade: 2,2 best, whichever rule set gave it.
    table->sortByColumn(6, Qt::AscendingOrder);
    // Only the first eight of the 15 rows are compared. They all hold a grade, so in ascending
    // order a row without one must not come first, unlike in the column of totals.
    QCOMPARE(column(6).mid(0, 8),
        (QStringList{u"2,2"_s, u"2,4"_s, u"2,4"_s, u"2,4"_s, u"2,6"_s, u"2,7"_s, u"2,8"_s, u"2,8"_s}));
}

void TestClassWindow::exportsTheClass()
{
    evaluateFixture();
    // The view's order does not change the files.
    child<QTableView>(u"table"_s)->sortByColumn(5, Qt::DescendingOrder);

    const QString csv = m_dir.filePath(u"export/klasse.csv"_s);
    const QString page = m_dir.filePath(u"export/uebersicht.html"_s);
    // The directory must exist before the export; exportFailureIsReported() shows what happens
    // without it. It stays in the shared folder, and later tests still expect notiz.txt as the
    // only skipped entry, so directories must not be counted.
    QVERIFY(QDir(m_dir.path()).mkpath(u"export"_s));
    // Each export asks for its own name, so the next path is set directly before its click.
    ClassWindow::setNextSaveFileName(csv);
    click(u"exportCsv"_s);
    ClassWindow::setNextSaveFileName(page);
    click(u"exportOverview"_s);

    // m_rows is in file-name order while the table is now sorted by falling total, so equal bytes
    // prove that the export does not follow the view.
    QCOMPARE(contents(csv), classCsv(m_rows));
    // The page names the file the window skipped, with the reason.
    QCOMPARE(contents(page), overviewPage(m_rows, {{u"notiz.txt"_s, u"weder .dat noch .json"_s}}));
    QVERIFY(QString::fromUtf8(contents(page)).contains(u"<li>weder .dat noch .json: notiz.txt</li>"_s));
    QVERIFY(m_dialogs->log().isEmpty());
    // The page was exported last, so the label shows its message and no longer that of the CSV
    // table.
    QVERIFY(child<QLabel>(u"status"_s)->text().startsWith(u"Klassenübersicht gespeichert: "_s));
}

void TestClassWindow::exportFailureIsReported()
{
    evaluateFixture();
    // The directory "fehlt" is never created, so the file cannot be opened for writing.
    const QString csv = m_dir.filePath(u"fehlt/klasse.csv"_s);
    ClassWindow::setNextSaveFileName(csv);
    click(u"exportCsv"_s);
    QCOMPARE(m_dialogs->log().size(), 1);
    QCOMPARE(m_dialogs->log().first().kind, ScriptedDialogs::Kind::ErrorBox);
    QVERIFY2(
        m_dialogs->log().first().text.startsWith(u"Die CSV-Tabelle „%1“ konnte nicht gespeichert werden"_s.arg(csv)),
        qPrintable(m_dialogs->log().first().text));
    QVERIFY(!QFileInfo::exists(csv));
}

void TestClassWindow::cancelledSaveDialogWritesNothing()
{
    evaluateFixture();
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // A null name stands for a save dialog that the user dismissed.
    ClassWindow::setNextSaveFileName(QString());
    click(u"exportOverview"_s);
    // The listing is taken after the run and again after the click, so anything the export left
    // behind under whatever name would show up as a difference.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(m_dialogs->log().isEmpty());
}

// "typed" is the name entered in the dialog, "written" the file that must result, "proposed" the
// name the dialog offers. The proposal depends on the button alone: "seite.htm" is typed, yet
// "uebersicht.html" was offered.
void TestClassWindow::exportProposesBesideTheFolderAndAddsTheSuffix_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("page without an extension")
        << u"exportOverview"_s << u"uebersicht"_s << u"uebersicht.html"_s << u"uebersicht.html"_s;
    // The dot is already there, so only "html" may be added: "seite." becomes "seite.html" and not
    // "seite..html".
    QTest::newRow("page ending in a dot")
        << u"exportOverview"_s << u"seite."_s << u"seite.html"_s << u"uebersicht.html"_s;
    // An extension of the same kind is kept as typed and does not grow into "seite.htm.html".
    QTest::newRow("page as .htm") << u"exportOverview"_s << u"seite.htm"_s << u"seite.htm"_s << u"uebersicht.html"_s;
    QTest::newRow("table without an extension") << u"exportCsv"_s << u"klasse"_s << u"klasse.csv"_s << u"klasse.csv"_s;
}

void TestClassWindow::exportProposesBesideTheFolderAndAddsTheSuffix()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, proposed);
    evaluateFixture();
    // A fresh directory for each row, so that the listing below contains the export and nothing
    // else.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    ClassWindow::setNextSaveFileName(QDir(out.path()).filePath(typed));
    click(button);
    QVERIFY2(m_dialogs->log().isEmpty(), qPrintable(m_dialogs->texts().join(u"\n"_s)));
    // Comparing the whole list also rules out a second file under the name as it was typed.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{written});
    // Not into the class folder, where it would be skipped the next time.
    QDir parent(m_dir.path());
    QVERIFY(parent.cdUp());
    QCOMPARE(ClassWindow::lastSaveSuggestion(), parent.filePath(proposed));
}

void TestClassWindow::rulesColumnInWords_data()
{
    QTest::addColumn<QString>("regelwerk");
    QTest::addColumn<QString>("words");
    QTest::newRow("840") << u"mss840"_s << u"MSS mit 840 Punkten (Datendateien)"_s;
    QTest::newRow("bis 2026") << u"mss2014"_s << u"Abitur bis 2026 (900 Punkte)"_s;
    QTest::newRow("ab 2027") << u"mss2027"_s << u"Abitur ab 2027"_s;
}

void TestClassWindow::rulesColumnInWords()
{
    QFETCH(QString, regelwerk);
    QFETCH(QString, words);
    evaluateFixture();
    const ClassTableModel *model = m_window->model();
    // Looks for the first row with the wanted rule set. The same number indexes rows() and the
    // model's own index(), which works because both belong to the unsorted source model and not to
    // the table's view.
    int row = 0;
    while (row < model->rowCount() && base::ruleSetKey(model->rows().at(row).regelwerk) != regelwerk.toStdString())
        ++row;
    QVERIFY2(row < model->rowCount(), "the fixture has a file of these rules");
    const QModelIndex cell = model->index(row, 1);
    QCOMPARE(cell.data().toString(), words);
    // A screen reader must get the same words as the eye.
    QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), words);
    // The tooltip has the heading of the overview page.
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), ruleSetLabel(model->rows().at(row).regelwerk));
}

void TestClassWindow::tabLeavesTheTable_data()
{
    // Key and modifiers travel as plain int, a type the test table knows without registration, and
    // are cast back before the key is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << u"exportCsv"_s;
    QTest::newRow("Strg+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << u"exportCsv"_s;
    // Shift+Tab reaches a widget as Key_Backtab, so that key is sent and not Key_Tab with a
    // modifier.
    QTest::newRow("Umschalt+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << u"openClassList"_s;
}

void TestClassWindow::tabLeavesTheTable()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    evaluateFixture();
    m_window->activateWindow();
    // A widget gets the keyboard focus only in an active window; without this wait setFocus()
    // could have no effect yet and focusWidget() could be null.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTableView *table = child<QTableView>(u"table"_s);
    table->setFocus();
    // The current cell is the first one of the last row, so there are cells left to its right and
    // above it. A table that used Tab to walk through its cells would keep the focus and fail the
    // check.
    table->setCurrentIndex(table->model()->index(table->model()->rowCount() - 1, 0));
    QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // From there on to the other export and "Schließen".
    if (focus == u"exportCsv") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"exportOverview"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"close"_s);
    }
}

void TestClassWindow::doubleClickOpensThePupilsReport_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("heading");
    // The 840 data file holds no name: the file's name stands in.
    QTest::newRow("840 Punkte") << u"Bernd BLL.dat"_s << QByteArray("Abiturnoten von Bernd BLL");
    // The name is expected as it stands in the HTML, with its quotation marks escaped.
    QTest::newRow("bis 2026") << u"hanna.json"_s << QByteArray("Hanna; &quot;Hanni&quot; Roth");
}

void TestClassWindow::doubleClickOpensThePupilsReport()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, heading);
    QList<QUrl> opened;
    // Takes the place of the browser: it records the address and returns true, as an opener that
    // started would.
    m_window->setUrlOpener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    evaluateFixture();
    // Taken before the report is opened, to prove at the end that the data file was only read.
    const QByteArray data = contents(m_dir.filePath(file));

    QTableView *table = child<QTableView>(u"table"_s);
    // The index must come from the view's model, since visualRect() needs the place of the row as
    // it is currently sorted.
    const QModelIndex index = viewIndexOf(file);
    QVERIFY(index.isValid());
    const QPoint centre = table->visualRect(index).center();
    // The first click of a double-click arrives as a press and release.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);

    // The click and double-click together must open one report, not one for each event.
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first().isLocalFile());
    const QString report = opened.first().toLocalFile();
    // The report must not land in the class folder, where the next run would come across it.
    QVERIFY(!report.startsWith(m_dir.path()));
    // The report the command line writes for the same file.
    const QString expected = m_dir.filePath(u"erwartet.html"_s);
    // Files for which abiPro2010Rules() gives a rule set go through their own evaluation; the
    // others use evaluateFile(), which is handed a title. For "Bernd BLL.dat" completeBaseName()
    // yields "Bernd BLL", hence the expected "Abiturnoten von Bernd BLL".
    if (const auto rules = batch::abiPro2010Rules(m_dir.filePath(file))) {
        QVERIFY(batch::evaluateAbiPro2010File(m_dir.filePath(file), &expected)->htmlWritten);
    } else {
        const batch::HtmlRequest request{expected, QFileInfo(file).completeBaseName()};
        QVERIFY(batch::evaluateFile(m_dir.filePath(file), &request).htmlWritten);
    }
    QCOMPARE(contents(report), contents(expected));
    QVERIFY(contents(report).contains(heading));
    // Left in the shared folder, this file would be counted as a second skipped one by
    // cancelStopsTheRun().
    QFile::remove(expected);
    // Handed over is all that is known when the opener has started.
    QCOMPARE(child<QLabel>(u"status"_s)->text(), u"Bericht von „%1“ an den Browser übergeben."_s.arg(file));
    // The data file stays as it was.
    QCOMPARE(contents(m_dir.filePath(file)), data);
    QVERIFY(m_dialogs->log().isEmpty());
}

void TestClassWindow::noReportForAnUnreadableFile()
{
    int opened = 0;
    // Counts the calls and reports success each time, so that a count of 0 means that the opener
    // was not called at all.
    m_window->setUrlOpener([&](const QUrl &) { return ++opened > 0; });
    evaluateFixture();
    QTableView *table = child<QTableView>(u"table"_s);
    const QPoint centre = table->visualRect(viewIndexOf(u"kaputt.dat"_s)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(opened, 0);
    // The reason appears in the status line and not in a message box, which the empty log below
    // confirms.
    QVERIFY(child<QLabel>(u"status"_s)->text().startsWith(u"Für „kaputt.dat“ gibt es keinen Bericht: "_s));
    QVERIFY(m_dialogs->log().isEmpty());
}

// Every file of the folder is accounted for: evaluated, not evaluable (bold
// and marked, not only tinted) or skipped by its name, with the reason.
void TestClassWindow::skippedAndUnreadableFilesAreTold()
{
    // The extra file "jonas" goes into a directory of its own, so the skipped files in the shared
    // folder remain as other tests expect them.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeClassFixture(dir.path()));
    // Saved without an extension, and a file of something else.
    QVERIFY(QFile::copy(m_dir.filePath(classFixtureFiles().constFirst()), dir.filePath(u"jonas"_s)));
    QFile note(dir.filePath(u"notiz.txt"_s));
    QVERIFY(note.open(QIODevice::WriteOnly) && note.write("Klasse 13b") > 0);
    note.close();
    // "jonas" has the contents of a valid data file and is skipped all the same: the name decides,
    // not the contents.
    QCOMPARE(ClassWindow::skippedFiles(dir.path()), (QStringList{u"jonas"_s, u"notiz.txt"_s}));

    ClassWindow::setNextFolder(dir.path());
    click(u"chooseFolder"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isEvaluating(), kWait);
    // The new directory holds the same fixture as the shared one, so the reference rows also give
    // the number of unreadable files expected here.
    int unreadable = 0;
    for (const ClassRow &row : m_rows)
        unreadable += row.evaluated() ? 0 : 1;
    QVERIFY(unreadable > 0);
    const QString status = child<QLabel>(u"status"_s)->text();
    QVERIFY2(status.contains(u"Fertig: %1 Dateien ausgewertet."_s.arg(m_rows.size())), qPrintable(status));
    QVERIFY2(status.contains(u"%1 davon"_s.arg(unreadable)), qPrintable(status));
    QVERIFY2(status.contains(u"2 Dateien wurden übersprungen, weil sie weder auf .dat noch auf .json enden: jonas, "
                             u"notiz.txt."_s),
        qPrintable(status));

    QTableView *table = child<QTableView>(u"table"_s);
    const QModelIndex broken = viewIndexOf(u"kaputt.dat"_s);
    QVERIFY(broken.isValid());
    // Stays in the same row of the view and moves to column 7, which shows the result; column 8
    // further down carries the reasons.
    const QModelIndex bestanden = broken.siblingAtColumn(7);
    QCOMPARE(bestanden.data().toString(), u"nicht auswertbar"_s);
    QVERIFY(bestanden.data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!bestanden.data(Qt::DecorationRole).value<QIcon>().isNull());
    // Every reason in full below the table for the chosen row, one to a line in its tooltip.
    table->setCurrentIndex(broken);
    const QString details = child<QLabel>(u"details"_s)->text();
    QVERIFY2(details.startsWith(u"kaputt.dat: nicht auswertbar – "_s), qPrintable(details));
    const QString tooltip = broken.siblingAtColumn(8).data(Qt::ToolTipRole).toString();
    for (const ClassRow &row : m_rows) {
        if (row.datei != u"kaputt.dat")
            continue;
        // Without at least one reason the loop below would check nothing and still pass.
        QVERIFY(!row.gruende.isEmpty());
        for (const QString &reason : row.gruende) {
            QVERIFY2(details.contains(reason), qPrintable(details));
            // Splitting at line breaks demands that a reason fills a whole line, not merely that
            // it occurs somewhere in the tooltip.
            QVERIFY(tooltip.split(u'\n').contains(reason));
        }
    }
    // The view starts at the left: the file names are in sight.
    QCOMPARE(table->horizontalScrollBar()->value(), 0);
    QVERIFY(table->visualRect(broken).left() >= 0);
}

void TestClassWindow::cancelStopsTheRun()
{
    // Each evaluation waits at the gate, so the test decides how far the run gets.
    QSemaphore gate;
    // With two workers one is still waiting at the gate after the other has delivered its row,
    // which is the state in which the run is cancelled.
    m_window->setThreadCount(2);
    m_window->setEvaluator([&gate](const QString &path) {
        gate.acquire();
        return rowInFolder(path);
    });
    ClassWindow::setNextFolder(m_dir.path());
    click(u"chooseFolder"_s);

    QVERIFY(m_window->isEvaluating());
    QVERIFY(child<QPushButton>(u"cancel"_s)->isEnabled());
    QVERIFY(!child<QPushButton>(u"chooseFolder"_s)->isEnabled());
    QVERIFY(!child<QPushButton>(u"exportCsv"_s)->isEnabled());
    // One permit lets exactly one evaluation through, so the row count settles at 1 and cannot run
    // ahead of the test.
    gate.release(1);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->model()->rowCount(), 1, kWait);

    // The window answers while the workers wait: the table sorts, the button clicks.
    child<QTableView>(u"table"_s)->sortByColumn(5, Qt::DescendingOrder);
    click(u"cancel"_s);
    QVERIFY(!child<QPushButton>(u"cancel"_s)->isEnabled());
    // Frees the workers still waiting so that the run can end. At most 14 evaluations remain from
    // the first run, so at least 86 of the 100 permits are left, enough for the 15 of the second
    // run below.
    gate.release(100);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isEvaluating(), kWait);

    // An evaluation that was waiting at the gate when the run was cancelled may still finish, but
    // its row must not be added any more.
    QCOMPARE(m_window->model()->rowCount(), 1);
    QCOMPARE(child<QLabel>(u"status"_s)->text(),
        u"Abgebrochen: 1 von 15 Dateien ausgewertet. 1 Datei wurde übersprungen, weil sie weder auf .dat noch auf "
        u".json endet: notiz.txt."_s);
    QCOMPARE(child<QProgressBar>(u"progress"_s)->value(), 1);
    // A partial class must not be exported, although the table holds a row.
    QVERIFY(!child<QPushButton>(u"exportCsv"_s)->isEnabled());
    QVERIFY(!child<QPushButton>(u"exportOverview"_s)->isEnabled());
    QVERIFY(child<QPushButton>(u"chooseFolder"_s)->isEnabled());

    // A new run over the same folder evaluates the whole class.
    ClassWindow::setNextFolder(m_dir.path());
    click(u"chooseFolder"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isEvaluating(), kWait);
    // Exactly 15, so the row from the cancelled run was cleared and not kept beside the new ones.
    QCOMPARE(m_window->model()->rowCount(), 15);
    QVERIFY(child<QPushButton>(u"exportCsv"_s)->isEnabled());
}

void TestClassWindow::evaluatesOffTheWindowsThread()
{
    QMutex mutex;
    QList<QThread *> threads;
    m_window->setEvaluator([&](const QString &path) {
        // Several workers append to the list, so access is serialised. The lock lasts until the
        // lambda returns and therefore covers the evaluation too; the files are evaluated one at a
        // time here.
        const QMutexLocker lock(&mutex);
        threads.append(QThread::currentThread());
        return rowInFolder(path);
    });
    evaluateFixture();
    // One entry for each data file. The list is read without the lock because the run has ended by
    // then.
    QCOMPARE(threads.size(), 15);
    QVERIFY(!threads.contains(QThread::currentThread()));
}

// Uses a window made by open() with a parent of its own, independent of m_window. As a child of
// the main widget it is deleted together with it at the end of the function.
void TestClassWindow::menuItemOpensOneWindowBesideTheMain()
{
    QWidget main;
    main.show();
    ClassWindow *first = ClassWindow::open(&main);
    QVERIFY(first->isVisible());
    QVERIFY(first->isWindow());
    QCOMPARE(first->parentWidget(), &main);
    QVERIFY(main.isVisible());
    // Closing must only hide the window: the pointer is compared and used again below, so it must
    // not be deleted on close.
    first->close();
    // The next time the same window comes back, with what it showed.
    QCOMPARE(ClassWindow::open(&main), first);
    QVERIFY(first->isVisible());
    // Reopening must not have left a second window under the same parent.
    QCOMPARE(main.findChildren<ClassWindow *>().size(), 1);
}

QTEST_MAIN(TestClassWindow)
#include "tst_class_window.moc"
