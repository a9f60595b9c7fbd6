// SPDX-License-Identifier: GPL-3.0-or-later
// The planner against fill-and-evaluate: for every points value the data file
// is filled at the documented offsets, written, and evaluated as the command
// line evaluates a file ("Laden", then "Errechnen"); each row of the plan
// must be that result, and `mindestens` the first row that reaches the target.

#include "abipro2010/DocumentFile.h"
#include "abipro2010/Evaluation.h"
#include "base/qt/Failure.h"
#include "batch/DocumentFiles.h"
#include "batch/FileEvaluation.h"
#include "planner/DocumentRuleSet.h"
#include "planner/Planner.h"
#include "planner/RecordRuleSet.h"

#include "abipro2010/CoreText.h"

#include "PlannerFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using namespace zensoria::planner;
using namespace zensoria::testing;
using zensoria::abipro2010::testing::qt;
using zensoria::abipro2010::testing::u8;
using zensoria::abipro2010::testing::view;

// Both types are columns of the data tables below, and Qt Test carries column values as metatypes.
// The macro specialises a Qt template, so it has to stand at global scope with the full type
// names, before the anonymous namespace opens.
Q_DECLARE_METATYPE(zensoria::planner::OpenGroups)
Q_DECLARE_METATYPE(zensoria::planner::Target)

namespace {

using Builder = std::function<void(const QString &path)>;

// The builders return void because QVERIFY leaves the enclosing function with a plain return. A
// failed save is therefore recorded as a test failure, but the caller goes on running and has to
// ask QTest::currentTestFailed() if it wants to stop.
void passing(const QString &path)
{
    QVERIFY(passingSheet(SheetBuilder(1)).saveTo(path));
}

// The passing sheet with the BLL: the examinations are compared with and
// without it.
void passingWithBll(const QString &path)
{
    QVERIFY(passingSheet(SheetBuilder(1)).set(u"EBLL"_s, 14).saveTo(path));
}

// A 0 in the 13 course of a Leistungskurs: not admitted to the examinations,
// whatever else comes.
void zeroInLeistungskurs(const QString &path)
{
    // The 0 is set after passingSheet() has filled the sheet, so it replaces the points that stood
    // there. It keeps its effect only while semester 13 is not an open group, since filling 13
    // would overwrite it.
    QVERIFY(passingSheet(SheetBuilder(1)).set(u"ELK1_13"_s, 0).saveTo(path));
}

// Combination 12 with three languages and two sciences: the Grundkurs search
// takes six passes.
void sixPasses(const QString &path)
{
    SheetBuilder b(12);
    // The chained calls have to change b itself: their result is dropped here, and the save below
    // is made on b.
    b.row(u"ELK1", {11, 12, 10, 13})
        .row(u"ELK2", {9, 8, 10, 9})
        .row(u"ELK3", {7, 9, 8, 10})
        .row(u"EGK1", {9, 7, 8, 10})
        .row(u"EGK2", {6, 8, 4, 7})
        .row(u"EGK3", {12, 11, 13, 12})
        .row(u"EGK4", {5, 9, 7, 8})
        .row(u"EGK5", {10, 6, 9, 11})
        .row(u"EGK6", {8, 8, 3, 9})
        .row(u"EWK1", {13, 12, 14, 11})
        .row(u"EWK2", {4, 7, 6, 5})
        .set(u"EALK1"_s, 9)
        .set(u"EALK2"_s, 8)
        .set(u"EALK3"_s, 7)
        .set(u"EAGK4"_s, 10)
        .check(u"RBLK3"_s)
        .check(u"RBGK3"_s);
    QVERIFY(b.saveTo(path));
}

// Neither choice: "Errechnen" stops at its precondition.
void noChoices(const QString &path)
{
    // Only one row of points is entered and no check() is called, in contrast to sixPasses. The
    // test that uses this sheet expects the message about the missing choice, not a failed result.
    QVERIFY(SheetBuilder(2).row(u"ELK1", {10, 10, 10, 10}).saveTo(path));
}

OpenGroups all()
{
    // With all groups open every course and examination cell is overwritten, so the points in the
    // sheet no longer matter to a plan; the BLL is what stays.
    return OpenGroups(kAllGroups.begin(), kAllGroups.end());
}

// A rule set with a table given row by row, for what no sheet of the 840
// rules shows: a pass with 0 points, a table that is not monotone.
class TableRules : public RuleSet {
public:
    // The table is indexed by points, so it needs one entry for each value from 0 to 15.
    explicit TableRules(std::array<Outcome, 16> table) : m_table(table) { }
    std::string regelwerk() const override { return "test"; }
    // The open groups are ignored and the index is not checked: points must lie in 0 .. 15, the
    // range a plan runs through.
    Outcome evaluate(const OpenGroups &, int points) const override { return m_table[size_t(points)]; }
    int maximumTotal() const override { return 900; }
    // Every table total used below, 500 and up, lies above this threshold, yet rows graded 2,3 or
    // 2,5 must not count as reaching 2,0. That shows that a row is judged by its grade and not by
    // comparing its total with the threshold.
    int thresholdTotal(Target) const override { return 300; }

private:
    std::array<Outcome, 16> m_table;
};

Outcome graded(int total, const char *grade)
{
    return Outcome{total, std::string(grade), true};
}

// A failed outcome carries neither total nor grade. Giving it a total of 0 instead would be a
// different outcome in the row comparison.
Outcome failed()
{
    return Outcome{std::nullopt, std::nullopt, false};
}

} // namespace

// Qt Test runs the private slots as test functions, and a slot with the suffix _data supplies the
// rows for the slot of the same name. All tests share one object, hence one temporary directory
// and one file counter, so names from freshPath() stay distinct over the whole run. The helpers
// stand in a section that is not a slot section, or they would be taken for tests.
class TestPlanner : public QObject {
    Q_OBJECT
private slots:
    void matchesFillAndEvaluate_data();
    void matchesFillAndEvaluate();
    void randomFilesMatchFillAndEvaluate();
    void fileThatCannotBeEvaluated_data();
    void fileThatCannotBeEvaluated();
    void offsetsAreTheDocumentedOnes();
    void searchesEveryRow_data();
    void searchesEveryRow();
    void targets_data();
    void targets();
    void sentence_data();
    void sentence();
    void thresholdIsTheGradeTablesFirstTotal_data();
    void thresholdIsTheGradeTablesFirstTotal();
    void planNeverChangesTheRecord();
    void todaysRulesFillOnlyWhatTheDocumentLists();
    void todaysRulesRandomDocumentsMatchFillAndEvaluate();
    void todaysRulesThreshold_data();
    void todaysRulesThreshold();
    void todaysRulesRefuseAnInvalidDocument();

private:
    // Plans the file and checks every row against the filled file's own evaluation.
    void compareWithFillAndEvaluate(const QString &path, const OpenGroups &open, Target target, Plan *out = nullptr);
    // A new file name each time: the writer would ask before replacing a file.
    QString freshPath() { return m_dir.filePath(u"sheet-%1.dat"_s.arg(++m_files)); }
    // The directory and all files written into it are removed when the test object is destroyed.
    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestPlanner::compareWithFillAndEvaluate(const QString &path, const OpenGroups &open, Target target, Plan *out)
{
    // Read once, before any filling: each of the sixteen fillings starts from these bytes, so no
    // points value inherits cells from the one before.
    const QByteArray original = fileBytes(path);
    const Plan plan = makePlan(RecordRuleSet::fromFile(path), open, target);
    std::optional<int> first;
    // One name is enough for all rows, because writeAll truncates the file itself and does not go
    // through the sheet writer that asks before replacing.
    const QString filledPath = m_dir.filePath(u"filled.dat"_s);
    for (int k = 0; k <= 15; ++k) {
        QVERIFY(writeAll(filledPath, filled(original, open, k)));
        const batch::FileEvaluation reference = batch::evaluateFile(filledPath);
        // The caller must pass a file that evaluates without error or stop. The randomized test
        // sorts out stopping files first; here a stop is a failure, since there would be no result
        // to compare.
        QVERIFY2(!reference.error && !reference.stop, qPrintable(reference.error.value_or(u"stop"_s)));
        const PlanRow &row = plan.rows[size_t(k)];
        QCOMPARE(row.points, k);
        QCOMPARE(row.outcome.total, reference.total);
        // The note is compared as a set optional in every row, failed ones included: for these
        // rules the plan has to pass on the evaluation's grade text even where there is no total.
        QCOMPARE(row.outcome.note, std::optional<std::string>(u8(reference.grade)));
        QCOMPARE(row.outcome.passed, reference.total.has_value());
        // Smaller tenths are better: for the target 2,0 (20) a grade of 1,9 gives 19 <= 20 and
        // reaches it, 2,1 gives 21 and does not. Text that is no grade counts as 99, worse than
        // any target. Passing is asked first, because its tenths are 0 and no grade could satisfy
        // the comparison.
        const bool reached =
            reference.total && (target.isPass() || gradeTenths(u8(reference.grade)).value_or(99) <= target.tenths);
        QCOMPARE(row.reached, reached);
        if (reached && !first)
            first = k;
    }
    // Both sides are empty when no row reaches the target, so an unreachable target is checked as
    // well.
    QCOMPARE(plan.mindestens, first);
    // The plan is handed out only after every comparison has held; a failing check above returns
    // earlier and leaves the caller's plan untouched.
    if (out)
        *out = plan;
}

void TestPlanner::matchesFillAndEvaluate_data()
{
    // The values streamed into a row must have exactly the type of their column. That is why the
    // rows wrap the function in Builder and the number in std::optional<int>; a bare function or a
    // bare 15 would not match.
    QTest::addColumn<Builder>("build");
    QTest::addColumn<OpenGroups>("open");
    QTest::addColumn<Target>("target");
    QTest::addColumn<std::optional<int>>("mindestens");

    using G = OpenGroup;
    const auto grade = Target::grade;
    // The passing sheet's totals: 11/2 open reaches 2,0 only with 15 (609),
    // 12/1 open at most 1,9 (619), the examinations open pass from 4 on.
    QTest::newRow("11/2 open, 2,0 only at 15")
        << Builder(passing) << OpenGroups{G::Semester11_2} << grade(20) << std::optional<int>(15);
    QTest::newRow("12/1 open, 1,8 never")
        << Builder(passing) << OpenGroups{G::Semester12_1} << grade(18) << std::optional<int>();
    QTest::newRow("12/1 open, 1,9 only at 15")
        << Builder(passing) << OpenGroups{G::Semester12_1} << grade(19) << std::optional<int>(15);
    QTest::newRow("12/2 open, 2,0") << Builder(passing) << OpenGroups{G::Semester12_2} << grade(20)
                                    << std::optional<int>(14);
    QTest::newRow("13 open, 2,5") << Builder(passing) << OpenGroups{G::Semester13} << grade(25)
                                  << std::optional<int>(6);
    QTest::newRow("examinations open, bestehen")
        << Builder(passing) << OpenGroups{G::Pruefungen} << Target::bestehen() << std::optional<int>(4);
    QTest::newRow("examinations open, 1,9 only at 15")
        << Builder(passing) << OpenGroups{G::Pruefungen} << grade(19) << std::optional<int>(15);
    QTest::newRow("13 and examinations, 2,0")
        << Builder(passing) << OpenGroups{G::Semester13, G::Pruefungen} << grade(20) << std::optional<int>(12);
    QTest::newRow("everything open, bestehen")
        << Builder(passing) << all() << Target::bestehen() << std::optional<int>(5);
    QTest::newRow("everything open, 1,0") << Builder(passing) << all() << grade(10) << std::optional<int>(14);
    // The pair of numbers shows that the BLL takes part in the result: the same examinations need
    // 5 points with it and 7 without it.
    QTest::newRow("BLL, examinations open, 2,6 (without it: 7)")
        << Builder(passingWithBll) << OpenGroups{G::Pruefungen} << grade(26) << std::optional<int>(5);
    // Only 12/2 is open, so the 0 in semester 13 survives every filling and no row passes. With 13
    // open it would be replaced by k and the case would test nothing.
    QTest::newRow("0 in a Leistungskurs, never")
        << Builder(zeroInLeistungskurs) << OpenGroups{G::Semester12_2} << Target::bestehen() << std::optional<int>();
    QTest::newRow("six passes, 11/2 and 12/1, 2,0")
        << Builder(sixPasses) << OpenGroups{G::Semester11_2, G::Semester12_1} << grade(20) << std::optional<int>(14);
}

void TestPlanner::matchesFillAndEvaluate()
{
    QFETCH(Builder, build);
    QFETCH(OpenGroups, open);
    QFETCH(Target, target);
    QFETCH(std::optional<int>, mindestens);

    const QString path = freshPath();
    build(path);
    Plan plan;
    compareWithFillAndEvaluate(path, open, target, &plan);
    // The checks inside the helper return only from the helper. Without this test the function
    // would go on with a default plan and report a second, misleading failure.
    if (QTest::currentTestFailed())
        return;
    // The expected number is written out by hand in the data table. The helper compares the plan
    // with the file evaluation, so an error common to both would show only here.
    QCOMPARE(plan.mindestens, mindestens);
}

// Random records of every combination: the points random, the choices random
// (0 = none is possible), filled and compared on random open groups. The
// environment variable ZENSORIA_PLANNER_FILES runs more of them.
void TestPlanner::randomFilesMatchFillAndEvaluate()
{
    // An unset, non-numeric, zero or negative variable all lead to the default of 40 files.
    const int count = qEnvironmentVariableIntValue("ZENSORIA_PLANNER_FILES") > 0
        ? qEnvironmentVariableIntValue("ZENSORIA_PLANNER_FILES")
        : 40;
    // The fixed seed makes every run draw the same files, so a failure can be repeated. Adding,
    // removing or reordering a draw changes everything drawn after it.
    QRandomGenerator random(19);
    const QString path = freshPath();
    int planned = 0;
    for (int i = 0; i < count; ++i) {
        // The builder saves to a new name in each pass; the changed bytes then go to the one
        // shared path, which writeAll may overwrite.
        const QString base = freshPath();
        QVERIFY(SheetBuilder(1 + int(random.bounded(27))).saveTo(base));
        QByteArray bytes = fileBytes(base);
        // Cells get 3 to 15 points, and a 0 with a chance of 1 in 200. Over 44 cells that leaves
        // about 80 percent of the files without any 0; drawing evenly from 0 to 15 would put one
        // into nearly every file. The last cell is 35 * 10 + 31 + 3 = 384, directly before the
        // examinations.
        for (int row = 0; row < 11; ++row)
            for (int s = 0; s < 4; ++s)
                bytes[35 * row + 31 + s] = char(random.bounded(200) == 0 ? 0 : 3 + random.bounded(13));
        for (int e = 385; e <= 388; ++e)
            bytes[e] = char(random.bounded(16));
        // About two files in three get 0 here at once, the others a value from 0 to 15, so both
        // kinds of record occur often.
        bytes[389] = char(random.bounded(3) == 0 ? random.bounded(16) : 0);
        // This byte gets 1 to 3 and the next 1 to 6, so neither is left at 0 and most stops for a
        // missing choice are avoided.
        bytes[422] = char(1 + random.bounded(3));
        bytes[423] = char(1 + random.bounded(6));
        QVERIFY(writeAll(path, bytes));

        OpenGroups open;
        for (OpenGroup g : kAllGroups)
            if (random.bounded(3) == 0)
                open.push_back(g);
        // All five draws miss in about 13 percent of the passes, (2/3)^5. One group is then
        // picked, so that the points value always has cells to fill.
        if (open.empty())
            open.push_back(kAllGroups[random.bounded(5)]);
        const std::vector<std::string> targets = validTargetTexts();
        // The dereference relies on parseTarget accepting every text that validTargetTexts lists.
        const Target target = *parseTarget(targets.at(random.bounded(int(targets.size()))));

        // A file that stops must make the planner throw as well, not return a plan of failed rows.
        // It is not counted as planned.
        if (batch::evaluateFile(path).stop) {
            // The combination may leave the oral choice disabled; such files stop
            // whatever is filled in.
            QVERIFY_THROWS_EXCEPTION(Failure, makePlan(RecordRuleSet::fromFile(path), open, target));
            continue;
        }
        compareWithFillAndEvaluate(path, open, target);
        if (QTest::currentTestFailed()) {
            // The whole record is printed as hex together with groups and target, so the failing
            // case can be rebuilt without running the files before it.
            qWarning() << "file" << i << bytes.toHex() << qt(groupKeys(open)) << qt(targetText(target));
            return;
        }
        ++planned;
    }
    // Had every file stopped, the loop would have compared nothing and still succeeded.
    QVERIFY(planned > 0);
}

void TestPlanner::fileThatCannotBeEvaluated_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    const QString loadError = u"Die Datei konnte nicht geladen werden! Bitte überprüfen Sie den Pfad"_s;
    QTest::newRow("empty") << QByteArray() << loadError;
    // One byte short: the choices reach up to index 423, so a record needs 424 bytes.
    QTest::newRow("423 bytes") << QByteArray(423, '\0') << loadError;
    // The size is right here, so the refusal must come from the content: the first byte of the
    // 31-byte name holds its length, which leaves room for 30 characters.
    QByteArray longName(424, '\0');
    longName[0] = char(31);
    QTest::newRow("name longer than 30") << longName << loadError;
}

void TestPlanner::fileThatCannotBeEvaluated()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    const QString path = m_dir.filePath(u"bad.dat"_s);
    QVERIFY(writeAll(path, content));
    // QFAIL covers the case that nothing is thrown; the handler then checks the exact message,
    // which a test for the exception type alone would not.
    try {
        RecordRuleSet::fromFile(path);
        QFAIL("loaded");
    } catch (const Failure &f) {
        QCOMPARE(f.text(), text);
    }
    QVERIFY_THROWS_EXCEPTION(Failure, RecordRuleSet::fromFile(m_dir.filePath(u"absent.dat"_s)));

    // A record without the two choices stops at the precondition, at every points value.
    const QString unchosen = freshPath();
    noChoices(unchosen);
    try {
        makePlan(RecordRuleSet::fromFile(unchosen), {OpenGroup::Semester13}, Target::bestehen());
        QFAIL("planned");
    } catch (const Failure &f) {
        QCOMPARE(f.text(), u"Bitte wählen Sie das abgestufte Fach aus!"_s);
    }
}

void TestPlanner::offsetsAreTheDocumentedOnes()
{
    // The comparisons above fill files by documentedOffsets while the planner uses its own
    // offsets. Comparing the lists directly, order included, names the wrong group at once instead
    // of showing up as a differing total.
    for (OpenGroup g : kAllGroups)
        QCOMPARE(RecordRuleSet::offsets(g), documentedOffsets(g));
}

void TestPlanner::searchesEveryRow_data()
{
    QTest::addColumn<int>("dip");
    QTest::addColumn<std::optional<int>>("mindestens");
    QTest::newRow("passed at 0") << -1 << std::optional<int>(0);
    QTest::newRow("only 7 reaches it") << 7 << std::optional<int>(7);
    QTest::newRow("only 15 reaches it") << 15 << std::optional<int>(15);
}

// Rows that reach the target need not be followed by rows that do: the
// search runs over all sixteen and takes the first.
void TestPlanner::searchesEveryRow()
{
    QFETCH(int, dip);
    QFETCH(std::optional<int>, mindestens);
    std::array<Outcome, 16> table;
    // With dip 7 the rows 1 to 15 pass with 2,3 except row 7 with 2,0, and row 0 is set to failed
    // below. The target 2,0 is then first reached at 7 although row 8 misses it again, and passing
    // is first reached at 1. With dip -1 all rows pass with 2,5, so 2,0 is never reached and
    // passing already at 0.
    for (int k = 0; k < 16; ++k)
        table[size_t(k)] = dip < 0 ? graded(500 + k, "2,5") : k == dip ? graded(650, "2,0") : graded(600, "2,3");
    if (dip > 0)
        table[0] = failed();
    const Plan plan = makePlan(TableRules(table), {OpenGroup::Semester13}, Target::grade(20));
    QCOMPARE(plan.mindestens, dip < 0 ? std::optional<int>() : mindestens);
    const Plan passing = makePlan(TableRules(table), {OpenGroup::Semester13}, Target::bestehen());
    QCOMPARE(passing.mindestens, dip > 0 ? std::optional<int>(1) : std::optional<int>(0));
    // The rows must hand on the rule set's outcomes unchanged, including the failed one without
    // total and grade.
    for (int k = 0; k < 16; ++k)
        QCOMPARE(plan.rows[size_t(k)].outcome, table[size_t(k)]);
}

void TestPlanner::targets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tenths"); // -1: not a target
    // Passing has the tenths 0, which is why the marker for invalid text is -1 and validity is
    // tested with >= 0.
    QTest::newRow("bestehen") << u"bestehen"_s << 0;
    QTest::newRow("4,0") << u"4,0"_s << 40;
    QTest::newRow("2,5") << u"2,5"_s << 25;
    QTest::newRow("1,0") << u"1,0"_s << 10;
    QTest::newRow("0,9") << u"0,9"_s << -1;
    QTest::newRow("4,1") << u"4,1"_s << -1;
    QTest::newRow("2.5") << u"2.5"_s << -1;
    QTest::newRow("2") << u"2"_s << -1;
    QTest::newRow("2,50") << u"2,50"_s << -1;
    QTest::newRow("Bestehen") << u"Bestehen"_s << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestPlanner::targets()
{
    QFETCH(QString, text);
    QFETCH(int, tenths);
    const std::optional<Target> target = parseTarget(u8(text));
    QCOMPARE(target.has_value(), tenths >= 0);
    if (target) {
        QCOMPARE(target->tenths, tenths);
        QCOMPARE(qt(targetText(*target)), text);
    }
    // The 31 grades from 1,0 to 4,0 in steps of a tenth, and bestehen.
    QCOMPARE(validTargetTexts().size(), 32);
    QCOMPARE(qt(validTargetTexts()).contains(text), tenths >= 0);
}

void TestPlanner::sentence_data()
{
    QTest::addColumn<std::optional<int>>("mindestens");
    QTest::addColumn<OpenGroups>("open");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("sentence");
    using G = OpenGroup;
    QTest::newRow("reachable") << std::optional<int>(9) << OpenGroups{G::Semester13, G::Pruefungen} << Target::grade(20)
                               << u"Mit 9 Punkten in jedem offenen Feld (13, Prüfungen) ist 2,0 erreichbar."_s;
    QTest::newRow("one point") << std::optional<int>(1) << OpenGroups{G::Semester11_2} << Target::bestehen()
                               << u"Mit 1 Punkt in jedem offenen Feld (11/2) ist das Bestehen erreichbar."_s;
    QTest::newRow("unreachable")
        << std::optional<int>() << OpenGroups{G::Semester13, G::Pruefungen} << Target::grade(20)
        << u"In den offenen Feldern (13, Prüfungen) ist 2,0 auch mit 15 Punkten nicht erreichbar."_s;
}

void TestPlanner::sentence()
{
    QFETCH(std::optional<int>, mindestens);
    QFETCH(OpenGroups, open);
    QFETCH(Target, target);
    QFETCH(QString, sentence);
    Plan plan;
    // The sentence is built from this one field, the open groups and the target; the rows stay at
    // their defaults.
    plan.mindestens = mindestens;
    QCOMPARE(qt(planSentence(plan, open, target)), sentence);
}

void TestPlanner::thresholdIsTheGradeTablesFirstTotal_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("total");
    // Passing and 4,0 begin at the same total, as 4,0 is the worst passing grade. Since 3,9 begins
    // at 281, the grade 4,0 belongs to the total 280 alone.
    QTest::newRow("bestehen") << Target::bestehen() << 280;
    QTest::newRow("4,0") << Target::grade(40) << 280;
    QTest::newRow("3,9") << Target::grade(39) << 281;
    QTest::newRow("3,3") << Target::grade(33) << 381;
    QTest::newRow("1,0") << Target::grade(10) << 768;
}

void TestPlanner::thresholdIsTheGradeTablesFirstTotal()
{
    QFETCH(Target, target);
    QFETCH(int, total);
    const QString path = freshPath();
    passing(path);
    QCOMPARE(RecordRuleSet::fromFile(path).thresholdTotal(target), total);
}

void TestPlanner::planNeverChangesTheRecord()
{
    const QString path = freshPath();
    passing(path);
    const RecordRuleSet rules = RecordRuleSet::fromFile(path);
    // This has to be a copy: a reference to the rule set's bytes would be compared with itself and
    // always match.
    const record::Bytes before = rules.bytes();
    // All groups are open, so a plan that wrote into the original record would touch every cell
    // that can be filled.
    makePlan(rules, all(), Target::grade(20));
    QVERIFY(rules.bytes() == before);
    QCOMPARE(fileBytes(path), record::toByteArray(before));
}

namespace {

abipro2010::Document example()
{
    const abipro2010::LoadResult load =
        batch::loadDocumentFile(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2027-beispiel.json"_s);
    // If the file does not load, an empty document is returned instead of a failure; tests notice
    // that through their own checks, such as the count of subjects.
    return load.document.value_or(abipro2010::Document{});
}

} // namespace

void TestPlanner::todaysRulesFillOnlyWhatTheDocumentLists()
{
    abipro2010::Document doc = example();
    // Checked before the subjects are indexed below, since an empty document would make those
    // accesses invalid.
    QCOMPARE(doc.subjects.size(), 11);
    // Latein not taken in 11/2; Geschichte has a written and an additional oral result.
    doc.subjects[9].semesters[0].reset();
    const DocumentRuleSet rules(doc);
    const abipro2010::Document filled = rules.filled({OpenGroup::Semester11_2, OpenGroup::Pruefungen}, 14);
    for (size_t i = 0; i < doc.subjects.size(); ++i) {
        const abipro2010::Subject &before = doc.subjects[i];
        const abipro2010::Subject &after = filled.subjects[i];
        // Only a result that exists is replaced by 14; an empty one stays empty, so filling never
        // turns a semester that was not taken into a taken one.
        QCOMPARE(after.semesters[0], before.semesters[0] ? std::optional<int>(14) : std::nullopt);
        for (int s = 1; s < 4; ++s)
            QCOMPARE(after.semesters[size_t(s)], before.semesters[size_t(s)]);
        QCOMPARE(after.examination.has_value(), before.examination.has_value());
        if (before.examination) {
            QCOMPARE(after.examination->written, before.examination->written ? std::optional<int>(14) : std::nullopt);
            QCOMPARE(after.examination->oral, before.examination->oral ? std::optional<int>(14) : std::nullopt);
        }
    }
    // The loop would also hold if no subject had an oral result. This line makes sure that one was
    // really there and was filled.
    QCOMPARE(filled.subjects[2].examination->oral, std::optional<int>(14));
    QCOMPARE(filled.facharbeit, doc.facharbeit);
    QCOMPARE(filled.bll, doc.bll);
    // Filling works on a copy: the rule set still holds the document it was built from.
    QCOMPARE(rules.document(), doc);

    // No group open: the document's own result.
    const abipro2010::Result own = abipro2010::evaluate(example());
    // With no open group the points value must have no effect. If the 0 were written anywhere, the
    // total could not stay at the document's own 518.
    const Outcome outcome = DocumentRuleSet(example()).evaluate({}, 0);
    QCOMPARE(outcome.total, own.total);
    QCOMPARE(outcome.total, std::optional<int>(518));
    QCOMPARE(outcome.note, std::optional<std::string>("2,7"));
    QVERIFY(outcome.passed);
    QCOMPARE(DocumentRuleSet(example()).regelwerk(), std::string("mss2027"));
}

// Random points on the worked example (both tables, some Grundfach semesters
// not taken), filled in the JSON text itself, loaded and evaluated by the rule
// set: each row of the plan must be that result. ZENSORIA_PLANNER_FILES runs more.
void TestPlanner::todaysRulesRandomDocumentsMatchFillAndEvaluate()
{
    const int count = qEnvironmentVariableIntValue("ZENSORIA_PLANNER_FILES") > 0
        ? qEnvironmentVariableIntValue("ZENSORIA_PLANNER_FILES")
        : 20;
    const QJsonObject base =
        QJsonDocument::fromJson(fileBytes(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2027-beispiel.json"_s)).object();
    QVERIFY(!base.isEmpty());
    QRandomGenerator random(2010);
    const QStringList semesterKeys{u"11_2"_s, u"12_1"_s, u"12_2"_s, u"13"_s};
    int evaluated = 0;
    for (int i = 0; i < count; ++i) {
        QJsonObject doc = base;
        doc[u"format"_s] = random.bounded(2) ? u"zensoria-mss2014"_s : u"zensoria-mss2027"_s;
        QJsonArray subjects = doc[u"faecher"_s].toArray();
        for (int n = 0; n < subjects.size(); ++n) {
            QJsonObject subject = subjects[n].toObject();
            // operator[] of a non-const object would add the keys it looks up.
            const bool fixed = subject.value(u"leistungsfach"_s).toBool() || subject.value(u"pruefung"_s).isObject();
            QJsonArray semesters;
            for (int s = 0; s < 4; ++s) {
                const QString art = subject.value(u"art"_s).toString();
                // Leistungsfächer, examination subjects, Deutsch and Mathematik keep all four
                // semesters, because dropping them would make many documents invalid. In the other
                // subjects a semester is left out with a chance of 1 in 8, drawn only when the
                // subject allows it.
                const bool notTaken = !fixed && art != u"deutsch"_s && art != u"mathematik"_s && random.bounded(8) == 0;
                semesters.append(notTaken ? QJsonValue() : QJsonValue(int(1 + random.bounded(15))));
            }
            subject[u"halbjahre"_s] = semesters;
            subjects[n] = subject;
        }
        doc[u"faecher"_s] = subjects;

        // Unlike the test of the old records, this one lets the list stay empty. All sixteen rows
        // then have to equal the result of the unfilled document.
        OpenGroups open;
        for (OpenGroup g : kAllGroups)
            if (random.bounded(3) == 0)
                open.push_back(g);
        const std::vector<std::string> targets = validTargetTexts();
        const Target target = *parseTarget(targets.at(random.bounded(int(targets.size()))));

        const abipro2010::LoadResult load = abipro2010::loadDocument(view(QJsonDocument(doc).toJson()));
        if (!load.valid())
            continue; // a course missing that the rules need
        const Plan plan = makePlan(DocumentRuleSet(*load.document), open, target);
        std::optional<int> first;
        for (int k = 0; k <= 15; ++k) {
            const QJsonObject filledDoc = filledDocument(doc, open, k);
            const abipro2010::LoadResult filledLoad = abipro2010::loadDocument(view(QJsonDocument(filledDoc).toJson()));
            // Filling replaces existing results only and leaves nulls alone, so a document that
            // was valid before must still load with every value from 0 to 15.
            QVERIFY(filledLoad.valid());
            const abipro2010::Result own = abipro2010::evaluate(*filledLoad.document);
            const PlanRow &row = plan.rows[size_t(k)];
            QCOMPARE(row.outcome.total, own.total);
            QCOMPARE(row.outcome.note, own.note);
            QCOMPARE(row.outcome.passed, own.passed);
            // The document's result states directly whether it is passed, whereas the record
            // comparison has to infer it from the presence of a total.
            const bool reached = own.passed
                && (target.isPass() || gradeTenths(own.note.value_or(std::string())).value_or(99) <= target.tenths);
            QCOMPARE(row.reached, reached);
            if (reached && !first)
                first = k;
        }
        QCOMPARE(plan.mindestens, first);
        ++evaluated;
    }
    // Invalid documents are skipped silently, so at least one must have been compared for the test
    // to mean anything.
    QVERIFY(evaluated > 0);
}

void TestPlanner::todaysRulesThreshold_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("total");
    // As in the older table, passing and 4,0 share their first total and 3,9 follows one point
    // later; the totals themselves are different.
    QTest::newRow("bestehen") << Target::bestehen() << 300;
    QTest::newRow("4,0") << Target::grade(40) << 300;
    QTest::newRow("3,9") << Target::grade(39) << 301;
    QTest::newRow("2,0") << Target::grade(20) << 643;
    QTest::newRow("1,0") << Target::grade(10) << 823;
}

void TestPlanner::todaysRulesThreshold()
{
    QFETCH(Target, target);
    QFETCH(int, total);
    QCOMPARE(DocumentRuleSet(example()).thresholdTotal(target), total);
}

void TestPlanner::todaysRulesRefuseAnInvalidDocument()
{
    abipro2010::Document doc = example();
    doc.subjects[0].leistungsfach = false;
    doc.subjects[0].examination.reset();
    try {
        // The refusal has to come from the constructor, before any points value is tried.
        DocumentRuleSet rules(doc);
        QFAIL("accepted");
    } catch (const base::TextFailure &f) {
        // The failure text must be the evaluation's own errors, one per line, so the planner and a
        // plain evaluation report the same reasons.
        QCOMPARE(qt(f.utf8()), qt(abipro2010::evaluate(doc).errors).join(u'\n'));
        // Two empty texts would pass the comparison above, so the message must also contain
        // something.
        QVERIFY(!f.utf8().empty());
    }
}

// The main function creates a QCoreApplication without a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPlanner)
#include "tst_planner.moc"
