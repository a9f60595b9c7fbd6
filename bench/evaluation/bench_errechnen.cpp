// SPDX-License-Identifier: GPL-3.0-or-later
// Run time of the Grundkurs search (full enumeration and fast search on the
// same sheets) and of a whole evaluation run. Sheet 0: the worked example
// summing to 211; 1: every cell at 15; 2: six passes; 3: nothing admissible.

#include "ExampleSheets.h"

#include "evaluation/Errechnen.h"
#include "evaluation/GKQualifikation.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace zensoria;
using zensoria::test::EvaluationSheet;

namespace {

// Answers nothing and keeps nothing, so repeated runs do not pile up a log.
class SilentDialogs : public Dialogs {
public:
    bool ask(const QString &, const QString &) override { return false; }
    void message(const QString &) override { }
    void errorBox(const QString &, const QString &) override { }
};

std::unique_ptr<EvaluationSheet> makeSheet(int which)
{
    switch (which) {
    case 0: {
        auto s = std::make_unique<EvaluationSheet>(1);
        zensoria::test::workedExample211(*s);
        return s;
    }
    case 1: {
        auto s = std::make_unique<EvaluationSheet>(1);
        s->allCells(15);
        s->abgestuft(3);
        return s;
    }
    case 2: {
        auto s = std::make_unique<EvaluationSheet>(12);
        zensoria::test::sixPassSheet(*s);
        return s;
    }
    default: {
        auto s = std::make_unique<EvaluationSheet>(1);
        zensoria::test::nothingAdmissible(*s);
        return s;
    }
    }
}

const char *const kSheetNames[] = {"worked211", "all15", "sixPasses", "nothingAdmissible"};

void searchBenchmark(benchmark::State &state, GKSearch search)
{
    auto s = makeSheet(int(state.range(0)));
    state.SetLabel(kSheetNames[state.range(0)]);
    for (auto _ : state) {
        GKResult r = gkQualifikationBerechnen(s->sheet, search);
        benchmark::DoNotOptimize(r);
    }
}

void BM_GKQualifikation_FullEnumeration(benchmark::State &state)
{
    searchBenchmark(state, gkSearchFullEnumeration);
}

void BM_GKQualifikation_FastSearch(benchmark::State &state)
{
    searchBenchmark(state, gkSearchFast);
}

// The stage as the run calls it: reading the sheet, the search, the bold marks.
void BM_pGKQualifikation(benchmark::State &state)
{
    auto s = makeSheet(int(state.range(0)));
    state.SetLabel(kSheetNames[state.range(0)]);
    for (auto _ : state)
        pGKQualifikation(s->sheet);
}

void BM_pErrechnen(benchmark::State &state)
{
    auto s = makeSheet(int(state.range(0)));
    SilentDialogs silent;
    s->sheet.setDialogs(silent);
    state.SetLabel(kSheetNames[state.range(0)]);
    for (auto _ : state)
        pErrechnen(s->sheet);
}

} // namespace

BENCHMARK(BM_GKQualifikation_FullEnumeration)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GKQualifikation_FastSearch)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_pGKQualifikation)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_pErrechnen)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
