// SPDX-License-Identifier: GPL-3.0-or-later
// Run time of the Grundkurs search (full enumeration and fast search on the
// same sheets) and of a whole evaluation run, also on the sheets as loaded
// from their data files. Sheet 0: the worked example
// summing to 211; 1: every cell at 15; 2: six passes; 3: nothing admissible.

#include "ExampleSheets.h"
#include "SilentDialogs.h"

#include "mss840/evaluation/Errechnen.h"
#include "mss840/evaluation/GKQualifikation.h"
#include "mss840/storage/DataFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace zensoria;
using namespace zensoria::mss840;
using zensoria::mss840::test::EvaluationSheet;

namespace {

using zensoria::bench::SilentDialogs;

std::unique_ptr<EvaluationSheet> makeSheet(int which)
{
    switch (which) {
    case 0: {
        auto s = std::make_unique<EvaluationSheet>(1);
        zensoria::mss840::test::workedExample211(*s);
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
        zensoria::mss840::test::sixPassSheet(*s);
        return s;
    }
    default: {
        auto s = std::make_unique<EvaluationSheet>(1);
        zensoria::mss840::test::nothingAdmissible(*s);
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

// The same sheets saved and loaded into a sheet of their own first, as the
// command line and "Laden" leave them.
void BM_pErrechnenLoaded(benchmark::State &state)
{
    QTemporaryDir dir;
    auto s = makeSheet(int(state.range(0)));
    const QString path = dir.filePath(u"blatt.dat"_s);
    s->sheet.setText(u"EADD"_s, path);
    Pspeichern(s->sheet);
    SilentDialogs silent;
    Notenblatt loaded(silent);
    loaded.setChecked(u"NautoAus"_s, true);
    loaded.setText(u"EADD"_s, path);
    PLaden(loaded);
    state.SetLabel(kSheetNames[state.range(0)]);
    for (auto _ : state)
        pErrechnen(loaded);
}

} // namespace

BENCHMARK(BM_GKQualifikation_FullEnumeration)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GKQualifikation_FastSearch)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_pGKQualifikation)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_pErrechnen)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_pErrechnenLoaded)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
