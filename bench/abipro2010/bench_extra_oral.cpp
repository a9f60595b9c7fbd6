// SPDX-License-Identifier: GPL-3.0-or-later
// The table of every additional oral result, as the window computes it on
// every change: sixteen whole evaluations per written subject still open.
#include "abipro2010/DocumentFile.h"
#include "abipro2010/ExtraOral.h"

#include <benchmark/benchmark.h>

#include <QFile>

using namespace Qt::Literals::StringLiterals;

using namespace zensoria::abipro2010;

namespace {

// The worked example of the table from 2027 (Geschichte examined orally
// already), or with all three Leistungsfächer still open.
void extraOralTables(benchmark::State &state, bool allOpen)
{
    QFile file(QString::fromUtf8(ZENSORIA_EXAMPLES) + u"/mss2027-beispiel.json"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the example document cannot be read");
        return;
    }
    LoadResult load = loadDocument(file.readAll());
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
