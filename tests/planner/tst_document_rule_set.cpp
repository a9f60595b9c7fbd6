// SPDX-License-Identifier: GPL-3.0-or-later
// The planner over a document of today's rules: which cells an open group
// fills, the threshold of each target, and a document that cannot be evaluated.

#include "abipro2010/DocumentFile.h"
#include "abipro2010/Evaluation.h"
#include "base/TextFailure.h"
#include "planner/DocumentRuleSet.h"

#include <algorithm>

#include "ui/abipro2010/PupilFixture.h" // from tests/

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::planner;

// Takes the shared pupil document, alters it where a test needs a gap or a broken choice of
// courses, and hands it to DocumentRuleSet. What the rule set fills is compared field by field
// with the input, and what it reports with abipro2010::evaluate on the filled document. The tests
// share no state. The declaration makes OpenGroups usable as a column type of the data-driven
// test.
Q_DECLARE_METATYPE(zensoria::planner::OpenGroups)

namespace {

// The format must be one that loadDocument accepts, as the document is dereferenced without a
// check.
abipro2010::Document pupil(const char *format = "zensoria-mss2014")
{
    const QByteArray json = testing::pupilJson(format);
    return *abipro2010::loadDocument(std::string_view(json.constData(), size_t(json.size()))).document;
}

} // namespace

class TestDocumentRuleSet : public QObject {
    Q_OBJECT
private slots:
    void fillsOnlyTheResultsTheDocumentLists_data();
    void fillsOnlyTheResultsTheDocumentLists();
    void thresholdIsTheSmallestTotalOfTheTarget();
    void documentThatCannotBeEvaluatedThrows();
    void regelwerkFollowsTheFormat();
};

void TestDocumentRuleSet::fillsOnlyTheResultsTheDocumentLists_data()
{
    QTest::addColumn<OpenGroups>("open");
    QTest::newRow("11/2") << OpenGroups{OpenGroup::Semester11_2};
    QTest::newRow("13 and examinations") << OpenGroups{OpenGroup::Semester13, OpenGroup::Pruefungen};
    QTest::newRow("all") << OpenGroups(kAllGroups.begin(), kAllGroups.end());
}

void TestDocumentRuleSet::fillsOnlyTheResultsTheDocumentLists()
{
    QFETCH(OpenGroups, open);
    abipro2010::Document d = pupil();
    // An open group must leave an empty semester empty: in the rows "11/2" and "all" this cell
    // belongs to an open group and still may not become 12.
    d.subjects[4].semesters[0].reset(); // Musik not taken in 11/2
    const DocumentRuleSet rules(d);
    const abipro2010::Document filled = rules.filled(open, 12);
    QCOMPARE(filled.name, d.name);
    QCOMPARE(filled.facharbeit, d.facharbeit);
    for (size_t i = 0; i < d.subjects.size(); ++i) {
        const abipro2010::Subject &was = d.subjects.at(i);
        const abipro2010::Subject &now = filled.subjects.at(i);
        for (int h = 0; h < abipro2010::kSemesterCount; ++h) {
            // Relies on the first four entries of kAllGroups standing in the order of the
            // semesters array.
            const bool isOpen = std::find(open.begin(), open.end(), kAllGroups[size_t(h)]) != open.end();
            const std::optional<int> expected = was.semesters[size_t(h)] && isOpen ? 12 : was.semesters[size_t(h)];
            QCOMPARE(now.semesters[size_t(h)], expected);
        }
        QCOMPARE(now.examination.has_value(), was.examination.has_value());
        if (was.examination) {
            const bool isOpen = std::find(open.begin(), open.end(), OpenGroup::Pruefungen) != open.end();
            QCOMPARE(now.examination->written, was.examination->written && isOpen ? 12 : was.examination->written);
            QCOMPARE(now.examination->oral, was.examination->oral && isOpen ? 12 : was.examination->oral);
        }
    }
    // The outcome is the filled document's own result.
    const abipro2010::Result r = abipro2010::evaluate(filled);
    const Outcome o = rules.evaluate(open, 12);
    QCOMPARE(o.total, r.total);
    QCOMPARE(o.note, r.note);
    QCOMPARE(o.passed, r.passed);
}

void TestDocumentRuleSet::thresholdIsTheSmallestTotalOfTheTarget()
{
    const DocumentRuleSet rules(pupil());
    QCOMPARE(rules.thresholdTotal(Target::bestehen()), 300);
    QCOMPARE(rules.maximumTotal(), 900);
    // Checks each threshold from both sides: for 2,0 the total 643 must be graded 2,0 or better
    // and 642 worse. At 300, the pass mark, the lower side is left out.
    for (int tenths = 10; tenths <= 40; ++tenths) {
        const int e = rules.thresholdTotal(Target::grade(tenths));
        QVERIFY(*gradeTenths(abipro2010::gradeText(e)) <= tenths);
        if (e > 300)
            QVERIFY(*gradeTenths(abipro2010::gradeText(e - 1)) > tenths);
    }
    // Fixed totals, because the loop compares with gradeText alone and would accept an error that
    // both share.
    QCOMPARE(rules.thresholdTotal(Target::grade(20)), 643);
    QCOMPARE(rules.thresholdTotal(Target::grade(10)), 823);
}

void TestDocumentRuleSet::documentThatCannotBeEvaluatedThrows()
{
    abipro2010::Document d = pupil();
    d.subjects[0].leistungsfach = false; // two Leistungsfächer only
    // Braces, because DocumentRuleSet(d) as a statement would declare a new variable d.
    QVERIFY_THROWS_EXCEPTION(base::TextFailure, DocumentRuleSet{d});
}

void TestDocumentRuleSet::regelwerkFollowsTheFormat()
{
    QCOMPARE(DocumentRuleSet(pupil()).regelwerk(), std::string("mss2014"));
    QCOMPARE(DocumentRuleSet(pupil("zensoria-mss2027")).regelwerk(), std::string("mss2027"));
}

QTEST_MAIN(TestDocumentRuleSet)
#include "tst_document_rule_set.moc"
