// SPDX-License-Identifier: GPL-3.0-or-later
// The Grundkurs qualification: forced rows, subject rules, the passes over
// the Fremdsprache and Naturwissenschaft candidates, the sum and the bold marks.

#include "ExampleSheets.h"

#include "mss840/evaluation/Errechnen.h"
#include "mss840/evaluation/GKQualifikation.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using zensoria::mss840::test::EvaluationSheet;

using Cells = QList<int>;

namespace {

QStringList cells(const QString &row, std::initializer_list<int> semesters)
{
    QStringList out;
    for (int s : semesters)
        out.append(cellName(row, s));
    return out;
}

void setRow(EvaluationSheet &s, const QString &row, const Cells &p)
{
    for (int semester = 1; semester <= 4; ++semester)
        s.set(cellName(row, semester), p[semester - 1]);
}

void workedExample(EvaluationSheet &s)
{
    zensoria::mss840::test::workedExample211(s);
}

const QString kNoAdmissible = u"Leider durchgefallen, da zu viele Kurse unter 5 Punkten haben."_s;
const QString kTooFew = u"Leider durchgefallen, da Sie zu wenige Punkte erreicht haben!"_s;

} // namespace

class TestGKQualifikation : public QObject {
    Q_OBJECT
private slots:
    void workedExample211();
    void allFifteen();
    void allZero();
    void passMark_data();
    void passMark();
    void rows_data();
    void rows();
    void twoNaturwissenschaftCandidates_data();
    void twoNaturwissenschaftCandidates();
    void moreThanThreeCandidates_data();
    void moreThanThreeCandidates();
    void sixPasses();
    void languagePassesOutside();
    void namesAndCaptionsUnchanged();
    void einbringen();
};

void TestGKQualifikation::workedExample211()
{
    EvaluationSheet s(1);
    workedExample(s);

    pGKQualifikation(s.sheet);
    pGKErgebnis(s.sheet);

    QCOMPARE(s.sheet.text(u"LGKp"_s), u"211"_s);
    QCOMPARE(s.boldCells(),
        cells(u"EGK1"_s, {1, 2, 3}) + cells(u"EGK2"_s, {1, 2, 3, 4}) + cells(u"EGK3"_s, {1, 2, 4})
            + cells(u"EGK4"_s, {2, 3, 4}) + cells(u"EGK5"_s, {4}) + cells(u"EGK6"_s, {3, 4})
            + cells(u"EWK1"_s, {1, 2, 3}));
    QVERIFY(s.sheet.shown(u"Lgrbest"_s));
    QVERIFY(!s.sheet.shown(u"Lgrdurch"_s));
    for (const char16_t *f : {u"LGKqua", u"Label1", u"LGKqub", u"LGKp"})
        QVERIFY(s.sheet.shown(QString::fromUtf16(f)));
}

void TestGKQualifikation::allFifteen()
{
    EvaluationSheet s(1);
    s.allCells(15);
    s.abgestuft(3);

    pGKQualifikation(s.sheet);
    pGKErgebnis(s.sheet);

    // All choices tie, so the first one reached wins.
    QCOMPARE(s.sheet.text(u"LGKp"_s), u"330"_s);
    QCOMPARE(s.boldCells(),
        cells(u"EGK1"_s, {1, 2, 3}) + cells(u"EGK2"_s, {1, 2, 3, 4}) + cells(u"EGK5"_s, {4})
            + cells(u"EGK6"_s, {2, 3, 4}) + cells(u"EWK1"_s, {1, 2, 3, 4}) + cells(u"EWK2"_s, {1, 2, 3, 4}));
    QVERIFY(s.sheet.shown(u"Lgrbest"_s));
}

void TestGKQualifikation::allZero()
{
    EvaluationSheet s(1);
    workedExample(s);
    pGKQualifikation(s.sheet); // leaves bold marks, which the next run must clear
    s.allCells(0);

    pGKQualifikation(s.sheet);
    pGKErgebnis(s.sheet);

    QCOMPARE(s.sheet.text(u"LGKp"_s), u"0"_s);
    QCOMPARE(s.boldCells(), QStringList{});
    QVERIFY(s.sheet.shown(u"Lgrdurch"_s));
    QVERIFY(!s.sheet.shown(u"Lgrbest"_s));
    QCOMPARE(s.sheet.text(u"Lgrdurch"_s), kNoAdmissible);
}

void TestGKQualifikation::passMark_data()
{
    QTest::addColumn<int>("abgestuft12_1");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<bool>("passed");

    // Every course at 5, so every admissible choice sums to 22 * 5.
    QTest::newRow("110 passes") << 5 << "110" << true;
    QTest::newRow("109 fails") << 4 << "109" << false;
}

void TestGKQualifikation::passMark()
{
    QFETCH(int, abgestuft12_1);
    QFETCH(QString, sum);
    QFETCH(bool, passed);

    EvaluationSheet s(1);
    s.allCells(5);
    s.abgestuft(3);
    s.set(u"ELK3_12_1"_s, abgestuft12_1);
    // A pass that follows a fail must hide the old reason, and vice versa.
    s.sheet.setShown(u"Lgrdurch"_s, true);
    s.sheet.setShown(u"Lgrbest"_s, true);

    pGKQualifikation(s.sheet);
    pGKErgebnis(s.sheet);

    QCOMPARE(s.sheet.text(u"LGKp"_s), sum);
    QCOMPARE(s.sheet.shown(u"Lgrbest"_s), passed);
    QCOMPARE(s.sheet.shown(u"Lgrdurch"_s), !passed);
    QCOMPARE(s.sheet.text(u"Lgrdurch"_s), passed ? u"Leider Durchgefallen,"_s : kTooFew);
}

void TestGKQualifikation::rows_data()
{
    QTest::addColumn<int>("kombination");
    QTest::addColumn<int>("abgestuft");
    QTest::addColumn<int>("oral");
    QTest::addColumn<QString>("menu"); // a refinement of `row`, or empty
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("row");
    QTest::addColumn<Cells>("rowPoints");
    QTest::addColumn<int>("otherPoints");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QStringList>("bold"); // the bold cells of `row`

    const QString egk4 = u"EGK4"_s;
    const QString egk5 = u"EGK5"_s;
    const QString egk6 = u"EGK6"_s;
    const QString kf = u"PMKF"_s;
    const QString fni = u"PMFsNwInf"_s;
    const Cells weak{5, 5, 5, 5};
    const Cells strong{15, 15, 15, 15};

    // Combination 1 as in the worked example: 10 courses are in before the
    // search (Leistungskurs 3, the oral Grundkurs 1, the forced Grundkurs 2).
    QTest::newRow("Sport at most three semesters")
        << 1 << 3 << 1 << "" << 0 << egk4 << strong << 5 << "140" << cells(egk4, {2, 3, 4});
    QTest::newRow("Künstlerisches Fach at least two")
        << 1 << 3 << 1 << "" << 0 << egk6 << weak << 15 << "310" << cells(egk6, {3, 4});
    QTest::newRow("Bildende Kunst at least two")
        << 1 << 3 << 1 << kf << 1 << egk6 << weak << 15 << "310" << cells(egk6, {3, 4});
    QTest::newRow("Musik at least two") << 1 << 3 << 1 << kf << 2 << egk6 << weak << 15 << "310" << cells(egk6, {3, 4});
    QTest::newRow("FS/NW/INF at least one")
        << 1 << 3 << 1 << "" << 0 << egk5 << weak << 15 << "320" << cells(egk5, {4});
    // Brought in with one semester, a Grundkurs brings in its 13, however weak.
    QTest::newRow("one semester is the 13 even when it is the weakest")
        << 1 << 3 << 1 << "" << 0 << egk5 << Cells{14, 14, 14, 6} << 15 << "321" << cells(egk5, {4});
    QTest::newRow("refined to Informatik: no minimum")
        << 1 << 3 << 1 << fni << 14 << egk5 << weak << 15 << "330" << QStringList{};
    QTest::newRow("Englisch while a Leistungskurs is Fremdsprache")
        << 1 << 3 << 1 << fni << 1 << egk5 << weak << 15 << "330" << QStringList{};
    QTest::newRow("Fremdsprache is brought in even then")
        << 1 << 3 << 1 << fni << 0 << egk5 << weak << 15 << "290" << cells(egk5, {1, 2, 3, 4});
    QTest::newRow("a Wahlkurs semester at 0 is never brought in")
        << 1 << 3 << 1 << "" << 0 << u"EWK1"_s << Cells{0, 15, 15, 15} << 15 << "330" << cells(u"EWK1"_s, {2, 3, 4});
    QTest::newRow("a Grundkurs semester at 0 is never brought in")
        << 1 << 3 << 1 << "" << 0 << u"EGK3"_s << Cells{15, 0, 15, 15} << 5 << "140" << cells(u"EGK3"_s, {1, 3, 4});
    QTest::newRow("a 0 in the forced Naturwissenschaft")
        << 1 << 3 << 1 << "" << 0 << u"EGK2"_s << Cells{15, 0, 15, 15} << 15 << "0" << QStringList{};
    QTest::newRow("a 0 in the oral subject's 13 does not count")
        << 1 << 3 << 1 << "" << 0 << u"EGK1"_s << Cells{15, 15, 15, 0} << 15 << "330" << cells(u"EGK1"_s, {1, 2, 3});
    // Combination 3: Grundkurs 2 "Naturwissenschaft" may be the oral subject; it
    // covers its group, so Grundkurs 5 refined to Physik is not forced.
    QTest::newRow("oral Naturwissenschaft") << 3 << 2 << 2 << fni << 11 << egk5 << weak << 15 << "330" << QStringList{};
    QTest::newRow("oral Deutsch: three semesters")
        << 8 << 1 << 1 << "" << 0 << u"EGK1"_s << Cells{15, 15, 15, 14} << 15 << "330" << cells(u"EGK1"_s, {1, 2, 3});
    QTest::newRow("oral Mathe: three semesters")
        << 10 << 2 << 2 << "" << 0 << u"EGK2"_s << Cells{15, 15, 15, 14} << 15 << "330" << cells(u"EGK2"_s, {1, 2, 3});
    QTest::newRow("Deutsch not oral: four semesters")
        << 8 << 1 << 2 << "" << 0 << u"EGK1"_s << Cells{5, 5, 5, 5} << 15 << "290" << cells(u"EGK1"_s, {1, 2, 3, 4});
}

void TestGKQualifikation::rows()
{
    QFETCH(int, kombination);
    QFETCH(int, abgestuft);
    QFETCH(int, oral);
    QFETCH(QString, menu);
    QFETCH(int, item);
    QFETCH(QString, row);
    QFETCH(Cells, rowPoints);
    QFETCH(int, otherPoints);
    QFETCH(QString, sum);
    QFETCH(QStringList, bold);

    EvaluationSheet s(kombination);
    s.allCells(otherPoints);
    setRow(s, row, rowPoints);
    if (!menu.isEmpty())
        s.pick(menu, item, row);
    s.abgestuft(abgestuft);
    s.oral(oral);

    pGKQualifikation(s.sheet);

    QCOMPARE(s.sheet.text(u"LGKp"_s), sum);
    QCOMPARE(s.boldCellsOf(row), bold);
    const QString oralRow = composed(u"EGK", oral);
    if (sum == u"0")
        QCOMPARE(s.boldCells(), QStringList{});
    else
        QCOMPARE(s.boldCellsOf(oralRow), cells(oralRow, {1, 2, 3}));
}

void TestGKQualifikation::twoNaturwissenschaftCandidates_data()
{
    QTest::addColumn<int>("egk2");
    QTest::addColumn<int>("egk5");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QStringList>("bold2");
    QTest::addColumn<QStringList>("bold5");

    const QString egk2 = u"EGK2"_s;
    const QString egk5 = u"EGK5"_s;
    // The pass with the higher candidate (Physik in Grundkurs 5) comes first
    // and keeps an equal sum; the other candidate needs at least one semester.
    QTest::newRow("equal: the earlier pass wins") << 15 << 15 << "330" << cells(egk2, {4}) << cells(egk5, {1, 2, 3, 4});
    QTest::newRow("Grundkurs 2 better: the later pass wins")
        << 15 << 10 << "325" << cells(egk2, {1, 2, 3, 4}) << cells(egk5, {4});
    QTest::newRow("Grundkurs 5 better") << 10 << 15 << "325" << cells(egk2, {4}) << cells(egk5, {1, 2, 3, 4});
}

void TestGKQualifikation::twoNaturwissenschaftCandidates()
{
    QFETCH(int, egk2);
    QFETCH(int, egk5);
    QFETCH(QString, sum);
    QFETCH(QStringList, bold2);
    QFETCH(QStringList, bold5);

    EvaluationSheet s(1);
    s.allCells(15);
    s.row(u"EGK", 2, {egk2, egk2, egk2, egk2});
    s.row(u"EGK", 5, {egk5, egk5, egk5, egk5});
    s.pick(u"PMFsNwInf"_s, 11, u"EGK5"_s);
    QCOMPARE(s.sheet.text(u"EGK5"_s), u"Physik"_s);
    s.abgestuft(3);

    QCOMPARE(gkQualifikationBerechnen(s.sheet, gkSearchFullEnumeration).passes, 2);
    pGKQualifikation(s.sheet);

    QCOMPARE(s.sheet.text(u"LGKp"_s), sum);
    QCOMPARE(s.boldCellsOf(u"EGK2"_s), bold2);
    QCOMPARE(s.boldCellsOf(u"EGK5"_s), bold5);
}

void TestGKQualifikation::moreThanThreeCandidates_data()
{
    QTest::addColumn<QStringList>("names"); // "row=name", written as a data file may carry them
    QTest::addColumn<QStringList>("weak");  // rows at 5 points, all others at 15
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QStringList>("bold"); // the bold cells of EGK2 .. EGK6

    const QString egk2 = u"EGK2"_s;
    const QString egk4 = u"EGK4"_s;
    const QString egk5 = u"EGK5"_s;
    const QString egk6 = u"EGK6"_s;
    // Four sciences force none of them, and none needs a semester; only a row
    // named exactly "Naturwissenschaft" is still brought in whole.
    QTest::newRow("four sciences, one named Naturwissenschaft")
        << QStringList{u"EGK3=Physik"_s, u"EGK5=Biologie"_s, u"EGK6=Chemie"_s} << QStringList{u"EGK3"_s, egk5, egk6}
        << "320" << cells(egk2, {1, 2, 3, 4}) + cells(egk4, {2, 3, 4}) + cells(egk6, {4});
    QTest::newRow("four sciences, none named Naturwissenschaft")
        << QStringList{u"EGK2=Chemie"_s, u"EGK3=Physik"_s, u"EGK5=Biologie"_s, u"EGK6=Physik"_s}
        << QStringList{egk2, u"EGK3"_s, egk5, egk6} << "280"
        << cells(egk4, {2, 3, 4}) + cells(egk5, {4}) + cells(egk6, {1, 2, 3, 4});
}

void TestGKQualifikation::moreThanThreeCandidates()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, weak);
    QFETCH(QString, sum);
    QFETCH(QStringList, bold);

    // Combination 1: Leistungskurs 1 covers the languages; Grundkurs 1 oral.
    EvaluationSheet s(1);
    s.allCells(15);
    for (const QString &row : weak)
        setRow(s, row, {5, 5, 5, 5});
    for (const QString &n : names)
        s.sheet.setText(n.section(u'=', 0, 0), n.section(u'=', 1));
    s.abgestuft(3);

    pGKQualifikation(s.sheet);

    QCOMPARE(s.sheet.text(u"LGKp"_s), sum);
    QStringList got;
    for (int n = 2; n <= 6; ++n)
        got += s.boldCellsOf(composed(u"EGK", n));
    QCOMPARE(got, bold);
}

void TestGKQualifikation::sixPasses()
{
    EvaluationSheet s(12);
    zensoria::mss840::test::sixPassSheet(s);

    const GKResult r = gkQualifikationBerechnen(s.sheet, gkSearchFullEnumeration);

    QCOMPARE(r.passes, 6);
    // Whichever pass wins, one language and one science are in whole.
    int whole = 0;
    for (int row = 0; row < kGKRows; ++row)
        if (r.best.choice[size_t(row)] == 4)
            ++whole;
    QCOMPARE(whole, 2);
    QCOMPARE(r.best.choice[2], uint8_t(3)); // the oral Grundkurs 3
}

void TestGKQualifikation::languagePassesOutside()
{
    // Two languages (EGK1, EGK5) and two sciences (EGK2, EGK6); combination 12
    // covers neither group. The passes bring in, in this order, EGK5 + EGK6
    // (225), EGK5 + EGK2 (226), EGK1 + EGK6 (226), EGK1 + EGK2 (nothing
    // admissible, too many courses under 5). Of the two equal sums the earlier
    // pass wins, which it is only with the languages in the outer loop.
    EvaluationSheet s(12);
    s.allCells(15);
    s.sheet.setText(u"EGK1"_s, u"Fremdsprache"_s);
    s.sheet.setText(u"EGK2"_s, u"Naturwissenschaft"_s);
    s.sheet.setText(u"EGK5"_s, u"Englisch"_s);
    s.sheet.setText(u"EGK6"_s, u"Physik"_s);
    s.row(u"EGK", 1, {4, 3, 8, 4});
    s.row(u"EGK", 2, {4, 7, 7, 3});
    s.row(u"EGK", 4, {3, 3, 5, 5});
    s.row(u"EGK", 5, {6, 5, 3, 4});
    s.row(u"EGK", 6, {5, 7, 5, 3});
    s.abgestuft(2);
    s.oral(3);

    QCOMPARE(gkQualifikationBerechnen(s.sheet, gkSearchFullEnumeration).passes, 4);
    pGKQualifikation(s.sheet);

    QCOMPARE(s.sheet.text(u"LGKp"_s), u"226"_s);
    QCOMPARE(s.boldCells(),
        cells(u"EGK1"_s, {4}) + cells(u"EGK2"_s, {1, 2, 3, 4}) + cells(u"EGK3"_s, {1, 2, 3})
            + cells(u"EGK5"_s, {1, 2, 3, 4}) + cells(u"EGK6"_s, {4}) + cells(u"EWK1"_s, {1, 2})
            + cells(u"EWK2"_s, {1, 2, 3, 4}));
}

void TestGKQualifikation::namesAndCaptionsUnchanged()
{
    EvaluationSheet s(1);
    workedExample(s);
    s.pick(u"PMFsNwInf"_s, 11, u"EGK5"_s); // two passes with working names
    s.pick(u"PMNaturwissen"_s, 2, u"EGK2"_s);
    auto names = [&s] {
        QStringList out;
        for (const Field &f : s.sheet.fields())
            if (f.kind == FieldKind::TextField || f.kind == FieldKind::ChoiceButton || f.name.startsWith(u"LLK"))
                out.append(f.name + QLatin1Char('=') + f.text);
        return out;
    };
    const QStringList before = names();

    pGKQualifikation(s.sheet);

    QCOMPARE(names(), before);
    QCOMPARE(s.sheet.text(u"RBGK5"_s), u"Physik"_s);
}

void TestGKQualifikation::einbringen()
{
    int32_t sum = 10, deficits = 2, courses = 5;
    pEinbringen(3, 40, 1, false, sum, deficits, courses);
    QCOMPARE((QList<int32_t>{sum, deficits, courses}), (QList<int32_t>{50, 3, 8}));
    pEinbringen(4, 60, 30, true, sum, deficits, courses);
    QCOMPARE((QList<int32_t>{sum, deficits, courses}), (QList<int32_t>{50, 3, 8}));
}

QTEST_GUILESS_MAIN(TestGKQualifikation)
#include "tst_gkqualifikation.moc"
