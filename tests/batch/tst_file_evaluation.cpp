// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation of any file: one decision "document of today's rules or 840
// data file" at every entry, and a file read once, so that what is evaluated
// is what was decided on.

#include "base/qt/FileAccess.h"
#include "batch/ClassRows.h"
#include "batch/DocumentEvaluation.h"
#include "batch/DocumentFiles.h"
#include "batch/DocumentLines.h"

#include "cli/ProgramRun.h"
#include "ui/abipro2010/PupilFixture.h" // from tests/

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria;
using namespace zensoria::testing;

namespace {

// The expected wording at every entry, compared as a string, inside a JSON line and inside a CSV
// row. The limit is 1024 * 1024 = 1,048,576 bytes.
const QString kTooLarge =
    u"Die Datei ist größer als 1 MiB (1.048.576 Bytes) und damit kein Datensatz dieses Programms."_s;

// A short write counts as a failure too. The file is closed when f goes out of scope, so its
// content is complete for whoever reads it next.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A document of 1.1 MB whose "format" comes after 64 KiB of a remark.
QByteArray largeDocument()
{
    QByteArray json = pupilJson();
    // 70 * 1024 = 71,680 bytes of remark push "format" past the first 65,536. The pattern relies
    // on the layout of pupilJson().
    json.replace("{\n  \"format\"", "{\n  \"bemerkung\": \"" + QByteArray(70 * 1024, 'x') + "\",\n  \"format\"");
    // The filler is sized from the length reached so far, which brings the document to slightly
    // more than 1100 * 1024 = 1,126,400 bytes, above the limit of 1,048,576.
    json.replace(
        "\"version\": 1,", "\"version\": 1,\n  \"notiz\": \"" + QByteArray(1100 * 1024 - json.size(), 'y') + "\",");
    return json;
}

// Swaps a broken file in at the path right after the first read of a file.
class SwapAfterFirstRead : public SystemCalls {
public:
    // Takes the broken file's path first and then the path it is to replace.
    SwapAfterFirstRead(QByteArray from, QByteArray to) : m_from(std::move(from)), m_to(std::move(to)) { }
    ssize_t read(int fd, void *buffer, size_t count) override
    {
        // The real read comes first, so the caller gets bytes of the intact file. The rename then
        // changes only what the path names: the open descriptor stays on the old file, while
        // opening the path again would find the broken one.
        const ssize_t n = SystemCalls::read(fd, buffer, count);
        if (!m_swapped) {
            m_swapped = true;
            std::rename(m_from.constData(), m_to.constData());
        }
        return n;
    }

private:
    // Kept as bytes because std::rename takes C strings.
    QByteArray m_from, m_to;
    bool m_swapped = false;
};

} // namespace

// The test functions share one directory, which is removed with the object. Files stay there
// between functions and data rows unless they are overwritten or deleted.
class TestFileEvaluation : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // The document of 1.1 MB with its format past 64 KiB is, at every entry,
    // a document of today's rules that is too large.
    void oneDecisionAtEveryEntry()
    {
        const QString path = m_dir.filePath(u"gross.json"_s);
        const QByteArray json = largeDocument();
        // These two checks prove that both replacements in largeDocument() took effect, since a
        // pattern that doesn't match is passed over silently.
        QVERIFY(json.size() > 1100 * 1000);
        QVERIFY(json.indexOf("\"format\"") > 64 * 1024);
        QVERIFY(writeFile(path, json));

        // The windows ("Laden", zensoria FILE, the class window) and the command line ask the same.
        QCOMPARE(batch::documentRulesOfFile(path), std::optional(abipro2010::Rules::Bis2026));
        batch::DataFileReader reader;
        QCOMPARE(reader.read(path).rules, std::optional(abipro2010::Rules::Bis2026));
        QCOMPARE(batch::loadDocumentFile(path).errors, std::vector<std::string>{kTooLarge.toStdString()});
        const classoverview::ClassRow row = batch::evaluateClassRow(path);
        // Being too large doesn't cost the row its rule set: the decision is kept beside the
        // error.
        QCOMPARE(row.regelwerk, base::RuleSet::Mss2014);
        QCOMPARE(row.gruende, QStringList{kTooLarge});

        // The refusal still carries the rule set and the result format, and "datei" is the name as
        // given on the command line, not the full path.
        const QByteArray line = "{\"datei\":\"gross.json\",\"regelwerk\":\"mss2014\",\"format\":"
                                "\"zensoria-mss2014-ergebnis\",\"version\":1,\"fehler\":[\""
            + kTooLarge.toUtf8() + "\"]}\n";
        const ProgramRun one = runAuswertung({u"--json"_s, u"-j"_s, u"1"_s, u"gross.json"_s}, m_dir.path());
        QCOMPARE(one.out, line);
        // The same file four times must give four whole lines, none lost or mixed with another. As
        // the lines are equal, this says nothing about their order.
        const ProgramRun four = runAuswertung(
            {u"--json"_s, u"-j"_s, u"4"_s, u"gross.json"_s, u"gross.json"_s, u"gross.json"_s, u"gross.json"_s},
            m_dir.path());
        QCOMPARE(four.out, line + line + line + line);
        // With planning options a refused document gives the same error line, without a plan.
        const ProgramRun planned = runAuswertung(
            {u"--json"_s, u"--ziel"_s, u"bestehen"_s, u"--offen"_s, u"13"_s, u"gross.json"_s}, m_dir.path());
        QCOMPARE(planned.out, line);
        const ProgramRun csv = runAuswertung({u"--csv"_s, u"gross.json"_s}, m_dir.path());
        QVERIFY2(csv.out.contains("gross.json;mss2014;;;;;;;" + kTooLarge.toUtf8()), csv.out.constData());
    }

    // The answers from a document's bytes alone (the web module's) are the
    // command line's, byte for byte.
    void bytesGiveTheCommandLinesAnswers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray bis2026 = pupilJson();
        QTest::newRow("bis 2026") << bis2026;
        QTest::newRow("ab 2027") << pupilJson("zensoria-mss2027");
        // The copy keeps bis2026 unchanged for the rows below, as replace() works in place. The
        // doubled backslashes put JSON escapes into the file, which the reader must turn into a
        // backspace, an escape character and an astral character.
        QTest::newRow("named with controls")
            << QByteArray(bis2026).replace("Lea Beispiel", "Lea\\b\\u001b \\ud83d\\ude00");
        QTest::newRow("input errors") << QByteArray(bis2026).replace(
            "\"leistungsfach\": true", "\"leistungsfach\": false");
        // The first 200 bytes are a JSON text that breaks off.
        QTest::newRow("broken JSON") << bis2026.left(200);
        QTest::newRow("no document") << QByteArray("{\"format\": \"anderes\"}");
    }
    void bytesGiveTheCommandLinesAnswers()
    {
        QFETCH(QByteArray, bytes);
        const std::string_view view(bytes.constData(), size_t(bytes.size()));
        const QString name = u"schüler.json"_s;
        QVERIFY(writeFile(m_dir.filePath(name), bytes));
        // Decides what can be compared: for bytes that are no document of today's rules, the line
        // only has to say so and needn't match the command line's output.
        const bool document = batch::documentRules(view).has_value();

        const ProgramRun json = runAuswertung({u"--json"_s, name}, m_dir.path());
        const std::string line = batch::evaluationJsonLine(view, name.toStdString());
        if (document)
            QCOMPARE(QByteArray::fromStdString(line + '\n'), json.out);
        else
            QVERIFY(line.find("\"fehler\":[\"Die Datei ist kein Dokument der heutigen Regeln") != std::string::npos);

        // Holds for every row, also the refused ones: errors is about the options, which are valid
        // here, while the document's own errors belong in the line.
        const batch::Checked<std::string> plan =
            batch::documentPlanJsonLine(view, name.toStdString(), "2,5", "13,pruefungen");
        const ProgramRun planned =
            runAuswertung({u"--json"_s, u"--ziel"_s, u"2,5"_s, u"--offen"_s, u"13,pruefungen"_s, name}, m_dir.path());
        QVERIFY(plan.errors.empty() && plan.value);
        if (document)
            QCOMPARE(QByteArray::fromStdString(*plan.value + '\n'), planned.out);

        const batch::Conversion converted = batch::convertDocument(view, std::string_view("mss2027"));
        const ProgramRun conversion =
            runAuswertung({u"--umwandeln"_s, u"mss2027"_s, name, u"aus.json"_s}, m_dir.path());
        // Both ways must agree on failure as well: no bytes exactly when the program exits with
        // something other than 0.
        QCOMPARE(converted.bytes.has_value(), conversion.exitCode == 0);
        if (converted.bytes)
            QCOMPARE(QByteArray::fromStdString(*converted.bytes), fileBytes(m_dir.filePath(u"aus.json"_s)));
        // The next row uses the same name, and a file left over from this one could pass for its
        // output.
        QFile::remove(m_dir.filePath(u"aus.json"_s));

        const batch::Checked<std::string> report = batch::documentHtmlReport(view);
        const ProgramRun html = runAuswertung({u"--html"_s, u"bericht.html"_s, name}, m_dir.path());
        QCOMPARE(report.value.has_value(), html.exitCode == 0);
        // Either a report or errors, never both and never neither.
        QCOMPARE(report.errors.empty(), report.value.has_value());
        if (report.value)
            QCOMPARE(QByteArray::fromStdString(*report.value), fileBytes(m_dir.filePath(u"bericht.html"_s)));
        QFile::remove(m_dir.filePath(u"bericht.html"_s));
    }

    // The options' texts are checked as the command line checks them.
    void planningOptionsAreWordedAsOnTheCommandLine()
    {
        const batch::Checked<std::string> badTarget =
            batch::documentPlanJsonLine(pupilJson().toStdString(), "a", "2,7x", "13");
        // No test here writes a file "a", yet the message expected is the one about the target.
        const ProgramRun a = runAuswertung({u"--ziel"_s, u"2,7x"_s, u"--offen"_s, u"13"_s, u"a"_s}, m_dir.path());
        QVERIFY(!badTarget.value);
        QVERIFY2(
            a.err.startsWith("zensoria-auswertung: --ziel: „2,7x“ ist kein gültiges Ziel; gültig sind: bestehen 4,0"),
            a.err.constData());
        // "zensoria-auswertung: " is 21 bytes long. Cutting it off and stopping at the first line
        // break leaves the bare message, which must equal the library's.
        QCOMPARE(QByteArray::fromStdString(batch::planningOptions("2,7x", "13").errors.at(0)),
            a.err.mid(21, a.err.indexOf('\n') - 21));
        QCOMPARE(badTarget.errors, batch::planningOptions("2,7x", "13").errors);
        // The target is valid this time, so the first error comes from the list of open parts.
        const ProgramRun b = runAuswertung({u"--ziel"_s, u"2,7"_s, u"--offen"_s, u"13,,x"_s, u"a"_s}, m_dir.path());
        QCOMPARE(QByteArray::fromStdString(batch::planningOptions("2,7", "13,,x").errors.at(0)),
            b.err.mid(21, b.err.indexOf('\n') - 21));
    }

    // A file swapped for a broken one while it is read: what is evaluated is
    // the file that was decided on, read once.
    void aDocumentIsReadOnce()
    {
        const QString path = m_dir.filePath(u"lea.json"_s);
        const QString broken = m_dir.filePath(u"kaputt.json"_s);
        // The first pass takes the evaluation of a single file, the second the row of the class
        // window.
        for (int entry = 0; entry < 2; ++entry) {
            // Both files are written anew in each pass, because the rename has used up the broken
            // one and replaced the good one.
            QVERIFY(writeFile(path, pupilJson()));
            QVERIFY(writeFile(broken, "{\"format\":\"zensoria-mss2014\","));
            SwapAfterFirstRead swap(pathToBytes(broken), pathToBytes(path));
            // Only a pointer to the local object is handed over, so it has to be taken back before
            // swap is destroyed at the end of the pass.
            setSystemCalls(&swap);
            std::optional<int> total;
            if (entry == 0) {
                const std::optional<batch::AbiPro2010Evaluation> e = batch::evaluateAbiPro2010File(path);
                QVERIFY(e && e->result);
                total = e->result->total;
            } else {
                total = batch::evaluateClassRow(path).gesamt;
            }
            // Also brings back the ordinary calls for the check of the swapped file below.
            setSystemCalls(nullptr);
            // 510 is the intact pupil's total. An entry that opened the path a second time would
            // meet the cut-off JSON and have no total to give.
            QCOMPARE(total, std::optional<int>(510));
            // The swap did happen: the file now is the broken one.
            QVERIFY(!batch::loadDocumentFile(path).document);
        }
    }
};

// There is an application object but no GUI, so the class window's rows must be computable without
// one.
QTEST_GUILESS_MAIN(TestFileEvaluation)
#include "tst_file_evaluation.moc"
