// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's start: its command line (read before any window
// exists, so help, version and a wrong call need no display) and the data
// file named on it, loaded into the real main window as "Laden" loads it.

#include "app/StartFile.h"
#include "app/StartOptions.h"
#include "base/qt/ScriptedDialogs.h"
#include "ui/abipro2010/GesamtqualifikationWindow.h"
#include "ui/mss840/TFAnwendung.h"

#include "cli/DataFiles.h"
#include "mss840/sheet/SheetSnapshot.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;

namespace {

using Kind = ScriptedDialogs::Kind;

const ScriptedDialogs::Entry kLoadRefused{
    Kind::ErrorBox, u"Die Datei konnte nicht geladen werden! Bitte überprüfen Sie den Pfad"_s, u"Fehler bei Laden"_s};

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The built program without any display: neither DISPLAY, WAYLAND_DISPLAY
// nor QT_QPA_PLATFORM, as on a server or in a plain terminal session.
Run runWithoutDisplay(const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char16_t *v : {u"DISPLAY", u"WAYLAND_DISPLAY", u"QT_QPA_PLATFORM"})
        env.remove(QString::fromUtf16(v));
    p.setProcessEnvironment(env);
    p.start(QString::fromLocal8Bit(ZENSORIA_PROGRAM), arguments);
    Run r;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

class TestStart : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();

    void fileLoadsAsLadenWithoutTheResetQuestion();
    void aCopyStartsUnderItsOwnName();
    void fileThatCannotBeLoadedLeavesTheEmptySheet_data();
    void fileThatCannotBeLoadedLeavesTheEmptySheet();
    void laterQuestionsAreAskedAgain();
    void documentOfTodaysRulesOpensInItsOwnWindow();

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

void TestStart::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QString>("dataFile");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("newDocument");

    const QString none;
    QTest::newRow("nothing: the empty sheet") << QStringList{} << false << false << none << none << false;
    QTest::newRow("a data file") << QStringList{u"abi.dat"_s} << false << false << u"abi.dat"_s << none << false;
    // The desktop entry's action.
    QTest::newRow("--neues-dokument") << QStringList{u"--neues-dokument"_s} << false << false << none << none << true;
    QTest::newRow("--neues-dokument with a data file")
        << QStringList{u"--neues-dokument"_s, u"abi.dat"_s} << false << false << none
        << u"--neues-dokument geht nicht mit einer Datendatei"_s << true;
    QTest::newRow("a document named --neues-dokument")
        << QStringList{u"--"_s, u"--neues-dokument"_s} << false << false << u"--neues-dokument"_s << none << false;
    QTest::newRow("--help") << QStringList{u"--help"_s} << true << false << none << none << false;
    QTest::newRow("-h") << QStringList{u"-h"_s} << true << false << none << none << false;
    QTest::newRow("--version") << QStringList{u"--version"_s} << false << true << none << none << false;
    QTest::newRow("-v") << QStringList{u"-v"_s} << false << true << none << none << false;
    QTest::newRow("help wins over a wrong option")
        << QStringList{u"--gibtsnicht"_s, u"--help"_s} << true << false << none << none << false;
    // Qt's own options are Qt's: their values are no data file.
    QTest::newRow("-platform with its value")
        << QStringList{u"-platform"_s, u"offscreen"_s, u"abi.dat"_s} << false << false << u"abi.dat"_s << none << false;
    QTest::newRow("Qt options in both spellings")
        << QStringList{u"--style=Fusion"_s, u"-session"_s, u"1234"_s, u"-reverse"_s, u"abi.dat"_s} << false << false
        << u"abi.dat"_s << none << false;
    QTest::newRow("-- before a name with a dash")
        << QStringList{u"--"_s, u"-v"_s} << false << false << u"-v"_s << none << false;
    QTest::newRow("unknown long option") << QStringList{u"--gibtsnicht"_s} << false << false << none
                                         << u"unbekannte Option --gibtsnicht"_s << false;
    QTest::newRow("unknown short option")
        << QStringList{u"-x"_s} << false << false << none << u"unbekannte Option -x"_s << false;
    QTest::newRow("two unknown options") << QStringList{u"-x"_s, u"--yz"_s} << false << false << none
                                         << u"unbekannte Optionen -x, --yz"_s << false;
    QTest::newRow("two data files") << QStringList{u"a.dat"_s, u"b.dat"_s} << false << false << none
                                    << u"höchstens eine Datendatei (angegeben: 2)"_s << false;
    QTest::newRow("an empty name") << QStringList{QString()} << false << false << none
                                   << u"der Name der Datendatei ist leer"_s << false;
    QTest::newRow("a Qt option without its value")
        << QStringList{u"-platform"_s} << false << false << none << u"eine Option von Qt braucht einen Wert"_s << false;
}

void TestStart::commandLine()
{
    QFETCH(QStringList, arguments);
    arguments.prepend(u"zensoria"_s);
    const StartOptions o = parseStartArguments(arguments);
    QTEST(o.help, "help");
    QTEST(o.version, "version");
    QTEST(o.dataFile, "dataFile");
    QTEST(o.error, "error");
    QTEST(o.newDocument, "newDocument");
}

void TestStart::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("errStart");

    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << u"zensoria " ZENSORIA_VERSION "\n"_s << QString();
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << startHelpText() << QString();
    QTest::newRow("wrong call")
        << QStringList{u"--gibtsnicht"_s} << 2 << QString()
        << u"zensoria: unbekannte Option --gibtsnicht\nAufruf: zensoria [--neues-dokument | DATENDATEI]\n"_s;
    // Instead of Qt's abort: a German reason and status 1.
    QTest::newRow("a window without a display")
        << QStringList{u"abi.dat"_s} << 1 << QString() << u"zensoria: Es gibt keinen Bildschirm"_s;
}

void TestStart::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, errStart);
    const Run r = runWithoutDisplay(arguments);
    QTEST(r.status, "status");
    QTEST(r.out, "out");
    if (errStart.isEmpty())
        QCOMPARE(r.err, QString());
    else
        QVERIFY2(r.err.startsWith(errStart), qPrintable(r.err));
}

// The sheet after loading at start is the sheet after "Laden" with that path
// typed in; neither asks anything (the reset question would change nothing:
// the file gives every point), whatever answer a question would get.
void TestStart::fileLoadsAsLadenWithoutTheResetQuestion()
{
    const QString file = path(u"abi.dat"_s);
    QVERIFY(testing::passingSheet(testing::SheetBuilder(1)).saveTo(file));

    for (const bool answer : {true, false}) {
        ScriptedDialogs viaLaden;
        viaLaden.answer(answer);
        TFAnwendung laden(viaLaden);
        laden.sheet().setText(u"EADD"_s, file);
        laden.PLaden();
        QCOMPARE(viaLaden.log(), QList<ScriptedDialogs::Entry>{});

        ScriptedDialogs atStart; // any question would fail the load here
        TFAnwendung window(atStart);
        QCOMPARE(window.sheet().checked(u"NautoNachfrage"_s), true);
        loadAtStart(window, file);
        QCOMPARE(atStart.log(), QList<ScriptedDialogs::Entry>{});
        QCOMPARE(test::sorted(test::SheetSnapshot(laden.sheet()).diff(window.sheet())), QStringList{});
        QCOMPARE(window.sheet().text(u"EADD"_s), file);
        QCOMPARE(window.sheet().text(u"ELK3_12_1"_s), u"7"_s);
        QCOMPARE(window.sheet().checked(u"RBLK3"_s), true);
    }
}

// "zensoria ben.dat" with a copy of anna.dat: the window saves to ben.dat,
// and nothing of the start counts as an unsaved entry.
void TestStart::aCopyStartsUnderItsOwnName()
{
    const QString anna = path(u"anna.dat"_s), ben = path(u"ben.dat"_s);
    QFile::remove(ben);
    QVERIFY(testing::passingSheet(testing::SheetBuilder(1)).saveTo(anna));
    QVERIFY(QFile::copy(anna, ben));
    ScriptedDialogs atStart;
    TFAnwendung window(atStart);
    loadAtStart(window, ben);
    QCOMPARE(atStart.log(), QList<ScriptedDialogs::Entry>{});
    QCOMPARE(window.sheet().text(u"EADD"_s), ben);
    QVERIFY(!window.hasUnsavedEntries());
}

void TestStart::fileThatCannotBeLoadedLeavesTheEmptySheet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: no such file

    QTest::newRow("missing") << u"fehlt.dat"_s << QByteArray();
    QTest::newRow("too short") << u"kurz.dat"_s << QByteArray(423, '\0');
    QByteArray badLength(424, '\0');
    badLength[0] = char(31); // a name longer than the record can hold
    QTest::newRow("not written by the program") << u"fremd.dat"_s << badLength;
}

void TestStart::fileThatCannotBeLoadedLeavesTheEmptySheet()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString file = path(name);
    if (!content.isNull()) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), content.size());
    }

    ScriptedDialogs fresh;
    TFAnwendung empty(fresh);
    ScriptedDialogs dialogs;
    TFAnwendung window(dialogs);
    loadAtStart(window, file);

    QCOMPARE(dialogs.log(), QList<ScriptedDialogs::Entry>{kLoadRefused});
    // Only the path differs from a program started without a file.
    QCOMPARE(test::sorted(test::SheetSnapshot(empty.sheet()).diff(window.sheet())), QStringList{u"EADD.text"_s});
    QCOMPARE(window.sheet().text(u"EADD"_s), file);
}

// The question is left out for the load at start only: the next selection
// asks it through the window's own dialogs.
void TestStart::laterQuestionsAreAskedAgain()
{
    const QString file = path(u"wieder.dat"_s);
    QVERIFY(testing::passingSheet(testing::SheetBuilder(1)).saveTo(file));
    ScriptedDialogs dialogs;
    TFAnwendung window(dialogs);
    loadAtStart(window, file);
    dialogs.answer(false);
    window.Pnummer();
    QCOMPARE(dialogs.log().size(), 1);
    QCOMPARE(dialogs.log().first().kind, Kind::Ask);
    QCOMPARE(dialogs.log().first().caption, u"Noten zurücksetzen"_s);
}

// `zensoria anna.json`: a document of today's rules opens in a window of its
// own; the 840 sheet stays as at a start without a file, its path included.
void TestStart::documentOfTodaysRulesOpensInItsOwnWindow()
{
    const QString file = path(u"anna.json"_s);
    QFile::remove(file);
    QVERIFY(QFile::copy(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2014-beispiel.json"_s, file));
    ScriptedDialogs fresh;
    TFAnwendung empty(fresh);
    ScriptedDialogs dialogs;
    TFAnwendung window(dialogs);
    loadAtStart(window, file);
    QCOMPARE(dialogs.log(), QList<ScriptedDialogs::Entry>{});
    QCOMPARE(test::sorted(test::SheetSnapshot(empty.sheet()).diff(window.sheet())), QStringList{});
    QList<GesamtqualifikationWindow *> opened;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *g = qobject_cast<GesamtqualifikationWindow *>(w))
            opened.append(g);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first()->isVisible());
    QCOMPARE(opened.first()->document().rules, abipro2010::Rules::Bis2026);
    qDeleteAll(opened);
}

QTEST_MAIN(TestStart)
#include "tst_start.moc"
