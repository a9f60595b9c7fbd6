// SPDX-License-Identifier: GPL-3.0-or-later
// zensoria-auswertung against the real main window: the same data file loaded
// with "Laden", one page change, "Errechnen" and "Speichern als HTML" in the
// window must tell the user the same texts in the same order and write the
// same report bytes as one call of the command line.

#include "base/qt/ScriptedDialogs.h"
#include "ui/FiveWindows.h"

#include "DataFiles.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using namespace zensoria::testing;

namespace {

// The five windows as the program creates them, the options as the command
// line sets them ("Noten automatisch zurücksetzen" Aus, messages on wrong
// input Ein), chosen through the menu as a user would.
struct Window : FiveWindows<ScriptedDialogs> {
    Window() : FiveWindows(false)
    {
        main.show();
        action(u"NautoAus"_s)->trigger();
        action(u"BFalschein"_s)->trigger();
    }
    QAction *action(const QString &objectName) { return main.findChild<QAction *>(objectName); }
    QTabWidget *notebook() { return main.findChild<QTabWidget *>(u"TabbedNotebook1"_s); }
    void showPage(const QString &caption)
    {
        notebook()->setCurrentIndex(int(TFAnwendung::pageCaptions().indexOf(caption)));
        QCoreApplication::sendPostedEvents();
    }
    void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void typePath(const QString &path)
    {
        showPage(u"Einstellungen"_s);
        type(main.findChild<QLineEdit *>(u"EADD"_s), path);
    }
};

} // namespace

class TestCliMatchesWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sameAsTheWindow_data();
    void sameAsTheWindow();

private:
    QTemporaryDir m_dir;
};

void TestCliMatchesWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFileInfo::exists(QString::fromUtf8(ZENSORIA_AUSWERTUNG)));
}

void TestCliMatchesWindow::sameAsTheWindow_data()
{
    using Fill = std::function<bool(const QString &path)>;
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QString>("name");

    QTest::newRow("bestanden") << Fill([](const QString &path) { return passingSheet(SheetBuilder(1)).saveTo(path); })
                               << u"Ihr Name"_s;
    // A 0 in a semester 13 of a Leistungskurs: two failed parts, the
    // not-admitted lines; the name with characters that mean something in HTML.
    QTest::newRow("durchgefallen") << Fill([](const QString &path) {
        return passingSheet(SheetBuilder(1)).set(u"ELK2_13"_s, 0).saveTo(path);
    }) << u"Jürgen <Groß> & Co"_s;
    // Stored BLL points: loading checks the BLL, so the better total counts.
    QTest::newRow("mit BLL") << Fill([](const QString &path) {
        return passingSheet(SheetBuilder(1)).set(u"EBLL"_s, 15).saveTo(path);
    }) << u"Anna"_s;
    // Combination 3 fixes no oral subject: the examination table of the report
    // names the one chosen, as only the page change has put it into LAGK4.
    QTest::newRow("mündliches Fach gewählt") << Fill([](const QString &path) {
        return SheetBuilder(3)
            .row(u"ELK1", {9, 9, 9, 9})
            .row(u"ELK2", {11, 11, 11, 11})
            .row(u"ELK3", {7, 7, 7, 7})
            .row(u"EGK1", {8, 8, 8, 8})
            .row(u"EGK2", {9, 9, 9, 9})
            .row(u"EGK3", {10, 10, 10, 10})
            .row(u"EGK4", {11, 11, 11, 11})
            .row(u"EGK5", {12, 12, 12, 12})
            .row(u"EGK6", {6, 6, 6, 6})
            .row(u"EWK1", {5, 5, 5, 5})
            .row(u"EWK2", {13, 13, 13, 13})
            .set(u"EALK1"_s, 9)
            .set(u"EALK2"_s, 12)
            .set(u"EALK3"_s, 8)
            .set(u"EAGK4"_s, 11)
            .check(u"RBLK2"_s)
            .check(u"RBGK5"_s)
            .saveTo(path);
    }) << u"Ihr Name"_s;
}

void TestCliMatchesWindow::sameAsTheWindow()
{
    QFETCH(std::function<bool(const QString &)>, fill);
    QFETCH(QString, name);

    const QString data = m_dir.filePath(u"blatt.dat"_s);
    const QString windowReport = m_dir.filePath(u"fenster.html"_s);
    const QString cliReport = m_dir.filePath(u"kommandozeile.html"_s);
    for (const QString &file : {data, windowReport, cliReport})
        QFile::remove(file);
    QVERIFY(fill(data));

    // The window.
    Window w;
    w.typePath(data);
    QTest::mouseClick(w.main.findChild<QPushButton *>(u"BLaden"_s), Qt::LeftButton);
    w.showPage(u"Abitur Prüfungen"_s);
    w.action(u"Errechnen1"_s)->trigger();
    const QStringList told = w.dialogs.texts();

    w.typePath(windowReport);
    w.action(u"SpeichernalsHTML1"_s)->trigger();
    // QTest types ASCII only; the name window keeps whatever text its field holds.
    w.name.findChild<QLineEdit *>(u"Ename"_s)->setText(name);
    QTest::mouseClick(w.name.findChild<QPushButton *>(u"Bok"_s), Qt::LeftButton);
    QFile windowFile(windowReport);
    QVERIFY(windowFile.open(QIODevice::ReadOnly));
    const QByteArray windowBytes = windowFile.readAll();

    // The command line.
    QProcess p;
    p.start(QString::fromUtf8(ZENSORIA_AUSWERTUNG), {u"--json"_s, u"--html"_s, cliReport, u"--name"_s, name, data});
    QVERIFY(p.waitForFinished(300000));
    QCOMPARE(p.readAllStandardError(), QByteArray());
    QCOMPARE(p.exitCode(), 0);
    const QJsonObject result = QJsonDocument::fromJson(p.readAllStandardOutput()).object();

    QStringList collected;
    for (const QJsonValue &v : result.value(u"meldungen"_s).toArray())
        collected.append(v.toString());
    QCOMPARE(collected, told);
    QFile cliFile(cliReport);
    QVERIFY(cliFile.open(QIODevice::ReadOnly));
    QCOMPARE(cliFile.readAll(), windowBytes);
}

QTEST_MAIN(TestCliMatchesWindow)
#include "tst_cli_matches_window.moc"
