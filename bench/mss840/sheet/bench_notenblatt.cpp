// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh sheet with all its fields and initial values, the default path
// included: the command line makes one per data file.
#include "base/qt/ScriptedDialogs.h"
#include "mss840/sheet/Notenblatt.h"

#include <benchmark/benchmark.h>

using namespace zensoria;
using namespace zensoria::mss840;

static void BM_NotenblattConstruction(benchmark::State &state)
{
    ScriptedDialogs dialogs;
    for (auto _ : state) {
        Notenblatt sheet(dialogs);
        benchmark::DoNotOptimize(sheet.fields().data());
    }
}
BENCHMARK(BM_NotenblattConstruction);

BENCHMARK_MAIN();
