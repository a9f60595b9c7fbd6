// SPDX-License-Identifier: GPL-3.0-or-later
// The reports of a result: the HTML page (escaping, code page, line ends,
// courses not brought in in brackets, the label of the provisional table,
// the reasons) and the text (every reason, the information without the
// under-5 limit).

#include "abipro2010/Evaluation.h"
#include "abipro2010/HtmlReport.h"
#include "abipro2010/ResultJson.h"
#include "abipro2010/TextReport.h"
#include "storage/Cp1252.h"
#include "storage/HtmlReport.h"

#include "ExamplePupil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::abipro2010;
using namespace zensoria::abipro2010::testing;

// Builds variants of the example pupil, runs them through evaluate() and passes the result to
// htmlReport(), textReport() or resultJson(). The output is searched for exact fragments, not
// compared with a stored page, so the layout may change around the checked places. The tests share
// no state, since each starts from a fresh examplePupil().
class TestReports : public QObject {
    Q_OBJECT

private slots:
    void htmlEscapesAndMarks()
    {
        Document d = examplePupil(Rules::Bis2026);
        d.name = "<script>\"Anna\" & Söhne</script>";
        named(d, "Latein").name = "Latein <b>";
        const QByteArray page = bytes(htmlReport(d, evaluate(d)));
        QVERIFY(page.contains(toCp1252(u"Abiturnoten von &lt;script&gt;&quot;Anna&quot; &amp; Söhne&lt;/script&gt;")));
        QVERIFY(page.contains("Latein &lt;b&gt;"));
        QVERIFY(!page.contains("<script>"));
        // Every line ends in CR LF, and the text is cp1252.
        QVERIFY(page.endsWith("</body></html>\r\n"));
        // A CR LF holds exactly one LF, so equal counts mean that no LF stands without its CR.
        QCOMPARE(page.count('\n'), page.count("\r\n"));
        // The byte F6 is ö in cp1252, where UTF-8 would give the two bytes C3 B6. The escape ends
        // before the h, which is no hex digit.
        QVERIFY(page.contains("S\xf6hne"));
        // Sport 13 (10) 12 13: the course not brought in in brackets, the others bold.
        QVERIFY(page.contains("<td><font size=\"4\"><b>13</b></font></td>\r\n<td><font size=\"4\">(10)</font></td>\r\n"
                              "<td><font size=\"4\"><b>12</b></font></td>\r\n"));
        // 393 / 44 · 40 is 357.27, rounded to 357. With the 153 points of Block II that makes 510,
        // hence the 2,8 below. The byte B7 is the middle dot.
        QVERIFY(page.contains("P = 393; E I = P / 44 \xb7 40 = 357"));
        QVERIFY(page.contains("Durchschnittsnote: <b>2,8</b>"));
        QVERIFY(!page.contains("Nicht bestanden"));
        // The table up to 2026 carries no provisional label.
        QVERIFY(!page.contains("vorl\xe4ufig"));
    }

    void htmlProvisionalLabelAndReasons()
    {
        Document d = examplePupil(Rules::Ab2027);
        named(d, "Mathematik").semesters[0] = 0;
        const Result r = evaluate(d);
        const QByteArray page = bytes(htmlReport(d, r));
        QVERIFY(page.contains(toCp1252(qt(rulesProvisionalNote(Rules::Ab2027)))));
        QVERIFY(page.contains("Nicht bestanden:"));
        // The reasons are looked up without HTML escaping, so this works as long as they hold no
        // character that escaping would change.
        for (const std::string &reason : r.reasons)
            QVERIFY(page.contains(toCp1252(qt(reason))));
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
        QVERIFY(page.contains(toCp1252(htmlEscaped(qt(r.errors.front())))));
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
