// SPDX-License-Identifier: GPL-3.0-or-later
// zensoria-auswertung against hostile input and real write faults: names
// with control characters, file names that are not UTF-8, a report target
// that is the data file under another name, a full disk and a file-size
// limit under the report. The program is started with raw argument bytes
// (QProcess would re-encode them), mounts need root and are skipped where
// they are not allowed, and always undone.

#include "base/qt/FileAccess.h"

#include "DataFiles.h"
#include "ProgramRun.h"
#include "base/qt/RealFaults.h"
#include "ui/abipro2010/PupilFixture.h" // from tests/

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria;
using namespace zensoria::testing;

namespace {

enum class SizeSignal { Default, Ignored };

// Runs the program in `cwd` with exactly these argument bytes; optionally
// under a file-size limit, as `ulimit -f` sets it.
ProgramRun run(const QByteArray &cwd, const QList<QByteArray> &arguments,
    std::optional<rlim_t> sizeLimit = std::nullopt, SizeSignal sizeSignal = SizeSignal::Ignored,
    const char *standardOutput = nullptr)
{
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        if (standardOutput) {
            const int fd = ::open(standardOutput, O_WRONLY);
            ::dup2(fd, STDOUT_FILENO);
            ::close(fd);
        } else {
            ::dup2(out[1], STDOUT_FILENO);
        }
        ::dup2(err[1], STDERR_FILENO);
        ::close(out[0]), ::close(out[1]), ::close(err[0]), ::close(err[1]);
        if (::chdir(cwd.constData()) != 0)
            ::_exit(126);
        std::signal(SIGXFSZ, sizeSignal == SizeSignal::Ignored ? SIG_IGN : SIG_DFL);
        if (sizeLimit) {
            const rlimit r{*sizeLimit, *sizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &r);
        }
        QList<QByteArray> storage{QByteArray(ZENSORIA_AUSWERTUNG)};
        storage += arguments;
        std::vector<char *> argv;
        for (QByteArray &a : storage)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    ProgramRun r;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    QByteArray *sinks[2] = {&r.out, &r.err};
    int open = 2;
    while (open > 0 && ::poll(fds, 2, 60000) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !fds[i].revents)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, n);
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

QByteArray readAll(const QByteArray &path)
{
    return readRegularFile(pathFromBytes(path), 1 << 20).value_or("<missing>");
}

bool writeAll(const QByteArray &path, const QByteArray &data)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size();
    return ::close(fd) == 0 && ok;
}

// A data file that passes, with the stored name of Wahlkurs 2 replaced.
bool passingFileWithName(const QByteArray &path, const QByteArray &cp1252Name)
{
    // Saved under a plain name first: the builder checks the size through QFileInfo.
    const QByteArray plain = path.left(path.lastIndexOf('/')) + "/plain.dat";
    if (!passingSheet(SheetBuilder(1)).saveTo(QString::fromUtf8(plain))
        || ::rename(plain.constData(), path.constData()) != 0)
        return false;
    QByteArray record = readAll(path);
    constexpr int kWahlkurs2 = 350;
    record[kWahlkurs2] = char(cp1252Name.size());
    record.replace(kWahlkurs2 + 1, cp1252Name.size(), cp1252Name);
    return writeAll(path, record);
}

} // namespace

class TestZensoriaAuswertungFaults : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QByteArray m_dir;

    // A fresh folder for one test.
    QByteArray folder(const QByteArray &name)
    {
        const QByteArray path = m_dir + '/' + name;
        removeTree(path);
        ::mkdir(path.constData(), 0755);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_dir = pathToBytes(m_tmp.path());
    }
    void cleanupTestCase() { removeTree(m_dir); }

    // A stored name or a file name with a line feed cannot forge a line such
    // as the Gesamt line, and an escape sequence never reaches the terminal.
    void controlCharactersAreShownEscaped_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("name"); // cp1252, stored as Wahlkurs 2
        QTest::addColumn<QByteArray>("shownFile");
        QTest::addColumn<QByteArray>("shownName");
        QTest::newRow("a stored name") << QByteArray("abi.dat") << QByteArray("\n  Gesamt: 840 von 840 \x1b[2J")
                                       << QByteArray("abi.dat") << QByteArray("\\n  Gesamt: 840 von 840 \\x1b[2J");
        QTest::newRow("a file name") << QByteArray("x\n  Gesamt: 840 von 840\x1b]0;\x07.dat")
                                     << QByteArray("Wahlkurs 2")
                                     << QByteArray("x\\n  Gesamt: 840 von 840\\x1b]0;\\x07.dat")
                                     << QByteArray("Wahlkurs 2");
        QTest::newRow("carriage return, tab and C1 controls")
            << QByteArray("a\rb\tc.dat") << QByteArray("W\x81K\x9d") << QByteArray("a\\rb\\tc.dat")
            << QByteArray("W\\x81K\\x9d");
    }
    void controlCharactersAreShownEscaped()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, shownFile);
        QFETCH(QByteArray, shownName);
        const QByteArray dir = folder("escape");
        QVERIFY(passingFileWithName(dir + '/' + file, name));

        const ProgramRun text = run(dir, {file});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.startsWith(shownFile + ": Kombination 1\n"), text.out.constData());
        QVERIFY2(text.out.contains("    " + shownName + ' '), text.out.constData());
        const QList<QByteArray> lines = text.out.split('\n');
        QCOMPARE(
            std::count_if(lines.begin(), lines.end(), [](const QByteArray &l) { return l.startsWith("  Gesamt:"); }),
            1);
        for (const char c : text.out)
            QVERIFY2(uchar(c) >= 0x20 || c == '\n', text.out.constData());

        // stderr: the report cannot go to a missing folder, and says so on one line.
        const ProgramRun html = run(dir, {"--html", "fehlt/" + file, file});
        QCOMPARE(html.exitCode, 1);
        QVERIFY2(html.err.startsWith("zensoria-auswertung: Der HTML-Bericht fehlt/" + shownFile + " wurde nicht"),
            html.err.constData());
        QCOMPARE(html.err.count('\n'), 1);
        for (const char c : html.err)
            QVERIFY2(uchar(c) >= 0x20 || c == '\n', html.err.constData());

        // JSON escapes by itself and stays one line.
        const ProgramRun json = run(dir, {"--json", file});
        QCOMPARE(json.exitCode, 0);
        QCOMPARE(json.out.count('\n'), 1);
        QVERIFY(!json.out.contains('\x1b') && !json.out.contains('\r'));
    }

    // A name that is not UTF-8 names that very file: it loads, the report
    // goes to exactly the name given, and a file whose name has U+FFFD in
    // that place is left alone.
    void namesThatAreNotUtf8AreKept()
    {
        const QByteArray dir = folder("bytes");
        QVERIFY(passingFileWithName(dir + "/r\xff.dat", "Wahlkurs 2"));
        const QByteArray unrelated = dir + "/b\xef\xbf\xbd.html"; // what a lossy decoding would name
        QVERIFY(writeAll(unrelated, "someone else's page"));

        const ProgramRun text = run(dir, {"--html", "b\xff.html", "r\xff.dat"});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.startsWith("r\\xff.dat: Kombination 1\n"), text.out.constData());
        QVERIFY(readAll(dir + "/b\xff.html").startsWith("<html><head><title>Abiturnoten von Ihr Name</title>"));
        QCOMPARE(readAll(unrelated), QByteArray("someone else's page"));

        const ProgramRun json = run(dir, {"--json", "r\xff.dat"});
        QCOMPARE(json.exitCode, 0);
        QVERIFY2(json.out.startsWith("{\"datei\":\"r\xef\xbf\xbd.dat\",\"regelwerk\":\"mss840\",\"kombination\":1,"),
            json.out.constData());
    }

    // The report must not replace the data file it is made from, however
    // that file is reached: the identity of both files decides.
    void theReportNeverReplacesItsDataFile_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("a hard link") << u"hard link"_s;
        QTest::newRow("a second mount of the folder") << u"mount"_s;
    }
    void theReportNeverReplacesItsDataFile()
    {
        QFETCH(QString, way);
        const QByteArray dir = folder("same");
        const QByteArray data = dir + "/data/abi.dat";
        ::mkdir((dir + "/data").constData(), 0755);
        ::mkdir((dir + "/other").constData(), 0755);
        QVERIFY(passingFileWithName(data, "Wahlkurs 2"));
        const QByteArray before = readAll(data);
        Mount mount;
        QByteArray target;
        if (way == u"hard link") {
            target = dir + "/data/bericht.html";
            QVERIFY(::link(data.constData(), target.constData()) == 0);
        } else {
            const QString problem = mount.bind(dir + "/data", dir + "/other", false);
            if (!problem.isEmpty())
                QSKIP(qPrintable(problem));
            target = dir + "/other/abi.dat";
        }

        const ProgramRun r = run(dir, {"--html", target, data});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(
            r.err.startsWith("zensoria-auswertung: --html darf nicht die Datendatei selbst sein\n"), r.err.constData());
        QCOMPARE(readAll(data), before);
    }

    // A report that cannot be written completely leaves the old report as it
    // was, says why on stderr and ends with status 1.
    void aFailedReportIsReported_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("cause");
        QTest::newRow("a full disk") << u"full"_s << QByteArray("der Datenträger ist voll");
        QTest::newRow("a file-size limit, SIGXFSZ ignored") << u"limit"_s << QByteArray("die Datei wäre größer");
        QTest::newRow("a file-size limit, SIGXFSZ as it comes")
            << u"limit, signal"_s << QByteArray("die Datei wäre größer");
        QTest::newRow("a read-only mount") << u"read-only"_s << QByteArray("der Datenträger ist schreibgeschützt");
    }
    void aFailedReportIsReported()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, cause);
        const QByteArray dir = folder("fault");
        QVERIFY(passingFileWithName(dir + "/abi.dat", "Wahlkurs 2"));
        const QByteArray expectedOut = run(dir, {"abi.dat"}).out;
        QByteArray reports = folder("reports");
        const QByteArray old = QByteArray("<html>the report of last week</html>\r\n").repeated(20);

        Mount mount;
        if (fault == u"full") {
            const QString problem = mount.tmpfs(reports, 64 * 1024);
            if (!problem.isEmpty())
                QSKIP(qPrintable(problem));
        }
        QVERIFY(writeAll(reports + "/bericht.html", old));
        if (fault == u"full") {
            const int fd = ::open((reports + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
            while (::write(fd, "x", 1) == 1) { }
            ::close(fd);
        }
        if (fault == u"read-only") {
            const QByteArray view = folder("view");
            const QString problem = mount.bind(reports, view, true);
            if (!problem.isEmpty())
                QSKIP(qPrintable(problem));
            reports = view;
        }
        const QList<QByteArray> before = entries(reports);

        std::optional<rlim_t> limit;
        if (fault.startsWith(u"limit"))
            limit = 2000; // room for the text on stdout, not for the report
        const ProgramRun r = run(dir, {"--html", reports + "/bericht.html", "abi.dat"}, limit,
            fault == u"limit, signal" ? SizeSignal::Default : SizeSignal::Ignored);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, expectedOut);
        QVERIFY2(r.err.startsWith("zensoria-auswertung: Der HTML-Bericht " + reports
                     + "/bericht.html wurde nicht "
                       "geschrieben: "),
            r.err.constData());
        QVERIFY2(r.err.contains(cause), r.err.constData());
        QCOMPARE(readAll(reports + "/bericht.html"), old);
        QCOMPARE(entries(reports), before);
    }

    // The JSON lines of both rule sets escape a file name alike: a byte that
    // is no UTF-8 as U+FFFD, a backspace as "\b".
    void jsonLinesEscapeFileNamesAlike_data()
    {
        QTest::addColumn<QByteArray>("stem");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("a byte that is no UTF-8") << QByteArray("n\xff") << QByteArray("n\xEF\xBF\xBD");
        QTest::newRow("a backspace") << QByteArray("n\b") << QByteArray("n\\b");
        QTest::newRow("DEL and an escape") << QByteArray("n\x7f\x1b") << QByteArray("n\x7f\\u001b");
    }
    void jsonLinesEscapeFileNamesAlike()
    {
        QFETCH(QByteArray, stem);
        QFETCH(QByteArray, shown);
        const QByteArray dir = folder("jsonnames");
        QVERIFY(writeAll(dir + '/' + stem + ".dat", QByteArray(424, '\x05')));
        QVERIFY(writeAll(dir + '/' + stem + ".json", pupilJson()));
        const ProgramRun r = run(dir, {"--json", "-j", "1", stem + ".dat", stem + ".json"});
        const QList<QByteArray> lines = r.out.split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY2(
            lines.at(0).startsWith("{\"datei\":\"" + shown + ".dat\",\"regelwerk\":\"mss840\""), r.out.constData());
        QVERIFY2(
            lines.at(1).startsWith("{\"datei\":\"" + shown + ".json\",\"regelwerk\":\"mss2014\""), r.out.constData());
    }

    // Everything --umwandeln writes to standard error goes through the one
    // masking: the names of the files and the keys the file holds.
    void conversionMasksWhatItReports()
    {
        const QByteArray dir = folder("umwandeln");
        const QByteArray in = "in\x1b]0;T\x07\n.json";
        QVERIFY(writeAll(dir + '/' + in,
            "{\"format\":\"zensoria-mss2014\",\"version\":1,\"name\":\"N\",\"faecher\":[],\"\\u001b[2J\\nx\":1}"));
        const ProgramRun r = run(dir, {"--umwandeln", "mss2027", in, "aus.json"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(!r.err.contains('\x1b'));
        QVERIFY(!r.err.contains('\x07'));
        QCOMPARE(r.err,
            QByteArray("zensoria-auswertung: in\\x1b]0;T\\x07\\n.json konnte nicht umgewandelt werden:\n"
                       "zensoria-auswertung:   \\x1b[2J\\nx: unbekannter Schlüssel\n"
                       "zensoria-auswertung:   faecher: eine nicht leere Liste von Fächern erwartet\n"));
        QVERIFY(!QFile::exists(QString::fromUtf8(dir + "/aus.json")));
    }

    // A conversion whose summary cannot be written says so.
    void conversionSaysWhenItsOutputIsLost()
    {
        const QByteArray dir = folder("voll");
        QVERIFY(writeAll(dir + "/in.json", pupilJson()));
        const ProgramRun r =
            run(dir, {"--umwandeln", "mss2027", "in.json", "aus.json"}, std::nullopt, SizeSignal::Ignored, "/dev/full");
        QCOMPARE(r.exitCode, 1);
        // The file is there; the message says so and what was lost.
        QCOMPARE(r.err,
            QByteArray("zensoria-auswertung: aus.json wurde geschrieben; nur die Zeile mit dem Ergebnis vorher und "
                       "nachher konnte nicht auf die Standardausgabe geschrieben werden.\n"));
        QVERIFY(readAll(dir + "/aus.json").contains("\"format\": \"zensoria-mss2027\""));
    }

    // A document written by the program reads back as the same document: a
    // name that begins with U+FEFF keeps it.
    void byteOrderMarkInANameSurvivesTheConversion()
    {
        const QByteArray dir = folder("bom");
        QVERIFY(writeAll(dir + "/in.json",
            "{\"format\":\"zensoria-mss2014\",\"version\":1,\"name\":\"\\ufeffA\",\"faecher\":[{\"name\":\"x\",\"art\":"
            "\"deutsch\",\"halbjahre\":[1,1,1,1]}]}"));
        const ProgramRun r = run(dir, {"--umwandeln", "mss2027", "in.json", "aus.json"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(readAll(dir + "/aus.json")
                    .contains("\"name\": \"\xEF\xBB\xBF"
                              "A\""));
        const ProgramRun back = run(dir, {"--umwandeln", "mss2014", "aus.json", "zurueck.json"});
        QCOMPARE(back.exitCode, 0);
        QVERIFY2(!back.err.contains("steht schon"), back.err.constData());
    }

    // Two outputs that reach the same file, as the writer would place them,
    // are refused before anything is written, also when the file does not
    // exist yet.
    void outputsThroughLinksAreOneFile_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QByteArray>("overview");
        QTest::newRow("a linked folder") << QByteArray("t.csv") << QByteArray("same/t.csv");
        QTest::newRow("a dangling link") << QByteArray("link.csv") << QByteArray("t.csv");
        QTest::newRow("both through links") << QByteArray("same/link.csv") << QByteArray("./t.csv");
    }
    void outputsThroughLinksAreOneFile()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QByteArray, overview);
        const QByteArray dir = folder("links");
        QVERIFY(::symlink(".", (dir + "/same").constData()) == 0);
        QVERIFY(::symlink("t.csv", (dir + "/link.csv").constData()) == 0);
        QVERIFY(writeAll(dir + "/a.json", pupilJson()));
        const ProgramRun r = run(dir, {"--csv", "--ausgabe", csv, "--uebersicht", overview, "a.json"});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("dürfen nicht dieselbe Datei sein"), r.err.constData());
        QVERIFY(::access((dir + "/t.csv").constData(), F_OK) != 0);
    }

    // A document of a megabyte with one huge name and 63 more subjects of the
    // same kind: the errors stay at a hundred, the name quoted short.
    void validationErrorsStaySmall()
    {
        const QByteArray dir = folder("gross");
        QByteArray json = "{\"format\":\"zensoria-mss2014\",\"version\":1,\"name\":\"N\",\"faecher\":[";
        json += "{\"name\":\"" + QByteArray(990000, 'R') + "\",\"art\":\"religion_ethik\",\"halbjahre\":[1,1,1,1]}";
        for (int i = 1; i < 64; ++i)
            json += ",{\"name\":\"R" + QByteArray::number(i) + "\",\"art\":\"religion_ethik\",\"halbjahre\":[1,1,1,1]}";
        json += "]}";
        QVERIFY(writeAll(dir + "/r.json", json));
        const ProgramRun r = run(dir, {"--json", "r.json", "r.json", "r.json", "r.json"});
        QCOMPARE(r.exitCode, 1);
        const QList<QByteArray> lines = r.out.split('\n');
        QCOMPARE(lines.size(), 5);
        QVERIFY2(lines.at(0).size() < 64 * 1024, QByteArray::number(lines.at(0).size()).constData());
        QVERIFY(lines.at(0).contains("„" + QByteArray(40, 'R') + "…“ und „R1“ sind beide im Halbjahr 11/2"));
        const QJsonArray errors = QJsonDocument::fromJson(lines.at(0)).object().value(u"fehler"_s).toArray();
        QCOMPARE(errors.size(), 101);
        QVERIFY(errors.last().toString().startsWith(u"… und "_s));
    }
};

QTEST_GUILESS_MAIN(TestZensoriaAuswertungFaults)
#include "tst_zensoria_auswertung_faults.moc"
