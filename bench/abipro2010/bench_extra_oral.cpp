// SPDX-License-Identifier: GPL-3.0-or-later
// The table of every additional oral result, as the window computes it on
// every change: sixteen whole evaluations per written subject still open.
#include "abipro2010/DocumentFile.h"
#include "abipro2010/ExtraOral.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace zensoria::abipro2010;

namespace {

// The worked example of the table from 2027 (Geschichte examined orally
// already), or with all three Leistungsfächer still open.
void extraOralTables(benchmark::State &state, bool allOpen)
{
    std::ifstream file(ZENSORIA_EXAMPLES "/mss2027-beispiel.json", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file && !file.eof()) {
        state.SkipWithError("the example document cannot be read");
        return;
    }
    LoadResult load = loadDocument(bytes);
    if (!load.valid()) {
        state.SkipWithError("the example document does not load");
        return;
    }
    Document d = *load.document;
    if (allOpen)
        for (Subject &s : d.subjects)
            if (s.leistungsfach)
                s.examination->oral.reset();
    const Result result = evaluate(d);
    for (auto _ : state)
        benchmark::DoNotOptimize(extraOral(d, result));
    state.counters["Auswertungen"] = double(16 * extraOralCandidates(d).size());
}

} // namespace

BENCHMARK_CAPTURE(extraOralTables, beispiel_zwei_faecher, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(extraOralTables, drei_faecher, true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
