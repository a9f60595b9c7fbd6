// SPDX-License-Identifier: GPL-3.0-or-later
// The batch reads each data file once for both of its questions: which rules
// the content calls for, and what "Laden" reads of a record. Its answers must
// be those of abiPro2010Rules() and of the loader's own read, one after the
// other, for every kind of content, for paths that are no plain file, and
// when a step of the file access fails.

#include "base/qt/FileAccess.h"
#include "batch/DocumentEvaluation.h"
#include "mss840/storage/Notendatensatz.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria;
using namespace zensoria::mss840;
using namespace zensoria::batch;

// Writes files of chosen content to a temporary folder and compares DataFileReader::read() with
// separately(), which asks the two questions one after the other. The expected answers are thus
// computed and not written down, and the tests hold the reader to whatever those functions answer.
// recordBytes() and document() build the two main kinds of content, and the data tables vary them
// around the sizes where the reader has to decide. failingStep() also sets a fault hook that stays
// in force for later file access until it is cleared.
Q_DECLARE_METATYPE(zensoria::FileStep)

namespace {

// A record's first byte is the length of a name, never "{".
QByteArray recordBytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    // The values run from 0 to 30 and start again, so "{" (123) occurs nowhere, and a shifted or
    // wrongly joined record differs from the expected one.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i % 31);
    return bytes;
}

QByteArray document(const char *format, qsizetype paddedTo = 0)
{
    QByteArray json = QByteArray("{\"format\": \"") + format + "\", \"version\": 1";
    // Spaces before the closing brace bring the document to exactly paddedTo bytes and keep it
    // valid JSON. For zensoria-mss2014 the start has 43 bytes, so a size of 2000 takes 1956 spaces
    // and the brace. A size that is already reached adds nothing.
    if (json.size() + 1 < paddedTo)
        json += QByteArray(paddedTo - json.size() - 1, ' ');
    return json + '}';
}

// At most one of the two is set: separately() reads a record only if no rule set was found. Both
// stay empty for a file that gives neither.
struct Expected {
    std::optional<abipro2010::Rules> rules;
    std::optional<QByteArray> record;
};

// The two steps the reader replaces.
Expected separately(const QString &path)
{
    Expected e;
    e.rules = abiPro2010Rules(path);
    if (!e.rules)
        e.record = readRegularFile(path, record::kSize, Oversize::ReadStart);
    return e;
}

// Gives the size only, because the content is binary and would be unreadable in a failure message.
QString describe(const std::optional<QByteArray> &bytes)
{
    return bytes ? u"%1 bytes"_s.arg(bytes->size()) : u"nothing"_s;
}

} // namespace

class TestDataFileReader : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, so a fault hook cannot reach the next row, however
    // the row before it ended.
    void cleanup() { setFileFaultHook({}); }

    void sameAsTheTwoSteps_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray bom = "\xEF\xBB\xBF";
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("one byte") << recordBytes(1);
        // One byte below, exactly at and above the size of a record: the three cases in which a
        // reader can miscount.
        QTest::newRow("one byte short of a record") << recordBytes(record::kSize - 1);
        QTest::newRow("a record") << recordBytes(record::kSize);
        QTest::newRow("a record and more") << recordBytes(record::kSize + 500);
        QTest::newRow("a record after white space") << QByteArray(" \t\r\n") + recordBytes(record::kSize);
        QTest::newRow("today's rules, short") << document("zensoria-mss2014");
        QTest::newRow("today's rules from 2027, long") << document("zensoria-mss2027", 5000);
        QTest::newRow("exactly a record's size") << document("zensoria-mss2014", record::kSize);
        QTest::newRow("byte order mark and white space") << bom + "\n\n  " + document("zensoria-mss2027", 800);
        // The brace comes only after more bytes than a record has. Whoever looks at those first
        // bytes alone sees white space and cannot tell the rules yet.
        QTest::newRow("white space for longer than a record")
            << QByteArray(record::kSize + 10, ' ') + document("zensoria-mss2014");
        // The tightest case: the first kSize bytes are all white space and the brace is the very
        // next byte.
        QTest::newRow("white space just up to a record's size")
            << QByteArray(record::kSize, '\n') + document("zensoria-mss2014");
        QTest::newRow("only white space, short") << QByteArray(10, ' ');
        QTest::newRow("only white space, a record's size") << QByteArray(record::kSize, ' ');
        QTest::newRow("only white space, longer") << QByteArray(1000, '\t');
        QTest::newRow("JSON of another format") << document("something-else", 600);
        QTest::newRow("broken JSON that names our format")
            << QByteArray("{\"format\": \"zensoria-mss2027\", [") + QByteArray(700, 'x');
        QTest::newRow("broken JSON of no format") << QByteArray("{ oops ") + QByteArray(700, 'x');
        QTest::newRow("larger than a document may be") << document("zensoria-mss2014", abipro2010::kMaxFileSize + 100);
        QTest::newRow("a byte order mark alone") << bom;
        // Two of the three bytes: the start of a mark that never becomes complete must not be
        // taken for one.
        QTest::newRow("half a byte order mark") << bom.first(2);
    }
    void sameAsTheTwoSteps()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"datei.dat"_s);
        {
            // The inner block closes the file, which writes out QFile's buffer, before anything
            // reads it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(content), content.size());
        }
        const Expected expected = separately(path);
        DataFileReader reader;
        const DataFileReader::Start start = reader.read(path);
        QCOMPARE(start.rules, expected.rules);
        // Brought into the same type as the expected value, so that one comparison covers both
        // presence and content. An empty record and no record are different answers.
        const std::optional<QByteArray> got =
            start.record ? std::optional<QByteArray>(start.record->toByteArray()) : std::nullopt;
        QVERIFY2(got == expected.record, qPrintable(describe(got) + u" instead of "_s + describe(expected.record)));

        // The same reader again: nothing of the file before stays in the answer.
        const QString other = dir.filePath(u"andere.dat"_s);
        {
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(recordBytes(record::kSize)), record::kSize);
        }
        const DataFileReader::Start next = reader.read(other);
        QVERIFY(!next.rules);
        QVERIFY(next.record);
        QCOMPARE(next.record->toByteArray(), recordBytes(record::kSize));
    }

    void noPlainFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << u"fehlt.dat"_s;
        QTest::newRow("a folder") << u"ordner"_s;
        QTest::newRow("a named pipe") << u"pipe"_s;
        QTest::newRow("empty path") << QString();
    }
    void noPlainFile()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"ordner"_s));
        // Nobody writes to this pipe, so an ordinary blocking open for reading would wait forever.
        // That the test returns at all is part of the check.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"pipe"_s)).constData(), 0600), 0);
        // An empty name has to stay an empty path. Joined to the folder it would name the folder
        // itself and only repeat that case.
        const QString path = name.isEmpty() ? QString() : dir.filePath(name);
        QVERIFY(!separately(path).rules);
        QVERIFY(!separately(path).record);
        const DataFileReader::Start start = DataFileReader().read(path);
        QVERIFY(!start.rules);
        QVERIFY(!start.record);
    }

    // A fault in one step of the access answers as the two steps answer it.
    void failingStep_data()
    {
        // A column of this type needs the metatype declared at the top of the file.
        QTest::addColumn<FileStep>("step");
        QTest::addColumn<QByteArray>("content");
        // Three steps with two contents each give six rows, as a fault can hit the search for the
        // rules or the reading of the record.
        for (const auto &[step, label] : {std::pair{FileStep::Open, "open"}, std::pair{FileStep::Read, "read"},
                 std::pair{FileStep::Close, "close"}}) {
            QTest::addRow("%s of a record", label) << step << recordBytes(record::kSize);
            QTest::addRow("%s of a document", label) << step << document("zensoria-mss2014", 2000);
        }
    }
    void failingStep()
    {
        QFETCH(FileStep, step);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"datei.dat"_s);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(content), content.size());
        }
        // The hook reports a fault whenever the chosen step is reached. It stays set for both ways
        // of reading, so that they meet the same fault.
        setFileFaultHook([step](FileStep s, const QString &) { return s == step; });
        const Expected expected = separately(path);
        const DataFileReader::Start start = DataFileReader().read(path);
        setFileFaultHook({});
        QCOMPARE(start.rules, expected.rules);
        QCOMPARE(start.record.has_value(), expected.record.has_value());
        // The comparison above has already returned if only one side has a record, so the expected
        // one can be dereferenced here.
        if (start.record)
            QCOMPARE(start.record->toByteArray(), *expected.record);
    }
};

QTEST_GUILESS_MAIN(TestDataFileReader)
#include "tst_data_file_reader.moc"
