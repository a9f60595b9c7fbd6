// SPDX-License-Identifier: GPL-3.0-or-later
// What the window and the page show beside the command line's lines: a
// refused save names subject and field as the window does, also for a
// document the reader refuses; and the page's one answer holds the command
// line's own line.

#include "base/Json.h"
#include "batch/DocumentLines.h"
#include "batch/DocumentViews.h"
#include "batch/PageView.h"

#include <QFile>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using namespace zensoria;

namespace {

// Reads the example anew on each call, so a test can alter its copy without touching the next one.
// A file that can't be opened ends the whole run through qFatal.
QByteArray example()
{
    QFile f(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2014-beispiel.json"_s);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no example");
    return f.readAll();
}

// Brings the errors into the type of the "errors" column, which QTEST needs for its comparison.
QStringList qt(const std::vector<std::string> &texts)
{
    QStringList out;
    for (const std::string &t : texts)
        out.append(QString::fromStdString(t));
    return out;
}

// Borrows the bytes without copying, so the array must outlive the view. The explicit size keeps a
// NUL byte from ending the text early.
std::string_view view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

// The expected texts hang on the example's content: its subjects, their rows and their points. A
// change to that file can need a change here.
class TestDocumentViews : public QObject {
    Q_OBJECT

private slots:
    void refusedSaveNamesSubjectAndField_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QStringList>("errors");
        // With the name emptied there is nothing to call the subject by, so the message falls back
        // to its row.
        QTest::newRow("leerer Name") << QByteArray(R"("name": "Geschichte")") << QByteArray(R"("name": "")")
                                     << QStringList{u"Fach in Zeile 5, Name: darf nicht leer sein"_s};
        // Only the second of the four values leaves the range, 11 becoming 16, and the second
        // place is the half-year 12/1.
        QTest::newRow("Punkte über 15") << QByteArray("[10, 11, 9, 12]") << QByteArray("[10, 16, 9, 12]")
                                        << QStringList{u"Englisch, 12/1: 16 liegt nicht zwischen 0 und 15"_s};
        QTest::newRow("unbekannte Art")
            << QByteArray(R"("art": "naturwissenschaft", "leistungsfach")")
            << QByteArray(R"("art": "xyz", "leistungsfach")")
            << QStringList{
                   u"Physik, Art: „xyz“ ist keine bekannte Art (deutsch, mathematik, fremdsprache, fremdsprache_neu, naturwissenschaft, gesellschaftswissenschaft, religion_ethik, kunst, sport, informatik, sonstiges)"_s};
        // A name given twice: the row tells which subject is meant.
        QTest::newRow("Name doppelt") << QByteArray(R"("name": "Sozialkunde", "art": "gesellschaftswissenschaft")")
                                      << QByteArray(R"("name": "Geschichte", "art": 7)")
                                      << QStringList{
                                             u"Geschichte in Zeile 6, Art: ein Text in Anführungszeichen erwartet"_s};
        // 8 would be in range as a number; it is refused only because the quotes make it a text.
        QTest::newRow("Prüfung") << QByteArray(R"("schriftlich": 8)") << QByteArray(R"("schriftlich": "8")")
                                 << QStringList{
                                        u"Mathematik, schriftliche Prüfung: eine ganze Zahl von 0 bis 15 erwartet"_s};
        QTest::newRow("BLL ohne Fach") << QByteArray(R"("fach": "Chemie")") << QByteArray(R"("fach": "")")
                                       << QStringList{u"Besondere Lernleistung, Fach: darf nicht leer sein"_s};
        // Here the pattern is the whole example, so the replacement leaves nothing but the eight
        // bytes of a PNG signature.
        QTest::newRow("keine Zensoria-Datei")
            << example() << QByteArray("\x89PNG\r\n\x1a\n")
            << QStringList{
                   u"Die Datei ist keine Zensoria-Datei: ein Dokument von Zensoria ist ein JSON-Text in UTF-8, der mit „{“ beginnt."_s};
    }

    void refusedSaveNamesSubjectAndField()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QByteArray bytes = example();
        // A pattern missing from the example would make replace() do nothing and leave a valid
        // document; this stops at the cause.
        QVERIFY(bytes.contains(from));
        // replace() changes every occurrence, and each row expects exactly one error, so a pattern
        // has to be specific enough for its one place.
        bytes.replace(from, to);
        const batch::NormalisedDocument saved = batch::savedDocument(view(bytes));
        QVERIFY(!saved.bytes);
        QTEST(qt(saved.errors), "errors");
        // The same errors as the reader's, one for one, only worded.
        QCOMPARE(saved.errors.size(), batch::normalisedDocument(view(bytes)).errors.size());
    }

    void savedDocumentWritesWhatSpeichernWrites()
    {
        const QByteArray bytes = example();
        const batch::NormalisedDocument saved = batch::savedDocument(view(bytes));
        QVERIFY(saved.bytes);
        // Both ways have to give the same bytes, not merely equivalent JSON.
        QCOMPARE(*saved.bytes, *batch::normalisedDocument(view(bytes)).bytes);
        QVERIFY(saved.errors.empty());
    }

    // The page's answer holds the command line's line and the planner's,
    // unchanged, beside the rest.
    void pageViewHoldsTheLines()
    {
        const QByteArray bytes = example();
        const std::string answer =
            batch::pageViewJson(view(bytes), batch::PageRequest{"x.json", "2,5", "13,pruefungen", true});
        // The searches below look at parts of the answer only; parsing shows that the whole is
        // well-formed JSON.
        QVERIFY(base::parseJson(answer, nullptr));
        const std::string line = batch::evaluationJsonLine(view(bytes), "x.json");
        // Position 0 means the answer must begin with this text. The line goes in byte for byte,
        // so even a changed space or key order fails.
        QVERIFY(answer.find("{\"ergebnis\":" + line + ",\"erklaerung\":" + batch::explanationJson(view(bytes))) == 0);
        const std::string plan = *batch::documentPlanJsonLine(view(bytes), "x.json", "2,5", "13,pruefungen").value;
        QVERIFY(answer.find(",\"plan\":" + plan + ",\"planfehler\":null,") != std::string::npos);
    }
};

// No application object is created, so the functions called here must work without one.
QTEST_APPLESS_MAIN(TestDocumentViews)
#include "tst_document_views.moc"
