// SPDX-License-Identifier: GPL-3.0-or-later
// The reports of a result: the HTML page (escaping, code page, line ends,
// courses not brought in in brackets, the label of the provisional table,
// the reasons) and the text (every reason, the information without the
// under-5 limit).

#include "abipro2010/Evaluation.h"
#include "abipro2010/HtmlReport.h"
#include "abipro2010/ResultJson.h"
#include "abipro2010/TextReport.h"
#include "abipro2010/Validation.h"
#include "base/qt/Cp1252.h"
#include "base/qt/HtmlEscape.h"

#include "ExamplePupil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::abipro2010;
using namespace zensoria::abipro2010::testing;

class TestReports : public QObject {
    Q_OBJECT

private slots:
    void htmlEscapesAndMarks()
    {
        Document d = examplePupil(Rules::Bis2026);
        d.name = "<script>\"Anna\" & Söhne</script>";
        named(d, "Latein").name = "Latein <b>";
        const QByteArray page = bytes(htmlReport(d, evaluate(d)));
        QVERIFY(page.contains("Abiturnoten von &lt;script&gt;&quot;Anna&quot; &amp; Söhne&lt;/script&gt;"));
        QVERIFY(page.contains("Latein &lt;b&gt;"));
        QVERIFY(!page.contains("<script>"));
        // Every line ends in CR LF, and the text is UTF-8, as the page says.
        QVERIFY(page.startsWith("<html><head><meta charset=\"utf-8\">"));
        QVERIFY(page.endsWith("</body></html>\r\n"));
        QCOMPARE(page.count('\n'), page.count("\r\n"));
        QVERIFY(page.contains("S\xc3\xb6hne"));
        // Sport 13 (10) 12 13: the course not brought in in brackets, the others bold.
        QVERIFY(page.contains("<td><font size=\"4\"><b>13</b></font></td>\r\n<td><font size=\"4\">(10)</font></td>\r\n"
                              "<td><font size=\"4\"><b>12</b></font></td>\r\n"));
        QVERIFY(page.contains("P = 393; E I = P / 44 \xc2\xb7 40 = 357"));
        QVERIFY(page.contains("Durchschnittsnote: <b>2,8</b>"));
        QVERIFY(!page.contains("Nicht bestanden"));
        // The table up to 2026 carries no provisional label.
        QVERIFY(!page.contains("vorl\xc3\xa4ufig"));
    }

    // Every letter of a name reaches the page: the report is UTF-8.
    void htmlKeepsEveryLetter()
    {
        Document d = examplePupil(Rules::Ab2027);
        d.name = "Łucja Wąsowska 李";
        named(d, "Latein").name = "Русский";
        const QByteArray page = bytes(htmlReport(d, evaluate(d)));
        QVERIFY(page.contains("Abiturnoten von Łucja Wąsowska 李"));
        QVERIFY(page.contains("<td><font size=\"4\">Русский</font></td>"));
        QVERIFY(!page.contains('?'));
    }

    // No text of the user is ever read as a format: a "%1" in a name stays
    // as it is, and every figure beside it is the evaluation's.
    void userTextIsNeverAFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("%1") << u"Mathe %1"_s;
        QTest::newRow("%3") << u"Mathe %3"_s;
        QTest::newRow("%2%1") << u"%2%1"_s;
    }

    void userTextIsNeverAFormat()
    {
        QFETCH(QString, name);
        Document d = examplePupil(Rules::Bis2026);
        named(d, "Englisch").name = u8(name);
        const Result r = evaluate(d);
        const QString text = qt(textReport(d, r));
        const QString under = QString::number(r.blockOne.selection->underCourses);
        QVERIFY2(text.contains(u"    Doppelt gewertet: "_s + name + u", Deutsch; 35 Kurse eingebracht, davon "_s + under
                     + u" unter 5 Punkten\n"_s),
            qPrintable(text));
        const QByteArray page = bytes(htmlReport(d, r));
        QVERIFY(page.contains("Eingebracht (fett): 35 Kurse, davon " + under.toUtf8() + " mit weniger als 5 Punkten."));
        QVERIFY(page.contains("Doppelt gewertet: " + name.toUtf8() + ", Deutsch</font>"));
        // The validation names the place of the first subject of that name.
        named(d, "Latein").name = u8(name);
        QCOMPARE(qt(validate(d)).value(0),
            u"faecher[9].name: „%1“ steht schon in faecher[0]; jeder Fachname darf nur einmal vorkommen"_s.arg(name));
    }

    void htmlProvisionalLabelAndReasons()
    {
        Document d = examplePupil(Rules::Ab2027);
        named(d, "Mathematik").semesters[0] = 0;
        const Result r = evaluate(d);
        const QByteArray page = bytes(htmlReport(d, r));
        QVERIFY(page.contains(bytes(rulesProvisionalNote(Rules::Ab2027))));
        QVERIFY(page.contains("Nicht bestanden:"));
        for (const std::string &reason : r.reasons)
            QVERIFY(page.contains(bytes(reason)));
        QVERIFY(page.contains("Gesamtpunktzahl: <b>--</b>"));
    }

    void htmlInputErrors()
    {
        Document d = examplePupil(Rules::Bis2026);
        named(d, "Englisch").leistungsfach = false;
        const Result r = evaluate(d);
        QVERIFY(!r.errors.empty());
        const QByteArray page = bytes(htmlReport(d, r));
        QVERIFY(page.contains("Eingabefehler"));
        QVERIFY(page.contains(htmlEscaped(qt(r.errors.front())).toUtf8()));
    }

    void textNamesEveryReason()
    {
        Document d = examplePupil(Rules::Bis2026);
        named(d, "Biologie").semesters = {4, 4, 4, 4};
        named(d, "Mathematik").semesters = {4, 4, 4, 4};
        // With four components an examination counts five times: 1 point gives 5 to Block II, and
        // the component stays below 5 points in single weighting.
        named(d, "Englisch").examination = Examination{1, {}};
        named(d, "Deutsch").examination = Examination{1, {}};
        const Result r = evaluate(d);
        // The under-5 limit, no admission, Block II under 100 and with one sufficient component.
        QCOMPARE(r.reasons.size(), 4);
        const QString text = qt(textReport(d, r));
        for (const std::string &reason : r.reasons)
            QVERIFY(text.contains(u"    - "_s + qt(reason) + u'\n'));
        QVERIFY(text.contains(u"  Zur Information, ohne die Grenze für Kurse unter 5 Punkten: "_s));
        QVERIFY(text.contains(u"  Gesamt: - nicht bestanden\n"_s));
    }

    // The result object: every key of the format, in its order.
    void resultKeys()
    {
        Document d = examplePupil(Rules::Bis2026);
        named(d, "Biologie").semesters = {4, 4, 4, 4};
        named(d, "Mathematik").semesters = {4, 4, 4, 4};
        const QByteArray json = bytes(resultJson(evaluate(d)));
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(json, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Works on the raw bytes because QJsonObject sorts its keys and would lose the written
        // order. The search for a key starts at the one found before it; a missing key gives -1
        // and fails. QVERIFY2 returns from the lambda only, so the test itself goes on after a
        // failure here.
        const auto order = [&](const QByteArray &object, const QList<QByteArray> &keys) {
            qsizetype at = json.indexOf(object);
            for (const QByteArray &key : keys) {
                const qsizetype next = json.indexOf('"' + key + "\":", at);
                QVERIFY2(next > at || (at == 0 && next == 1), key.constData());
                at = next;
            }
        };
        order("{", {"format", "version", "block1", "block2", "gesamt", "note", "bestanden", "gruende"});
        order("\"block1\"",
            {"P", "EI", "doppelt_gewertet", "faecher", "kurse", "unterkurse", "facharbeit", "pflichtrollen",
                "bestanden", "gruende", "ersatzauswertung"});
        order("\"block2\"", {"pruefungskomponenten", "faktor", "komponenten", "EII", "bestanden", "gruende"});
        const QJsonObject one = o.value(u"block1"_s).toObject();
        QVERIFY(one.value(u"P"_s).isNull());
        QVERIFY(one.value(u"EI"_s).isNull());
        QVERIFY(o.value(u"gesamt"_s).isNull());
        QVERIFY(o.value(u"note"_s).isNull());
        QCOMPARE(one.value(u"ersatzauswertung"_s).toObject().value(u"unterkurse"_s).toInt(), 8);
        QCOMPARE(o.value(u"format"_s).toString(), u"zensoria-mss2014-ergebnis"_s);

        // Input errors: format, version and the list of errors only.
        named(d, "Englisch").leistungsfach = false;
        // The expected prefix stops inside the first error, so the test fixes the shape of the
        // object and the place named first, not the wording that follows.
        QVERIFY(bytes(resultJson(evaluate(d)))
                    .startsWith(QByteArray(
                        "{\"format\":\"zensoria-mss2014-ergebnis\",\"version\":1,\"fehler\":[\"faecher[0].pr")));
    }
};

// The reports need no GUI, so a plain QCoreApplication is enough. The .moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestReports)
#include "tst_abipro2010_reports.moc"
