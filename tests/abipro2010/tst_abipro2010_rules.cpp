// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-checked cases of the 900-point rules, one table per group of rules,
// most of them small changes of the worked example of the amended Block I.

#include "abipro2010/Evaluation.h"

#include "ExamplePupil.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria::abipro2010;
using namespace zensoria::abipro2010::testing;

namespace {

// "1011": which of the four semesters are brought in.
QString pattern(const SubjectSelection &row)
{
    // One digit per course in the order 11/2, 12/1, 12/2, 13, so "1011" leaves out 12/1.
    QString out;
    for (const bool in : row.broughtIn)
        out += in ? u'1' : u'0';
    return out;
}

// Returns a reference into the given selection, so the Result that owns it must outlive the use.
// An unknown name is a mistake in the test table: qFatal() ends the program, which is also why no
// return follows the loop.
const SubjectSelection &row(const Selection &s, const QString &name)
{
    for (const SubjectSelection &r : s.subjects)
        if (qt(r.name) == name)
            return r;
    qFatal("no subject %s", qPrintable(name));
}

// broughtIn() calls the change of its row unconditionally, so a row that keeps the example as it
// is still needs something that can be called.
Change nothing()
{
    return [](Document &) {};
}

// Deutsch as a Grundfach, Mathematik as the Leistungsfach in its place.
void mathematikInsteadOfDeutsch(Document &d)
{
    named(d, "Deutsch").leistungsfach = false;
    named(d, "Deutsch").examination.reset();
    named(d, "Mathematik").leistungsfach = true;
    named(d, "Mathematik").examination = Examination{10, {}};
    d.facharbeit = Facharbeit{"Mathematik", 13};
}

} // namespace

// Table-driven tests of evaluate(): a _data function lists rows, and the test of the same name
// builds the example pupil for the rules of the row, applies its Change and compares the result.
// Keeping a row to a few altered marks makes the expected numbers checkable by hand against the
// example. The order of the values in a row must match the order of the addColumn() calls.
// blockOnePoints() and gradeText() are also tested directly, without a pupil.
class TestRules : public QObject {
    Q_OBJECT

private slots:
    void workedExample_data()
    {
        // Both rule sets end at 44 weightings, the divisor of the formula for EI. From 2027: 34
        // courses, 8 more for the two doubled Leistungsfächer, 2 for the Facharbeit. Up to 2026:
        // 35 courses, 8 more, 1 for the Facharbeit. A change to one of these counts has to keep
        // that sum.
        QTest::addColumn<int>("rules");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("ei");
        QTest::addColumn<int>("courses");
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("sport");
        QTest::addColumn<QString>("musik");
        // 36 results: 34 courses and the Facharbeit twice, all four Sport courses.
        QTest::newRow("ab 2027") << int(Rules::Ab2027) << 402 << 365 << 34 << 2 << 518 << u"2,7"_s << u"1111"_s
                                 << u"0101"_s;
        // 35 courses, the Facharbeit on top, at most three Sport courses.
        QTest::newRow("bis 2026") << int(Rules::Bis2026) << 393 << 357 << 35 << 1 << 510 << u"2,8"_s << u"1011"_s
                                  << u"1101"_s;
    }

    void workedExample()
    {
        QFETCH(int, rules);
        const Result r = evaluate(examplePupil(Rules(rules)));
        QVERIFY(r.errors.empty());
        // The selection is optional and is dereferenced next; a failed QVERIFY leaves the test
        // before that can happen.
        QVERIFY(r.blockOne.selection);
        const Selection &s = *r.blockOne.selection;
        QTEST(s.p, "p");
        QTEST(s.ei, "ei");
        QTEST(s.courses, "courses");
        QTEST(s.facharbeit->places, "places");
        QCOMPARE(qt(s.doubled), (QStringList{u"Englisch"_s, u"Deutsch"_s}));
        // Block II is the same under both rule sets, so the totals differ by EI alone: 365 + 153 =
        // 518 and 357 + 153 = 510.
        QCOMPARE(r.blockTwo.eii, 153);
        QCOMPARE(r.total, std::optional<int>(QTest::currentDataTag() == QByteArray("ab 2027") ? 518 : 510));
        QTEST(qt(*r.note), "note");
        QTEST(pattern(row(s, u"Sport"_s)), "sport");
        QTEST(pattern(row(s, u"Musik"_s)), "musik");
        QVERIFY(r.passed);
        QVERIFY(r.reasons.empty());
        QCOMPARE(qt(s.duties.secondSubject), u"Latein"_s);
        QCOMPARE(qt(s.duties.kunst), u"Musik"_s);
    }

    // Which courses of one subject the best selection brings in.
    void broughtIn_data()
    {
        QTest::addColumn<int>("rules");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("expected");

        // Takes its arguments in the order of the four columns above. The rules are stored as int
        // and turned back into Rules by the test.
        const auto add = [](const char *name, Rules rules, Change change, const QString &subject, const QString &in) {
            QTest::newRow(name) << int(rules) << change << subject << in;
        };
        // § 10 Abs. 3: the course of 13 comes in with any other; alone it may.
        add("Kurs aus 13 allein (Sk/Ek)", Rules::Bis2026, nothing(), u"Sozialkunde/Erdkunde"_s, u"0001"_s);
        // Sport has 13, 10, 12 and 13 points. With three places the 10 from 12/1 drops out, and
        // the course of 13 is among the best three anyway.
        add("Sport höchstens drei, mit 13", Rules::Bis2026, nothing(), u"Sport"_s, u"1011"_s);
        add("Sport ab 2027 ohne Grenze", Rules::Ab2027, nothing(), u"Sport"_s, u"1111"_s);
        // A course with 0 points cannot be brought in, so even without the limit of three the
        // second place stays empty.
        add(
            "Sport mit 0 Punkten in 12/1 ab 2027", Rules::Ab2027,
            [](Document &d) { named(d, "Sport").semesters[1] = 0; }, u"Sport"_s, u"1011"_s);
        // The other Latein courses may come in only together with the one of 13, and that one has
        // 0 points. So the whole subject is lost, although three of its courses have points.
        add(
            "0 Punkte im Kurs aus 13 sperren das Fach", Rules::Bis2026,
            [](Document &d) { named(d, "Latein").semesters[3] = 0; }, u"Latein"_s, u"0000"_s);
        // Informatik 13 (3) for f, and its 6 from 12/1 beats Sk/Ek's 5s.
        add(
            "dann kommt die Pflicht f aus Informatik 13", Rules::Bis2026,
            [](Document &d) { named(d, "Latein").semesters[3] = 0; }, u"Informatik"_s, u"0101"_s);
        // Latein can still be brought in for its points, but as a freiwillig subject it fulfils no
        // duty. Informatik has to supply f, and its course of 13 suffices for that.
        add(
            "freiwilliges Latein erfüllt f nicht", Rules::Bis2026,
            [](Document &d) { named(d, "Latein").freiwillig = true; }, u"Informatik"_s, u"0001"_s);
        // § 10 Abs. 4: a freiwillig subject has no rule of the course of 13.
        add(
            "freiwillig ohne Kurs aus 13", Rules::Bis2026,
            [](Document &d) {
                // The 4 points of 13 stay out while the three 12s come in. In a subject that is
                // not freiwillig the 12s would pull the 4 in with them.
                Subject &s = named(d, "Latein");
                s.freiwillig = true;
                s.semesters = {12, 12, 12, 4};
            },
            u"Latein"_s, u"1110"_s);
        add("Kunst durchgehend: zwei Kurse mit 13", Rules::Ab2027, nothing(), u"Musik"_s, u"0101"_s);
        add(
            "Kunst nicht durchgehend: 12/1 und 12/2", Rules::Ab2027,
            [](Document &d) {
                // Without a course in 11/2 the subject was not taken throughout, so 12/1 and 12/2
                // are both compulsory. The 15 of 13 then comes in on its points alone.
                named(d, "Musik").semesters = {std::nullopt, 6, 5, 15};
            },
            u"Musik"_s, u"0111"_s);
        add(
            "Kunst nicht durchgehend: 13 nicht erzwungen", Rules::Ab2027,
            [](Document &d) {
                // Same gap in 11/2, but now 13 has 1 point. It stays out, which shows that the
                // rule of the course of 13 does not apply to the two compulsory courses 12/1 and
                // 12/2.
                named(d, "Musik").semesters = {std::nullopt, 6, 5, 1};
            },
            u"Musik"_s, u"0110"_s);
        // § 10 Abs. 3 Satz 2: Religion and Ethik taken by turns are one subject.
        add(
            "Religion und Ethik im Wechsel: Ethik 13 mit", Rules::Bis2026,
            [](Document &d) {
                // Religion covers 11/2 and 12/1, Ethik 12/2 and 13. Seen as one subject its last
                // course is Ethik 13, so those 4 points come in with the better courses of both.
                named(d, "ev. Religion").semesters = {12, 10, std::nullopt, std::nullopt};
                d.subjects.push_back(subject("Ethik", Kind::ReligionEthik, {std::nullopt, std::nullopt, 10, 4}));
            },
            u"Ethik"_s, u"0011"_s);
        // The tie rule: equal points, the earlier course (12/1 before 13) ...
        add("Gleichstand: Latein 12/1 vor Sk/Ek 13", Rules::Ab2027, nothing(), u"Latein"_s, u"1111"_s);
        add("Gleichstand: Sk/Ek 13 bleibt draußen", Rules::Ab2027, nothing(), u"Sozialkunde/Erdkunde"_s, u"0000"_s);
        // ... unless the other comes from a freiwillig subject.
        add(
            "Gleichstand: freiwillige Kurse zuerst", Rules::Ab2027,
            [](Document &d) { named(d, "Sozialkunde/Erdkunde").freiwillig = true; }, u"Sozialkunde/Erdkunde"_s,
            u"0001"_s);
        add("Gleichstand: früheres Halbjahr (Musik 11/2 vor 12/2)", Rules::Bis2026, nothing(), u"Musik"_s, u"1101"_s);
    }

    void broughtIn()
    {
        QFETCH(int, rules);
        QFETCH(Change, change);
        QFETCH(QString, subject);
        // A fresh pupil for each row, because the change alters the document in place and must not
        // reach the next row.
        Document d = examplePupil(Rules(rules));
        change(d);
        const Result r = evaluate(d);
        QVERIFY2(r.errors.empty(), qPrintable(qt(r.errors).join(u"; "_s)));
        // On failure the message shows the reasons of Block I, which tell why a row found no
        // selection at all.
        QVERIFY2(r.blockOne.selection, qPrintable(qt(r.blockOne.reasons).join(u"; "_s)));
        QTEST(pattern(row(*r.blockOne.selection, subject)), "expected");
    }

    // No admissible selection: P is null and Block I names the reasons.
    void inadmissible_data()
    {
        QTest::addColumn<int>("rules");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("reasons");

        QTest::newRow("kein künstlerisches Fach")
            << int(Rules::Bis2026) << Change([](Document &d) {
                   std::erase_if(d.subjects, [](const Subject &s) { return s.kind == Kind::Kunst; });
               })
            << QStringList{
                   u"Einbringungspflicht nicht erfüllbar: kein künstlerisches Fach mit zwei Kursen innerhalb der Pflichtstundenzahl, ohne durchgehende Belegung mit den Kursen aus 12/1 und 12/2 (§ 10 Abs. 2 Nr. 1 g)."_s};
        QTest::newRow("Kunst nur freiwillig")
            << int(Rules::Ab2027) << Change([](Document &d) { named(d, "Musik").freiwillig = true; })
            << QStringList{
                   u"Einbringungspflicht nicht erfüllbar: kein künstlerisches Fach mit zwei Kursen innerhalb der Pflichtstundenzahl, ohne durchgehende Belegung mit den Kursen aus 12/1 und 12/2 (§ 10 Abs. 2 Nr. 1 g)."_s};
        QTest::newRow("Kunst ohne 12/2")
            << int(Rules::Bis2026) << Change([](Document &d) {
                   // Three courses remain, more than the two the duty asks for, but with the gap
                   // in 12/2 the subject was not taken throughout, and then 12/1 and 12/2 are the
                   // two that count.
                   named(d, "Musik").semesters = {6, 7, std::nullopt, 6};
               })
            << QStringList{
                   u"Einbringungspflicht nicht erfüllbar: kein künstlerisches Fach mit zwei Kursen innerhalb der Pflichtstundenzahl, ohne durchgehende Belegung mit den Kursen aus 12/1 und 12/2 (§ 10 Abs. 2 Nr. 1 g)."_s};
        QTest::newRow("Pflichtkurs Mathematik mit 0 Punkten")
            << int(Rules::Bis2026) << Change([](Document &d) { named(d, "Mathematik").semesters[2] = 0; })
            << QStringList{
                   u"Verpflichtend einzubringender Kurs mit 0 Punkten: Mathematik 12/2; die Gesamtqualifikation kann nur im Wege der Wiederholung erreicht werden (§ 9 Abs. 2 AbiPrO)."_s};
        QTest::newRow("Leistungsfach mit 0 Punkten")
            << int(Rules::Ab2027) << Change([](Document &d) { named(d, "Englisch").semesters[0] = 0; })
            << QStringList{
                   u"Verpflichtend einzubringender Kurs mit 0 Punkten: Englisch 11/2; die Gesamtqualifikation kann nur im Wege der Wiederholung erreicht werden (§ 9 Abs. 2 AbiPrO)."_s};
        QTest::newRow("Deutsch als Grundfach ohne 12/1")
            << int(Rules::Bis2026) << Change([](Document &d) {
                   // As a Leistungsfach Deutsch would fall under other rules, so the swap comes
                   // first; then the missing 12/1 hits the duty to bring in four courses of
                   // Deutsch.
                   mathematikInsteadOfDeutsch(d);
                   named(d, "Deutsch").semesters[1].reset();
               })
            << QStringList{
                   u"Deutsch: der Kurs 12/1 fehlt; alle vier Kurse sind einzubringen (§ 10 Abs. 2 Nr. 1 a AbiPrO)."_s};
        // Englisch and Biologie fulfil b and d; f needs another language or science, or Informatik.
        QTest::newRow("Pflicht f nur im Fach von b und d")
            << int(Rules::Bis2026) << Change([](Document &d) {
                   // The two subjects that could fulfil f are taken out. Philosophie and Erdkunde
                   // then put back eight courses of 9 points that are neither a language, a
                   // science nor Informatik, so the duty f is what fails and not the number of
                   // courses.
                   std::erase_if(
                       d.subjects, [](const Subject &s) { return s.name == "Latein" || s.name == "Informatik"; });
                   d.subjects.push_back(subject("Philosophie", Kind::Sonstiges, {9, 9, 9, 9}));
                   d.subjects.push_back(subject("Erdkunde", Kind::Gesellschaftswissenschaft, {9, 9, 9, 9}));
               })
            << QStringList{
                   u"Einbringungspflicht nicht erfüllbar: kein Kurs einer zweiten Fremdsprache, einer zweiten Naturwissenschaft oder in Informatik innerhalb der Pflichtstundenzahl (§ 10 Abs. 2 Nr. 1 f)."_s};
        // Latein (f) cannot fulfil a duty: again only Englisch and Biologie, each needed for b or d.
        QTest::newRow("Pflicht f nur im Fach von b oder d ab 2027")
            << int(Rules::Ab2027) << Change([](Document &d) {
                   named(d, "Latein").freiwillig = true;
                   named(d, "Informatik").semesters = {};
               })
            << QStringList{
                   u"Einbringungspflicht nicht erfüllbar: kein Kurs einer zweiten Fremdsprache, einer zweiten Naturwissenschaft oder in Informatik innerhalb der Pflichtstundenzahl (§ 10 Abs. 2 Nr. 1 f)."_s};
        QTest::newRow("Pflicht f nur mit 0 Punkten")
            << int(Rules::Bis2026) << Change([](Document &d) {
                   // With Informatik empty, f can come from Latein alone. Whichever Latein course
                   // is chosen, 13 must come in with it, and that one has 0 points. This is
                   // reported differently from a compulsory course with 0 points, since the duty f
                   // leaves a choice of course.
                   named(d, "Latein").semesters[3] = 0;
                   named(d, "Informatik").semesters = {};
               })
            << QStringList{
                   u"Jede Einbringung, die alle Einbringungspflichten erfüllt, müsste einen Kurs mit 0 Punkten enthalten (Latein 13); ein Kurs mit 0 Punkten kann nicht eingebracht werden (§ 9 Abs. 2 AbiPrO)."_s};
        QTest::newRow("acht feste Kurse unter 5 Punkten")
            << int(Rules::Bis2026) << Change([](Document &d) {
                   // The four courses of Biologie and of Mathematik are fixed, so no other choice
                   // can avoid the eight results under 5.
                   named(d, "Biologie").semesters = {4, 4, 4, 4};
                   named(d, "Mathematik").semesters = {4, 4, 4, 4};
               })
            << QStringList{
                   u"Jede Einbringung, die alle übrigen Bedingungen erfüllt, enthält mindestens 8 Kurse mit weniger als 5 Punkten; höchstens 7 sind zulässig."_s};
        QTest::newRow("zu wenige Kurse bis 2026")
            << int(Rules::Bis2026) << Change([](Document &d) {
                   // 35 courses are 20 fixed and 15 free ones. Left are 3 of Religion, 3 of Musik,
                   // 4 of Latein and, because of the limit, 3 of Sport: 13 free courses. The
                   // Facharbeit comes on top up to 2026 and fills no gap.
                   named(d, "Informatik").semesters = {};
                   named(d, "Sozialkunde/Erdkunde").semesters = {};
                   named(d, "Musik").semesters[0].reset();
                   named(d, "ev. Religion").semesters[0].reset();
               })
            << QStringList{
                   u"Es gibt keine Auswahl von 35 Kursen, die alle Einbringungspflichten und Grenzen zugleich erfüllt; dafür sind nicht genug einbringbare Kurse belegt (§ 10 Abs. 1 und 2 AbiPrO)."_s};
        // 15 free courses for 16 places, and a Facharbeit of 0 points takes none.
        QTest::newRow("zu wenige Ergebnisse ab 2027")
            << int(Rules::Ab2027) << Change([](Document &d) {
                   named(d, "Informatik").semesters = {};
                   named(d, "Sozialkunde/Erdkunde").semesters = {};
                   named(d, "Musik").semesters[0].reset();
                   // With points above 0 the Facharbeit could take the sixteenth place, as the
                   // rows on the missing place in facharbeit_data() show.
                   d.facharbeit->punkte = 0;
               })
            << QStringList{
                   u"Es gibt keine Auswahl von 36 Ergebnissen, die alle Einbringungspflichten und Grenzen zugleich erfüllt; dafür sind nicht genug einbringbare Kurse belegt (§ 10 Abs. 1 und 2 AbiPrO)."_s};
    }

    void inadmissible()
    {
        QFETCH(int, rules);
        QFETCH(Change, change);
        Document d = examplePupil(Rules(rules));
        change(d);
        const Result r = evaluate(d);
        QVERIFY2(r.errors.empty(), qPrintable(qt(r.errors).join(u"; "_s)));
        QVERIFY(!r.blockOne.selection);
        QVERIFY(!r.blockOne.passed);
        QTEST(qt(r.blockOne.reasons), "reasons");
        QVERIFY(!r.total);
        QVERIFY(!r.note);
        QVERIFY(!r.passed);
        // Without Block I no admission: said after the reasons of Block I; Block II is still shown.
        QCOMPARE(
            qt(r.reasons.at(r.blockOne.reasons.size())).left(47), u"Die Qualifikation in Block I ist nicht erreicht"_s);
        QCOMPARE(r.blockTwo.eii, 153);
    }

    // The limit of seven under-5 results counts courses; a doubled one once.
    void underLimit_data()
    {
        QTest::addColumn<int>("rules");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("admissible");
        QTest::addColumn<int>("under");

        // Four courses of Biologie and three of Mathematik make 7, the highest number allowed. The
        // 6 in Mathematik 13 keeps the eighth course out of the count.
        QTest::newRow("genau sieben") << int(Rules::Bis2026) << Change([](Document &d) {
            named(d, "Biologie").semesters = {4, 4, 4, 4};
            named(d, "Mathematik").semesters = {4, 4, 4, 6};
        }) << true << 7;
        // One more 4 than in the row above. No selection is admissible, and the count comes from
        // the one worked out without the limit.
        QTest::newRow("acht: Ersatzauswertung") << int(Rules::Ab2027) << Change([](Document &d) {
            named(d, "Biologie").semesters = {4, 4, 4, 4};
            named(d, "Mathematik").semesters = {4, 4, 4, 4};
        }) << false << 8;
        // Deutsch (38) and Englisch (34) count twice; their two 4s count once each.
        QTest::newRow("doppelt gewertete Kurse einmal") << int(Rules::Bis2026) << Change([](Document &d) {
            // Biologie gives 4, Deutsch 2 and Geschichte 1, together 7. If the doubled courses of
            // Deutsch counted twice it would be 9 and the row inadmissible. Geschichte sums to 27,
            // below the 34 of Englisch, and so is the Leistungsfach that counts once.
            named(d, "Biologie").semesters = {4, 4, 4, 4};
            named(d, "Deutsch").semesters = {4, 4, 15, 15};
            named(d, "Geschichte").semesters = {10, 6, 7, 4};
        }) << true << 7;
        // Informatik's 3 from 13 would be the eighth: f comes from Latein instead.
        QTest::newRow("die Wahl weicht der Grenze aus") << int(Rules::Bis2026) << Change([](Document &d) {
            // Biologie and Mathematik already use up the seven. Without Sozialkunde/Erdkunde the
            // free places are filled exactly by 4 courses of Religion, 3 of Sport, 4 of Latein and
            // 4 of Musik, 15 in all, so Informatik can stay out completely.
            named(d, "Biologie").semesters = {4, 4, 4, 4};
            named(d, "Mathematik").semesters = {4, 4, 4, 6};
            named(d, "Latein").semesters = {5, 5, 5, 5};
            named(d, "Sozialkunde/Erdkunde").semesters = {};
        }) << true << 7;
    }

    void underLimit()
    {
        QFETCH(int, rules);
        QFETCH(Change, change);
        QFETCH(bool, admissible);
        Document d = examplePupil(Rules(rules));
        change(d);
        const Result r = evaluate(d);
        QVERIFY(r.errors.empty());
        QCOMPARE(r.blockOne.selection.has_value(), admissible);
        // Exactly one of the two selections is present: the admissible one, or the substitute that
        // ignores the limit. The comparison at the end checks that the substitute is missing when
        // it is not needed.
        const Selection &s = admissible ? *r.blockOne.selection : *r.blockOne.withoutUnderLimit;
        QTEST(s.underCourses, "under");
        QCOMPARE(r.blockOne.withoutUnderLimit.has_value(), !admissible);
    }

    // The Facharbeit: on top from 5 points up to 2026; from 2027 in 0, 1 or 2
    // free places, whichever gives the highest P, fewer places on a tie. Without
    // it the example has P = 390 from 2027, the weakest free results are a 6 and an 8.
    void facharbeit_data()
    {
        QTest::addColumn<int>("rules");
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("under");

        // Captures p by value, because the change runs later in facharbeit(), when this call has
        // long returned.
        const auto points = [](int p) { return Change([p](Document &d) { d.facharbeit->punkte = p; }); };
        // Up to 2026 the Facharbeit replaces no course: 380 points without it, 380 + 13 = 393 with
        // it. Below 5 points it adds nothing, as the row with 4 shows.
        QTest::newRow("bis 2026: 13 kommt hinzu") << int(Rules::Bis2026) << points(13) << 393 << 1 << 0;
        QTest::newRow("bis 2026: 5 kommt hinzu") << int(Rules::Bis2026) << points(5) << 385 << 1 << 0;
        QTest::newRow("bis 2026: 4 zählt nicht") << int(Rules::Bis2026) << points(4) << 380 << 0 << 0;
        // Two places cost the 6 and the 8 and bring 13 twice: 390 - 14 + 26 = 402.
        QTest::newRow("ab 2027: 13 doppelt") << int(Rules::Ab2027) << points(13) << 402 << 2 << 0;
        QTest::newRow("ab 2027: 9 doppelt") << int(Rules::Ab2027) << points(9) << 394 << 2 << 0;
        // One place gives 390 - 6 + 8 = 392, two give 390 - 14 + 16 = 392. On this tie the single
        // place wins.
        QTest::newRow("ab 2027: 8 einfach, doppelt gleich gut") << int(Rules::Ab2027) << points(8) << 392 << 1 << 0;
        QTest::newRow("ab 2027: 7 einfach") << int(Rules::Ab2027) << points(7) << 391 << 1 << 0;
        // Replacing the weakest course, also a 6, would leave P at 390, so the tie goes to no
        // place at all.
        QTest::newRow("ab 2027: 6 gleich dem Kurs, nicht eingebracht")
            << int(Rules::Ab2027) << points(6) << 390 << 0 << 0;
        QTest::newRow("ab 2027: 0 nie") << int(Rules::Ab2027) << points(0) << 390 << 0 << 0;
        QTest::newRow("ab 2027: ohne Facharbeit")
            << int(Rules::Ab2027) << Change([](Document &d) { d.facharbeit.reset(); }) << 390 << 0 << 0;
        // 15 free courses for 16 places: the Facharbeit must fill one, under 5 it
        // is an under-5 result. Fixed 237; free Religion 40, Sport 48, Latein 38, Musik 7 + 6 + 6.
        const auto short1 = [](int p) {
            return Change([p](Document &d) {
                named(d, "Informatik").semesters = {};
                named(d, "Sozialkunde/Erdkunde").semesters = {};
                named(d, "Musik").semesters[0].reset();
                d.facharbeit->punkte = p;
            });
        };
        // The 145 are the free courses: 40 + 48 + 38 + 19. The Facharbeit is not weighed against a
        // course here, since without it one of the 16 places would stay empty; so even 4 points
        // come in.
        QTest::newRow("ab 2027: 4 füllt den fehlenden Platz")
            << int(Rules::Ab2027) << short1(4) << 237 + 145 + 4 << 1 << 1;
        // 14 free courses (Religion without 11/2): two places, still one under-5 result.
        QTest::newRow("ab 2027: 3 auf zwei Plätzen ein Unterkurs") << int(Rules::Ab2027) << Change([](Document &d) {
            // Religion loses the 12 points of 11/2, which leaves two empty places. The Facharbeit
            // fills both and adds 2 · 3 points, yet it is a single result and counts once towards
            // the limit.
            named(d, "Informatik").semesters = {};
            named(d, "Sozialkunde/Erdkunde").semesters = {};
            named(d, "Musik").semesters[0].reset();
            named(d, "ev. Religion").semesters[0].reset();
            d.facharbeit->punkte = 3;
        }) << 237 + 145 - 12 + 2 * 3 << 2 << 1;
    }

    void facharbeit()
    {
        QFETCH(int, rules);
        QFETCH(Change, change);
        QFETCH(int, places);
        Document d = examplePupil(Rules(rules));
        change(d);
        const Result r = evaluate(d);
        QVERIFY(r.errors.empty());
        QVERIFY2(r.blockOne.selection, qPrintable(qt(r.blockOne.reasons).join(u"; "_s)));
        const Selection &s = *r.blockOne.selection;
        QTEST(s.p, "p");
        QTEST(s.underCourses, "under");
        // The selection describes the Facharbeit whenever the pupil has one, even if it takes no
        // place. That way the rows with 0 places still check the two fields below.
        QCOMPARE(s.facharbeit.has_value(), d.facharbeit.has_value());
        if (s.facharbeit) {
            QCOMPARE(s.facharbeit->places, places);
            QCOMPARE(s.facharbeit->broughtIn, places > 0);
        }
        // From 2027 courses and Facharbeit places are always 36 results.
        if (d.rules == Rules::Ab2027)
            QCOMPARE(s.courses + places, 36);
        else
            QCOMPARE(s.courses, 35);
    }

    void blockOneMinimum()
    {
        // All 43 weightings at 5 points: P = 215, EI = 195.
        Document d = examplePupil(Rules::Bis2026);
        // Without the Facharbeit 35 courses and the 8 second weightings of the two doubled
        // Leistungsfächer remain: 43 · 5 = 215, and 215 / 44 · 40 = 195.45. Courses not taken stay
        // empty in the loop. 5 points are not under 5, so the limit of seven plays no part.
        d.facharbeit.reset();
        for (Subject &s : d.subjects)
            for (auto &p : s.semesters)
                if (p)
                    p = 5;
        const Result r = evaluate(d);
        QCOMPARE(r.blockOne.selection->p, 215);
        QCOMPARE(r.blockOne.selection->ei, 195);
        QVERIFY(!r.blockOne.passed);
        QCOMPARE(qt(r.blockOne.reasons),
            QStringList{u"Block I: 195 Punkte, mindestens 200 sind erforderlich (§ 9 Abs. 3 AbiPrO)."_s});
        QCOMPARE(r.total, std::optional<int>(195 + 153));
        QVERIFY(!r.note);
    }

    void eiRounding_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("ei");
        // EI is P · 40 / 44, rounded to the nearest whole number: 540 gives 490.91 and so 491, 533
        // gives 484.55 and so 485. The fraction is in elevenths, so an exact half cannot occur.
        // 219 and 220 lie on either side of the 200 points required, and 660 is 44 · 15, the
        // highest P.
        QTest::newRow("540") << 540 << 491;
        QTest::newRow("533") << 533 << 485;
        QTest::newRow("555") << 555 << 505;
        QTest::newRow("310") << 310 << 282;
        QTest::newRow("219 (199,09)") << 219 << 199;
        QTest::newRow("220 (200)") << 220 << 200;
        QTest::newRow("402 (365,45)") << 402 << 365;
        QTest::newRow("660") << 660 << 600;
    }

    void eiRounding()
    {
        QFETCH(int, p);
        QTEST(blockOnePoints(p), "ei");
    }

    // The Leistungsfach with the lowest sum counts once; of equal sums the later.
    void doubledLeistungsfaecher()
    {
        // The same document is evaluated twice with one point of difference in Geschichte. At 34
        // it ties with Englisch and, being the later subject, counts once; at 35 Englisch is the
        // lowest and loses its second weighting.
        Document d = examplePupil(Rules::Bis2026);
        named(d, "Geschichte").semesters = {10, 6, 8, 10}; // 34, as Englisch
        QCOMPARE(qt(evaluate(d).blockOne.selection->doubled), (QStringList{u"Englisch"_s, u"Deutsch"_s}));
        named(d, "Geschichte").semesters = {10, 6, 8, 11}; // 35
        QCOMPARE(qt(evaluate(d).blockOne.selection->doubled), (QStringList{u"Deutsch"_s, u"Geschichte"_s}));
    }

    // Block II: written Leistungsfächer, Geschichte written and oral, oral
    // Biologie; five times with four components, four times with five.
    void blockTwo_data()
    {
        QTest::addColumn<QList<int>>("exams"); // Englisch, Deutsch, Geschichte s, Geschichte m (-1 none), Biologie
        QTest::addColumn<int>("fifth");        // Latein oral (-1 none)
        QTest::addColumn<int>("bll");          // a BLL brought in (-1 none)
        QTest::addColumn<int>("eii");
        QTest::addColumn<QString>("geschichte"); // its unrounded value
        QTest::addColumn<QStringList>("reasons");

        // Written and oral count two to one: (2 · 3 + 8) / 3 · 5 = 70/3, rounded to 23. With 45,
        // 50 and 35 from the others that makes 153. Rounding is done per component, before the
        // sum.
        QTest::newRow("Beispiel") << QList<int>{9, 10, 3, 8, 7} << -1 << -1 << 153 << u"70/3"_s << QStringList{};
        QTest::newRow("genau 100") << QList<int>{5, 5, 5, -1, 5} << -1 << -1 << 100 << u"25"_s << QStringList{};
        QTest::newRow("95")
            << QList<int>{5, 5, 4, -1, 5} << -1 << -1 << 95 << u"20"_s
            << QStringList{
                   u"Block II: 95 Punkte, mindestens 100 sind erforderlich (§ 9 Abs. 3, § 12 Abs. 3 AbiPrO)."_s};
        // 75 + 20 + 20 + 20 = 135 is well above 100, so the number of components with 5 points is
        // the single reason to fail.
        QTest::newRow("nur eine Komponente ab 5")
            << QList<int>{15, 4, 4, -1, 4} << -1 << -1 << 135 << u"20"_s
            << QStringList{
                   u"Block II: nur in 1 Prüfungskomponenten mindestens 5 Punkte in einfacher Wertung (von 4); erforderlich sind 2 (§ 12 Abs. 3 AbiPrO)."_s};
        QTest::newRow("zwei ab 5 genügen")
            << QList<int>{15, 15, 4, -1, 0} << -1 << -1 << 170 << u"20"_s << QStringList{};
        // (2 · 3 + 9) / 3 is exactly 5, so Geschichte becomes the second sufficient component.
        // With one oral point less, in the next row, it is 14/3 and no longer suffices; the
        // rounded 23 does not help.
        QTest::newRow("3 und 9: 25, ausreichend")
            << QList<int>{15, 4, 3, 9, 4} << -1 << -1 << 140 << u"25"_s << QStringList{};
        QTest::newRow("3 und 8: 23, nicht ausreichend")
            << QList<int>{15, 4, 3, 8, 4} << -1 << -1 << 138 << u"70/3"_s
            << QStringList{
                   u"Block II: nur in 1 Prüfungskomponenten mindestens 5 Punkte in einfacher Wertung (von 4); erforderlich sind 2 (§ 12 Abs. 3 AbiPrO)."_s};
        QTest::newRow("14 und 15: 71,67 aufgerundet")
            << QList<int>{9, 10, 14, 15, 7} << -1 << -1 << 202 << u"215/3"_s << QStringList{};
        // A fifth component lowers the factor from 5 to 4: 36 + 40 + 19 + 28 + 52 = 175, where 19
        // is the rounded 56/3 of Geschichte.
        QTest::newRow("BLL als fünfte Komponente")
            << QList<int>{9, 10, 3, 8, 7} << -1 << 13 << 175 << u"56/3"_s << QStringList{};
        QTest::newRow("fünf Prüfungsfächer")
            << QList<int>{9, 10, 3, 8, 7} << 6 << -1 << 147 << u"56/3"_s << QStringList{};
        // With five components three must reach 5 points. The two 15s would have been enough among
        // four.
        QTest::newRow("fünf: zwei ab 5 genügen nicht")
            << QList<int>{15, 15, 2, 2, 4} << 4 << -1 << 160 << u"8"_s
            << QStringList{
                   u"Block II: nur in 2 Prüfungskomponenten mindestens 5 Punkte in einfacher Wertung (von 5); erforderlich sind 3 (§ 12 Abs. 3 AbiPrO)."_s};
    }

    void blockTwo()
    {
        QFETCH(QList<int>, exams);
        QFETCH(int, fifth);
        QFETCH(int, bll);
        QFETCH(QStringList, reasons);
        Document d = examplePupil(Rules::Bis2026);
        // Turns -1 into an empty value, so that an examination not taken stays different from one
        // with 0 points.
        const auto value = [](int v) { return v < 0 ? std::optional<int>() : std::optional<int>(v); };
        named(d, "Englisch").examination = Examination{exams[0], {}};
        named(d, "Deutsch").examination = Examination{exams[1], {}};
        named(d, "Geschichte").examination = Examination{exams[2], value(exams[3])};
        named(d, "Biologie").examination = Examination{{}, exams[4]};
        if (fifth >= 0)
            named(d, "Latein").examination = Examination{{}, fifth};
        if (bll >= 0)
            d.bll = Bll{"Chemie", bll, true};
        const Result r = evaluate(d);
        QVERIFY2(r.errors.empty(), qPrintable(qt(r.errors).join(u"; "_s)));
        const BlockTwo &b = r.blockTwo;
        QTEST(b.eii, "eii");
        // Four components times 5 and five times 4 both give 20 weightings, so the highest EII is
        // 300 in either case.
        QCOMPARE(b.componentCount, fifth >= 0 || bll >= 0 ? 5 : 4);
        QCOMPARE(b.factor, fifth >= 0 || bll >= 0 ? 4 : 5);
        QCOMPARE(qt(b.components.at(2).fach), u"Geschichte"_s);
        QTEST(qt(b.components.at(2).unrounded), "geschichte");
        QCOMPARE(qt(b.reasons), reasons);
        QCOMPARE(b.passed, reasons.isEmpty());
        QCOMPARE(r.passed, reasons.isEmpty());
        QCOMPARE(r.note.has_value(), reasons.isEmpty());
        if (bll >= 0) {
            QCOMPARE(b.components.back().type, Component::Type::Bll);
            QCOMPARE(b.components.back().weighted, 4 * bll);
        }
    }

    void grade_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("note");
        // Below 4,0 the grade improves by a tenth every 18 points: 301 to 318 is 3,9, and 319
        // starts 3,8. The last step ends at 822 with 1,1; from 823 on the grade stays at 1,0.
        QTest::newRow("300") << 300 << u"4,0"_s;
        QTest::newRow("301") << 301 << u"3,9"_s;
        QTest::newRow("318") << 318 << u"3,9"_s;
        QTest::newRow("319") << 319 << u"3,8"_s;
        QTest::newRow("518") << 518 << u"2,7"_s;
        QTest::newRow("726") << 726 << u"1,6"_s;
        QTest::newRow("822") << 822 << u"1,1"_s;
        QTest::newRow("823") << 823 << u"1,0"_s;
        QTest::newRow("900") << 900 << u"1,0"_s;
    }

    void grade()
    {
        QFETCH(int, total);
        QTEST(qt(gradeText(total)), "note");
    }
};

QTEST_GUILESS_MAIN(TestRules)
#include "tst_abipro2010_rules.moc"
