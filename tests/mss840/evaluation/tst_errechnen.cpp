// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation run and the Leistungskurs, examination and total stages.

#include "ExampleSheets.h"

#include "mss840/evaluation/Errechnen.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria;
using namespace zensoria::mss840;
using zensoria::mss840::test::EvaluationSheet;

using Cells = QList<int>;

namespace {

// The failing verdict appears twice on a failed run: as the text of the message and as the content
// of the grade label.
const QString kFailed = u"Leider durchgefallen!"_s;

// Records what the grade label showed at the moment each message was up.
class WatchingDialogs : public ScriptedDialogs {
public:
    // Assigned after construction, because the sheet takes the dialogs in its own constructor. It
    // must point to a live sheet before a message comes up, since message() dereferences it.
    Notenblatt *sheet = nullptr;
    QStringList labelDuringMessage;
    void message(const QString &text) override
    {
        // Recorded before the base class handles the message, as text and visibility joined by a
        // bar: "0|0" stands for the text 0 on a hidden label.
        labelDuringMessage.append(
            sheet->text(u"Ldurchschnittp"_s) + QLatin1Char('|') + QString::number(sheet->shown(u"Ldurchschnittp"_s)));
        ScriptedDialogs::message(text);
    }
};

// The verdict of one part, set on the sheet as its stage would leave it.
void setPart(Notenblatt &s, const char16_t *points, const char16_t *pass, const char16_t *fail, int value, bool passed)
{
    // The points go in as label text because the total stage is given nothing but the sheet and
    // has to take its figures from there.
    s.setText(QString::fromUtf16(points), QString::number(value));
    s.setShown(QString::fromUtf16(points), true);
    // Exactly one of the two verdict labels ends up visible, which is the state each stage leaves
    // behind. The "none shown" case has to hide both afterwards.
    s.setShown(QString::fromUtf16(pass), passed);
    s.setShown(QString::fromUtf16(fail), !passed);
}

} // namespace

// The stages are first run one at a time on prepared sheets, then together through pErrechnen. Qt
// Test calls each slot ending in _data before the slot of the same name and repeats that slot for
// every row.
class TestErrechnen : public QObject {
    Q_OBJECT
private slots:
    void leistungskurse_data();
    void leistungskurse();
    void leistungskurseWithoutAbgestuft();
    void leistungskursePassKeepsOldReasonHidden();

    void pruefungen_data();
    void pruefungen();

    void notentabelle();
    void gesamtergebnis_data();
    void gesamtergebnis();
    void gradeLabelOnlyAfterMessage();

    void preconditions_data();
    void preconditions();
    void failedLeistungskursePartStillComputesTheOthers();
    void wholeRunOnTheWorkedExample();
    void twoRunsLeaveIdenticalIndicators();
    void resultIsWhatTheIndicatorsShow_data();
    void resultIsWhatTheIndicatorsShow();
};

// ---------------------------------------------------------------------------
// Leistungskurse

void TestErrechnen::leistungskurse_data()
{
    // The abgestuft course counts singly with 12/1 and 12/2 only, the other two count double with
    // all three semesters. All 15 gives 2 x 45 x 2 + 30 = 210.
    QTest::addColumn<int>("abgestuft");
    QTest::addColumn<Cells>("lk1"); // 11/2, 12/1, 12/2
    QTest::addColumn<Cells>("lk2");
    QTest::addColumn<Cells>("lk3");
    // Text rather than a number, so that one column serves both the returned points and the label.
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("reason");

    const QString zero = u"Leider Durchgefallen, da Sie einen Kurs mit 0 Punkten haben!"_s;
    const QString under5 = u"Leider Durchgefallen, da Sie zu viele Kurse unter 5 Punkten haben!"_s;
    const QString few = u"Leider Durchgefallen, da Sie zu wenige Punkte haben!"_s;
    const Cells all15{15, 15, 15};

    // The 13 cells stay at 0 throughout: they belong to the examinations.
    QTest::newRow("all 15") << 1 << all15 << all15 << all15 << "210" << true << "";
    QTest::newRow("abgestuft 11/2 at 0 is not read") << 2 << all15 << Cells{0, 15, 15} << all15 << "210" << true << "";
    // 10 + 11 from the abgestuft course, 2 x 27 and 2 x 18 from the others make 111. The 3 in the
    // abgestuft 11/2 adds nothing.
    QTest::newRow("111") << 1 << Cells{3, 10, 11} << Cells{8, 9, 10} << Cells{5, 6, 7} << "111" << true << "";
    // The lowest passing total: 5 + 5 singly, then 2 x 15 twice. The 9 sits in the abgestuft 11/2
    // and would show up in the sum if it were read.
    QTest::newRow("exactly 70") << 2 << Cells{5, 5, 5} << Cells{9, 5, 5} << Cells{5, 5, 5} << "70" << true << "";
    // One point less in a doubled course costs two, so the next total below 70 here is 68. Only
    // one course is under 5, which leaves the points as the reason.
    QTest::newRow("68 too few") << 2 << Cells{5, 5, 5} << Cells{9, 5, 5} << Cells{5, 5, 4} << "68" << false << few;
    // A 0 in the abgestuft course fails the part too, as long as it lies in a semester that is
    // read: 15 + 180 = 195.
    QTest::newRow("abgestuft 12/1 at 0") << 1 << Cells{15, 0, 15} << all15 << all15 << "195" << false << zero;
    QTest::newRow("abgestuft 12/2 at 0") << 3 << all15 << all15 << Cells{15, 15, 0} << "195" << false << zero;
    QTest::newRow("zero in a full one despite 180")
        << 1 << all15 << Cells{15, 0, 15} << all15 << "180" << false << zero;
    // The courses under 5 are counted across both full Leistungskurse, here one in each: 2 x 34 +
    // 2 x 31 + 30 = 160. Two are still allowed, the third in the next row fails.
    QTest::newRow("two under 5 pass") << 3 << Cells{4, 15, 15} << Cells{15, 1, 15} << all15 << "160" << true << "";
    QTest::newRow("three under 5 fail despite 138")
        << 3 << Cells{4, 15, 15} << Cells{15, 1, 4} << all15 << "138" << false << under5;
    // This row and the next hold both faults in opposite order, and the 0 must give the reason in
    // both. A scan that settled on the first fault found would get one of them wrong. Both totals
    // are still summed in full to 114.
    QTest::newRow("zero before three under 5")
        << 3 << Cells{0, 4, 4} << Cells{4, 15, 15} << all15 << "114" << false << zero;
    QTest::newRow("three under 5 before a zero")
        << 3 << Cells{4, 4, 4} << Cells{15, 15, 0} << all15 << "114" << false << zero;
    // Four of the cells read are under 5, but the two in the abgestuft course are left out of the
    // count, so two remain and the part passes: 1 + 1 + 2 x 45 + 2 x 23 = 138.
    QTest::newRow("abgestuft under 5 never counts")
        << 1 << Cells{15, 1, 1} << all15 << Cells{15, 4, 4} << "138" << true << "";
}

// Runs the Leistungskurs stage alone and holds the returned part and the labels on the sheet to
// the same expectations, so that neither can drift from the other.
void TestErrechnen::leistungskurse()
{
    QFETCH(int, abgestuft);
    QFETCH(Cells, lk1);
    QFETCH(Cells, lk2);
    QFETCH(Cells, lk3);
    QFETCH(QString, points);
    QFETCH(bool, passed);
    QFETCH(QString, reason);

    EvaluationSheet s(1);
    // Three values fill 11/2, 12/1 and 12/2, because row() starts at the first semester and stops
    // when the list ends.
    s.row(u"ELK", 1, {lk1[0], lk1[1], lk1[2]});
    s.row(u"ELK", 2, {lk2[0], lk2[1], lk2[2]});
    s.row(u"ELK", 3, {lk3[0], lk3[1], lk3[2]});
    s.abgestuft(abgestuft);
    // As an earlier run might have left them: the stage must set both flags.
    s.sheet.setShown(u"Lbest"_s, true);
    s.sheet.setShown(u"Ldurch"_s, true);

    const std::optional<PartResult> part = pLKQualifikation(s.sheet);

    Notenblatt &n = s.sheet;
    // Must come before the dereferences below: a failed QVERIFY leaves the function, so an empty
    // optional is not read.
    QVERIFY(part);
    QCOMPARE(QString::number(part->points), points);
    QCOMPARE(part->passed, passed);
    // A pass returns no reason, although the hidden label may still hold a text.
    QCOMPARE(part->reason, passed ? std::nullopt : std::optional<QString>(reason));
    QCOMPARE(n.text(u"LLKqup"_s), points);
    QCOMPARE(n.colour(u"LLKqup"_s), passed ? TextColour::Green : TextColour::Red);
    QVERIFY(n.shown(u"LLKqup"_s));
    QVERIFY(n.shown(u"LLKqu"_s));
    QVERIFY(n.shown(u"LLkqumax"_s));
    QCOMPARE(n.shown(u"Lbest"_s), passed);
    QCOMPARE(n.shown(u"Ldurch"_s), !passed);
    // The stage writes this label only when the part fails. After a pass on a fresh sheet it
    // therefore still has its initial text.
    QCOMPARE(n.text(u"Ldurch"_s), passed ? u"Durchgefallen"_s : reason);
    QVERIFY(s.dialogs.log().isEmpty());
}

// Without a checked RBLK button the stage cannot weight the courses. It has to ask for the choice
// and leave every field untouched, which the two snapshots compare.
void TestErrechnen::leistungskurseWithoutAbgestuft()
{
    EvaluationSheet s(1);
    s.allCells(10);
    const QStringList before = s.snapshot();

    pLKQualifikation(s.sheet);

    QCOMPARE(s.dialogs.texts(), QStringList{u"Bitte geben Sie an, welchen Leistungskurs Sie abstufen!"_s});
    QCOMPARE(s.snapshot(), before);
}

// Fails once and passes once on the same sheet, to show that a pass hides the old reason without
// clearing it. Code that reads the text of Ldurch must therefore look at its visibility first.
void TestErrechnen::leistungskursePassKeepsOldReasonHidden()
{
    EvaluationSheet s(1);
    s.allCells(10);
    s.abgestuft(1);
    // A 0 in a full course: 20 + 2 x 20 + 2 x 30 = 120 points, enough in total but failed for the
    // 0.
    s.set(u"ELK2_12_1"_s, 0);
    pLKQualifikation(s.sheet);
    QVERIFY(s.sheet.shown(u"Ldurch"_s));

    s.set(u"ELK2_12_1"_s, 10);
    pLKQualifikation(s.sheet);
    QVERIFY(s.sheet.shown(u"Lbest"_s));
    QVERIFY(!s.sheet.shown(u"Ldurch"_s));
    QCOMPARE(s.sheet.text(u"Ldurch"_s), u"Leider Durchgefallen, da Sie einen Kurs mit 0 Punkten haben!"_s);
    QCOMPARE(s.sheet.colour(u"LLKqup"_s), TextColour::Green);
}

// ---------------------------------------------------------------------------
// Examinations

void TestErrechnen::pruefungen_data()
{
    // Each of the four subjects is worth its points in 13 plus four times its examination. With
    // the BLL the examination counts three times and the BLL itself four times: at 10 points
    // throughout and a BLL of 15, 4 x 40 + 60 = 220.
    QTest::addColumn<int>("abgestuft");
    QTest::addColumn<Cells>("lk13");
    QTest::addColumn<Cells>("exams");
    QTest::addColumn<int>("oral13");
    QTest::addColumn<int>("oralExam");
    QTest::addColumn<int>("bll"); // -1: CBBLL unchecked, EBLL holding 15
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("reason2"); // empty: Lprdurch2 hidden
    QTest::addColumn<QString>("bllText"); // written on every run, shown or not
    QTest::addColumn<bool>("bllShown");

    const QString notAdmitted = u"Sie haben min. einen Prüfungskurs in der 13 mit 0 Punkten"_s;
    const QString notAdmitted2 = u"und würden erst gar nicht für die mündliche Prüfung zugelassen!"_s;
    const QString subject = u"Leider Durchgefallen, da Sie nicht genügend Punkte in einem Fach erreicht haben!"_s;
    const QString total = u"Leider Durchgefallen, da Sie zu wenige Gesamtpunkte haben."_s;
    const QString better = u"Sie erhalten die bessere Note durch Verwendung der BLL"_s;
    const QString equal = u"Sie erhalten die gleichen Punkte mit oder ohne BLL"_s;
    const QString worse = u"Sie würden unter Verwundung der BLL eine schlechtere Note bekommen"_s;
    const Cells c15{15, 15, 15};
    const Cells c10{10, 10, 10};
    const Cells c5{5, 5, 5};

    // Without the BLL its total is 0, so the comparison says "worse" (or
    // "equal" for a total of 0) and stays hidden.
    QTest::newRow("exactly 100") << 3 << c5 << c5 << 5 << 5 << -1 << "100" << true << ""
                                 << "" << worse << false;
    // The subjects are worth 25, 24, 25 and 24. The same marks pass in the last row once the BLL
    // raises the total, so it is the total alone that fails here.
    QTest::newRow("98 with six subjects")
        << 3 << Cells{5, 4, 5} << c5 << 4 << 5 << -1 << "98" << false << total << "" << worse << false;
    // 24 + 24 + 75 + 75 = 198. Only the abgestuft course and the oral subject reach 25, and that
    // is not enough even with a total far above 100.
    QTest::newRow("198 with too few subjects") << 3 << Cells{4, 4, 15} << Cells{5, 5, 15} << 15 << 15 << -1 << "198"
                                               << false << subject << "" << worse << false;
    // In this row and the next two the 0 lies in a different Leistungskurs, each time one that is
    // not abgestuft. The points are still computed: 60 + 3 x 75 = 285.
    QTest::newRow("ELK1_13 at 0") << 3 << Cells{0, 15, 15} << c15 << 15 << 15 << -1 << "285" << false << notAdmitted
                                  << notAdmitted2 << worse << false;
    QTest::newRow("ELK2_13 at 0") << 1 << Cells{15, 0, 15} << c15 << 15 << 15 << -1 << "285" << false << notAdmitted
                                  << notAdmitted2 << worse << false;
    QTest::newRow("ELK3_13 at 0") << 2 << Cells{15, 15, 0} << c15 << 15 << 15 << -1 << "285" << false << notAdmitted
                                  << notAdmitted2 << worse << false;
    // A 0 in 13 blocks admission only in a Leistungskurs. In the oral subject it merely costs its
    // points.
    QTest::newRow("oral 13 at 0 is admitted") << 3 << c15 << c15 << 0 << 15 << -1 << "285" << true << ""
                                              << "" << worse << false;
    // A BLL of 0 is not the same as none: the box is checked here, and the comparison is still
    // expected to stay hidden.
    QTest::newRow("all zero with BLL") << 3 << Cells{0, 0, 0} << Cells{0, 0, 0} << 0 << 0 << 0 << "0" << false
                                       << notAdmitted << notAdmitted2 << equal << false;
    QTest::newRow("BLL 15 is better") << 3 << c10 << c10 << 10 << 10 << 15 << "220" << true << ""
                                      << "" << better << true;
    // 4 x 40 + 4 x 10 = 200, the same as 4 x 50 without the BLL.
    QTest::newRow("BLL 10 is equal") << 3 << c10 << c10 << 10 << 10 << 10 << "200" << true << ""
                                     << "" << equal << true;
    // With the BLL the total would be 160 + 20 = 180, so the 200 without it stands and the label
    // says why.
    QTest::newRow("BLL 5 is left out") << 3 << c10 << c10 << 10 << 10 << 5 << "200" << true << ""
                                       << "" << worse << true;
    // EBLL holds 15 here, which would give 220 if the stage read the field without looking at the
    // box.
    QTest::newRow("BLL points ignored while unchecked") << 3 << c10 << c10 << 10 << 10 << -1 << "200" << true << ""
                                                        << "" << worse << false;
    // With the BLL every subject's value is 20, yet the subjects are counted
    // by their values without it (25 each).
    QTest::newRow("subjects counted without the BLL") << 3 << c5 << c5 << 5 << 5 << 15 << "140" << true << ""
                                                      << "" << better << true;
    // The decision looks at the total after the comparison: 98 without the
    // BLL, 138 with it.
    QTest::newRow("the BLL lifts 98 over 100") << 3 << Cells{5, 4, 5} << c5 << 4 << 5 << 15 << "138" << true << ""
                                               << "" << better << true;
}

// Runs the examination stage alone. Its result is not optional: missing examinations simply count
// as the points in their fields.
void TestErrechnen::pruefungen()
{
    QFETCH(int, abgestuft);
    QFETCH(Cells, lk13);
    QFETCH(Cells, exams);
    QFETCH(int, oral13);
    QFETCH(int, oralExam);
    QFETCH(int, bll);
    QFETCH(QString, points);
    QFETCH(bool, passed);
    QFETCH(QString, reason);
    QFETCH(QString, reason2);
    QFETCH(QString, bllText);
    QFETCH(bool, bllShown);

    EvaluationSheet s(1); // checks RBGK1: Grundkurs 1 is the oral subject
    for (int n = 1; n <= 3; ++n) {
        // The lists count from 0 and the field names from 1.
        s.set(composed(u"ELK", n, u"_13"), lk13[n - 1]);
        s.set(composed(u"EALK", n), exams[n - 1]);
    }
    s.set(u"EGK1_13"_s, oral13);
    s.set(u"EAGK4"_s, oralExam);
    // Another Grundkurs's 13 must not count.
    s.set(u"EGK2_13"_s, 15);
    s.abgestuft(abgestuft);
    if (bll >= 0) {
        s.sheet.setChecked(u"CBBLL"_s, true);
        s.set(u"EBLL"_s, bll);
    } else {
        // A high value on purpose, so that reading it by mistake would change the total.
        s.set(u"EBLL"_s, 15);
    }
    // As an earlier run might have left them: the stage must set every flag it owns.
    for (const char16_t *f : {u"Lprbe", u"Lprdurch", u"Lprdurch2", u"LBLL"})
        s.sheet.setShown(QString::fromUtf16(f), true);

    const ExaminationResult result = pPruefungsqualifikation(s.sheet);

    Notenblatt &n = s.sheet;
    QCOMPARE(QString::number(result.part.points), points);
    QCOMPARE(result.part.passed, passed);
    QCOMPARE(result.part.reason, passed ? std::nullopt : std::optional<QString>(reason));
    QCOMPARE(result.part.reason2, reason2.isEmpty() ? std::nullopt : std::optional<QString>(reason2));
    // The result carries the comparison only when it is shown, whereas the label text is written
    // on every run and checked separately below.
    QCOMPARE(result.bll, bllShown ? std::optional<QString>(bllText) : std::nullopt);
    QCOMPARE(n.text(u"Lprp"_s), points);
    QCOMPARE(n.colour(u"Lprp"_s), passed ? TextColour::Green : TextColour::Red);
    QVERIFY(n.shown(u"Lprp"_s));
    QVERIFY(n.shown(u"Lpr"_s));
    QVERIFY(n.shown(u"Lprq"_s));
    QCOMPARE(n.shown(u"Lprbe"_s), passed);
    QCOMPARE(n.shown(u"Lprdurch"_s), !passed);
    QCOMPARE(n.text(u"Lprdurch"_s), passed ? u"Durchgefallen"_s : reason);
    QCOMPARE(n.shown(u"Lprdurch2"_s), !reason2.isEmpty());
    QCOMPARE(n.text(u"Lprdurch2"_s), reason2);
    QCOMPARE(n.shown(u"LBLL"_s), bllShown);
    QCOMPARE(n.text(u"LBLL"_s), bllText);
    QVERIFY(s.dialogs.log().isEmpty());
}

// ---------------------------------------------------------------------------
// Total and grade

void TestErrechnen::notentabelle()
{
    for (int t = 280; t <= 840; ++t) {
        // 17/3 - t/168 = (952 - t)/168; cut to tenths, never better than 1,0.
        const int tenths = std::max(10, (9520 - 10 * t) / 168);
        const QString expected = u"%1,%2"_s.arg(tenths / 10).arg(tenths % 10);
        const std::optional<QString> grade = averageGrade(t);
        QVERIFY2(grade.has_value(), qPrintable(QString::number(t)));
        QVERIFY2(*grade == expected, qPrintable(u"%1: %2 instead of %3"_s.arg(t).arg(*grade, expected)));
    }
    // 280 is the sum of the three pass marks and 840 the sum of the maxima. Outside them there is
    // no grade.
    QVERIFY(!averageGrade(279));
    QVERIFY(!averageGrade(841));
}

void TestErrechnen::gesamtergebnis_data()
{
    QTest::addColumn<int>("lk");
    QTest::addColumn<int>("pr");
    QTest::addColumn<int>("gk");
    QTest::addColumn<QString>("failedPart"); // "", "LK", "PR", "GK" or "none shown"
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("grade");

    const QString congrats = u"Herzlichen Glückwunsch! Sie haben %1 Punkte (von 840 zu erreichenden) "
                             "erreicht. Dies entspricht einem Schnitt von %2"_s;
    // 70 + 100 + 110 = 280, and (9520 - 2800) / 168 is exactly 40 tenths.
    QTest::newRow("three pass marks") << 70 << 100 << 110 << "" << congrats.arg(280).arg("4,0") << "4,0";
    QTest::newRow("600") << 200 << 250 << 150 << ""
                         << u"Herzlichen Glückwunsch! Sie haben 600 Punkte (von 840 zu erreichenden) "
                            "erreicht. Dies entspricht einem Schnitt von 2,0"_s
                         << "2,0";
    QTest::newRow("everything at its maximum") << 210 << 300 << 330 << "" << congrats.arg(840).arg("1,0") << "1,0";
    // The sums in this and the following rows lie well above 280, here 690, so a stage that graded
    // by the sum alone would congratulate.
    QTest::newRow("Leistungskurse failed") << 60 << 300 << 330 << "LK" << kFailed << kFailed;
    QTest::newRow("examinations failed") << 210 << 98 << 330 << "PR" << kFailed << kFailed;
    QTest::newRow("Grundkurse failed") << 210 << 300 << 109 << "GK" << kFailed << kFailed;
    // With neither verdict visible the run counts as failed: a part passes because its pass label
    // is shown, not because its fail label is hidden.
    QTest::newRow("no verdict shown at all") << 210 << 300 << 330 << "none shown" << kFailed << kFailed;
}

void TestErrechnen::gesamtergebnis()
{
    QFETCH(int, lk);
    QFETCH(int, pr);
    QFETCH(int, gk);
    QFETCH(QString, failedPart);
    QFETCH(QString, message);
    QFETCH(QString, grade);

    EvaluationSheet s(1);
    Notenblatt &n = s.sheet;
    // The labels are the only input of the total stage, so the three parts can be set directly
    // without computing them.
    setPart(n, u"LLKqup", u"Lbest", u"Ldurch", lk, failedPart != u"LK");
    setPart(n, u"Lprp", u"Lprbe", u"Lprdurch", pr, failedPart != u"PR");
    setPart(n, u"LGKp", u"Lgrbest", u"Lgrdurch", gk, failedPart != u"GK");
    if (failedPart == u"none shown") {
        for (const char16_t *f : {u"Lbest", u"Ldurch", u"Lprbe", u"Lprdurch", u"Lgrbest", u"Lgrdurch"})
            n.setShown(QString::fromUtf16(f), false);
    }

    pGesamtergebnis(n);

    // Compares the whole log, so a second message or a question would fail the test as well.
    QCOMPARE(s.dialogs.log(), (QList<ScriptedDialogs::Entry>{{ScriptedDialogs::Kind::Message, message, {}}}));
    QCOMPARE(n.text(u"Ldurchschnittp"_s), grade);
    QVERIFY(n.shown(u"Ldurchschnittp"_s));
    QVERIFY(n.shown(u"Ldurchschnitt"_s));
}

// The grade may appear only once the message has been dismissed. The label has to be looked at
// while the message is up, which a check after the call could not do.
void TestErrechnen::gradeLabelOnlyAfterMessage()
{
    WatchingDialogs d;
    Notenblatt n(d);
    d.sheet = &n;
    setPart(n, u"LLKqup", u"Lbest", u"Ldurch", 200, true);
    setPart(n, u"Lprp", u"Lprbe", u"Lprdurch", 250, true);
    setPart(n, u"LGKp", u"Lgrbest", u"Lgrdurch", 150, true);

    pGesamtergebnis(n);

    // One entry means one message, and at that moment the label was still hidden with its initial
    // text.
    QCOMPARE(d.labelDuringMessage, QStringList{u"0|0"_s});
    QCOMPARE(n.text(u"Ldurchschnittp"_s), u"2,0"_s);
}

// ---------------------------------------------------------------------------
// The run

void TestErrechnen::preconditions_data()
{
    QTest::addColumn<int>("abgestuft"); // 0: none checked
    QTest::addColumn<int>("oral");
    QTest::addColumn<QString>("message");

    // Each missing choice has its own wording, and the case where both are missing is a single
    // message rather than two.
    QTest::newRow("neither") << 0 << 0 << "Bitte wählen Sie das abgestufte Fach und Ihr 4. Prüfungsfach aus!";
    QTest::newRow("only the oral subject") << 0 << 3 << "Bitte wählen Sie das abgestufte Fach aus!";
    QTest::newRow("only the abgestuft Leistungskurs") << 2 << 0 << "Bitte wählen Sie Ihr 4. Prüfungsfach aus!";
}

// A run without both choices must be refused as a whole: one message, an empty result and no field
// changed, not even those of a stage whose own choice is there.
void TestErrechnen::preconditions()
{
    QFETCH(int, abgestuft);
    QFETCH(int, oral);
    QFETCH(QString, message);

    // Combination 8 checks neither choice. A first, complete run leaves
    // results on the sheet, which a refused run must keep as they are.
    EvaluationSheet s(8);
    s.allCells(10);
    s.abgestuft(1);
    s.oral(2);
    pErrechnen(s.sheet);
    QVERIFY(s.sheet.shown(u"Ldurchschnittp"_s));
    s.sheet.setChecked(u"RBLK1"_s, false);
    s.sheet.setChecked(u"RBGK2"_s, false);
    if (abgestuft)
        s.abgestuft(abgestuft);
    if (oral)
        s.oral(oral);
    // Other points than in the first run, so that any stage that did compute would leave figures
    // different from the old ones. The snapshot has to come after this step.
    s.allCells(12);
    const QStringList before = s.snapshot();
    s.dialogs.clear();

    QVERIFY(!pErrechnen(s.sheet));

    QCOMPARE(s.dialogs.texts(), QStringList{message});
    QCOMPARE(s.snapshot(), before);
}

// A failed part does not end the run. The other two are still computed and shown, and only the
// final verdict changes: 120 + 200 + 220 = 540 would otherwise earn a grade.
void TestErrechnen::failedLeistungskursePartStillComputesTheOthers()
{
    EvaluationSheet s(1);
    s.allCells(10);
    for (int n = 1; n <= 3; ++n)
        s.set(composed(u"EALK", n), 10);
    s.set(u"EAGK4"_s, 10);
    s.abgestuft(3);
    s.set(u"ELK2_12_1"_s, 0);

    pErrechnen(s.sheet);

    Notenblatt &n = s.sheet;
    QVERIFY(n.shown(u"Ldurch"_s));
    QCOMPARE(n.text(u"LLKqup"_s), u"120"_s);
    QCOMPARE(n.text(u"Lprp"_s), u"200"_s);
    QVERIFY(n.shown(u"Lprbe"_s));
    QCOMPARE(n.text(u"LGKp"_s), u"220"_s);
    QVERIFY(n.shown(u"Lgrbest"_s));
    QCOMPARE(s.dialogs.texts(), QStringList{kFailed});
    QCOMPARE(n.text(u"Ldurchschnittp"_s), kFailed);
}

namespace {

// The worked Grundkurs example of combination 1 (sum 211) with Leistungskurse
// and examinations around it.
void workedExample(EvaluationSheet &s)
{
    // The fourth value of each row is the 13, which the examination stage reads. Leistungskurs 3
    // and the abgestuft choice come from the shared example below.
    s.row(u"ELK", 1, {10, 10, 10, 10});
    s.row(u"ELK", 2, {10, 10, 10, 10});
    zensoria::mss840::test::workedExample211(s);
    for (int n = 1; n <= 3; ++n)
        s.set(composed(u"EALK", n), 10);
    s.set(u"EAGK4"_s, 10);
}

} // namespace

// 136 is 60 + 60 from the full courses and 7 + 9 from the abgestuft one. For the grade, (9520 -
// 5470) / 168 cuts to 24 tenths.
void TestErrechnen::wholeRunOnTheWorkedExample()
{
    EvaluationSheet s(1);
    workedExample(s);

    pErrechnen(s.sheet);

    // 136 + 200 + 211 = 547
    Notenblatt &n = s.sheet;
    QCOMPARE(n.text(u"LLKqup"_s), u"136"_s);
    QCOMPARE(n.text(u"Lprp"_s), u"200"_s);
    QCOMPARE(n.text(u"LGKp"_s), u"211"_s);
    QCOMPARE(s.dialogs.texts(),
        QStringList{u"Herzlichen Glückwunsch! Sie haben 547 Punkte (von 840 zu "
                    "erreichenden) erreicht. Dies entspricht einem Schnitt von 2,4"_s});
    QCOMPARE(n.text(u"Ldurchschnittp"_s), u"2,4"_s);
}

// The second run starts from the labels, colours and bold cells of the first. Anything a stage
// adds to instead of setting afresh would show up in the second snapshot.
void TestErrechnen::twoRunsLeaveIdenticalIndicators()
{
    EvaluationSheet s(1);
    workedExample(s);

    pErrechnen(s.sheet);
    const QStringList first = s.snapshot();
    const QStringList firstMessages = s.dialogs.texts();
    s.dialogs.clear();
    pErrechnen(s.sheet);

    QCOMPARE(s.snapshot(), first);
    QCOMPARE(s.dialogs.texts(), firstMessages);
}

// The result the command line, the planner and the class table read is what
// the window shows: every figure, verdict and reason of the indicators, the
// bold cells and the grade label, passed or failed.
void TestErrechnen::resultIsWhatTheIndicatorsShow_data()
{
    // The number selects the case of the switch in the test, so rows and cases have to be changed
    // together.
    QTest::addColumn<int>("sheet");
    QTest::newRow("bestanden, 547") << 0;
    QTest::newRow("Leistungskurse mit 0 Punkten") << 1;
    QTest::newRow("nicht zur mündlichen Prüfung zugelassen, mit BLL") << 2;
    QTest::newRow("keine zulässige Wahl der Grundkurse") << 3;
    QTest::newRow("sechs Durchgänge") << 4;
}

void TestErrechnen::resultIsWhatTheIndicatorsShow()
{
    QFETCH(int, sheet);
    // The six-pass sheet is built for combination 12, the other four for combination 1.
    EvaluationSheet s(sheet == 4 ? 12 : 1);
    switch (sheet) {
    case 0:
        workedExample(s);
        s.oral(1);
        break;
    case 1:
    case 2:
        s.allCells(10);
        for (int n = 1; n <= 3; ++n)
            s.set(composed(u"EALK", n), 10);
        s.set(u"EAGK4"_s, 10);
        s.abgestuft(3);
        s.oral(2);
        if (sheet == 1) {
            s.set(u"ELK2_12_1"_s, 0);
        } else {
            // Not admitted and with a BLL entered, so that the second reason and the BLL field of
            // the result are compared too.
            s.set(u"ELK1_13"_s, 0);
            s.sheet.setChecked(u"CBBLL"_s, true);
            s.set(u"EBLL"_s, 12);
        }
        break;
    case 3:
        // Even when no choice of Grundkurse is admissible the run has to return a result, with
        // that part failed. An empty result is left to the refused runs.
        zensoria::mss840::test::nothingAdmissible(s);
        s.oral(1);
        break;
    default:
        zensoria::mss840::test::sixPassSheet(s);
        break;
    }

    const std::optional<Result> result = pErrechnen(s.sheet);

    QVERIFY(result);
    const Notenblatt &n = s.sheet;
    // A hidden label counts as no text, which matches the empty optionals in the result and keeps
    // leftover texts of hidden labels out of the comparison.
    const auto shownText = [&](const char16_t *name) {
        const QString field = QString::fromUtf16(name);
        return n.shown(field) ? std::optional<QString>(n.text(field)) : std::nullopt;
    };
    // A failed comparison returns from this lambda only. The test is then marked as failed, but
    // the checks after the call still run.
    const auto checkPart = [&](const PartResult &part, const char16_t *points, const char16_t *pass,
                               const char16_t *fail) {
        QCOMPARE(QString::number(part.points), n.text(QString::fromUtf16(points)));
        QCOMPARE(part.passed, n.shown(QString::fromUtf16(pass)));
        QCOMPARE(part.reason, shownText(fail));
    };
    checkPart(result->leistungskurse, u"LLKqup", u"Lbest", u"Ldurch");
    checkPart(result->pruefungen, u"Lprp", u"Lprbe", u"Lprdurch");
    QCOMPARE(result->pruefungen.reason2, shownText(u"Lprdurch2"));
    QCOMPARE(result->bll, shownText(u"LBLL"));
    checkPart(result->grundkurse, u"LGKp", u"Lgrbest", u"Lgrdurch");
    QCOMPARE(result->grade, n.text(u"Ldurchschnittp"_s));
    const bool passed = result->leistungskurse.passed && result->pruefungen.passed && result->grundkurse.passed;
    // The total exists only when all three parts passed, while the grade is compared in either
    // case because a failed run puts the failing verdict there.
    QCOMPARE(result->total.has_value(), passed);
    if (passed)
        QCOMPARE(*result->total, result->leistungskurse.points + result->pruefungen.points + result->grundkurse.points);

    for (int r = 0; r < 8; ++r) {
        // Rows 0 to 5 are EGK1 to EGK6, rows 6 and 7 are EWK1 and EWK2: r = 6 gives 6 - 5 = 1. The
        // order must match that of broughtIn.
        const QString prefix = r < 6 ? composed(u"EGK", r + 1) : composed(u"EWK", r - 5);
        for (int semester = 1; semester <= 4; ++semester)
            QCOMPARE(result->broughtIn[size_t(r)][size_t(semester - 1)], n.bold(cellName(prefix, semester)));
    }
}

// Runs without a GUI application, since the messages go to the scripted dialogs and no window is
// opened.
QTEST_GUILESS_MAIN(TestErrechnen)
#include "tst_errechnen.moc"
