// SPDX-License-Identifier: GPL-3.0-or-later
// The optimiser of Block I against an exhaustive search written apart from
// it, on random pupils of both tables: the same admissibility, the same P,
// the same Facharbeit places, the same number of under-5 results and the
// same chosen courses. ZENSORIA_PROPERTY_CASES runs more pupils.

#include "abipro2010/Evaluation.h"

#include "BruteForce.h"
#include "PupilDescription.h"
#include "RandomPupils.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria::abipro2010;
using namespace zensoria::abipro2010::testing;

namespace {

// The flag ok stays false if the variable is unset or not a whole number. That case, zero and
// negative numbers all fall back to 200, so the comparison never runs on no pupils at all.
int caseCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZENSORIA_PROPERTY_CASES", &ok);
    return ok && n > 0 ? n : 200;
}

// True as soon as one half-year of a fixed subject is empty or has 0 points. The test expects no
// selection for such a pupil.
bool fixedCourseFails(const Document &d)
{
    for (const Subject &s : d.subjects)
        if (isFixedSubject(s))
            for (const auto &p : s.semesters)
                if (!p || *p == 0)
                    return true;
    return false;
}

// A failing check returns from this helper only, so the caller has to ask currentTestFailed()
// afterwards.
void compareSelection(const Document &d, const Selection &got, const BruteSelection &want)
{
    QCOMPARE(got.p, want.p);
    // Places count only if the Facharbeit is brought in. Up to 2026 the expected value is worked
    // out here and not taken from the search: 5 points or more give 1, 4 points give 0.
    QCOMPARE(got.facharbeit ? (got.facharbeit->broughtIn ? got.facharbeit->places : 0) : 0,
        d.rules == Rules::Bis2026 ? (d.facharbeit && d.facharbeit->punkte >= 5 ? 1 : 0) : want.faPlaces);
    QCOMPARE(got.underCourses, want.under);
    // Compares course by course, so of several selections with the same P both sides must choose
    // the same one.
    for (size_t i = 0; i < d.subjects.size(); ++i)
        for (int h = 0; h < kSemesterCount; ++h)
            QVERIFY2(got.subjects.at(i).broughtIn[size_t(h)] == want.in[i][size_t(h)],
                qPrintable(u"%1 %2"_s.arg(qt(d.subjects.at(i).name), qt(semesterName(h)))));
}

} // namespace

class TestOptimum : public QObject {
    Q_OBJECT

private slots:
    void matchesExhaustiveSearch_data()
    {
        QTest::addColumn<int>("rules");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("bis 2026") << int(Rules::Bis2026) << quint32(2014);
        QTest::newRow("ab 2027") << int(Rules::Ab2027) << quint32(2027);
    }

    void matchesExhaustiveSearch()
    {
        QFETCH(int, rules);
        QFETCH(quint32, seed);
        // A fixed seed gives the same pupils in every run, so the case number in a failure message
        // can be found again.
        QRandomGenerator rng(seed);
        int admissible = 0, limitBites = 0;
        const auto size = [](const Document &d) { return BruteForce(d).size(); };
        for (int n = 0; n < caseCount(); ++n) {
            const Document d = randomPupil(rng, Rules(rules), 20000, size);
            const Result r = evaluate(d);
            QVERIFY2(r.errors.empty(), qPrintable(qt(r.errors).join(u"; "_s)));
            BruteForce brute(d);
            const std::optional<BruteSelection> want = brute.best();
            const QByteArray context = u"Fall %1: %2"_s.arg(n).arg(describePupil(d)).toUtf8();
            // Decided before the search result is looked at; these pupils count towards neither of
            // the two totals.
            if (fixedCourseFails(d)) {
                QVERIFY2(!r.blockOne.selection, context.constData());
                continue;
            }
            // Must come before the comparison: once both sides agree on whether there is a
            // selection, both can be dereferenced.
            QVERIFY2(r.blockOne.selection.has_value() == want.has_value(), context.constData());
            if (want) {
                ++admissible;
                compareSelection(d, *r.blockOne.selection, *want);
                // Stops at the first differing pupil and adds its description, which the helper's
                // own message lacks.
                if (QTest::currentTestFailed())
                    QFAIL(context.constData());
                continue;
            }
            // Without the under-5 limit: the information shown when only that limit stops it.
            const std::optional<BruteSelection> unlimited = brute.best(false);
            QVERIFY2(r.blockOne.withoutUnderLimit.has_value() == unlimited.has_value(), context.constData());
            if (unlimited) {
                ++limitBites;
                compareSelection(d, *r.blockOne.withoutUnderLimit, *unlimited);
                if (QTest::currentTestFailed())
                    QFAIL(context.constData());
            }
        }
        // The random pupils must reach both kinds of outcome to mean anything.
        QVERIFY(admissible > caseCount() / 5);
        QVERIFY(limitBites > 0);
        qInfo(
            "%d of %d pupils admissible, in %d only the under-5 limit stops them", admissible, caseCount(), limitBites);
    }
};

QTEST_GUILESS_MAIN(TestOptimum)
#include "tst_abipro2010_optimum.moc"
