// SPDX-License-Identifier: GPL-3.0-or-later
// zensoria-auswertung on a file it cannot load as a data file: the text and
// the JSON line name the cause (no such file, a folder, a pipe, too short
// with its size, JSON that is no document, a record not written by Zensoria,
// no permission), and the other files are evaluated all the same.

#include "cli/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria::testing;

namespace {

// Opens the expected message in both output forms; causeNamed puts the row's cause directly behind
// it, so the trailing space belongs to the compared bytes.
const QString kLead = u"Die Datei konnte nicht geladen werden: "_s;

// A short write counts as failure just like a failed open. For empty bytes the open still creates
// the file and 0 == 0 holds, which is how leer.dat comes to exist with no content.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Qt Test calls initTestCase once before the rows of causeNamed, so the rows share one set of
// prepared files and only read them.
class TestLoadFailures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void causeNamed_data();
    void causeNamed();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestLoadFailures::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir(u"ordner.dat"_s));
    // Nothing ever writes to this pipe, and a plain open for reading would wait for a writer. The
    // cause therefore has to come from the kind of file, not from its content.
    QVERIFY(::mkfifo(QFile::encodeName(path(u"pipe.dat"_s)).constData(), 0600) == 0);
    QVERIFY(writeBytes(path(u"leer.dat"_s), {}));
    QVERIFY(writeBytes(path(u"ein_byte.dat"_s), "x"));
    QVERIFY(writeBytes(path(u"notiz.dat"_s), "Das ist keine Datendatei.\n"));
    // One byte below the 424 of a data file, the upper edge of "too short".
    QVERIFY(writeBytes(path(u"fast.dat"_s), QByteArray(423, '\0')));
    // Far shorter than 424 bytes, yet its row expects the JSON cause and not the size: being JSON
    // is decided before the length is.
    QVERIFY(writeBytes(path(u"fremd.json"_s), R"({"format": "anderes-programm", "version": 1})"));
    // A long JSON file: its first 424 bytes decide as well as the whole.
    QVERIFY(writeBytes(path(u"lang.json"_s), "\xEF\xBB\xBF  {\"liste\": [" + QByteArray(600, '1') + "]}"));
    // With exactly 424 bytes the size gives no reason to refuse this file, so the refusal has to
    // come from the content.
    QByteArray foreign(424, '\0');
    foreign[0] = char(31); // a name longer than any the program writes
    QVERIFY(writeBytes(path(u"fremd.dat"_s), foreign));
    // 12 bytes of heading with its line break plus 1000 make the 1012 that the expected cause
    // names.
    QVERIFY(writeBytes(path(u"README.md"_s), "# Beispiele\n" + QByteArray(1000, 'x')));
    QVERIFY(writeBytes(path(u"gesperrt.dat"_s), QByteArray(424, '\0')));
    // The permissions go last, since the file could not be written without them. Its size is that
    // of a data file, so the denied access is the one cause left to name.
    QVERIFY(QFile::setPermissions(path(u"gesperrt.dat"_s), QFileDevice::Permissions()));
}

void TestLoadFailures::causeNamed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QByteArray>("regelwerk"); // null for a file that could not be read at all

    // %1 takes the number together with its unit, because one byte needs the singular: "1 Byte"
    // but "26 Bytes".
    const QString tooShort = u"sie ist %1 groß; eine Datendatei hat 424 Bytes."_s;
    const QString json = u"sie ist eine JSON-Datei, aber kein Dokument von Zensoria (dazu fehlt „format“: "
                         "„zensoria-mss2014“ oder „zensoria-mss2027“)."_s;
    // The regelwerk column holds raw JSON that is pasted in without quoting. A bare null and a
    // quoted "mss840" therefore have to carry their exact spelling here.
    QTest::newRow("nicht da") << u"fehlt.dat"_s << u"die Datei oder ihr Ordner existiert nicht."_s
                              << QByteArray("null");
    QTest::newRow("Ordner nicht da") << u"fehlt/abi.dat"_s << u"die Datei oder ihr Ordner existiert nicht."_s
                                     << QByteArray("null");
    QTest::newRow("Pipe") << u"pipe.dat"_s
                          << u"das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket."_s
                          << QByteArray("null");
    QTest::newRow("leer") << u"leer.dat"_s << u"sie ist leer; eine Datendatei hat 424 Bytes."_s
                          << QByteArray("\"mss840\"");
    QTest::newRow("ein Byte") << u"ein_byte.dat"_s << tooShort.arg(u"1 Byte"_s) << QByteArray("\"mss840\"");
    // The note has 25 characters, all ASCII, and a line break, hence 26 bytes. Changing its text
    // in initTestCase changes this number.
    QTest::newRow("Text") << u"notiz.dat"_s << tooShort.arg(u"26 Bytes"_s) << QByteArray("\"mss840\"");
    QTest::newRow("ein Byte zu kurz") << u"fast.dat"_s << tooShort.arg(u"423 Bytes"_s) << QByteArray("\"mss840\"");
    QTest::newRow("JSON eines anderen Formats") << u"fremd.json"_s << json << QByteArray("\"mss840\"");
    QTest::newRow("langes JSON mit BOM") << u"lang.json"_s << json << QByteArray("\"mss840\"");
    QTest::newRow("424 Bytes, nicht von Zensoria")
        << u"fremd.dat"_s << u"sie hat die Größe einer Datendatei, aber ihr Inhalt stammt nicht von Zensoria."_s
        << QByteArray("\"mss840\"");
    QTest::newRow("länger als eine Datendatei")
        << u"README.md"_s
        << u"sie ist 1012 Bytes groß und keine Datendatei von Zensoria (eine Datendatei hat 424 Bytes)."_s
        << QByteArray("\"mss840\"");
    QTest::newRow("keine Leserechte") << u"gesperrt.dat"_s << u"der Zugriff wurde verweigert."_s << QByteArray("null");
}

void TestLoadFailures::causeNamed()
{
    QFETCH(QString, file);
    QFETCH(QString, cause);
    QFETCH(QByteArray, regelwerk);
    // Root passes the permission check, so the file would be read and another cause named. The
    // skip ends this row only.
    if (file == u"gesperrt.dat" && ::geteuid() == 0)
        QSKIP("root liest jede Datei");
    // The causes use typographic quotation marks and contain no ASCII quote, backslash or control
    // character. The same UTF-8 bytes can thus stand in the text and inside the JSON string
    // without escaping.
    const QByteArray message = (kLead + cause).toUtf8();

    // The name is passed relative to the directory of the files, and the output has to repeat it
    // as it was given, not as a full path.
    const ProgramRun text = runAuswertung({file}, m_dir.path());
    QCOMPARE(text.exitCode, 1);
    QCOMPARE(text.out, file.toUtf8() + ": " + message + '\n');

    const ProgramRun json = runAuswertung({u"--json"_s, file}, m_dir.path());
    QCOMPARE(json.exitCode, 1);
    // Compared as bytes, so the order of the keys and the single closing line break are fixed as
    // well.
    QCOMPARE(json.out,
        R"({"datei":")" + file.toUtf8() + R"(","regelwerk":)" + regelwerk + R"(,"fehler":")" + message + "\"}\n");
}

QTEST_GUILESS_MAIN(TestLoadFailures)
#include "tst_load_failures.moc"
