// SPDX-License-Identifier: GPL-3.0-or-later
// "Lohnt sich eine zusätzliche mündliche Prüfung?": every row of the table is
// what the document's own result object says once that oral result is
// written into its file; the thresholds and the sentence are checked by hand
// on small changes of the worked example.

#include "abipro2010/ExtraOral.h"

#include "CoreText.h"
#include "ExamplePupil.h"
#include "OralResultFilled.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria::abipro2010;
using namespace zensoria::abipro2010::testing;

namespace {

// Per offered subject: its name, the written result, "besser_ab" and
// "nicht_schlechter_ab" (-1 for null).
struct Expected {
    QString fach;
    int written;
    int besserAb;
    int nichtSchlechterAb;
};
using ExpectedList = QList<Expected>;

Document changedExample(int rules, const Change &change)
{
    Document d = examplePupil(Rules(rules));
    change(d);
    return d;
}

QJsonValue orNull(int value)
{
    return value < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

// Block II of the example near its edges: Englisch 4, Deutsch 5, Geschichte 3
// without its oral result, Biologie 7: EII 95 (at least 100 are needed).
void blockTwoAt95(Document &d)
{
    named(d, "Englisch").examination = Examination{4, {}};
    named(d, "Deutsch").examination = Examination{5, {}};
    named(d, "Geschichte").examination = Examination{3, {}};
}

// Passed with two sufficient components only (Englisch 9, Deutsch 5), EII 105.
void justPassed(Document &d)
{
    named(d, "Deutsch").examination = Examination{5, {}};
    named(d, "Geschichte").examination = Examination{3, {}};
    named(d, "Biologie").examination = Examination{{}, 4};
}

} // namespace

class TestExtraOral : public QObject {
    Q_OBJECT

private slots:
    void tableIsTheFilledDocumentsOwnResult_data()
    {
        QTest::addColumn<int>("rules");
        QTest::addColumn<Change>("change");
        QTest::addColumn<ExpectedList>("expected");

        // Geschichte already has its oral result and is not offered again.
        // 510 (2,8): 13 oral points in Englisch give 517 (2,7).
        QTest::newRow("up to 2026, the example") << int(Rules::Bis2026) << Change([](Document &) {})
                                                 << ExpectedList{{u"Englisch"_s, 9, 13, 9}, {u"Deutsch"_s, 10, 14, 10}};
        // 518 (2,7): 2,6 needs 535, more than any oral result can add.
        QTest::newRow("from 2027, the example") << int(Rules::Ab2027) << Change([](Document &) {})
                                                << ExpectedList{{u"Englisch"_s, 9, -1, 9}, {u"Deutsch"_s, 10, -1, 10}};
        // Englisch 4 and 7 oral: 5 · 15 / 3 = 25, EII 100.
        QTest::newRow("from 2027, Block II at 95 rescued")
            << int(Rules::Ab2027) << Change(blockTwoAt95)
            << ExpectedList{{u"Englisch"_s, 4, 7, 4}, {u"Deutsch"_s, 5, 8, 5}, {u"Geschichte"_s, 3, 6, 3}};
        QTest::newRow("up to 2026, Block II at 95 rescued")
            << int(Rules::Bis2026) << Change(blockTwoAt95)
            << ExpectedList{{u"Englisch"_s, 4, 7, 4}, {u"Deutsch"_s, 5, 8, 5}, {u"Geschichte"_s, 3, 6, 3}};
        // Deutsch under 5 oral points is no longer sufficient: not passed.
        QTest::newRow("from 2027, just passed")
            << int(Rules::Ab2027) << Change(justPassed)
            << ExpectedList{{u"Englisch"_s, 9, -1, 9}, {u"Deutsch"_s, 5, 12, 5}, {u"Geschichte"_s, 3, 10, 3}};
        // Written 15: every oral result under 15 lowers the total, none raises
        // it. 543 (2,6): 15 oral points in Englisch add 10, just 2,5.
        QTest::newRow("from 2027, written 15") << int(Rules::Ab2027) << Change([](Document &d) {
            named(d, "Deutsch").examination = Examination{15, {}};
        }) << ExpectedList{{u"Englisch"_s, 9, 15, 9}, {u"Deutsch"_s, 15, -1, 15}};
        // Englisch has its oral result already, Geschichte not: 502 (2,8),
        // 2,7 needs 15 points more.
        QTest::newRow("up to 2026, oral results given elsewhere") << int(Rules::Bis2026) << Change([](Document &d) {
            named(d, "Englisch").examination = Examination{9, 9};
            named(d, "Geschichte").examination = Examination{3, {}};
        }) << ExpectedList{{u"Deutsch"_s, 10, -1, 10}, {u"Geschichte"_s, 3, 12, 3}};
        // A course of 0 points that must be brought in: no Block I, no admission.
        QTest::newRow("from 2027, no admissible Block I")
            << int(Rules::Ab2027) << Change([](Document &d) { named(d, "Mathematik").semesters[0] = 0; })
            << ExpectedList{{u"Englisch"_s, 9, -1, -1}, {u"Deutsch"_s, 10, -1, -1}};
    }

    void tableIsTheFilledDocumentsOwnResult()
    {
        QFETCH(int, rules);
        QFETCH(Change, change);
        QFETCH(ExpectedList, expected);

        const Document d = changedExample(rules, change);
        const std::optional<ExtraOral> extra = extraOral(d);
        QVERIFY(extra);
        const QJsonObject line =
            QJsonDocument::fromJson("{" + QByteArray::fromStdString(extraOralJsonMembers(*extra)) + "}").object();
        QCOMPARE(line.keys(), (QStringList{u"ohne"_s, u"zusatzpruefung"_s}));
        QCOMPARE(line.value(u"ohne"_s).toObject(), ownRow(d, {}, std::nullopt));

        const QJsonArray subjects = line.value(u"zusatzpruefung"_s).toArray();
        QCOMPARE(subjects.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const Expected &e = expected.at(i);
            const QJsonObject s = subjects.at(i).toObject();
            QCOMPARE(s.value(u"fach"_s).toString(), e.fach);
            QCOMPARE(s.value(u"schriftlich"_s), QJsonValue(e.written));
            QCOMPARE(s.value(u"besser_ab"_s), orNull(e.besserAb));
            QCOMPARE(s.value(u"nicht_schlechter_ab"_s), orNull(e.nichtSchlechterAb));
            const QJsonArray table = s.value(u"tabelle"_s).toArray();
            QCOMPARE(table.size(), 16);
            for (int k = 0; k <= 15; ++k) {
                QJsonObject row = table.at(k).toObject();
                QCOMPARE(row.take(u"punkte"_s), QJsonValue(k));
                QCOMPARE(row, ownRow(d, e.fach, k));
            }
        }
    }

    void sentence_data()
    {
        QTest::addColumn<int>("rules");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("fach");
        QTest::addColumn<QString>("sentence");

        QTest::newRow("a better grade")
            << int(Rules::Bis2026) << Change([](Document &) {}) << u"Englisch"_s
            << u"Englisch: ab 13 Punkten in der zusätzlichen mündlichen Prüfung wird die Note besser (2,7 statt 2,8); unter 9 Punkten sinkt die Gesamtpunktzahl."_s;
        QTest::newRow("no better grade")
            << int(Rules::Ab2027) << Change([](Document &) {}) << u"Deutsch"_s
            << u"Deutsch: mit keinem Ergebnis in der zusätzlichen mündlichen Prüfung wird die Note besser; unter 10 Punkten sinkt die Gesamtpunktzahl."_s;
        QTest::newRow("rescued")
            << int(Rules::Ab2027) << Change(blockTwoAt95) << u"Englisch"_s
            << u"Englisch: ab 7 Punkten in der zusätzlichen mündlichen Prüfung ist die Abiturprüfung bestanden (Note 3,0); unter 4 Punkten sinkt die Gesamtpunktzahl."_s;
        QTest::newRow("a pass at risk")
            << int(Rules::Ab2027) << Change(justPassed) << u"Deutsch"_s
            << u"Deutsch: ab 12 Punkten in der zusätzlichen mündlichen Prüfung wird die Note besser (2,9 statt 3,0); unter 5 Punkten ist die Abiturprüfung nicht mehr bestanden; unter 5 Punkten sinkt die Gesamtpunktzahl."_s;
        QTest::newRow("not even 15 rescue")
            << int(Rules::Ab2027) << Change([](Document &d) {
                   blockTwoAt95(d);
                   named(d, "Biologie").examination = Examination{{}, 0};
               })
            << u"Geschichte"_s
            << u"Geschichte: auch mit 15 Punkten in der zusätzlichen mündlichen Prüfung ist die Abiturprüfung nicht bestanden; unter 3 Punkten sinkt die Gesamtpunktzahl."_s;
        QTest::newRow("not admitted")
            << int(Rules::Ab2027) << Change([](Document &d) { named(d, "Mathematik").semesters[0] = 0; })
            << u"Englisch"_s
            << u"Englisch: Die Qualifikation in Block I ist nicht erreicht; damit keine Zulassung zur mündlichen Prüfung (§ 21 Abs. 3 AbiPrO) und keine bestandene Abiturprüfung (§ 24 Abs. 2 AbiPrO)."_s;
    }

    void sentence()
    {
        QFETCH(int, rules);
        QFETCH(Change, change);
        QFETCH(QString, fach);
        QFETCH(QString, sentence);

        const Document d = changedExample(rules, change);
        const std::optional<ExtraOral> extra = extraOral(d);
        QVERIFY(extra);
        QStringList sentences;
        for (const ExtraOralSubject &s : extra->subjects)
            if (qt(s.fach) == fach)
                sentences.append(qt(extraOralSentence(*extra, s)));
        QCOMPARE(sentences, QStringList{sentence});
    }

    void documentWithInputErrorsHasNoTable()
    {
        Document d = examplePupil(Rules::Ab2027);
        named(d, "Englisch").leistungsfach = false;
        QVERIFY(!extraOral(d));
    }
};

QTEST_APPLESS_MAIN(TestExtraOral)
#include "tst_abipro2010_extra_oral.moc"
