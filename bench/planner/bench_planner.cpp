// SPDX-License-Identifier: GPL-3.0-or-later
// What one answer of the planner costs: the sixteen loads and evaluations of
// a plan, and a single one for comparison. The window recomputes a plan after
// every change of the sheet, so a plan must stay well under 10 ms.
// 840-point sheet 0: the worked example summing to 211; 1: six passes of the Grundkurs
// search; 2: nothing admissible.

#include "ExampleSheets.h"

#include "abipro2010/DocumentFile.h"
#include "batch/DocumentFiles.h"
#include "mss840/storage/Notendatensatz.h"
#include "planner/DocumentRuleSet.h"
#include "planner/RecordRuleSet.h"

#include <benchmark/benchmark.h>

using namespace zensoria;
using namespace zensoria::mss840;
using namespace zensoria::planner;
using zensoria::mss840::test::EvaluationSheet;

namespace {

record::Bytes makeRecord(int which)
{
    const int kombination = which == 1 ? 12 : 1;
    EvaluationSheet s(kombination);
    switch (which) {
    case 0:
        zensoria::mss840::test::workedExample211(s);
        s.oral(1);
        break;
    case 1:
        zensoria::mss840::test::sixPassSheet(s);
        break;
    default:
        zensoria::mss840::test::nothingAdmissible(s);
        s.oral(1);
        break;
    }
    for (const char16_t *exam : {u"EALK1", u"EALK2", u"EALK3", u"EAGK4"})
        s.sheet.setText(QString::fromUtf16(exam), u"10"_s);
    return record::fromSheet(s.sheet);
}

const char *const kSheetNames[] = {"worked211", "sixPasses", "nothingAdmissible"};

OpenGroups groupsOf(int which)
{
    // 0: the last semester and the examinations, 1: everything.
    if (which == 0)
        return {OpenGroup::Semester13, OpenGroup::Pruefungen};
    return OpenGroups(kAllGroups.begin(), kAllGroups.end());
}

void BM_makePlan(benchmark::State &state)
{
    const RecordRuleSet rules(makeRecord(int(state.range(0))));
    const OpenGroups open = groupsOf(int(state.range(1)));
    for (auto _ : state) {
        Plan plan = makePlan(rules, open, Target::grade(20));
        benchmark::DoNotOptimize(plan);
    }
    state.SetLabel(kSheetNames[state.range(0)]);
}
BENCHMARK(BM_makePlan)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// One of the sixteen: load the filled record into a fresh sheet, "Errechnen".
void BM_evaluateOnce(benchmark::State &state)
{
    const RecordRuleSet rules(makeRecord(int(state.range(0))));
    const OpenGroups open = groupsOf(0);
    for (auto _ : state) {
        Outcome outcome = rules.evaluate(open, 9);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetLabel(kSheetNames[state.range(0)]);
}
BENCHMARK(BM_evaluateOnce)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Today's rules: the worked example of the table from 2027 (11 subjects, a
// Facharbeit), and the same pupil up to 2026.
void BM_makePlanToday(benchmark::State &state)
{
    abipro2010::LoadResult load =
        batch::loadDocumentFile(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2027-beispiel.json"_s);
    if (!load.valid()) {
        state.SkipWithError("example not loaded");
        return;
    }
    abipro2010::Document doc = *load.document;
    doc.rules = state.range(0) == 0 ? abipro2010::Rules::Ab2027 : abipro2010::Rules::Bis2026;
    const DocumentRuleSet rules(doc);
    const OpenGroups open = groupsOf(int(state.range(1)));
    for (auto _ : state) {
        Plan plan = makePlan(rules, open, Target::grade(20));
        benchmark::DoNotOptimize(plan);
    }
    state.SetLabel(state.range(0) == 0 ? "ab2027" : "bis2026");
}
BENCHMARK(BM_makePlanToday)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
