// SPDX-License-Identifier: GPL-3.0-or-later
// „Kursliste öffnen…“ in the class window: a table gives the rows its
// documents give as a folder, with the reader's lines; a refused pupil is a
// row with its reason; a file that is no table shows no rows; „Dokumente
// speichern…“ writes the documents and asks before it replaces one.

#include "base/qt/ScriptedDialogs.h"
#include "batch/ClassListFiles.h"
#include "batch/DocumentEvaluation.h"
#include "classlist/ClassList.h"
#include "classoverview/ClassCsv.h"
#include "ui/classoverview/ClassTableModel.h"
#include "ui/classoverview/ClassWindow.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria;

namespace {

// Upper limit in milliseconds for evaluating a folder. The QTRY macro goes on as soon as its
// condition holds, so the full minute is spent only by a failing test.
constexpr int kWait = 60000;

// A file that cannot be opened reads as an empty array, the same as an empty file. Comparing two
// results therefore says something only where the files are known to exist.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces a file that is already there, since WriteOnly truncates it; a short write counts as
// failure.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// The tests share only the folder m_dir, which initTestCase() fills once; window and dialogs are
// new for each test. Each test works the window as a user does: the path is handed over through a
// static setNext function, then the button is clicked, then the widgets, the model and the dialog
// log are read.
class TestClassListWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tableShowsTheRowsOfItsDocuments();
    void refusedPupilIsARow();
    void fileThatIsNoTable();
    void savesTheDocuments();
    void doubleClickOpensThePupilsReport();

private:
    // The object names of the widgets are a contract with the window: findChild returns null when
    // name or type does not match, and the callers use the result at once.
    template <typename T> T *child(const QString &name) const { return m_window->findChild<T *>(name); }
    void click(const QString &button) const { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // The path must be set before the click, because the click already reads the table. Its rows
    // are there when this returns, so no caller waits as the folder tests do.
    void open(const QString &file)
    {
        ClassWindow::setNextClassList(m_dir.filePath(file));
        click(u"openClassList"_s);
    }
    QString status() const { return child<QLabel>(u"status"_s)->text(); }

    QTemporaryDir m_dir;
    // Declared before m_window so that it is destroyed after it: the window is given a bare
    // pointer to these dialogs.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<ClassWindow> m_window;
};

void TestClassListWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QDir fixtures(QString::fromUtf8(ZENSORIA_CLASS_FIXTURES));
    std::vector<std::string> documents;
    // Sorting by name gives the pupils the same order in the table on each run.
    for (const QString &name : fixtures.entryList({u"*.json"_s}, QDir::Files, QDir::Name)) {
        const QByteArray bytes = contents(fixtures.filePath(name));
        if (name != u"ida.json") // its points are out of range: no table holds it
            documents.emplace_back(bytes.constData(), std::size_t(bytes.size()));
    }
    std::string error;
    const std::string table = classlist::writeClassList(documents, &error);
    QCOMPARE(error, std::string());
    QVERIFY(write(m_dir.filePath(u"klasse.csv"_s), QByteArray(table.data(), qsizetype(table.size()))));
    // Kai is appended as text; his 16 lies outside 0 to 15. This file therefore holds five good
    // pupils and one refused, the 6 rows that refusedPupilIsARow() counts.
    QVERIFY(write(m_dir.filePath(u"kaputt.csv"_s),
        QByteArray(table.data(), qsizetype(table.size())) + "mss2014;Kai;;Deutsch;deutsch;;;16;;;;;;;;;;\r\n"));
    QVERIFY(write(m_dir.filePath(u"notiz.csv"_s), "Klasse 13b, Stand Mai\r\n"));
    // The same documents as a folder, written the way the window writes them.
    const batch::DocumentsWritten written =
        batch::writeClassListDocuments(classlist::readClassList(table), m_dir.filePath(u"ordner"_s), false);
    // Later tests rely on this number in the texts they expect, such as "5 Schüler" and "5 der
    // Dateien".
    QCOMPARE(written.written.size(), 5);
}

void TestClassListWindow::init()
{
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_window = std::make_unique<ClassWindow>(nullptr, m_dialogs.get());
    // A child widget is visible only when its window is. Without this the checks for a visible log
    // would fail and those for a hidden one would prove nothing.
    m_window->show();
}

void TestClassListWindow::cleanup()
{
    // The window goes first because it still holds the pointer to the dialogs.
    m_window.reset();
    m_dialogs.reset();
}

void TestClassListWindow::tableShowsTheRowsOfItsDocuments()
{
    ClassWindow::setNextFolder(m_dir.filePath(u"ordner"_s));
    click(u"chooseFolder"_s);
    // A folder is evaluated beyond the click; the macro keeps the event loop running until the
    // window reports that it is done.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isEvaluating(), kWait);
    // A copy, because the table opened next replaces the rows of the model.
    QList<classoverview::ClassRow> folder = m_window->model()->rows();
    QVERIFY(!child<QPushButton>(u"saveDocuments"_s)->isVisible());

    open(u"klasse.csv"_s);
    QList<classoverview::ClassRow> table = m_window->model()->rows();
    // Both lists are brought into one order, so that the comparison is about the content of the
    // rows and not about the order in which they arrived.
    classoverview::sortByFileName(folder);
    classoverview::sortByFileName(table);
    QCOMPARE(classoverview::classCsv(table), classoverview::classCsv(folder));
    QCOMPARE(status(),
        u"Fertig: 5 Schüler aus der Kursliste ausgewertet. Doppelklick auf eine Zeile zeigt ihren Bericht."_s);
    const QPlainTextEdit *log = child<QPlainTextEdit>(u"classListLog"_s);
    QVERIFY(log->isVisible());
    QCOMPARE(log->toPlainText(), m_window->classListLog().join(u'\n'));
    QVERIFY(log->toPlainText().startsWith(u"Zeichensatz: UTF-8 mit BOM, Trennzeichen „;“"_s));
    QVERIFY(child<QPushButton>(u"exportCsv"_s)->isEnabled());
    QVERIFY(child<QPushButton>(u"saveDocuments"_s)->isEnabled());

    // A folder afterwards is a folder again: no lines, no documents to save.
    ClassWindow::setNextFolder(m_dir.filePath(u"ordner"_s));
    click(u"chooseFolder"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isEvaluating(), kWait);
    QVERIFY(!log->isVisible());
    QVERIFY(!child<QPushButton>(u"saveDocuments"_s)->isVisible());
    QVERIFY(m_window->classListLog().isEmpty());
}

void TestClassListWindow::refusedPupilIsARow()
{
    open(u"kaputt.csv"_s);
    QCOMPARE(m_window->model()->rowCount(), 6);
    const classoverview::ClassRow &kai = m_window->model()->rows().last();
    // The row is named after the pupil, with .json added; there is no such file in the folder.
    QCOMPARE(kai.datei, u"Kai.json"_s);
    QCOMPARE(kai.name, u"Kai"_s);
    QVERIFY(!kai.evaluated());
    // The row holds the bare reason; the line in the log adds the pupil's name and a full stop.
    QCOMPARE(kai.gruende, QStringList{u"Zeile 57: „Halbjahr 11/2“: 16 liegt nicht zwischen 0 und 15"_s});
    QVERIFY(status().contains(u"1 davon ist nicht auswertbar"_s));
    QVERIFY(
        m_window->classListLog().contains(u"Zeile 57 („Kai“): „Halbjahr 11/2“: 16 liegt nicht zwischen 0 und 15."_s));
    // A refused pupil is reported in the window alone, without any dialog.
    QVERIFY(m_dialogs->log().isEmpty());
}

void TestClassListWindow::fileThatIsNoTable()
{
    open(u"notiz.csv"_s);
    QCOMPARE(m_window->model()->rowCount(), 0);
    QCOMPARE(status(), u"„notiz.csv“ ist keine Kursliste; warum, steht darunter."_s);
    QVERIFY(m_window->classListLog().join(u'\n').contains(u"Keine Kopfzeile"_s));
    QVERIFY(!child<QPushButton>(u"exportCsv"_s)->isEnabled());
    QVERIFY(!child<QPushButton>(u"saveDocuments"_s)->isEnabled());
    // The path is shown even though the file was rejected.
    QCOMPARE(child<QLineEdit>(u"folder"_s)->text(), QDir::toNativeSeparators(m_dir.filePath(u"notiz.csv"_s)));
}

void TestClassListWindow::savesTheDocuments()
{
    open(u"klasse.csv"_s);
    const QString target = m_dir.filePath(u"gespeichert"_s);
    ClassWindow::setNextDocumentsFolder(target);
    click(u"saveDocuments"_s);
    QCOMPARE(status(), u"5 Dokumente gespeichert in %1"_s.arg(QDir::toNativeSeparators(target)));
    const QStringList names = QDir(target).entryList(QDir::Files, QDir::Name);
    // Comparing the names first makes sure that the loop below leaves out no document.
    QCOMPARE(names, QDir(m_dir.filePath(u"ordner"_s)).entryList(QDir::Files, QDir::Name));
    for (const QString &name : names)
        QCOMPARE(contents(target + u'/' + name), contents(m_dir.filePath(u"ordner/"_s + name)));

    // Once more: the window asks before it replaces; "Nein" leaves the files.
    QVERIFY(write(target + u"/Fiona Gauß.json"_s, "eigene Änderung"));
    // The answer has to be there before the click, since the question is asked while the click is
    // handled.
    m_dialogs->answer(false);
    ClassWindow::setNextDocumentsFolder(target);
    click(u"saveDocuments"_s);
    // One entry after two saves: the first save, into a folder without these files, asked nothing.
    QCOMPARE(m_dialogs->log().size(), 1);
    QVERIFY(m_dialogs->log().first().text.startsWith(u"Im Ordner gibt es schon 5 der Dateien: "_s));
    QCOMPARE(contents(target + u"/Fiona Gauß.json"_s), QByteArray("eigene Änderung"));
    QCOMPARE(status(), u"Keine Dokumente gespeichert."_s);
    m_dialogs->answer(true);
    ClassWindow::setNextDocumentsFolder(target);
    click(u"saveDocuments"_s);
    QCOMPARE(contents(target + u"/Fiona Gauß.json"_s), contents(m_dir.filePath(u"ordner/Fiona Gauß.json"_s)));
}

void TestClassListWindow::doubleClickOpensThePupilsReport()
{
    open(u"klasse.csv"_s);
    QList<QUrl> opened;
    // Catches the address instead of starting a browser. Returning true reports success, which the
    // status text at the end depends on.
    m_window->setUrlOpener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    QTableView *table = child<QTableView>(u"table"_s);
    const QModelIndex first = table->model()->index(0, 0);
    // The name is taken from the clicked row, so the test does not depend on which pupil comes
    // first.
    const QString datei = first.data().toString();
    const QPoint centre = table->visualRect(first).center();
    // Item views get their mouse events on the viewport, and visualRect() uses its coordinates.
    // The single click comes first because the view accepts a double click only on the item
    // pressed before.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(opened.size(), 1);
    // The report of the same document as a file.
    const QString expected = m_dir.filePath(u"erwartet.html"_s);
    QVERIFY(batch::evaluateAbiPro2010File(m_dir.filePath(u"ordner/"_s + datei), &expected)->htmlWritten);
    // Guards the next comparison, which two unreadable files would pass as well.
    QVERIFY(!contents(expected).isEmpty());
    QCOMPARE(contents(opened.first().toLocalFile()), contents(expected));
    QCOMPARE(status(), u"Bericht von „%1“ an den Browser übergeben."_s.arg(datei));
}

QTEST_MAIN(TestClassListWindow)
#include "tst_class_list_window.moc"
